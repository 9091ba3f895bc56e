#pragma once

#include "platform/disktools/BlockDevice.h"
#include "platform/disktools/DiskIdentity.h"

#include <QString>

// Writes an image file byte for byte over a whole disk: the disk opened as
// the one the user chose (ChosenDisk, its identity checked) and for this
// process alone, the image read in large blocks while the block
// before is being written, direct writes of blocks aligned in memory, a
// flush at the end, and the kernel asked to read the disk's new partition
// table. Progress goes to standard output as rising
// "DRStatusPercentCompleteKey:" lines, ending with 1.
class DiskImageWriter
{
public:
    // Bytes read and written at a time.
    static constexpr qint64 kBlockBytes = qint64(4) << 20;

    // False with the reason in error. The disk must be unmounted.
    static bool write(const QString& image, const BlockDevice& disk, const DiskIdentity& identity, QString* error);
};
