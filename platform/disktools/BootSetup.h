#pragma once

#include <QStringList>

// "mkbootable DEVICE MOUNTPOINT [IDENTITY]": makes a USB drive that the disk
// tools partitioned and formatted (one FAT partition) start syslinux:
// syslinux in /syslinux of the first partition, the MBR boot code, the
// partition marked active, chain.c32 with the modules it loads in
// /syslinux/, and the partition mounted again at MOUNTPOINT (a folder in
// /media/USER). Everything is written through the disk opened as the
// chosen one (ChosenDisk; IDENTITY as "diskutil info" printed it, or the
// disk as it is when none is given): the tools are handed the open device
// with the volume's offset, and no name is opened for writing.
//
// Each step prints "mkbootable: STEP"; the first that fails ends the run
// with status 1 and "mkbootable: failed at step "STEP": REASON" on
// standard error.
class BootSetup
{
public:
    static int run(const QStringList& arguments);
};
