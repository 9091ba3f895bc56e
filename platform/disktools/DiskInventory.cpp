/*
 * Answers questions about the block devices, mount table and swap list it is given. resolve finds
 * a device by name and wholeDiskOf finds its top-level disk. mountPointsOf and mountsBelow tell
 * what is mounted from it, holdsSystemFolder whether it carries system folders or swap, and traits
 * how it is attached. Every answer reads only the vectors passed to the constructor.
 */
#include "platform/disktools/DiskInventory.h"

#include <QRegularExpression>

namespace {

struct ProtocolName
{
    const char* transport;
    const char* protocol;
};

// Rows are tried in order, and the first transport that matches wins; both scsi and spi print as
// SCSI.
const ProtocolName kProtocols[] = {
    {"usb", "USB"},          {"sata", "SATA"},     {"ata", "ATA"},        {"nvme", "PCI-Express"},
    {"sas", "SAS"},          {"scsi", "SCSI"},     {"spi", "SCSI"},       {"fc", "Fibre Channel"},
    {"iscsi", "iSCSI"},      {"ieee1394", "FireWire"}, {"virtio", "Virtio"}, {"mmc", "Secure Digital"},
};

QString protocolOf(const BlockDevice& disk)
{
    for (const ProtocolName& row : kProtocols) {
        if (disk.transport == row.transport)
            return row.protocol;
    }
    if (disk.name.startsWith("mmcblk"))
        return "Secure Digital";
    // An unlisted transport is printed upper-cased, so "xyz" becomes "XYZ".
    return disk.transport.isEmpty() ? "Unknown" : disk.transport.toUpper();
}

bool isRamDisk(const BlockDevice& disk)
{
    // These are matched by name prefix only, and traits reports all of them as Virtual.
    return disk.name.startsWith("zram") || disk.name.startsWith("ram") || disk.name.startsWith("md") ||
           disk.name.startsWith("dm-") || disk.name.startsWith("nbd");
}

} // namespace

DiskInventory::DiskInventory(QVector<BlockDevice> disks, QVector<MountEntry> mounts, QStringList swaps,
                             QString usbStandIn)
    : m_Disks(std::move(disks)), m_Mounts(std::move(mounts)), m_Swaps(std::move(swaps)),
      m_UsbStandIn(std::move(usbStandIn))
{
}

const BlockDevice* DiskInventory::resolve(const QString& name) const
{
    // A bare name is taken under /dev, so "sdb" becomes "/dev/sdb".
    const QString path = name.startsWith('/') ? name : "/dev/" + name;
    for (const BlockDevice& disk : m_Disks) {
        if (const BlockDevice* device = disk.find(path))
            return device;
    }
    // In the NAMEsN form, "/dev/sdbs2" splits at the last "s" followed only by digits into
    // "/dev/sdb" and 2. The disk's partition 2 is then looked for among its partition children.
    static const QRegularExpression otherForm("^(/dev/.+)s([0-9]+)$");
    const QRegularExpressionMatch match = otherForm.match(path);
    if (!match.hasMatch())
        return nullptr;
    for (const BlockDevice& disk : m_Disks) {
        if (disk.path != match.captured(1) && "/dev/" + disk.kernelName != match.captured(1))
            continue;
        const QString partition = disk.partitionPath(match.captured(2).toInt());
        for (const BlockDevice& child : disk.children) {
            if (child.isPartition() && (child.path == partition || "/dev/" + child.kernelName == partition))
                return &child;
        }
    }
    return nullptr;
}

const BlockDevice* DiskInventory::wholeDiskOf(const BlockDevice& device) const
{
    for (const BlockDevice& disk : m_Disks) {
        // DiskGuard takes a device as whole only when this returns that same device.
        if (disk.find(device.path))
            return &disk;
    }
    return nullptr;
}

QStringList DiskInventory::mountPointsOf(const BlockDevice& device) const
{
    QStringList points = device.mountPoints;
    for (const MountEntry& entry : m_Mounts) {
        // A mount table entry counts when its source is the device's path or /dev/ with its kernel
        // name; points already listed are not added twice.
        const bool same = entry.source == device.path || entry.source == "/dev/" + device.kernelName;
        if (same && !points.contains(entry.mountPoint))
            points << entry.mountPoint;
    }
    return points;
}

QVector<MountEntry> DiskInventory::mountsBelow(const BlockDevice& device) const
{
    QVector<MountEntry> result;
    // A volume mounted through FUSE names its partition; the partition may
    // have left the kernel's list while the volume is still mounted.
    const QRegularExpression partitionOf(
        "^" + QRegularExpression::escape(device.partitionPath(1).chopped(1)) + "[0-9]+$");
    for (const MountEntry& entry : m_Mounts) {
        if (!device.isPartition() && entry.isFuse() && partitionOf.match(entry.source).hasMatch())
            result << entry;
    }
    for (const BlockDevice* below : device.selfAndBelow()) {
        const QStringList points = mountPointsOf(*below);
        for (const MountEntry& entry : m_Mounts) {
            // Entries are collected by mount point, and an entry already taken through the FUSE
            // match is not added again.
            if (points.contains(entry.mountPoint) && !result.contains(entry))
                result << entry;
        }
    }
    return result;
}

bool DiskInventory::isSystemFolder(const QString& mountPoint)
{
    static const QStringList folders{"/", "/boot", "/boot/efi", "/efi", "/home", "/usr", "/var"};
    // The trailing slash keeps "/usrdata" out while "/usr/local" counts; /home matches only
    // exactly.
    static const QStringList under{"/usr/", "/boot/", "/var/"};
    if (folders.contains(mountPoint) || mountPoint == "[SWAP]")
        return true;
    for (const QString& prefix : under) {
        if (mountPoint.startsWith(prefix))
            return true;
    }
    return false;
}

bool DiskInventory::holdsSystemFolder(const BlockDevice& disk) const
{
    for (const BlockDevice* below : disk.selfAndBelow()) {
        // Swap is compared by both spellings of the node, as mount sources are.
        if (m_Swaps.contains(below->path) || m_Swaps.contains("/dev/" + below->kernelName))
            return true;
        for (const QString& point : mountPointsOf(*below)) {
            if (isSystemFolder(point))
                return true;
        }
    }
    return false;
}

DiskTraits DiskInventory::traits(const BlockDevice& disk) const
{
    DiskTraits traits;
    traits.protocol = protocolOf(disk);
    traits.removable = disk.removable;
    const bool system = holdsSystemFolder(disk);
    if (disk.isLoop()) {
        // A loop device counts as an external USB disk only when its path is a non-empty
        // m_UsbStandIn and it holds no system folder; every other loop device is an image.
        const bool standIn = !m_UsbStandIn.isEmpty() && disk.path == m_UsbStandIn && !system;
        traits.place = standIn ? DiskPlace::External : DiskPlace::Image;
        traits.protocol = standIn ? "USB" : "Disk Image";
        traits.removable = standIn;
    } else if (isRamDisk(disk)) {
        traits.place = DiskPlace::Virtual;
        traits.protocol = "Virtual";
    } else if (system) {
        traits.place = DiskPlace::Internal;
    } else if (disk.isOptical()) {
        traits.place = disk.transport == "usb" ? DiskPlace::External : DiskPlace::Internal;
        traits.removable = true;
    } else if (disk.name.startsWith("mmcblk")) {
        traits.place = DiskPlace::Internal;
        traits.removable = true;
    } else if (disk.transport == "usb" || disk.removable) {
        traits.place = DiskPlace::External;
    }
    return traits;
}
