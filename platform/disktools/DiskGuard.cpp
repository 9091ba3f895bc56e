/*
 * Decides from a DiskInventory whether a path may be changed. The path's shape is checked first,
 * then its place in the inventory, then what the disk holds and how it is attached. Each refusal
 * names the first check that failed.
 */
#include "platform/disktools/DiskGuard.h"

#include "platform/disktools/DeviceNode.h"

namespace {

const BlockDevice* refuse(QString* refusal, const QString& reason)
{
    // refusal may be null when the caller wants only the answer.
    if (refusal)
        *refusal = reason;
    return nullptr;
}

} // namespace

const BlockDevice* DiskGuard::changeableDisk(const DiskInventory& inventory, const QString& path, QString* refusal)
{
    if (!DeviceNode::isPlainName(path))
        return refuse(refusal, path + " is not a device under /dev named /dev/NAME");
    const BlockDevice* disk = inventory.resolve(path);
    if (!disk)
        return refuse(refusal, "no disk " + path);
    // A path that is found but is not its own whole disk is a partition, and this includes the
    // "NAMEsN" form that resolve accepts.
    if (inventory.wholeDiskOf(*disk) != disk)
        return refuse(refusal, path + " is a partition, not a whole disk");
    if (disk->isOptical())
        return refuse(refusal, path + " is an optical drive");
    if (inventory.holdsSystemFolder(*disk))
        return refuse(refusal, path + " holds a system folder or a swap area in use");
    const DiskTraits traits = inventory.traits(*disk);
    if (traits.place == DiskPlace::Image)
        return refuse(refusal, path + " is a disk image, not a USB disk");
    // Virtual, internal and any other place but External is refused.
    if (traits.place != DiskPlace::External)
        return refuse(refusal, path + " is not an external disk");
    if (disk->readOnly)
        return refuse(refusal, path + " is read-only");
    return disk;
}

const BlockDevice* DiskGuard::changeablePartition(const DiskInventory& inventory, const QString& path,
                                                  QString* refusal)
{
    if (!DeviceNode::isPlainName(path))
        return refuse(refusal, path + " is not a device under /dev named /dev/NAME");
    const BlockDevice* partition = inventory.resolve(path);
    if (!partition)
        return refuse(refusal, "no partition " + path);
    if (!partition->isPartition())
        return refuse(refusal, path + " is not a partition");
    const BlockDevice* disk = inventory.wholeDiskOf(*partition);
    // The partition is allowed exactly when its whole disk passes changeableDisk, whose reason
    // then fills refusal.
    if (!disk || !changeableDisk(inventory, disk->path, refusal))
        return nullptr;
    return partition;
}
