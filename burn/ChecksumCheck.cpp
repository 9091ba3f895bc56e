/*
 * Holds one image's SHA-256 and how it compares with the checksum files beside it. start() clears
 * every result, records the image's size and modification time, reads the expected hashes and
 * starts the background hash. The hash's progress becomes whole percents, and its finish sets the
 * verdict; each of these emits changed(). renew() starts again only when the path or that record
 * differs; otherwise it reads the checksum files again and judges a finished hash anew. text() and
 * concern() only read this state.
 */
#include "burn/ChecksumCheck.h"

#include <QDateTime>
#include <QFileInfo>

namespace {
const int kShownHashDigits = 16;
}

ChecksumCheck::ChecksumCheck(QObject* parent) : QObject(parent)
{
    connect(&m_Hash, &ImageChecksum::progress, this, [this](qint64 done, qint64 total) {
        // Whole percents by integer division: 512 MB done of 2048 MB gives 25; a zero total gives
        // 0 instead of dividing by zero.
        const int percent = total > 0 ? int(done * 100 / total) : 0;
        // changed() is emitted only when the whole percent moves, so a large image gives about a
        // hundred updates and not one per chunk read.
        if (percent != m_Percent) {
            m_Percent = percent;
            emit changed();
        }
    });
    connect(&m_Hash, &ImageChecksum::finished, this, &ChecksumCheck::onFinished);
}

void ChecksumCheck::start(const QString& path)
{
    m_Hash.cancel();
    m_Path = path;
    m_Expected = ChecksumFile::Expectation();
    m_Verdict = ChecksumFile::Verdict::NoChecksumFile;
    m_Mismatch.clear();
    m_Sha256.clear();
    m_Error.clear();
    m_Percent = 0;
    // The stamp is taken before hashing starts, so renew() can tell whether the file was rewritten
    // after it was hashed.
    m_Stamp = stampOf(path);
    // An empty path starts no hash and leaves the verdict NoChecksumFile; changed() still goes out
    // so the page can clear its line.
    if (!path.isEmpty()) {
        m_Expected = ChecksumFile::beside(path);
        m_Hash.start(path);
    }
    emit changed();
}

void ChecksumCheck::renew(const QString& path)
{
    // With the same path but a different size or modification time, the hash is worthless and
    // everything starts over.
    if (path != m_Path || stampOf(path) != m_Stamp) {
        start(path);
        return;
    }
    m_Expected = ChecksumFile::beside(path);
    // Only a finished hash without error is judged here; a running one is judged in onFinished()
    // against the m_Expected just read.
    if (!isRunning() && m_Error.isEmpty()) {
        m_Mismatch.clear();
        m_Verdict = ChecksumFile::judge(m_Expected, m_Sha256, &m_Mismatch);
    }
    emit changed();
}

QString ChecksumCheck::stampOf(const QString& path)
{
    const QFileInfo image(path);
    // The stamp is "size@time" with the time in milliseconds; an empty path gives an empty stamp.
    return path.isEmpty() ? QString() : QString::number(image.size()) + "@" + image.lastModified().toString(Qt::ISODateWithMs);
}

void ChecksumCheck::onFinished(const QByteArray& sha256, const QString& error)
{
    m_Sha256 = sha256;
    m_Error = error;
    if (error.isEmpty())
        m_Verdict = ChecksumFile::judge(m_Expected, sha256, &m_Mismatch);
    emit changed();
}

QString ChecksumCheck::checksumFileName() const
{
    // The file named is, in order, the one with a different hash, then the first file with an
    // entry, then the first file without one; value(0) gives an empty name when there is none.
    if (!m_Mismatch.isEmpty())
        return QFileInfo(m_Mismatch).fileName();
    if (!m_Expected.entries.isEmpty())
        return QFileInfo(m_Expected.entries.first().file).fileName();
    return QFileInfo(m_Expected.filesWithoutEntry.value(0)).fileName();
}

QString ChecksumCheck::text() const
{
    if (m_Path.isEmpty())
        return QString();
    if (isRunning())
        return tr("Computing the image's SHA-256... %1%").arg(m_Percent);
    if (!m_Error.isEmpty())
        return tr("The image's SHA-256 could not be computed (%1).").arg(m_Error);
    const QString hash = QString::fromLatin1(m_Sha256);
    switch (m_Verdict) {
    case ChecksumFile::Verdict::Matches:
        return tr("SHA-256 verified: it matches %1.").arg(checksumFileName());
    case ChecksumFile::Verdict::Differs:
        return tr("SHA-256 does not match %1!").arg(checksumFileName());
    case ChecksumFile::Verdict::NoEntry:
        // The whole hash would not fit beside the name: the page shows it on hover.
        return tr("SHA-256 %1... is not listed in %2").arg(hash.left(kShownHashDigits), checksumFileName());
    case ChecksumFile::Verdict::NoChecksumFile:
        break;
    }
    // NoChecksumFile shows the whole hash, since there is nothing to compare it with.
    return tr("SHA-256 %1").arg(hash);
}

QString ChecksumCheck::concern() const
{
    // Without a checksum file there is nothing to warn about, and a running hash has no verdict
    // yet.
    if (m_Path.isEmpty() || isRunning() || !hasChecksumFile())
        return QString();
    const QString image = QFileInfo(m_Path).fileName();
    if (!m_Error.isEmpty())
        return tr("The SHA-256 of %1 could not be computed (%2), so it was not compared with %3.")
            .arg(image, m_Error, checksumFileName());
    if (m_Verdict == ChecksumFile::Verdict::Differs)
        return tr("The SHA-256 of %1 does not match the one in %2: the image is damaged or not the one that "
                  "was published.")
            .arg(image, checksumFileName());
    if (m_Verdict == ChecksumFile::Verdict::NoEntry)
        return tr("%1 lies beside the image but does not list %2, so the image could not be checked.")
            .arg(checksumFileName(), image);
    // A matching hash needs no warning.
    return QString();
}
