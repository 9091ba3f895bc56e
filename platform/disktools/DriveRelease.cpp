/*
 * Releases a drive for removal: unmounts its volumes, writes cached data out, and powers the drive
 * off. The power-off deletes the kernel's device and, for a USB drive, may also remove its port.
 * eject() runs with the caller's own rights, using udisksctl or fusermount for a user and direct
 * unmounts for an administrator. run() is the administrator path, which also flushes through an
 * exclusive ChosenDisk. Failing to power off is reported but does not fail either path.
 */
#include "platform/disktools/DriveRelease.h"

#include "platform/disktools/ChosenDisk.h"
#include "platform/disktools/Console.h"
#include "platform/disktools/Partitioner.h"
#include "platform/disktools/Privileges.h"
#include "platform/disktools/SystemTool.h"
#include "platform/disktools/VolumeMounter.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const char kTool[] = "quillmere-session";

// Writes "1" to an attribute of the kernel's that exists (never creating one).
bool trigger(const QString& attribute, QString* reason)
{
    // No O_CREAT, so a missing attribute fails instead of creating a file.
    const int fd = ::open(QFile::encodeName(attribute).constData(), O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::write(fd, "1", 1) == 1;
    if (!written)
        *reason = "cannot write " + attribute + ": " + QString::fromLocal8Bit(strerror(errno));
    if (fd >= 0)
        ::close(fd);
    return written;
}

// The USB device above the disk (the folder with its idVendor), or empty.
QString usbDeviceOf(const QString& kernelName)
{
    // Follows the disk's device link to its canonical place under /sys/devices and walks up one
    // folder at a time until a folder holding idVendor is found; leaving /sys/devices gives an
    // empty string.
    QString folder = QFileInfo("/sys/class/block/" + kernelName + "/device").canonicalFilePath();
    while (folder.startsWith("/sys/devices/")) {
        if (QFileInfo::exists(folder + "/idVendor"))
            return folder;
        folder = QFileInfo(folder).path();
    }
    return QString();
}

// A volume unmounted as the user: through udisks2, or fusermount for a FUSE
// volume the user mounted.
bool unmountAsUser(const MountEntry& entry, QString* reason)
{
    // udisksctl is tried only for volumes whose source is a /dev node. Its failure text is kept as
    // the reason, and the FUSE path below is still tried.
    if (!SystemTool::path("udisksctl").isEmpty() && entry.source.startsWith("/dev/")) {
        const ToolRun run = SystemTool::run("udisksctl", {"unmount", "--no-user-interaction", "-b", entry.source});
        if (run.ok())
            return true;
        *reason = "udisksctl: " + run.failureText();
    }
    // FUSE mounts record the mounting user in their options, e.g. "user_id=1000" for uid 1000;
    // only the caller's own FUSE mounts go to fusermount.
    const QString mine = "user_id=" + QString::number(getuid());
    if (entry.isFuse() && entry.options.contains(mine)) {
        const ToolRun run = SystemTool::run("fusermount", {"-u", entry.mountPoint});
        if (run.ok())
            return true;
        *reason = "fusermount: " + run.failureText();
        return false;
    }
    // A udisksctl failure already in reason is kept rather than replaced by the generic message.
    if (reason->isEmpty())
        *reason = entry.mountPoint + " was mounted by another user or the system; unmount it there first";
    return false;
}

} // namespace

bool DriveRelease::eject(const DiskInventory& inventory, const BlockDevice& disk, QString* reason)
{
    QVector<MountEntry> entries = inventory.mountsBelow(disk);
    // Longest mount point first, so a nested mount such as /media/a/b is unmounted before
    // /media/a, which would otherwise be busy.
    std::sort(entries.begin(), entries.end(),
              [](const MountEntry& a, const MountEntry& b) { return a.mountPoint.size() > b.mountPoint.size(); });
    for (const MountEntry& entry : entries) {
        // The first failure returns false with its reason; volumes already unmounted stay
        // unmounted.
        const bool unmounted = Privileges::isAdministrator() ? VolumeMounter::unmount(entry, false, reason)
                                                             : unmountAsUser(entry, reason);
        if (!unmounted)
            return false;
    }
    // Flushes file system buffers before the power-off; its result is not checked.
    SystemTool::run("sync", {});
    QString why;
    bool off = false;
    if (Privileges::isAdministrator()) {
        off = powerOff(disk.kernelName, &why);
    } else if (!SystemTool::path("udisksctl").isEmpty()) {
        const ToolRun run = SystemTool::run("udisksctl", {"power-off", "--no-user-interaction", "-b", disk.path});
        off = run.ok();
        why = "udisksctl: " + run.failureText();
    } else {
        why = "udisks2 is not installed";
    }
    Console::out(off ? "Disk " + disk.path + " powered off\n" : "Disk " + disk.path + " stays powered: " + why + "\n");
    // True once every volume is unmounted, whether or not the drive could be powered off.
    return true;
}

bool DriveRelease::powerOff(const QString& kernelName, QString* reason)
{
    const QString remove = "/sys/class/block/" + kernelName + "/device/delete";
    if (!QFileInfo::exists(remove)) {
        *reason = "the system cannot power off " + kernelName;
        return false;
    }
    // Looked up before the delete, because deleting the disk removes the sysfs entry that leads to
    // its USB device.
    const QString usb = usbDeviceOf(kernelName);
    if (!trigger(remove, reason))
        return false;
    // Where the hub allows it, the port goes off too; the disk is gone already.
    QString portReason;
    if (!usb.isEmpty() && QFileInfo::exists(usb + "/remove"))
        trigger(usb + "/remove", &portReason);
    return true;
}

bool DriveRelease::run(const DiskInventory& inventory, const BlockDevice& disk, const DiskIdentity& identity)
{
    QString reason;
    if (!Partitioner::unmountAll(inventory, disk, false, &reason)) {
        Console::error(kTool, "Unmount of " + disk.kernelName + " failed: " + reason);
        return false;
    }
    Console::out("Unmount of all volumes on " + disk.kernelName + " was successful\n");
    ChosenDisk chosen;
    // The exclusive open succeeds only once nothing holds the disk, and flush() writes the disk's
    // cache out before the device is deleted.
    if (!chosen.open(disk.path, identity, ChosenDisk::Hold::Exclusive, &reason) || !chosen.flush(&reason)) {
        Console::error(kTool, "Writing the cache of " + disk.kernelName + " out failed: " + reason);
        return false;
    }
    // Drops the kernel's buffer cache for the device; the result is not checked.
    ioctl(chosen.descriptor(), BLKFLSBUF, 0);
    chosen.close();
    Console::out("All data is written to " + disk.kernelName + "\n");
    if (powerOff(disk.kernelName, &reason))
        Console::out("Disk " + disk.path + " powered off\n");
    else
        Console::out("Disk " + disk.path + " stays powered: " + reason + "\n");
    // True once unmounted and flushed; a drive that stays powered is only reported.
    return true;
}
