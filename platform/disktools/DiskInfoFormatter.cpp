/*
 * Renders one device of a DiskInventory as aligned "label: value" lines grouped by blank lines.
 * The groups are identity, volume and content, then disk-level facts taken from the device's whole
 * disk and its traits.
 */
#include "platform/disktools/DiskInfoFormatter.h"

#include "platform/disktools/VolumeNames.h"

namespace {

// Shown for both the volume name and the mounted state when a whole disk has no file system and no
// mount.
const char kNoFileSystem[] = "Not applicable (no file system)";

QString yesNo(bool value)
{
    return value ? "Yes" : "No";
}

QString sizeLine(qint64 bytes)
{
    // 16008609792 bytes print as "(16008609792 Bytes) (exactly 31266816 512-Byte-Units)" after
    // sizeText's wording; the unit count is rounded down.
    return QString("%1 (%2 Bytes) (exactly %3 512-Byte-Units)")
        .arg(VolumeNames::sizeText(bytes))
        .arg(bytes)
        .arg(bytes / 512);
}

QString identity(const BlockDevice& device, const BlockDevice& disk)
{
    QString text = DiskInfoFormatter::line("Device Identifier", device.kernelName);
    text += DiskInfoFormatter::line("Device Node", device.path);
    // The two are compared by address: the device is whole only when it is the very object that
    // wholeDiskOf returned, so device must come from the same inventory.
    text += DiskInfoFormatter::line("Whole", yesNo(&device == &disk));
    text += DiskInfoFormatter::line("Part of Whole", disk.kernelName);
    if (&device == &disk) {
        const QString media = disk.isLoop() ? QString("Loop Device") : disk.mediaName();
        text += DiskInfoFormatter::line("Device / Media Name", media);
    }
    return text + "\n";
}

QString volume(const DiskInventory& inventory, const BlockDevice& device)
{
    const QStringList points = inventory.mountPointsOf(device);
    // A partition always gets the volume lines, even without a file system.
    if (device.fsType.isEmpty() && !device.isPartition() && points.isEmpty())
        return DiskInfoFormatter::line("Volume Name", kNoFileSystem) +
               DiskInfoFormatter::line("Mounted", kNoFileSystem) + "\n";
    QString text = DiskInfoFormatter::line("Volume Name", device.label);
    text += DiskInfoFormatter::line("Mounted", yesNo(!points.isEmpty()));
    if (!points.isEmpty())
        text += DiskInfoFormatter::line("Mount Point", points.first());
    return text + "\n";
}

QString content(const BlockDevice& device)
{
    QString text;
    if (device.isPartition()) {
        text += DiskInfoFormatter::line("Partition Type",
                                        VolumeNames::partitionTypeName(device.partType, device.fsType));
    } else {
        QString scheme = VolumeNames::schemeName(device.tableType);
        // A whole disk with no partition table but with a file system on it is described by that
        // file system's type.
        if (scheme.isEmpty())
            scheme = device.fsType.isEmpty() ? QString("None") : VolumeNames::partitionTypeName({}, device.fsType);
        text += DiskInfoFormatter::line("Content (IOContent)", scheme);
    }
    const QString personality = VolumeNames::personality(device.fsType, device.partType);
    if (!personality.isEmpty())
        text += DiskInfoFormatter::line("File System Personality", personality);
    return text;
}

} // namespace

QString DiskInfoFormatter::line(const QString& label, const QString& value)
{
    // Three spaces, then the label with its colon padded to 26 characters; a longer label is not
    // cut and pushes the value to the right.
    return "   " + (label + ":").leftJustified(26) + value + "\n";
}

QString DiskInfoFormatter::format(const DiskInventory& inventory, const BlockDevice& device,
                                  const QString& opticalTypes)
{
    const BlockDevice* disk = inventory.wholeDiskOf(device);
    // A device outside this inventory yields an empty text.
    if (!disk)
        return QString();
    const DiskTraits traits = inventory.traits(*disk);
    QString text = identity(device, *disk) + volume(inventory, device) + content(device);
    text += line("Protocol", traits.protocol) + "\n";
    text += line("Disk Size", sizeLine(device.size));
    // The block size is fixed by the kind of disk, not read from the device.
    text += line("Device Block Size", disk->isOptical() ? "2048 Bytes" : "512 Bytes") + "\n";
    text += line("Read-Only Media", yesNo(disk->readOnly || device.readOnly)) + "\n";
    // Every place but External, including images and virtual disks, is printed as Internal.
    text += line("Device Location", traits.place == DiskPlace::External ? "External" : "Internal");
    text += line("Removable Media", traits.removable ? "Removable" : "Fixed");
    // Not in the other system's output: what a writing verb takes as
    // -identity to be sure it writes the disk that was listed.
    if (&device == disk && !disk->identity.isEmpty())
        text += "\n" + line("Disk Identity", disk->identity);
    if (disk->isOptical())
        text += "\n" + line("Optical Drive Type", opticalTypes.isEmpty() ? QString("CD-ROM") : opticalTypes);
    return text;
}
