#pragma once

#include "services/ChecksumFile.h"
#include "services/ImageChecksum.h"

#include <QObject>
#include <QString>

// The chosen image's SHA-256, computed in the background as soon as the
// image is chosen, and how it stands to the checksum files published
// beside it (SHA256SUMS, SHA256SUMS.txt, *.sha256). The page shows text()
// while it works and asks concern() before anything is erased; nothing
// here shows a widget.
class ChecksumCheck : public QObject
{
    Q_OBJECT
public:
    explicit ChecksumCheck(QObject* parent = nullptr);

    // Begins with the image at path (an empty path ends the last one).
    void start(const QString& path);
    // Just before the image is written: starts again when the image has
    // changed since it was hashed, and reads the checksum files again (one
    // may have been saved beside the image since).
    void renew(const QString& path);
    void cancel() { m_Hash.cancel(); }

    bool isRunning() const { return m_Hash.isRunning(); }
    // Whether a checksum file lies beside the image: the hash must be known
    // before the image is written.
    bool hasChecksumFile() const { return m_Expected.hasFile(); }
    QString path() const { return m_Path; }
    QByteArray sha256() const { return m_Sha256; }
    ChecksumFile::Verdict verdict() const { return m_Verdict; }

    // One line for the page: the hash being computed, the hash, or how it
    // compares with the checksum file.
    QString text() const;
    // What the user must hear before the image is written (a mismatch, a
    // checksum file that does not list the image, a hash that could not
    // be computed although a checksum file is there); empty otherwise.
    QString concern() const;
    // The checksum file the verdict refers to.
    QString checksumFileName() const;

signals:
    void changed();

private:
    void onFinished(const QByteArray& sha256, const QString& error);

    ImageChecksum m_Hash;
    // The image as it was when hashing began: its size and modification time.
    static QString stampOf(const QString& path);

    QString m_Path;
    QString m_Stamp;
    ChecksumFile::Expectation m_Expected;
    ChecksumFile::Verdict m_Verdict = ChecksumFile::Verdict::NoChecksumFile;
    QString m_Mismatch; // the first file that names another hash
    QByteArray m_Sha256;
    QString m_Error;
    int m_Percent = 0;
};
