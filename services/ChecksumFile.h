#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The SHA-256 checksum files that distributions publish beside their
// images: a list of "HASH  NAME" lines (sha256sum's form, with "*" before
// binary names and a backslash before escaped ones), the BSD form
// "SHA256 (NAME) = HASH", or one bare hash in a file named after the image.
// Signed lists (a PGP clear-signed SHA256SUMS) are read for their lines; the
// signature itself is not checked.
class ChecksumFile
{
public:
    // One checksum file's hash for the image, 64 lower-case hex digits.
    struct Entry
    {
        QString file;
        QByteArray sha256;
    };
    // What the checksum files beside an image say of it.
    struct Expectation
    {
        QList<Entry> entries;           // every file that names the image
        QStringList filesWithoutEntry;  // the others
        bool hasFile() const { return !entries.isEmpty() || !filesWithoutEntry.isEmpty(); }
    };
    enum class Verdict { NoChecksumFile, NoEntry, Matches, Differs };
    // How a computed hash (hex, any case) stands to what the files say: it
    // matches only when every file that names the image gives that hash;
    // mismatch, when given, receives the first file that gives another.
    static Verdict judge(const Expectation& expectation, const QByteArray& sha256, QString* mismatch = nullptr);

    // The checksum files beside the image, most specific first: IMAGE.sha256,
    // NAME.sha256 (without the image's extension), SHA256SUMS,
    // SHA256SUMS.txt, then any other *.sha256 (names compared without case).
    static QStringList candidates(const QString& imagePath);

    // Reads the candidates.
    static Expectation beside(const QString& imagePath);

    // The hash that text gives for fileName: the entry whose name (without a
    // leading "./" or folders) is fileName; a bare hash counts when
    // bareHashApplies. Empty when there is none.
    static QByteArray entryFor(const QByteArray& text, const QString& fileName, bool bareHashApplies);
};
