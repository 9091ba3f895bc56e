#pragma once

#include "platform/disktools/DiskIdentity.h"
#include "platform/disktools/DiskInventory.h"

#include <QString>

// Hands a drive back to the user: its volumes unmounted, what was written
// flushed out to the medium, and the drive powered off where the system
// allows it (a USB disk: the kernel lets go of the disk and of its port, as
// udisks2 does; a loop device standing in for a stick cannot be).
class DriveRelease
{
public:
    // At the end of a burn, as root (the burn's session). Prints each step;
    // true when nothing of the drive is mounted and its cache is written out
    // (powered off or not).
    static bool run(const DiskInventory& inventory, const BlockDevice& disk, const DiskIdentity& identity);
    // "diskutil eject": as whoever runs it, never asking for rights. As a
    // user, volumes go through udisks2 where it runs (which lets a user at
    // the machine unmount and power off a removable drive) or, for a FUSE
    // mount of the user's own, fusermount; a volume only root may unmount
    // is named in the reason. False with the reason.
    static bool eject(const DiskInventory& inventory, const BlockDevice& disk, QString* reason);
    // Powers the disk off; false with the reason when the system cannot.
    static bool powerOff(const QString& kernelName, QString* reason);
};
