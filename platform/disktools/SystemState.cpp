#include "platform/disktools/SystemState.h"

#include "platform/disktools/BlkidExport.h"
#include "platform/disktools/DiskIdentity.h"
#include "platform/disktools/LsblkReader.h"
#include "platform/disktools/StandIns.h"
#include "platform/disktools/SystemTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// An unreadable file reads as empty, which parses as no entries.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only non-optical devices with a size and with neither a file system nor a partition table known
// are probed.
bool needsProbe(const BlockDevice& device)
{
    return !device.isOptical() && device.size > 0 && device.fsType.isEmpty() && device.tableType.isEmpty();
}

// Probed values fill only devices still blank; a known partition type is kept. Children are walked
// recursively.
void fillFrom(BlockDevice& device, const QMap<QString, BlkidExport::Values>& probed)
{
    const BlkidExport::Values values = probed.value(device.path);
    if (needsProbe(device) && !values.isEmpty()) {
        device.label = values.value("LABEL");
        device.fsType = values.value("TYPE");
        device.tableType = values.value("PTTYPE");
        if (device.partType.isEmpty())
            device.partType = values.value("PART_ENTRY_TYPE");
    }
    for (BlockDevice& child : device.children)
        fillFrom(child, probed);
}

// Without udev lsblk knows no labels or file systems; blkid reads them
// from the devices themselves.
void probeUnknown(QVector<BlockDevice>& disks)
{
    QStringList paths;
    for (const BlockDevice& disk : disks) {
        for (const BlockDevice* device : disk.selfAndBelow()) {
            if (needsProbe(*device))
                paths << device->path;
        }
    }
    // One device per call: given several, blkid -p stops at the first that
    // holds nothing it knows (a blank stick) and says nothing of the rest.
    QByteArray output;
    // Each device's export block is followed by a newline, so the joined output parses as separate
    // blocks.
    for (const QString& path : paths)
        output += SystemTool::run("blkid", {"-p", "-o", "export", path}).output + "\n";
    const QMap<QString, BlkidExport::Values> probed = BlkidExport::parse(output);
    for (BlockDevice& disk : disks)
        fillFrom(disk, probed);
}

} // namespace

QVector<MountEntry> SystemState::mounts()
{
    QVector<MountEntry> entries = MountTable::parse(readAll("/proc/self/mounts"));
    for (MountEntry& entry : entries) {
        // A source reached through a link under /dev is replaced by the node it points to.
        if (entry.source.startsWith("/dev/") && QFileInfo::exists(entry.source))
            entry.source = QFileInfo(entry.source).canonicalFilePath();
    }
    return entries;
}

DiskInventory SystemState::read()
{
    const ToolRun lsblk = SystemTool::run("lsblk", LsblkReader::arguments());
    QVector<BlockDevice> disks = LsblkReader::read(lsblk.output);
    probeUnknown(disks);
    for (BlockDevice& disk : disks) {
        const DiskIdentity identity = DiskIdentity::ofKernelDevice(disk.kernelName);
        if (identity.isValid() && !disk.isOptical())
            disk.identity = identity.token();
    }
    QStringList swaps;
    for (const QString& source : MountTable::swapSources(readAll("/proc/swaps")))
        swaps << (QFileInfo::exists(source) ? QFileInfo(source).canonicalFilePath() : source);
    return DiskInventory(disks, mounts(), swaps, StandIns::usbDisk());
}

QString SystemState::devicePath(const QString& name)
{
    // A bare name such as "sda1" becomes "/dev/sda1". An existing path is resolved through links,
    // otherwise it is returned only cleaned.
    const QString path = QDir::cleanPath(name.startsWith('/') ? name : "/dev/" + name);
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : path;
}

bool SystemState::partitionRange(const BlockDevice& partition, qint64* start, qint64* length)
{
    const QString folder = "/sys/class/block/" + partition.kernelName;
    bool startOk = false;
    bool sizeOk = false;
    *start = readAll(folder + "/start").trimmed().toLongLong(&startOk) * 512;
    *length = readAll(folder + "/size").trimmed().toLongLong(&sizeOk) * 512;
    // Both values must parse and the length be positive; otherwise the outputs hold no usable
    // range.
    return startOk && sizeOk && *length > 0;
}
