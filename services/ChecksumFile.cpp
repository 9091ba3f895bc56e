/*
 * Finds the checksum files in an image's folder, reads each one and judges a computed SHA-256
 * against them. candidates() orders the paths, beside() reads each with readList() and asks
 * entryFor() for the image's line, and judge() turns the resulting Expectation into a Verdict.
 * entryFor() splits the text on line feeds and hands each line to parseLine(), which accepts the
 * BSD tagged form, a bare hash or the sha256sum form, and lowers the hash. A file that cannot be
 * read or is too large yields no entry, so it lands among the files without one.
 */
#include "services/ChecksumFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cctype>

namespace {

const int kHexDigits = 64;
// A checksum list of a whole mirror stays far below this; a larger file is
// no checksum list and is not read further.
const qint64 kLargestList = 4 * 1024 * 1024;

// True only for exactly 64 hex digits in either case; the cast to unsigned char keeps
// std::isxdigit defined for bytes above 127.
bool isHash(const QByteArray& text)
{
    if (text.size() != kHexDigits)
        return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// sha256sum writes a backslash before a line whose name it escaped: "\\n"
// stands for a line feed, "\\\\" for a backslash.
QByteArray unescapedName(const QByteArray& name)
{
    QByteArray plain;
    for (int i = 0; i < name.size(); ++i) {
        // A backslash as the last byte has no partner and is kept as it is. After a backslash, n
        // and r become line feed and carriage return, and any other byte, such as a second
        // backslash, stands for itself: backslash-n between x and y gives x, line feed, y.
        if (name.at(i) == '\\' && i + 1 < name.size()) {
            const char next = name.at(++i);
            plain += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            plain += name.at(i);
        }
    }
    return plain;
}

// The last part of a listed name: lists made in a mirror's top folder name
// "./debian.iso" or "amd64/iso-cd/debian.iso".
QString baseName(const QByteArray& listed)
{
    const QString name = QString::fromUtf8(listed);
    // With no slash lastIndexOf gives -1, so the whole name is kept; ./debian.iso gives
    // debian.iso.
    return name.mid(name.lastIndexOf('/') + 1);
}

struct Line
{
    QByteArray hash;
    QByteArray name; // empty for a bare hash
    bool valid = false;
};

Line parseLine(QByteArray line)
{
    // Lists with CR LF line ends keep the CR after splitting on LF, and it would break both the
    // hash and the name checks.
    if (line.endsWith('\r'))
        line.chop(1);
    Line entry;
    // The escape marker is taken off before matching, and the name is unescaped only after one of
    // the forms has matched.
    const bool escaped = line.startsWith('\\');
    if (escaped)
        line.remove(0, 1);
    // Captures the name between the parentheses and the 64-digit hash; static, so the pattern is
    // compiled once.
    static const QRegularExpression bsd("^(?:SHA256|SHA2-256) ?\\((.*)\\) ?= ?([0-9A-Fa-f]{64})\\s*$");
    const QRegularExpressionMatch tagged = bsd.match(QString::fromUtf8(line));
    if (tagged.hasMatch()) {
        entry.name = tagged.captured(1).toUtf8();
        entry.hash = tagged.captured(2).toLatin1();
    } else if (isHash(line.trimmed())) {
        entry.hash = line.trimmed();
    } else if (line.size() > kHexDigits + 2 && isHash(line.left(kHexDigits)) && line.at(kHexDigits) == ' ' &&
               (line.at(kHexDigits + 1) == ' ' || line.at(kHexDigits + 1) == '*')) {
        entry.hash = line.left(kHexDigits);
        entry.name = line.mid(kHexDigits + 2);
    } else {
        return entry;
    }
    if (escaped)
        entry.name = unescapedName(entry.name);
    // Lowered so that upper-case lists compare equal in judge(), which lowers the computed hash as
    // well.
    entry.hash = entry.hash.toLower();
    entry.valid = true;
    return entry;
}

QByteArray readList(const QString& path)
{
    QFile file(path);
    // An unopenable or oversized file reads as empty text, which gives no entry.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestList)
        return QByteArray();
    return file.read(kLargestList);
}

void appendIfFile(QStringList& list, const QString& path)
{
    if (QFileInfo(path).isFile() && !list.contains(path))
        list << path;
}

} // namespace

QByteArray ChecksumFile::entryFor(const QByteArray& text, const QString& fileName, bool bareHashApplies)
{
    for (const QByteArray& line : text.split('\n')) {
        const Line entry = parseLine(line);
        if (!entry.valid)
            continue;
        // The first valid line that applies wins; later lines naming the same file are not looked
        // at.
        if (entry.name.isEmpty() ? bareHashApplies : baseName(entry.name) == fileName)
            return entry.hash;
    }
    return QByteArray();
}

QStringList ChecksumFile::candidates(const QString& imagePath)
{
    const QFileInfo image(imagePath);
    const QDir folder = image.absoluteDir();
    const QStringList entries =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    // Looks a wanted name up among the folder's entries without case and returns the entry's own
    // spelling joined to the folder, or an empty string.
    auto named = [&](const QString& wanted) {
        for (const QString& entry : entries) {
            if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
                return folder.filePath(entry);
        }
        return QString();
    };
    QStringList found;
    // For debian-12.iso the fixed names are debian-12.iso.sha256, debian-12.sha256, SHA256SUMS and
    // SHA256SUMS.txt.
    for (const QString& name : {image.fileName() + ".sha256", image.completeBaseName() + ".sha256",
                                QString("SHA256SUMS"), QString("SHA256SUMS.txt")}) {
        const QString path = named(name);
        if (!path.isEmpty())
            appendIfFile(found, path);
    }
    // appendIfFile() skips paths already found, so a fixed name is not listed twice; the rest
    // follow in the entry list's case-insensitive name order.
    for (const QString& entry : entries) {
        if (entry.endsWith(".sha256", Qt::CaseInsensitive))
            appendIfFile(found, folder.filePath(entry));
    }
    return found;
}

ChecksumFile::Expectation ChecksumFile::beside(const QString& imagePath)
{
    const QFileInfo image(imagePath);
    Expectation expectation;
    for (const QString& path : candidates(imagePath)) {
        // A bare hash speaks for the image only in a file named after it.
        const QString name = QFileInfo(path).fileName();
        const bool namedAfterImage = name.compare(image.fileName() + ".sha256", Qt::CaseInsensitive) == 0 ||
                                     name.compare(image.completeBaseName() + ".sha256", Qt::CaseInsensitive) == 0;
        const QByteArray hash = entryFor(readList(path), image.fileName(), namedAfterImage);
        if (hash.isEmpty())
            expectation.filesWithoutEntry << path;
        else
            expectation.entries << Entry{path, hash};
    }
    return expectation;
}

ChecksumFile::Verdict ChecksumFile::judge(const Expectation& expectation, const QByteArray& sha256, QString* mismatch)
{
    // No file at all is told apart from files that exist but do not name the image.
    if (!expectation.hasFile())
        return Verdict::NoChecksumFile;
    if (expectation.entries.isEmpty())
        return Verdict::NoEntry;
    for (const Entry& entry : expectation.entries) {
        // The first file that gives another hash decides; later files are not looked at.
        if (entry.sha256 != sha256.toLower()) {
            if (mismatch)
                *mismatch = entry.file;
            return Verdict::Differs;
        }
    }
    return Verdict::Matches;
}
