#pragma once

#include "platform/disktools/MountTable.h"

#include <QString>

class ChosenDisk;

// Mounts and unmounts volumes: with the kernel's own file system where it
// has one, through FUSE (fusefat, fuseiso) where it has not. FAT through
// FUSE reads a loop device over the partition's bytes of the open disk,
// which ends by itself with the FUSE process. Volumes are mounted only
// below the user's folder in /media, and each mount is recorded
// (MountRecords) as one these tools made.
class VolumeMounter
{
public:
    struct Result
    {
        bool ok = false;
        QString source;      // what now appears as mounted: a device or the image
        QString how;         // "the kernel's vfat", "FUSE (fusefat)", ...
        QString error;
    };

    // Partition number of the open disk, a FAT volume, read-write, its
    // files the user's. Leaves the disk held Shared (a mounted partition
    // cannot be held exclusively).
    static Result mountFat(ChosenDisk& disk, int number, const QString& mountPoint);
    // An ISO image file or a disc, read-only.
    static Result mountImage(const QString& source, const QString& mountPoint);
    // Unmounts one file system (lazily when busy and forced), waits for a
    // FUSE file system to finish writing, and removes its mount point when
    // that lies under /media and is empty.
    static bool unmount(const MountEntry& entry, bool force, QString* error);

    // /media/USER/NAME for a label, the first free name, created.
    static QString claimMountPoint(const QString& label, bool plain, QString* error);
    // A mount point the caller names: only a folder right below
    // /media/USER (USER the one the volume is for), created when missing;
    // refused when it is a link, a mount point already or not empty.
    static bool prepareMountPoint(const QString& path, QString* error);
};
