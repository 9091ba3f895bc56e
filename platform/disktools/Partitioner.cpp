#include "platform/disktools/Partitioner.h"

#include "platform/disktools/ChosenDisk.h"
#include "platform/disktools/Console.h"
#include "platform/disktools/DiskListFormatter.h"
#include "platform/disktools/MbrTable.h"
#include "platform/disktools/PartitionTable.h"
#include "platform/disktools/SystemState.h"
#include "platform/disktools/SystemTool.h"
#include "platform/disktools/VolumeMounter.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

const qint64 kKibibyte = 1024;
// The GPT partition type of a FAT volume that any system reads.
const char kBasicDataType[] = "EBD0A0A2-B9E5-4433-87C0-68B6B72699C7";
// syslinux's boot code for the first sector: it starts the active (on a GPT
// the legacy BIOS bootable) partition's boot sector.
const char kMbrCode[] = "/usr/lib/syslinux/mbr/mbr.bin";
const char kGptMbrCode[] = "/usr/lib/syslinux/mbr/gptmbr.bin";

bool fail(const QString& step, const QString& reason)
{
    Console::error("diskutil", step + " failed: " + reason);
    return false;
}

// mkfs.fat writes the volume at the partition's place in the whole disk
// (it opens the disk exclusively itself: the caller holds it Shared). -I:
// the disk has partitions, on purpose; its exclusive open still fails while
// anything on the disk is mounted.
ToolRun format(const ChosenDisk& disk, const MbrTable::Entry& partition, Partitioner::Fat fat, const QString& label)
{
    return SystemTool::runHanding(disk.descriptor(), "mkfs.vfat",
                                  {"-F", fat == Partitioner::Fat::Fat32 ? "32" : "16", "-n", label, "-I", "--offset",
                                   QString::number(partition.start), "-h", QString::number(partition.start),
                                   "--mbr=n", disk.descriptorPath(),
                                   QString::number(partition.bytes() / kKibibyte)});
}

} // namespace

bool Partitioner::fatFor(const QString& personality, Fat* fat)
{
    const QString name = personality.simplified().toUpper();
    if (name == "FAT32" || name == "MS-DOS FAT32") {
        *fat = Fat::Fat32;
        return true;
    }
    if (name == "FAT16" || name == "MS-DOS FAT16") {
        *fat = Fat::Fat16;
        return true;
    }
    return false;
}

bool Partitioner::schemeFor(const QString& name, Scheme* scheme)
{
    const QString upper = name.toUpper();
    if (upper == "MBR" || upper == "MBRFORMAT") {
        *scheme = Scheme::Mbr;
        return true;
    }
    if (upper == "GPT" || upper == "GPTFORMAT") {
        *scheme = Scheme::Gpt;
        return true;
    }
    return false;
}

QByteArray Partitioner::tableScript(Fat fat, Scheme scheme)
{
    if (scheme == Scheme::Gpt)
        return QByteArray("label: gpt\ntype=") + kBasicDataType + ", attrs=\"LegacyBIOSBootable\"\n";
    return QByteArray("label: dos\n,,") + (fat == Fat::Fat32 ? "c" : "e") + ",*\n";
}

// A drive that does not start says so: with this code a BIOS reaches the FAT
// boot sector, which tells "This is not a bootable disk", instead of running
// the zeros sfdisk leaves. The boot step puts syslinux behind it.
bool Partitioner::writeBootCode(ChosenDisk& disk, Scheme scheme, QString* error)
{
    QFile code(scheme == Scheme::Gpt ? kGptMbrCode : kMbrCode);
    if (!code.exists())
        return true;
    const QByteArray bytes = code.open(QIODevice::ReadOnly) ? code.read(MbrTable::kBootCodeBytes) : QByteArray();
    QByteArray sector;
    if (bytes.size() != MbrTable::kBootCodeBytes) {
        *error = "cannot read " + code.fileName();
        return false;
    }
    return disk.readAt(0, MbrTable::kSectorBytes, &sector, error) &&
           disk.writeAt(0, MbrTable::withBootCode(sector, bytes), error);
}

bool Partitioner::unmountAll(const DiskInventory& inventory, const BlockDevice& disk, bool force, QString* error)
{
    QVector<MountEntry> entries = inventory.mountsBelow(disk);
    // Inner mount points first.
    std::sort(entries.begin(), entries.end(),
              [](const MountEntry& a, const MountEntry& b) { return a.mountPoint.size() > b.mountPoint.size(); });
    for (const MountEntry& entry : entries) {
        if (!VolumeMounter::unmount(entry, force, error))
            return false;
    }
    return true;
}

bool Partitioner::run(const BlockDevice& disk, const DiskIdentity& identity, Fat fat, const QString& label,
                      Scheme scheme)
{
    const QString fatName = fat == Fat::Fat32 ? "FAT32" : "FAT16";
    Console::out("Started partitioning on " + disk.kernelName + "\nUnmounting disk\n");
    QString error;
    if (!unmountAll(SystemState::read(), disk, false, &error))
        return fail("Unmounting", error);
    ChosenDisk chosen;
    if (!chosen.open(disk.path, identity, ChosenDisk::Hold::Exclusive, &error))
        return fail("Opening the disk", error);
    Console::out("Creating the partition map\n");
    // sfdisk writes through the open disk; the kernel reads the new table
    // through it too (sfdisk's own re-read would find the disk held).
    const ToolRun table = SystemTool::runHanding(chosen.descriptor(), "sfdisk",
                                                 {"--quiet", "--wipe", "always", "--wipe-partitions", "always",
                                                  "--no-reread", "--no-tell-kernel", chosen.descriptorPath()},
                                                 tableScript(fat, scheme));
    if (!table.ok())
        return fail("Creating the partition map", "sfdisk: " + table.failureText());
    if (!writeBootCode(chosen, scheme, &error))
        return fail("Writing the boot code", error);
    MbrTable::Entry partition;
    if (!chosen.rereadPartitions(&error))
        return fail("Waiting for partitions", error);
    if (!PartitionTable::entry(chosen, 1, &partition, nullptr, &error))
        return fail("Creating the partition map", "the new table has no first partition: " + error);
    if (!chosen.settlePartition(1, partition.offset(), partition.bytes(), &error))
        return fail("Waiting for partitions", error);
    Console::out("Formatting " + disk.kernelName + " partition 1 as MS-DOS (" + fatName + ") with name " + label +
                 "\n");
    if (!chosen.setHold(ChosenDisk::Hold::Shared, &error))
        return fail("Formatting", error);
    const ToolRun formatted = format(chosen, partition, fat, label);
    if (!formatted.ok())
        return fail("Formatting", "mkfs.vfat: " + formatted.failureText());
    if (!chosen.setHold(ChosenDisk::Hold::Exclusive, &error) || !chosen.flush(&error))
        return fail("Formatting", error);
    Console::out("Mounting disk\n");
    const QString mountPoint = VolumeMounter::claimMountPoint(label, false, &error);
    if (mountPoint.isEmpty())
        return fail("Mounting", error);
    const VolumeMounter::Result mounted = VolumeMounter::mountFat(chosen, 1, mountPoint);
    if (!mounted.ok) {
        QDir().rmdir(mountPoint);
        return fail("Mounting", mounted.error);
    }
    Console::out("Mounted " + mounted.source + " at " + mountPoint + " through " + mounted.how + "\n");
    Console::out("Finished partitioning on " + disk.kernelName + "\n");
    const DiskInventory final = SystemState::read();
    if (const BlockDevice* listed = final.resolve(disk.path))
        Console::out(DiskListFormatter::formatDisk(final, *listed));
    return true;
}
