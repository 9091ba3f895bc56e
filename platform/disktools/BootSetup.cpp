/*
 * Carries out the mkbootable run as a fixed chain of steps, each announced through Steps, with the
 * first failure ending the run with status 1. The arguments, the administrator rights and the
 * syslinux files are checked first. Then the disk is checked as changeable, unmounted and opened
 * exclusively as a ChosenDisk against an identity. From there on every tool run and raw write
 * reaches the disk only through that open descriptor, with the FAT volume addressed by byte offset
 * through volumeAt. The order matters: syslinux is installed before the boot record is written,
 * confirm runs again right before that raw write, and the partition table is reread and partition
 * 1 settled before it is mounted.
 */
#include "platform/disktools/BootSetup.h"

#include "platform/disktools/ChosenDisk.h"
#include "platform/disktools/Console.h"
#include "platform/disktools/DiskGuard.h"
#include "platform/disktools/MbrTable.h"
#include "platform/disktools/PartitionTable.h"
#include "platform/disktools/Partitioner.h"
#include "platform/disktools/Privileges.h"
#include "platform/disktools/SystemState.h"
#include "platform/disktools/SystemTool.h"
#include "platform/disktools/VolumeMounter.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Prefix of every progress and failure line this run prints.
const char kTool[] = "mkbootable";
// Directory the boot code and module names below are joined to; it ends in a slash, so plain
// concatenation gives full paths.
const char kSyslinuxFiles[] = "/usr/lib/syslinux/";
const char kBootCode[] = "mbr/mbr.bin";
// For a GPT: it starts the partition with the legacy BIOS bootable attribute.
const char kGptBootCode[] = "mbr/gptmbr.bin";
// Copied into /syslinux on the volume, and also checked up front by missingSyslinuxFile so the run
// stops before touching the disk when one is absent.
const QStringList kModules{"modules/bios/chain.c32", "modules/bios/libcom32.c32", "modules/bios/libutil.c32"};
// Byte offsets of the file-system type field in a FAT12/16 and in a FAT32 boot sector;
// isFatBootSector accepts "FAT" at either one.
const int kFatNameOffset16 = 54;
const int kFatNameOffset32 = 82;

// One run: the step under way, and its failure.
class Steps
{
public:
    // Keeps the name so that a later fail can say which step was under way.
    void begin(const QString& name)
    {
        m_Name = name;
        Console::out(QString(kTool) + ": " + name + "\n");
    }
    // Returns 1 so callers can end with return steps.fail(...); an empty reason leaves out the ":
    // REASON" part.
    int fail(const QString& reason) const
    {
        Console::error(kTool, "failed at step \"" + m_Name + "\"" + (reason.isEmpty() ? QString() : ": " + reason));
        return 1;
    }

private:
    QString m_Name;
};

// mtools' way to reach a FAT volume at a byte offset of the open disk.
QString volumeAt(const ChosenDisk& disk, qint64 offset)
{
    // Example: descriptor path /proc/self/fd/5 and offset 1048576 give "/proc/self/fd/5@@1048576".
    return disk.descriptorPath() + "@@" + QString::number(offset);
}

// Needs exactly one sector of data, the boot-sector signature in its last two bytes, and "FAT" at
// one of the two type-field offsets.
bool isFatBootSector(const QByteArray& sector)
{
    return sector.size() == MbrTable::kSectorBytes && quint8(sector[510]) == 0x55 && quint8(sector[511]) == 0xAA &&
           (sector.mid(kFatNameOffset16, 3) == "FAT" || sector.mid(kFatNameOffset32, 3) == "FAT");
}

// Both boot codes are required whatever the table type turns out to be; the first unreadable file,
// in the order MBR code, GPT code, modules, is reported, and an empty string means all are
// readable.
QString missingSyslinuxFile()
{
    for (const QString& file : QStringList{kBootCode, kGptBootCode} + kModules) {
        if (!QFileInfo(kSyslinuxFiles + file).isReadable())
            return QString(kSyslinuxFiles) + file + " is missing (packages syslinux, syslinux-common)";
    }
    return QString();
}

ToolRun onVolume(const ChosenDisk& disk, const QString& tool, const QStringList& arguments)
{
    return SystemTool::runHanding(disk.descriptor(), tool, arguments);
}

// The boot code and the active flag, written into the first sector; on a
// GPT only the boot code (partitionDisk gave the partition the legacy BIOS
// bootable attribute, and the protective MBR's entry stays as it is).
bool writeBootRecord(ChosenDisk& disk, bool gpt, QString* error)
{
    // The fallback message is used only when error is still empty, that is when the code file
    // failed to open; a failed readAt has already filled error.
    QFile code(QString(kSyslinuxFiles) + (gpt ? kGptBootCode : kBootCode));
    QByteArray sector;
    if (!code.open(QIODevice::ReadOnly) || !disk.readAt(0, MbrTable::kSectorBytes, &sector, error)) {
        if (error->isEmpty())
            *error = "cannot read " + code.fileName();
        return false;
    }
    // Built on the sector as read from the disk, so the result can be compared with it below.
    QByteArray updated = MbrTable::withBootCode(sector, code.readAll());
    // Only on an MBR is partition 1 marked active.
    if (!gpt)
        updated = MbrTable::withActive(updated, 1);
    // When nothing changed, for example on a second run over the same drive, no write is made and
    // the result is true.
    return updated == sector || disk.writeAt(0, updated, error);
}

} // namespace

int BootSetup::run(const QStringList& arguments)
{
    Steps steps;
    steps.begin("checking the arguments");
    // Two or three words: the IDENTITY is optional.
    if (arguments.size() != 2 && arguments.size() != 3)
        return steps.fail("usage: mkbootable DEVICE MOUNTPOINT [IDENTITY]");
    const QString device = arguments[0];
    const QString mountPoint = arguments[1];
    if (!mountPoint.startsWith('/'))
        return steps.fail("the mount point " + mountPoint + " is not an absolute path");
    if (!Privileges::isAdministrator())
        return steps.fail("administrator rights are needed");
    const QString missing = missingSyslinuxFile();
    if (!missing.isEmpty())
        return steps.fail(missing);
    // Set for this process before any mtools command runs.
    qputenv("MTOOLS_SKIP_CHECK", "1");

    steps.begin("unmounting " + device);
    QString error;
    // One snapshot serves both the changeability check and the unmounting.
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* disk = DiskGuard::changeableDisk(inventory, device, &error);
    if (!disk)
        return steps.fail(error);
    // Without an IDENTITY the disk's present identity is the expected one, so open then checks
    // only that the same disk is still there; a given token that does not parse ends the run.
    DiskIdentity identity = DiskIdentity::ofKernelDevice(disk->kernelName);
    if (arguments.size() == 3 && !DiskIdentity::fromToken(arguments[2], &identity))
        return steps.fail("the identity " + arguments[2] + " is not one that diskutil info prints");
    if (!Partitioner::unmountAll(inventory, *disk, false, &error))
        return steps.fail(error);

    steps.begin("finding the first partition");
    ChosenDisk chosen;
    // The exclusive hold is refused while a loop device reads the disk, and the open fails while
    // anything else holds it exclusively.
    if (!chosen.open(device, identity, ChosenDisk::Hold::Exclusive, &error))
        return steps.fail(error);
    MbrTable::Entry partition;
    bool gpt = false;
    if (!PartitionTable::entry(chosen, 1, &partition, &gpt, &error))
        return steps.fail(error);
    QByteArray bootSector;
    // error stays empty when the sector was read but is not FAT, so a reason is appended only when
    // the read itself failed.
    if (!chosen.readAt(partition.offset(), MbrTable::kSectorBytes, &bootSector, &error) ||
        !isFatBootSector(bootSector))
        return steps.fail("the first partition of " + device + " holds no FAT volume" +
                          (error.isEmpty() ? QString() : ": " + error));
    const QString volume = volumeAt(chosen, partition.offset());

    steps.begin("making /syslinux");
    // mdir failing is taken to mean the folder is absent; only then is it made.
    if (!onVolume(chosen, "mdir", {"-i", volume, "::/syslinux"}).ok()) {
        const ToolRun made = onVolume(chosen, "mmd", {"-i", volume, "::/syslinux"});
        if (!made.ok())
            return steps.fail("mmd: " + made.failureText());
    }

    steps.begin("installing syslinux");
    const ToolRun installed = onVolume(chosen, "syslinux", {"--install", "--offset", QString::number(partition.offset()),
                                                            "--directory", "/syslinux", chosen.descriptorPath()});
    if (!installed.ok())
        return steps.fail("syslinux: " + installed.failureText());

    steps.begin(gpt ? "writing the GPT boot code" : "writing the MBR boot code and marking the first partition active");
    // The identity and system-use checks are repeated right before sector 0 is written directly.
    if (!chosen.confirm(&error) || !writeBootRecord(chosen, gpt, &error))
        return steps.fail(error);

    steps.begin("copying chain.c32 and its modules to /syslinux");
    // -o lets mcopy overwrite files already in /syslinux, so a rerun does not stop to ask.
    QStringList copy{"-o", "-i", volume};
    for (const QString& module : kModules)
        copy << kSyslinuxFiles + module;
    // The destination is appended last, after the module paths.
    const ToolRun copied = onVolume(chosen, "mcopy", copy << "::/syslinux/");
    if (!copied.ok())
        return steps.fail("mcopy: " + copied.failureText());

    steps.begin("writing to the disk");
    // The cache is written out before the kernel rereads the table; settlePartition then makes the
    // kernel's partition 1 match the table's offset and size even when the reread left it
    // different.
    if (!chosen.flush(&error) || !chosen.rereadPartitions(&error) ||
        !chosen.settlePartition(1, partition.offset(), partition.bytes(), &error))
        return steps.fail(error);

    // The mount point is prepared first, then the FAT volume of partition 1 is mounted on it.
    steps.begin("mounting the first partition at " + mountPoint);
    if (!VolumeMounter::prepareMountPoint(mountPoint, &error))
        return steps.fail(error);
    const VolumeMounter::Result mounted = VolumeMounter::mountFat(chosen, 1, mountPoint);
    if (!mounted.ok)
        return steps.fail(mounted.error);
    Console::out(QString(kTool) + ": " + device + " boots syslinux; " + mounted.source + " is mounted at " +
                 mountPoint + "\n");
    return 0;
}
