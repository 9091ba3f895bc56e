#pragma once

#include "platform/disktools/DiskIdentity.h"
#include "platform/disktools/DiskInventory.h"

#include <QString>

class ChosenDisk;

// Erases a disk into one partition over the whole disk with a FAT file
// system, and mounts it at /media/USER/LABEL. An MBR partition is marked
// active; a GPT partition is a basic-data partition with the legacy BIOS
// bootable attribute, which syslinux's GPT boot code looks for. Everything
// is written through the disk opened as the chosen one (ChosenDisk): the
// table by sfdisk and the file system by mkfs.fat, both handed the open
// device, the file system placed by its offset in the disk so that no
// partition node is ever opened for writing. Each step's tool is checked;
// the first failing step ends the run with its reason.
class Partitioner
{
public:
    enum class Fat { Fat16, Fat32 };
    enum class Scheme { Mbr, Gpt };

    // The FAT kind a personality names ("FAT32", "MS-DOS FAT32",
    // "MS-DOS FAT16", "FAT16"); false for any other.
    static bool fatFor(const QString& personality, Fat* fat);
    // The scheme a name gives ("MBR", "MBRFormat", "GPT", "GPTFormat").
    static bool schemeFor(const QString& name, Scheme* scheme);
    // The sfdisk script: for an MBR one active partition of type c (FAT32
    // LBA) or e (FAT16 LBA), for a GPT one basic-data partition with the
    // legacy BIOS bootable attribute.
    static QByteArray tableScript(Fat fat, Scheme scheme = Scheme::Mbr);

    // Prints its steps on standard output; the reason of a failure on
    // standard error. True when the volume is formatted and mounted.
    static bool run(const BlockDevice& disk, const DiskIdentity& identity, Fat fat, const QString& label,
                    Scheme scheme = Scheme::Mbr);

    // Unmounts every file system of the disk; false with the reason.
    static bool unmountAll(const DiskInventory& inventory, const BlockDevice& disk, bool force, QString* error);

private:
    static bool writeBootCode(ChosenDisk& disk, Scheme scheme, QString* error);
};
