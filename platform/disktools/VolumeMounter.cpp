/*
 * Mounts FAT partitions and disc images under /media and unmounts them. mountFat tries the
 * kernel's vfat and falls back to fusefat over a loop device limited to the partition. mountImage
 * tries the kernel's iso9660, then udf, then fuseiso. Each success is recorded in MountRecords.
 * unmount undoes a mount; for fusefat it waits for the process to release its loop device, then
 * marks the FAT volume clean. claimMountPoint and prepareMountPoint supply folders in the user's
 * folder under /media, which userMediaFolder checks is a real folder.
 */
#include "platform/disktools/VolumeMounter.h"

#include "platform/disktools/ChosenDisk.h"
#include "platform/disktools/DeviceNode.h"
#include "platform/disktools/FatCleanMark.h"
#include "platform/disktools/LoopOverRange.h"
#include "platform/disktools/MbrTable.h"
#include "platform/disktools/PartitionTable.h"
#include "platform/disktools/MountPlace.h"
#include "platform/disktools/MountRecords.h"
#include "platform/disktools/Privileges.h"
#include "platform/disktools/SystemState.h"
#include "platform/disktools/SystemTool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Limit for waitForFuseFatEnd, which polls every 50 ms.
const int kFuseEndTimeoutMs = 15000;

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// Compares strings exactly with the mount points of /proc/self/mounts, so mountPoint must be
// written as the table writes it.
bool isMounted(const QString& mountPoint)
{
    for (const MountEntry& entry : SystemState::mounts()) {
        if (entry.mountPoint == mountPoint)
            return true;
    }
    return false;
}

// A FUSE option value with its commas and backslashes escaped.
QString fuseValue(const QString& value)
{
    // Backslashes are doubled before commas are escaped, so the added escapes are not doubled:
    // "a,b\c" becomes "a\,b\\c".
    return QString(value).replace("\\", "\\\\").replace(",", "\\,");
}

QString ownerOptions()
{
    const Privileges::Owner owner = Privileges::owner();
    return QString("uid=%1,gid=%2").arg(owner.uid).arg(owner.gid);
}

// A loop device without a backing file has no loop folder, so its empty text never matches.
bool loopOverRangeExists(const QString& backing, qint64 offset)
{
    for (const QString& loop : QDir("/sys/block").entryList({"loop*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = "/sys/block/" + loop + "/loop/";
        if (readText(folder + "backing_file") == backing && readText(folder + "offset").toLongLong() == offset)
            return true;
    }
    return false;
}

// Where a FUSE FAT volume lies: its disk and first byte, from the kernel's
// view of the partition its mount names.
struct FatPlace
{
    QString disk; // kernel name
    qint64 offset = 0;
};

// Only partitions have a "partition" attribute. Their sysfs folder lies inside the disk's, so the
// parent's name is the disk. The start in 512-byte units times MbrTable::kSectorBytes gives the
// offset.
bool fatPlaceOf(const QString& partitionPath, FatPlace* place)
{
    const QString name = DeviceNode::kernelName(partitionPath);
    if (name.isEmpty() || !QFileInfo::exists("/sys/class/block/" + name + "/partition"))
        return false;
    place->disk = QFileInfo(QFileInfo("/sys/class/block/" + name).canonicalFilePath()).dir().dirName();
    place->offset = readText("/sys/class/block/" + name + "/start").toLongLong() * MbrTable::kSectorBytes;
    return !place->disk.isEmpty();
}

// After fusefat has been unmounted its process still writes what it holds;
// it has ended when the loop device it read has gone.
bool waitForFuseFatEnd(const FatPlace& place)
{
    QElapsedTimer timer;
    timer.start();
    // fusefat's loop device was attached to the whole disk at the partition's offset, so it is
    // found by that backing file and offset.
    while (loopOverRangeExists("/dev/" + place.disk, place.offset)) {
        if (timer.elapsed() > kFuseEndTimeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// fusefat leaves FAT16 marked as not cleanly unmounted: mark it clean,
// through the whole disk's existing node (never creating one).
bool markFatClean(const FatPlace& place, QString* error)
{
    const int disk = DeviceNode::openExisting("/dev/" + place.disk, O_RDWR, error);
    if (disk < 0)
        return false;
    const bool marked = FatCleanMark::markClean(disk, place.offset, error);
    ::close(disk);
    return marked;
}

// The user's folder in /media, made when missing: a real folder (no link
// on the way), so that nothing is mounted anywhere else.
QString userMediaFolder(QString* error)
{
    const QString folder = MountPlace::userFolder(Privileges::owner().name);
    // mkdir errors are ignored; the lstat checks below decide.
    mkdir("/media", 0755);
    mkdir(QFile::encodeName(folder).constData(), 0755);
    for (const QString& path : {QString("/media"), folder}) {
        struct stat status {};
        // lstat refuses a link at either place, even one pointing to a folder.
        if (lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
            *error = path + " is not a folder";
            return QString();
        }
    }
    return folder;
}

VolumeMounter::Result failure(const QString& error)
{
    VolumeMounter::Result result;
    result.error = error;
    return result;
}

VolumeMounter::Result success(const QString& source, const QString& how)
{
    VolumeMounter::Result result;
    result.ok = true;
    result.source = source;
    result.how = how;
    return result;
}

VolumeMounter::Result mountFatThroughFuse(ChosenDisk& disk, const MbrTable::Entry& partition,
                                          const QString& node, const QString& mountPoint)
{
    if (SystemTool::path("fusefat").isEmpty())
        return failure("fusefat is not installed");
    LoopOverRange loop;
    QString error;
    // The loop device covers only the partition's bytes and is made on the disk's already open
    // descriptor.
    if (!loop.attach(disk.descriptor(), partition.offset(), partition.bytes(), &error))
        return failure(error);
    // The node is escaped because the option string is comma-separated.
    const QString options = "rw+,allow_other,nosuid,nodev," + ownerOptions() + ",subtype=fusefat,fsname=" +
                            fuseValue(node);
    // fusefat holds the loop device open from here; it goes when fusefat ends.
    const ToolRun fuse = SystemTool::run("fusefat", {loop.device(), mountPoint, "-o", options});
    // Success needs both a zero exit status and an entry in the mount table.
    if (!fuse.ok() || !isMounted(mountPoint))
        return failure("fusefat: " + fuse.failureText());
    return success(node, "FUSE (fusefat), as the kernel has no vfat");
}

} // namespace

VolumeMounter::Result VolumeMounter::mountFat(ChosenDisk& disk, int number, const QString& mountPoint)
{
    QString error;
    MbrTable::Entry partition;
    if (!PartitionTable::entry(disk, number, &partition, nullptr, &error) || !partition.isFat())
        return failure(disk.devicePath() + " has no FAT partition " + QString::number(number));
    if (!disk.setHold(ChosenDisk::Hold::Shared, &error))
        return failure(error);
    const QString node = disk.partitionNode(number, &error);
    if (node.isEmpty())
        return failure(error);
    Result result;
    const ToolRun kernel = SystemTool::run(
        "mount", {"-t", "vfat", "-o", "nosuid,nodev," + ownerOptions() + ",utf8,shortname=mixed,flush", node,
                  mountPoint});
    if (kernel.ok()) {
        result = success(node, "the kernel's vfat");
    } else {
        result = mountFatThroughFuse(disk, partition, node, mountPoint);
        if (!result.ok)
            result.error = "mount: " + kernel.failureText() + "; " + result.error;
    }
    if (result.ok)
        MountRecords::add(mountPoint);
    return result;
}

VolumeMounter::Result VolumeMounter::mountImage(const QString& source, const QString& mountPoint)
{
    const bool file = QFileInfo(source).isFile();
    QStringList errors;
    // The loop option is given only when the source is a regular file; each type's failure is kept
    // for the final message.
    for (const char* type : {"iso9660", "udf"}) {
        const QString options = file ? "ro,nosuid,nodev,loop" : "ro,nosuid,nodev";
        const ToolRun kernel = SystemTool::run("mount", {"-t", type, "-o", options, source, mountPoint});
        if (kernel.ok()) {
            MountRecords::add(mountPoint);
            QString device = source;
            // The source becomes what the mount table lists, such as the loop device for a file;
            // the last matching entry wins.
            for (const MountEntry& entry : SystemState::mounts()) {
                if (entry.mountPoint == mountPoint)
                    device = entry.source;
            }
            return success(device, QString("the kernel's ") + type);
        }
        errors << "mount -t " + QString(type) + ": " + kernel.failureText();
    }
    if (SystemTool::path("fuseiso").isEmpty())
        return failure(errors.join("; ") + "; fuseiso is not installed");
    const QString options = "ro,allow_other,nosuid,nodev,subtype=fuseiso,fsname=" + fuseValue(source);
    const ToolRun fuse = SystemTool::run("fuseiso", {"-n", source, mountPoint, "-o", options});
    if (!fuse.ok() || !isMounted(mountPoint))
        return failure(errors.join("; ") + "; fuseiso: " + fuse.failureText());
    MountRecords::add(mountPoint);
    return success(source, "FUSE (fuseiso), as the kernel has no iso9660");
}

bool VolumeMounter::unmount(const MountEntry& entry, bool force, QString* error)
{
    FatPlace fat;
    // Only a fusefat mount whose source is a partition gets the wait and the clean mark
    // afterwards.
    const bool fuseFat = entry.type == "fuse.fusefat" && fatPlaceOf(entry.source, &fat);
    ToolRun run = SystemTool::run("umount", {entry.mountPoint});
    // A lazy unmount is tried only when forced and the plain one failed.
    if (!run.ok() && force)
        run = SystemTool::run("umount", {"-l", entry.mountPoint});
    if (!run.ok()) {
        *error = "umount: " + run.failureText();
        return false;
    }
    // The record goes as soon as umount succeeded, even if a later step fails.
    MountRecords::remove(entry.mountPoint);
    if (fuseFat) {
        if (!waitForFuseFatEnd(fat)) {
            *error = "fusefat did not end after unmounting " + entry.mountPoint;
            return false;
        }
        if (!markFatClean(fat, error))
            return false;
    }
    if (entry.mountPoint.startsWith("/media/"))
        QDir().rmdir(entry.mountPoint); // only when empty
    return true;
}

QString VolumeMounter::claimMountPoint(const QString& label, bool plain, QString* error)
{
    const QString folder = userMediaFolder(error);
    if (folder.isEmpty())
        return QString();
    const QString name = MountPlace::folderName(label, plain);
    // mkdir is the claim: a name another run took meanwhile is taken.
    int failure = 0;
    // The callback makes each candidate folder and reports it taken only on EEXIST. failure keeps
    // the errno of the last try.
    const QString path = MountPlace::firstFree(folder, name, plain, [&failure](const QString& candidate) {
        failure = mkdir(QFile::encodeName(candidate).constData(), 0755) == 0 ? 0 : errno;
        return failure == EEXIST;
    });
    if (path.isEmpty() || failure != 0) {
        *error = "cannot make a mount point in " + folder + ": " + QString::fromLocal8Bit(strerror(failure));
        return QString();
    }
    return path;
}

bool VolumeMounter::prepareMountPoint(const QString& path, QString* error)
{
    const QString folder = userMediaFolder(error);
    if (folder.isEmpty())
        return false;
    const QString name = QFileInfo(path).fileName();
    // The path must be clean and lie directly in the user's folder: "/media/USER/x/../y" is
    // refused.
    if (QDir::cleanPath(path) != path || QFileInfo(path).path() != folder || name == "." || name == "..") {
        *error = "the mount point " + path + " is not a folder in " + folder;
        return false;
    }
    if (isMounted(path)) {
        *error = path + " is a mount point already";
        return false;
    }
    struct stat status {};
    // Nothing at the path: the folder is made there.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) {
        if (mkdir(QFile::encodeName(path).constData(), 0755) == 0)
            return true;
        *error = "cannot make the folder " + path + ": " + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // Hidden and system entries count, so a dot-file or a dangling link makes the folder
    // non-empty.
    const QDir::Filters anything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    // lstat's S_ISDIR refuses a link, even one to an empty folder.
    if (!S_ISDIR(status.st_mode) || !QDir(path).isEmpty(anything)) {
        *error = path + " is not an empty folder";
        return false;
    }
    return true;
}
