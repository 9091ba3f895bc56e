/*
 * Copies, removes and measures files and folders for Util. A file copy is written under a fresh
 * partial name beside the destination and is tracked by HalfWritten while it is being written. It
 * keeps the source's modification time and is renamed over the destination only once whole; on any
 * failure the partial file is removed. Folder copies carry one FileReport through every entry and
 * go on past failures. They skip folders already being copied, and the destination itself, so
 * links back up the tree do not loop. Folder sizes use the same ancestor set.
 */
#include "services/Util.h"

#include "services/FileReport.h"
#include "services/HalfWritten.h"
#include "services/PartialOutput.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>

namespace {

// 1 MiB per read and per write.
const qint64 kCopyChunk = 1024 * 1024;

// Equal strings match at once. Otherwise both paths must exist and resolve to the same canonical
// path, so a link or a ".." form of one file counts as the same file. A destination that does not
// exist yet never matches.
bool samePath(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

bool copyContent(QFile& source, QFile& target, const QString& destination, FileReport& report)
{
    // Progress goes to the report's own counter when it has one, else to the shared
    // Util::copyedsize, and it grows only after a chunk is fully written.
    std::atomic<qint64>& written = report.written ? *report.written : Util::copyedsize;
    QByteArray buffer;
    for (;;) {
        buffer.resize(int(kCopyChunk));
        const qint64 read = source.read(buffer.data(), kCopyChunk);
        if (read < 0) {
            Util::WriteLog("Can not read file " + source.fileName() + ": " + source.errorString());
            report.fail(FileReport::CannotRead, source.fileName(), source.errorString());
            return false;
        }
        // A read of 0 bytes is the end of the source.
        if (read == 0)
            return true;
        // A short write counts as a failure, and the destination, not the partial name, is the
        // path reported.
        if (target.write(buffer.constData(), read) != read) {
            Util::WriteLog("Can not write file " + target.fileName() + ": " + target.errorString());
            report.fail(FileReport::CannotWrite, destination, target.errorString());
            return false;
        }
        written += read;
    }
}

// Moves the finished copy over the destination in one step. An empty
// folder of the destination's name gives way; one with content stays.
bool putInPlace(const QString& partial, const QString& destination, FileReport& report)
{
    // rename cannot replace a folder, so an empty one is removed first. RemoveFile's rmdir fails
    // on a folder with content, which then stays, and the rename fails. A link to a folder is left
    // for rename to replace.
    if (QFileInfo(destination).isDir() && !QFileInfo(destination).isSymLink())
        Util::RemoveFile(destination);
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(destination).constData()) == 0)
        return true;
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    Util::WriteLog("Can not rename " + partial + " to " + destination + ": " + reason);
    // InTheWay when a real folder still holds the name after the failed rename; anything else is
    // CannotWrite.
    const bool folder = QFileInfo(destination).isDir() && !QFileInfo(destination).isSymLink();
    report.fail(folder ? FileReport::InTheWay : FileReport::CannotWrite, destination, reason);
    return false;
}

// What a folder copy must not enter again: the folders being copied (a
// link back to one of them) and the destination (inside the source).
struct CopyGuard {
    // Canonical paths of the folders on the current recursion path. Each is removed on the way
    // back, so two sibling links to one folder are both copied; only a link back to an ancestor is
    // cut.
    QSet<QString> ancestors;
    // Canonical destination, taken after DirCopy has created it.
    QString destination;
    FileReport& report;
};

bool copyFolder(const QString& source, const QString& destination, CopyGuard& guard);

bool copyEntry(const QFileInfo& entry, const QString& destination, CopyGuard& guard)
{
    const QString target = destination + "/" + entry.fileName();
    if (entry.isDir())
        return copyFolder(entry.filePath(), target, guard);
    // FileCopy replaces an existing file only once the new copy is whole.
    return Util::FileCopy(entry.filePath(), target, &guard.report);
}

bool copyFolder(const QString& source, const QString& destination, CopyGuard& guard)
{
    const QString canonical = QFileInfo(source).canonicalFilePath();
    // Skipping returns true, since a loop or a destination inside the source is no failure. For
    // example, copying /a into /a/b leaves /a/b out when the walk reaches it.
    if (guard.ancestors.contains(canonical) || canonical == guard.destination)
        return true;
    if (!QDir(destination).exists() && !QDir().mkpath(destination)) {
        guard.report.fail(FileReport::CannotCreateFolder, destination);
        return false;
    }
    if (!QDir(source).isReadable()) {
        guard.report.fail(FileReport::CannotRead, source);
        return false;
    }
    guard.ancestors.insert(canonical);
    // One entry that fails does not keep the others from being copied.
    bool ok = true;
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries)
        ok = copyEntry(entry, destination, guard) && ok;
    guard.ancestors.remove(canonical);
    return ok;
}

qint64 folderSize(const QString& path, QSet<QString>& ancestors)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // An unresolvable path or a folder already on the path counts as 0, so links back up the tree
    // do not recurse forever.
    if (canonical.isEmpty() || ancestors.contains(canonical))
        return 0;
    ancestors.insert(canonical);
    qint64 total = 0;
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries)
        total += entry.isDir() ? folderSize(entry.filePath(), ancestors) : entry.size();
    ancestors.remove(canonical);
    return total;
}

} // namespace

bool Util::IsFileExists(const QString& path)
{
    return QFileInfo::exists(path);
}

void Util::RemoveFile(const QString& path)
{
    const QFileInfo info(path);
    // A dangling link does not exist, yet it is still removed.
    if (!info.exists() && !info.isSymLink())
        return;
    // A real folder is removed only when empty; a link to a folder is removed as a file, never its
    // target.
    if (info.isDir() && !info.isSymLink()) {
        if (!QDir().rmdir(path))
            qDebug() << "Can not remove folder" << path << "(it may not be empty)";
        return;
    }
    QFile file(path);
    if (!file.remove())
        qDebug() << "Can not remove file" << path << file.errorString();
}

void Util::RemoveDir(const QString& path, bool)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // Remove the link, never what it points to.
        QFile::remove(path);
        return;
    }
    if (info.isDir())
        QDir(path).removeRecursively();
}

bool Util::MakePrivateFolder(const QString& path)
{
    // lstat does not follow links, so a link at the path is neither created over nor narrowed.
    QString folder = QDir::cleanPath(path);
    const QByteArray name = QFile::encodeName(folder);
    struct stat status;
    if (::lstat(name.constData(), &status) != 0) {
        // The parent chain gets default permissions; only the last folder is made 0700. EEXIST
        // covers a folder created meanwhile.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    } else if (S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 077)) {
        ::chmod(name.constData(), 0700);
    }
    return QFileInfo(folder).isDir();
}

bool Util::FileCopy(const QString& source, const QString& destination, FileReport* report)
{
    FileReport own;
    // Without a report, failures go to a local one, and the caller gets only the bool.
    FileReport& outcome = report ? *report : own;
    // Copying a file onto itself succeeds without touching it.
    if (samePath(source, destination))
        return true;
    if (!QFileInfo(source).isFile()) {
        outcome.fail(FileReport::Missing, source);
        return false;
    }
    const QString folder = QFileInfo(destination).absolutePath();
    if (!QDir().mkpath(folder)) {
        outcome.fail(FileReport::CannotCreateFolder, folder);
        return false;
    }
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        WriteLog("Can not open file for read" + source);
        outcome.fail(FileReport::CannotRead, source, input.errorString());
        return false;
    }
    // The copy is written there and renamed to the destination once complete.
    const QString partial = PartialOutput::freshNameBeside(destination);
    QFile output(partial);
    // Tracked before it exists: a program that ends meanwhile removes it.
    HalfWritten::track(partial);
    // NewOnly fails the open if the partial name exists after all; Unbuffered bypasses QFile's
    // buffer, so a write error shows at that write.
    if (!output.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        HalfWritten::release(partial);
        WriteLog("Can not open file for write" + destination);
        outcome.fail(FileReport::CannotWrite, destination, output.errorString());
        return false;
    }
    bool ok = copyContent(input, output, destination, outcome);
    // A copy keeps the time the user's file was last changed: images made
    // from staged copies show the originals' times.
    if (ok)
        output.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    // Closing can still report an error. It is checked only when the copy had gone well, so the
    // first reason is the one kept.
    output.close();
    if (ok && output.error() != QFileDevice::NoError) {
        outcome.fail(FileReport::CannotWrite, destination, output.errorString());
        ok = false;
    }
    // The rename is tried only after a clean copy, and the partial file is removed on any failure
    // before its tracking is released.
    ok = ok && putInPlace(partial, destination, outcome);
    if (!ok)
        QFile::remove(partial);
    HalfWritten::release(partial);
    return ok;
}

bool Util::DirCopy(const QString& source, const QString& destination, FileReport* report)
{
    FileReport own;
    FileReport& outcome = report ? *report : own;
    if (!QFileInfo(source).isDir()) {
        outcome.fail(FileReport::Missing, source);
        return false;
    }
    if (!QDir(destination).exists() && !QDir().mkpath(destination)) {
        outcome.fail(FileReport::CannotCreateFolder, destination);
        return false;
    }
    // Canonical path of the destination made above, so copyFolder can leave it out when it lies
    // inside the source.
    CopyGuard guard{{}, QFileInfo(destination).canonicalFilePath(), outcome};
    return copyFolder(source, destination, guard);
}

bool Util::DirCopy2(const QString& source, const QString& destination, FileReport* report)
{
    // cleanPath drops a trailing slash so that fileName gives the folder's own name: /x/photos/
    // copied into /y gives /y/photos.
    const QString target = destination + "/" + QFileInfo(QDir::cleanPath(source)).fileName();
    // A file as the source skips mkpath and fails in DirCopy as Missing. InTheWay is reported when
    // a file already holds the target name.
    if (QFileInfo(source).isDir() && !QDir().mkpath(target)) {
        if (report)
            report->fail(QFileInfo(target).isFile() ? FileReport::InTheWay : FileReport::CannotCreateFolder, target);
        return false;
    }
    return DirCopy(source, target, report);
}

qint64 Util::DirSize(const QString& path)
{
    QString folder = path;
    // A trailing slash is dropped, except from the root "/".
    if (folder.endsWith('/') && folder.size() > 1)
        folder.chop(1);
    QSet<QString> ancestors;
    return folderSize(folder, ancestors);
}
