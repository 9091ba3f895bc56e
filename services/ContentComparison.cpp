/*
 * Carries out one comparison in the calling thread in a fixed order: readListing() gathers the
 * image's files and folders, compareStream() hands 7-Zip a list of the file names and reads its
 * single output stream file by file through compareFile(), findExtras() walks the folder, and
 * checkOwnFiles() checks the writer's own files. The stream holds each listed file's bytes back to
 * back in m_Files' order, so compareFile() must consume exactly the listed size of every file,
 * compared or not, to keep the next file aligned. m_Report gathers every difference and ends only
 * when listing and stream both succeed.
 */
#include "services/ContentComparison.h"

#include "services/ArchiveTool.h"
#include "services/TechnicalListing.h"
#include "services/ToolEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <cstring>
#include <fcntl.h>

namespace {

// Large pieces keep the copy's reads few; two of them are held at a time.
const qint64 kChunk = 4 * 1024 * 1024;
// Poll interval while waiting on 7-Zip, so a stop request is noticed within about this time.
const int kWaitStepMs = 100;

using Kind = ContentReport::Difference::Kind;

// The first offset at which two pieces differ; -1 when they are the same.
qint64 firstDifference(const char* a, const char* b, qint64 size)
{
    // memcmp settles the equal case; when it reports a difference one lies within size, so the
    // byte loop always stops inside the piece.
    if (std::memcmp(a, b, size_t(size)) == 0)
        return -1;
    qint64 at = 0;
    while (a[at] == b[at])
        ++at;
    return at;
}

// Drops what the system holds of the file in its cache, so that reading
// it reaches the volume (clean pages only; the copy was flushed before).
void dropCachedPages(QFile& file)
{
    // Offset and length 0 cover the whole file.
    posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
}

QString lastErrorLine(QProcess& tool)
{
    // Reads and so consumes the whole error stream; the last non-empty line is taken as the tool's
    // reason.
    const QStringList lines = QString::fromLocal8Bit(tool.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->trimmed().isEmpty())
            return line->trimmed();
    }
    return QString();
}

// Texts of the report are translated in the report's context.
QString text(const char* source)
{
    return QCoreApplication::translate("ContentReport", source);
}

bool underAny(const QString& path, const QStringList& folders)
{
    for (const QString& folder : folders) {
        // A path counts when it is the folder itself or lies below it, without case; the added
        // slash keeps EFI from matching EFIX.
        if (path.compare(folder, Qt::CaseInsensitive) == 0 ||
            path.startsWith(folder + "/", Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

ContentReport ContentComparison::run(const Setup& setup, const Progress& progress)
{
    ContentComparison comparison(setup, progress);
    return comparison.run();
}

ContentComparison::ContentComparison(const Setup& setup, const Progress& progress)
    : m_Setup(setup), m_Progress(progress)
{
}

ContentReport ContentComparison::run()
{
    // findExtras() and checkOwnFiles() run only after a full stream comparison; otherwise ended
    // stays false and the report carries an error or the stop.
    if (readListing() && compareStream()) {
        findExtras();
        checkOwnFiles();
        m_Report.ended = true;
    }
    m_Report.stopped = m_Progress.stopped();
    return m_Report;
}

bool ContentComparison::listImage(const QString& image, const Progress& progress, TechnicalListing::Listing* listing,
                                  QString* error)
{
    QProcess lister;
    ToolEnvironment::apply(lister);
    lister.start(ArchiveTool::program(), ArchiveTool::technicalListArgs(image));
    // Waits in short steps so that a stop or an ended process is seen; a stop returns false with
    // error untouched.
    while (!lister.waitForFinished(kWaitStepMs)) {
        if (progress.stopped() || lister.state() == QProcess::NotRunning)
            break;
    }
    if (progress.stopped())
        return false;
    *listing = TechnicalListing::parse(lister.readAllStandardOutput());
    // Success needs a normal exit, exit code 0 and a listing the parser marks complete.
    if (lister.exitStatus() == QProcess::NormalExit && lister.exitCode() == 0 && listing->complete)
        return true;
    // 7-Zip names what is wrong with an image in its listing, and what
    // went wrong otherwise on its error stream.
    QString reason = listing->errors.join("; ");
    if (reason.isEmpty())
        reason = lastErrorLine(lister);
    // A normal exit with no reason on either channel is described by its exit code; a crash or
    // failed start by QProcess's own text.
    if (reason.isEmpty())
        reason = lister.exitStatus() == QProcess::NormalExit && lister.state() == QProcess::NotRunning
                     ? text("7-Zip ended with exit code %1.").arg(lister.exitCode())
                     : lister.errorString();
    *error = reason;
    return false;
}

QString ContentComparison::sizeText(qint64 size, qint64 expected)
{
    return text("%1 bytes instead of %2").arg(size).arg(expected);
}

bool ContentComparison::readListing()
{
    TechnicalListing::Listing listing;
    if (!listImage(m_Setup.image, m_Progress, &listing, &m_Report.error))
        return false;
    for (const TechnicalListing::Entry& entry : listing.entries) {
        // Links and left-out paths are neither compared nor reported missing.
        if (entry.link || (m_Setup.leftOut && m_Setup.leftOut(entry.path)))
            continue;
        if (entry.folder) {
            m_Folders << entry.path;
        } else if (!ArchiveTool::canListLiterally(entry.path)) {
            differs(Kind::Unreadable, entry.path, -1, "name");
        } else {
            m_Files << Expected{entry.path, entry.size};
            // m_Total is the sum of listed sizes, the scale for progress reports.
            m_Total += entry.size;
        }
    }
    return true;
}

bool ContentComparison::compareStream()
{
    QTemporaryDir scratch;
    QFile list(scratch.filePath("names"));
    QStringList names;
    for (const Expected& file : m_Files)
        names << file.path;
    // When the temporary folder cannot be made, the open fails and its reason becomes the report's
    // error.
    if (!scratch.isValid() || !list.open(QIODevice::WriteOnly) ||
        list.write(ArchiveTool::listFileText(names)) < 0 || !list.flush()) {
        m_Report.error = list.errorString();
        return false;
    }
    list.close();
    // Without files there is nothing to stream, and 7-Zip is not started.
    if (m_Files.isEmpty())
        return true;
    QProcess stream;
    stream.setReadChannel(QProcess::StandardOutput);
    ToolEnvironment::apply(stream);
    stream.start(ArchiveTool::program(), ArchiveTool::streamArgs(m_Setup.image, list.fileName()));
    // Both chunk buffers are sized once and reused for every file.
    m_Image.resize(int(kChunk));
    m_Copy.resize(int(kChunk));
    for (const Expected& file : m_Files) {
        compareFile(stream, file.path, file.size);
        if (m_Progress.stopped() || !m_Report.error.isEmpty())
            break;
    }
    // On stop or error the tool is killed, since its output is no longer read.
    if (m_Progress.stopped() || !m_Report.error.isEmpty()) {
        stream.kill();
        stream.waitForFinished();
        return false;
    }
    stream.waitForFinished(-1);
    // Bytes left over mean the stream held more than the listed sizes; this fails the comparison
    // like an abnormal end does.
    if (stream.bytesAvailable() > 0 || stream.exitStatus() != QProcess::NormalExit || stream.exitCode() != 0) {
        const QString reason = lastErrorLine(stream);
        m_Report.error = reason.isEmpty() ? text("7-Zip did not give the content of every file.") : reason;
        return false;
    }
    return true;
}

void ContentComparison::compareFile(QProcess& stream, const QString& path, qint64 size)
{
    // Reported once per file, so also for files whose content is only skipped.
    if (m_Progress.report)
        m_Progress.report(m_Done, m_Total, path);
    const QFileInfo info(onDisk(path));
    QFile copy(info.filePath());
    // A dangling link does not exist yet is a link, so it is reported as not a file rather than
    // missing.
    if (!info.exists() && !info.isSymLink()) {
        differs(Kind::Missing, path);
    } else if (!info.isFile() || info.isSymLink()) {
        differs(Kind::NotAFile, path);
    } else if (info.size() != size) {
        // A size mismatch is reported with offset -1 and both sizes, and the file's stream bytes
        // are skipped without reading the copy.
        differs(Kind::Differs, path, -1, sizeText(info.size(), size));
    } else if (!copy.open(QIODevice::ReadOnly)) {
        differs(Kind::Unreadable, path, -1, copy.errorString());
    } else {
        dropCachedPages(copy);
        qint64 offset = 0;
        while (offset < size) {
            const qint64 piece = qMin(kChunk, size - offset);
            // False means stopped or a stream error already in the report; the rest of the file is
            // not skipped.
            if (!takeFromStream(stream, m_Image.data(), piece))
                return;
            offset += piece;
            m_Done += piece;
            // The image's piece is taken first, so the stream stays aligned even when reading the
            // copy fails.
            if (copy.read(m_Copy.data(), piece) != piece) {
                differs(Kind::Unreadable, path, offset - piece, copy.errorString());
                break;
            }
            const qint64 at = firstDifference(m_Image.constData(), m_Copy.constData(), piece);
            if (at >= 0) {
                // With 4 MiB chunks, a 10 MiB file differing 100 bytes into its second piece has
                // offset 8 MiB here, is reported at 4 MiB + 100, and its last 2 MiB are skipped
                // below.
                differs(Kind::Differs, path, offset - piece + at);
                break;
            }
            if (m_Progress.report)
                m_Progress.report(m_Done, m_Total, path);
        }
        // A file counts as compared even when a difference ended the loop; bytes counts only what
        // was read.
        m_Report.files += 1;
        m_Report.bytes += offset;
        size -= offset;
    }
    // size now holds what the stream still has of this file, all of it for a file not read; adding
    // it keeps m_Done in step with m_Total.
    m_Done += size;
    skipInStream(stream, size);
}

bool ContentComparison::takeFromStream(QProcess& stream, char* into, qint64 bytes)
{
    qint64 filled = 0;
    while (filled < bytes) {
        // QProcess::read gives 0 while nothing is buffered and a negative value on failure.
        const qint64 got = stream.read(into + filled, bytes - filled);
        if (got > 0) {
            filled += got;
            continue;
        }
        if (m_Progress.stopped())
            return false;
        // The tool ending with nothing left buffered means the stream is shorter than the listing.
        if (got < 0 || (stream.state() == QProcess::NotRunning && stream.bytesAvailable() == 0)) {
            const QString reason = lastErrorLine(stream);
            m_Report.error = reason.isEmpty() ? text("7-Zip did not give the content of every file.") : reason;
            return false;
        }
        // Waits at most one step, so a stop is seen soon even when the tool stalls.
        stream.waitForReadyRead(kWaitStepMs);
    }
    return true;
}

bool ContentComparison::skipInStream(QProcess& stream, qint64 bytes)
{
    while (bytes > 0) {
        const qint64 piece = qMin(kChunk, bytes);
        // m_Image serves as a throwaway buffer here.
        if (!takeFromStream(stream, m_Image.data(), piece))
            return false;
        bytes -= piece;
    }
    return true;
}

void ContentComparison::findExtras()
{
    QSet<QString> known;
    for (const Expected& file : m_Files)
        known.insert(file.path.toLower());
    for (const QString& folder : m_Folders)
        known.insert(folder.toLower());
    for (const OwnFile& own : m_Setup.ownFiles)
        known.insert(own.path.toLower());
    // A folder of the image may also be known only by the files in it.
    for (const QString& path : QStringList(known.values())) {
        for (int slash = path.indexOf('/'); slash > 0; slash = path.indexOf('/', slash + 1))
            known.insert(path.left(slash));
    }
    QSet<QString> present;
    const QString root = QDir(m_Setup.folder).absolutePath();
    QDirIterator walk(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        // Strips the root and its slash to get a path in the image's form; all comparisons are in
        // lower case.
        const QString path = walk.next().mid(root.size() + 1);
        present.insert(path.toLower());
        if (!known.contains(path.toLower()) && !underAny(path, m_Setup.ownFolders))
            differs(Kind::Extra, path);
    }
    for (const QString& folder : m_Folders) {
        // A folder of the image not met during the walk is missing; one met but not a directory
        // stands where a folder should.
        if (!present.contains(folder.toLower()))
            differs(Kind::Missing, folder);
        else if (!QFileInfo(onDisk(folder)).isDir())
            differs(Kind::NotAFile, folder);
    }
}

void ContentComparison::checkOwnFiles()
{
    for (const OwnFile& own : m_Setup.ownFiles) {
        QFile file(onDisk(own.path));
        const QFileInfo info(file.fileName());
        if (!info.exists()) {
            differs(Kind::Missing, own.path);
            continue;
        }
        // A link, a non-file or a file that cannot be opened is reported as not a file.
        if (!info.isFile() || info.isSymLink() || !file.open(QIODevice::ReadOnly)) {
            differs(Kind::NotAFile, own.path);
            continue;
        }
        dropCachedPages(file);
        const QByteArray content = file.readAll();
        QByteArray expected = own.content;
        // sameAs takes over from content; a source that cannot be opened counts as empty.
        if (!own.sameAs.isEmpty()) {
            QFile source(own.sameAs);
            expected = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
        }
        // With presentOnly only an empty file is a difference; otherwise any byte or length
        // difference is.
        if (own.presentOnly ? content.isEmpty() : content != expected) {
            qint64 at = 0;
            // The offset is the first differing byte or else the shorter length: abc against abcd
            // gives 3.
            while (at < content.size() && at < expected.size() && content.at(int(at)) == expected.at(int(at)))
                ++at;
            differs(Kind::Differs, own.path, own.presentOnly ? -1 : at,
                    own.presentOnly ? text("empty") : QString());
        }
    }
}

void ContentComparison::differs(Kind kind, const QString& path, qint64 offset, const QString& detail)
{
    m_Report.add(kind, path, offset, detail);
}

QString ContentComparison::onDisk(const QString& path) const
{
    // The path is relative with slashes, as the image lists it.
    return m_Setup.folder + "/" + path;
}
