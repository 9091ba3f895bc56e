/*
 * Carries out the "diskutil" verbs: run() passes the words after the verb to one handler per verb,
 * and each handler returns the process exit status (0, or 1 after a message). Each verb that
 * changes a disk or volume follows the same order. It parses its words, reads a fresh
 * DiskInventory, and has DiskGuard pick a disk or partition it may change. Disk verbs also check
 * the disk's DiskIdentity. Only then does the verb ask for administrator rights, rerunning itself
 * with the same words, so the elevated run repeats every check before it acts. Bad input is
 * therefore refused without any prompt for rights.
 */
#include "platform/disktools/DiskutilTool.h"

#include "platform/disktools/ChosenDisk.h"
#include "platform/disktools/Console.h"
#include "platform/disktools/DiskGuard.h"
#include "platform/disktools/DiskImageWriter.h"
#include "platform/disktools/DiskInfoFormatter.h"
#include "platform/disktools/DiskListFormatter.h"
#include "platform/disktools/DriveRelease.h"
#include "platform/disktools/FatLabel.h"
#include "platform/disktools/OpticalDrives.h"
#include "platform/disktools/OptionParser.h"
#include "platform/disktools/Partitioner.h"
#include "platform/disktools/Privileges.h"
#include "platform/disktools/ReadBack.h"
#include "platform/disktools/SystemState.h"
#include "platform/disktools/ToolProgress.h"
#include "platform/disktools/VolumeMounter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Prefix for every error message printed through refuse().
const char kTool[] = "diskutil";

// Takes a leading "force" off the words; true when it was there.
bool takeForce(QStringList& words)
{
    // Only the first word is checked: "force sdb" gives true and ["sdb"], while "sdb force" keeps
    // "force" as an operand, and the caller's count check then rejects it.
    const bool force = !words.isEmpty() && words.first() == "force";
    if (force)
        words.removeFirst();
    return force;
}

// Returns 1 so a handler can return the refusal directly as its exit status.
int refuse(const QString& reason)
{
    Console::error(kTool, reason);
    return 1;
}

int usage()
{
    return refuse("usage: diskutil list [DEVICE] | info DEVICE | "
                  "partitionDisk [-identity ID] DEVICE 1 MBR|GPT FORMAT NAME R | writeImage [-identity ID] DEVICE IMAGE | verifyImage [-identity ID] DEVICE IMAGE | "
                  "unmountDisk [-identity ID] [force] DEVICE | mount [-mountPoint FOLDER] PARTITION | "
                  "unmount [force] PARTITION | eject DEVICE | fatLabel NAME");
}

// Passes the verb and the untouched arguments, including any -identity token and "force", so the
// elevated run parses exactly the same words; its result becomes this run's exit status.
int asAdministrator(const QString& verb, const QStringList& arguments)
{
    return Privileges::rerunAsAdministrator(kTool, QStringList{verb} + arguments);
}

// A device as a writing verb takes it: "sdb" means /dev/sdb; any other
// path is taken as it is (never resolved), and refused unless it is /dev/NAME.
QString named(const QString& word)
{
    // "sdb" becomes "/dev/sdb"; "/dev/sdb" and any other word starting with a slash stay unchanged
    // for DiskGuard to judge.
    return word.startsWith('/') ? word : "/dev/" + word;
}

// Takes a leading "-identity TOKEN" (the disk as it was listed, see
// DiskIdentity) off the words. Without it the disk is taken as it is now.
bool takeIdentity(QStringList& words, QString* token)
{
    // value(0) gives an empty string on an empty list, so no words means no identity and success.
    if (words.value(0) != "-identity")
        return true;
    // "-identity" with nothing after it is a usage error.
    if (words.size() < 2)
        return false;
    *token = words[1];
    // For example ["-identity", "T", "sdb", "img"] leaves ["sdb", "img"] and sets the token to
    // "T".
    words = words.mid(2);
    return true;
}

// The identity the disk must have: the one given, or the one it has now.
bool expectedIdentity(const QString& token, const BlockDevice& disk, DiskIdentity* identity, QString* refusal)
{
    // Without a token the disk only has to be described by the kernel now; its current identity
    // becomes the expected one.
    if (token.isEmpty()) {
        *identity = DiskIdentity::ofKernelDevice(disk.kernelName);
        if (!identity->isValid())
            *refusal = "the kernel does not describe " + disk.path;
        return identity->isValid();
    }
    if (!DiskIdentity::fromToken(token, identity)) {
        *refusal = "the identity " + token + " is not one that diskutil info prints";
        return false;
    }
    const DiskIdentity now = DiskIdentity::ofKernelDevice(disk.kernelName);
    // With a token, the disk's present identity must equal the listed one; the refusal spells out
    // what differs.
    if (now != *identity) {
        *refusal = disk.path + " is not the drive that was listed: " + now.differenceFrom(*identity);
        return false;
    }
    return true;
}

// The partition's number on its disk, as the kernel counts it.
int partitionNumber(const BlockDevice& partition)
{
    QFile number("/sys/class/block/" + partition.kernelName + "/partition");
    // The kernel's "partition" attribute holds the number, e.g. "2\n" gives 2; an unreadable
    // attribute or a whole disk gives 0.
    return number.open(QIODevice::ReadOnly) ? number.readAll().trimmed().toInt() : 0;
}

} // namespace

// An empty or unknown verb falls through to usage() and exits 1; "information" is accepted as
// another name for "info".
int DiskutilTool::run(const QStringList& arguments)
{
    const QString verb = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    if (verb == "list")
        return list(rest);
    if (verb == "info" || verb == "information")
        return info(rest);
    if (verb == "partitionDisk")
        return partitionDisk(rest);
    if (verb == "unmountDisk")
        return unmountDisk(rest);
    if (verb == "writeImage")
        return writeImage(rest);
    if (verb == "verifyImage")
        return verifyImage(rest);
    if (verb == "mount")
        return mount(rest);
    if (verb == "unmount")
        return unmount(rest);
    // fatLabel needs exactly one word; with any other count it reaches usage() at the end.
    if (verb == "fatLabel" && rest.size() == 1) {
        Console::out(FatLabel::report(rest.first()));
        return 0;
    }
    if (verb == "eject")
        return eject(rest);
    return usage();
}

int DiskutilTool::list(const QStringList& arguments)
{
    const DiskInventory inventory = SystemState::read();
    if (arguments.isEmpty()) {
        Console::out(DiskListFormatter::format(inventory));
        return 0;
    }
    // A partition resolves to itself, but the listing below is of the whole disk that holds it.
    const BlockDevice* device = inventory.resolve(SystemState::devicePath(arguments.first()));
    if (!device)
        return refuse("Could not find disk: " + arguments.first());
    Console::out(DiskListFormatter::formatDisk(inventory, *inventory.wholeDiskOf(*device)));
    return 0;
}

int DiskutilTool::info(const QStringList& arguments)
{
    if (arguments.size() != 1)
        return usage();
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* device = inventory.resolve(SystemState::devicePath(arguments.first()));
    if (!device)
        return refuse("Could not find disk: " + arguments.first());
    // Optical drive types are looked up only for optical devices; other devices pass an empty
    // string.
    const QString optical = device->isOptical() ? OpticalDrives::driveTypes(device->path) : QString();
    Console::out(DiskInfoFormatter::format(inventory, *device, optical));
    return 0;
}

int DiskutilTool::partitionDisk(const QStringList& arguments)
{
    // [-identity ID] DEVICE [COUNT] SCHEME FORMAT NAME SIZE
    QStringList words = arguments;
    QString token;
    if (!takeIdentity(words, &token))
        return usage();
    // Six words mean a partition count was given, as in "sdb 1 MBR FAT32 NAME R"; a count other
    // than 1 is refused, and "1" is dropped to leave the five-word form.
    if (words.size() == 6) {
        if (words[1] != "1")
            return refuse("only one partition is made here, not " + words[1]);
        words.removeAt(1);
    }
    if (words.size() != 5)
        return usage();
    Partitioner::Scheme scheme = Partitioner::Scheme::Mbr;
    if (!Partitioner::schemeFor(words[1], &scheme))
        return refuse("only the MBR and GPT schemes are made here, not " + words[1]);
    Partitioner::Fat fat;
    if (!Partitioner::fatFor(words[2], &fat))
        return refuse("only FAT32 and MS-DOS FAT16 volumes are made here, not " + words[2]);
    // Only a partition filling the disk is made, written as "R" or "100%".
    if (words[4] != "R" && words[4] != "100%")
        return refuse("the one partition takes the whole disk (R), not " + words[4]);
    QString refusal;
    const DiskInventory inventory = SystemState::read();
    // A disk DiskGuard refuses, or one whose identity no longer matches, is refused before any
    // request for rights.
    const BlockDevice* disk = DiskGuard::changeableDisk(inventory, named(words[0]), &refusal);
    DiskIdentity identity;
    if (!disk || !expectedIdentity(token, *disk, &identity, &refusal))
        return refuse("will not partition: " + refusal);
    if (!Privileges::isAdministrator())
        return asAdministrator("partitionDisk", arguments);
    // The name is turned into a FAT label; when they differ, the user is told which label is
    // actually written.
    const QString label = FatLabel::from(words[3]);
    if (label != words[3])
        Console::out("The name " + words[3] + " is written as the FAT label " + label + "\n");
    return Partitioner::run(*disk, identity, fat, label, scheme) ? 0 : 1;
}

int DiskutilTool::writeImage(const QStringList& arguments)
{
    // [-identity ID] DEVICE IMAGE
    QStringList words = arguments;
    QString token;
    if (!takeIdentity(words, &token) || words.size() != 2)
        return usage();
    const QFileInfo image(words[1]);
    if (!image.isFile() || !image.isReadable())
        return refuse("will not write: " + words[1] + " is no readable file");
    QString refusal;
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* disk = DiskGuard::changeableDisk(inventory, named(words[0]), &refusal);
    DiskIdentity identity;
    if (!disk || !expectedIdentity(token, *disk, &identity, &refusal))
        return refuse("will not write: " + refusal);
    // An image exactly the disk's size is allowed; e.g. a 4 GiB image on a 2 GiB disk is refused
    // before anything is unmounted.
    if (image.size() > disk->size)
        return refuse("will not write: the image is larger than " + disk->path);
    if (!Privileges::isAdministrator())
        return asAdministrator("writeImage", arguments);
    QString error;
    // Every volume on the disk is unmounted without force before the writer opens it; a busy
    // volume stops the write.
    if (!Partitioner::unmountAll(inventory, *disk, false, &error))
        return refuse("Unmount of " + disk->kernelName + " failed: " + error);
    if (!DiskImageWriter::write(image.absoluteFilePath(), *disk, identity, &error))
        return refuse("Writing the image to " + disk->kernelName + " failed: " + error);
    Console::out("Finished writing " + image.fileName() + " to " + disk->kernelName + "\n");
    return 0;
}

// Reads the image's length back from the disk it was written to, past the
// cache, through the chosen disk's own open device; progress as rising
// percentages, a difference named by its byte and the disk's block.
int DiskutilTool::verifyImage(const QStringList& arguments)
{
    // [-identity ID] DEVICE IMAGE
    QStringList words = arguments;
    QString token;
    if (!takeIdentity(words, &token) || words.size() != 2)
        return usage();
    const QFileInfo image(words[1]);
    if (!image.isFile() || !image.isReadable())
        return refuse("cannot verify: " + words[1] + " is no readable file");
    QString refusal;
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* disk = DiskGuard::changeableDisk(inventory, named(words[0]), &refusal);
    DiskIdentity identity;
    if (!disk || !expectedIdentity(token, *disk, &identity, &refusal))
        return refuse("cannot verify: " + refusal);
    if (!Privileges::isAdministrator())
        return asAdministrator("verifyImage", arguments);
    QString error;
    ChosenDisk chosen;
    // The disk is opened through ChosenDisk with the expected identity, and ReadBack reads through
    // that open descriptor's path, so the bytes compared come from the disk that was checked.
    if (!chosen.open(disk->path, identity, ChosenDisk::Hold::Shared, &error))
        return refuse("cannot verify: " + error);
    Console::out("Verifying " + disk->kernelName + " against " + image.fileName() + "\n");
    double shown = 0;
    const ReadBack::Result result =
        ReadBack::compare(image.absoluteFilePath(), chosen.descriptorPath(), -1, [&shown](double fraction) {
            // Prints only when progress has risen by at least half a percentage point, plus always
            // at completion: with shown at 0.100, 0.103 prints nothing and 0.105 prints.
            if (fraction >= shown + 0.005 || fraction >= 1) {
                shown = fraction;
                Console::out(ToolProgress::line(fraction));
            }
        });
    // A mismatch is checked before the general ok flag, so it is reported by its byte and the
    // disk's block size rather than as a plain error.
    if (result.difference >= 0)
        return refuse("Verifying " + disk->kernelName + " failed: " +
                      ReadBack::differenceText(disk->path, result.difference, ReadBack::blockSize(chosen.descriptorPath())));
    if (!result.ok)
        return refuse("Verifying " + disk->kernelName + " failed: " + result.error);
    Console::out(disk->kernelName + " holds " + image.fileName() + ": " + QString::number(result.compared) +
                 " bytes read back and compared\n");
    return 0;
}

int DiskutilTool::unmountDisk(const QStringList& arguments)
{
    QStringList words = arguments;
    QString token;
    if (!takeIdentity(words, &token))
        return usage();
    // The identity must come before "force": "-identity T force sdb" works, while "force -identity
    // T sdb" leaves three words and gets usage().
    const bool force = takeForce(words);
    if (words.size() != 1)
        return usage();
    QString refusal;
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* disk = DiskGuard::changeableDisk(inventory, named(words[0]), &refusal);
    DiskIdentity identity;
    if (!disk || !expectedIdentity(token, *disk, &identity, &refusal))
        return refuse("will not unmount: " + refusal);
    if (!Privileges::isAdministrator())
        return asAdministrator("unmountDisk", arguments);
    QString error;
    // "force" is passed on to unmountAll only for this verb; writeImage always passes false.
    if (!Partitioner::unmountAll(inventory, *disk, force, &error))
        return refuse("Unmount of " + disk->kernelName + " failed: " + error);
    Console::out("Unmount of all volumes on " + disk->kernelName + " was successful\n");
    return 0;
}

int DiskutilTool::mount(const QStringList& arguments)
{
    // -mountPoint is the only option, and it takes a value; exactly one operand, the partition,
    // must remain.
    const ParsedOptions options = OptionParser::parse(arguments, {}, {"-mountPoint"});
    if (!options.error.isEmpty() || options.operands.size() != 1)
        return usage();
    QString refusal;
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* partition =
        DiskGuard::changeablePartition(inventory, named(options.operands.first()), &refusal);
    if (!partition)
        return refuse("will not mount: " + refusal);
    const QStringList mounted = inventory.mountPointsOf(*partition);
    // A volume that is already mounted is refused, naming its first mount point.
    if (!mounted.isEmpty())
        return refuse("Volume on " + partition->kernelName + " is mounted at " + mounted.first() + " already");
    // Only volumes the inventory reports as "vfat" are mounted; an empty type is reported as no
    // known file system.
    if (partition->fsType != "vfat")
        return refuse("only FAT volumes are mounted here; " + partition->path + " holds " +
                      (partition->fsType.isEmpty() ? QString("no known file system") : partition->fsType));
    if (!Privileges::isAdministrator())
        return asAdministrator("mount", arguments);
    QString error;
    // Without -mountPoint a folder is claimed from the volume's label; with one, the given folder
    // is prepared. Either failure leaves mountPoint empty and the reason in error.
    QString mountPoint = options.values.value("-mountPoint");
    if (mountPoint.isEmpty())
        mountPoint = VolumeMounter::claimMountPoint(partition->label, false, &error);
    else if (!VolumeMounter::prepareMountPoint(mountPoint, &error))
        mountPoint.clear();
    if (mountPoint.isEmpty())
        return refuse("Volume on " + partition->kernelName + " failed to mount: " + error);
    const BlockDevice* disk = inventory.wholeDiskOf(*partition);
    ChosenDisk chosen;
    VolumeMounter::Result result;
    // The whole disk is opened, checked against its present kernel identity, and the partition is
    // named by its kernel number within it; a failed open turns into a failed result with the
    // open's error.
    if (!chosen.open(disk->path, DiskIdentity::ofKernelDevice(disk->kernelName), ChosenDisk::Hold::Shared,
                     &result.error))
        result.ok = false;
    else
        result = VolumeMounter::mountFat(chosen, partitionNumber(*partition), mountPoint);
    if (!result.ok) {
        // Only a folder this call claimed is removed after a failure; a folder the user named is
        // left in place.
        if (options.values.value("-mountPoint").isEmpty())
            QDir().rmdir(mountPoint);
        return refuse("Volume on " + partition->kernelName + " failed to mount: " + result.error);
    }
    Console::out("Volume " + partition->label + " on " + partition->kernelName + " mounted at " + mountPoint +
                 " through " + result.how + "\n");
    return 0;
}

int DiskutilTool::unmount(const QStringList& arguments)
{
    QStringList words = arguments;
    const bool force = takeForce(words);
    if (words.size() != 1)
        return usage();
    QString refusal;
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* partition = DiskGuard::changeablePartition(inventory, named(words[0]), &refusal);
    if (!partition)
        return refuse("will not unmount: " + refusal);
    if (!Privileges::isAdministrator())
        return asAdministrator("unmount", arguments);
    QString error;
    // Stops at the first failure; volumes already unmounted stay unmounted. A partition with no
    // mounts still reports success.
    for (const MountEntry& entry : inventory.mountsBelow(*partition)) {
        if (!VolumeMounter::unmount(entry, force, &error))
            return refuse("Unmount of " + partition->kernelName + " failed: " + error);
    }
    Console::out("Volume " + partition->label + " on " + partition->kernelName + " unmounted\n");
    return 0;
}

// Never asks for rights: a volume the user may not unmount is named instead.
int DiskutilTool::eject(const QStringList& arguments)
{
    if (arguments.size() != 1)
        return usage();
    QString refusal;
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* disk = DiskGuard::changeableDisk(inventory, named(arguments[0]), &refusal);
    if (!disk)
        return refuse("will not eject: " + refusal);
    // DriveRelease decides how to unmount and power off from the caller's own rights; only a
    // failed unmount makes eject fail.
    if (!DriveRelease::eject(inventory, *disk, &refusal))
        return refuse("Eject of " + disk->kernelName + " failed: " + refusal);
    Console::out("Disk " + disk->path + " ejected\n");
    return 0;
}
