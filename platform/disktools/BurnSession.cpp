/*
 * Serves the administrator's side of a burn session. Once the argument count, the rights, the
 * identity token and the drive itself have been checked, it reads tab-separated command lines from
 * standard input and passes each to serve, which picks one handler, printing "done STATUS" after
 * each. Every handler rereads the system state and goes through checkedDisk, so each step finds
 * the drive still changeable and with the identity the session started with. Handlers return 0
 * when done, 1 when the step failed and 2 when they refused before changing the drive, while
 * verifyImage exits the process with 3 when a stop is asked. When input ends, a session that
 * served any command unmounts what remains of the drive.
 */
#include "platform/disktools/BurnSession.h"

#include "platform/disktools/BootSetup.h"
#include "platform/disktools/ChosenDisk.h"
#include "platform/disktools/Console.h"
#include "platform/disktools/DiskGuard.h"
#include "platform/disktools/DiskImageWriter.h"
#include "platform/disktools/DriveRelease.h"
#include "platform/disktools/FatLabel.h"
#include "platform/disktools/Partitioner.h"
#include "platform/disktools/Privileges.h"
#include "platform/disktools/ReadBack.h"
#include "platform/disktools/SystemState.h"
#include "platform/disktools/ToolProgress.h"

#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace {

// Prefix of the ready, done and error lines the application reads.
const char kTool[] = "quillmere-session";

// Path and token as given on the command line; the token is kept as text to hand to mkbootable,
// the identity is its parsed form.
struct Drive
{
    QString path;
    QString token;
    DiskIdentity identity;
};

// Printed after each command's own output, so the application knows where one answer ends and what
// it came to.
void done(int status)
{
    Console::out(QString(kTool) + ": done " + QString::number(status) + "\n");
}

// Status 2 marks a refusal: every caller returns it before its step has changed the drive, unlike
// the 1 of a step that failed.
int refuse(const QString& reason)
{
    Console::error(kTool, "refused: " + reason);
    return 2;
}

// The drive as it must be for every step: listed as changeable, with the
// identity it had when the user chose it.
const BlockDevice* checkedDisk(const DiskInventory& inventory, const Drive& drive, QString* reason)
{
    const BlockDevice* disk = DiskGuard::changeableDisk(inventory, drive.path, reason);
    if (!disk)
        return nullptr;
    // Recomputed on every step, so a drive swapped since the session started is refused, with the
    // difference named.
    const DiskIdentity now = DiskIdentity::ofKernelDevice(disk->kernelName);
    if (now != drive.identity) {
        *reason = drive.path + " is not the drive that was listed: " + now.differenceFrom(drive.identity);
        return nullptr;
    }
    return disk;
}

int partition(const Drive& drive, const QStringList& words)
{
    Partitioner::Scheme scheme = Partitioner::Scheme::Mbr;
    Partitioner::Fat fat;
    // Exactly four words: the command, the scheme, the format and the name.
    if (words.size() != 4 || !Partitioner::schemeFor(words[1], &scheme) || !Partitioner::fatFor(words[2], &fat))
        return refuse("usage: partition MBR|GPT FAT32|MS-DOS FAT16 NAME");
    QString reason;
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* disk = checkedDisk(inventory, drive, &reason);
    if (!disk)
        return refuse(reason);
    // The label may differ from the name asked for; the user is told when it does.
    const QString label = FatLabel::from(words[3]);
    if (label != words[3])
        Console::out("The name " + words[3] + " is written as the FAT label " + label + "\n");
    return Partitioner::run(*disk, drive.identity, fat, label, scheme) ? 0 : 1;
}

// The image is read as root: only a file the user who asked may read
// themselves is taken.
bool userMayRead(const QFileInfo& file)
{
    // Relative paths are refused, and readability is checked for the owner (the user who asked),
    // not for root.
    return file.isAbsolute() && file.isFile() && Privileges::ownerMayRead(file.filePath());
}

int writeImage(const Drive& drive, const QString& image)
{
    const QFileInfo file(image);
    if (!userMayRead(file))
        return refuse(image + " is no file that " + Privileges::owner().name + " may read");
    QString reason;
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* disk = checkedDisk(inventory, drive, &reason);
    if (!disk)
        return refuse(reason);
    // An image of exactly the disk's size is accepted; only a larger one is refused, before
    // anything is unmounted.
    if (file.size() > disk->size)
        return refuse("the image is larger than " + disk->path);
    // Volumes are unmounted before the raw write, so nothing writes to the drive through a mount
    // while the image goes over it.
    if (!Partitioner::unmountAll(inventory, *disk, false, &reason)) {
        Console::error(kTool, "Unmount of " + disk->kernelName + " failed: " + reason);
        return 1;
    }
    if (!DiskImageWriter::write(file.absoluteFilePath(), *disk, drive.identity, &reason)) {
        Console::error(kTool, "Writing the image to " + disk->kernelName + " failed: " + reason);
        return 1;
    }
    Console::out("Finished writing " + file.fileName() + " to " + disk->kernelName + "\n");
    return 0;
}

int unmount(const Drive& drive)
{
    QString reason;
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* disk = checkedDisk(inventory, drive, &reason);
    if (!disk)
        return refuse(reason);
    if (!Partitioner::unmountAll(inventory, *disk, false, &reason)) {
        Console::error(kTool, "Unmount of " + disk->kernelName + " failed: " + reason);
        return 1;
    }
    Console::out("Unmount of all volumes on " + disk->kernelName + " was successful\n");
    return 0;
}

int handBack(const Drive& drive)
{
    QString reason;
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* disk = checkedDisk(inventory, drive, &reason);
    if (!disk)
        return refuse(reason);
    return DriveRelease::run(inventory, *disk, drive.identity) ? 0 : 1;
}

// Whether the application asked to stop the running step: "stop" waits on
// standard input (the application sends nothing else while a step runs).
bool stopAsked()
{
    // Timeout 0 makes poll return at once; with nothing waiting no read is made, so the step is
    // not held up.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0)
        return false;
    char line[16] = {};
    // Reads at most 15 bytes, so the buffer stays terminated. A result of 0 or less (input closed
    // or a read error) counts as a stop too, so closing the input also ends the verification.
    const ssize_t got = read(STDIN_FILENO, line, sizeof line - 1);
    return got <= 0 || qstrncmp(line, "stop", 4) == 0;
}

// The drive read back past the cache and compared with the image, as
// "diskutil verifyImage" does; a stop asked for ends the session with it
// (nothing is mounted after a disk image was written).
int verifyImage(const Drive& drive, const QString& image)
{
    const QFileInfo file(image);
    if (!userMayRead(file))
        return refuse(image + " is no file that " + Privileges::owner().name + " may read");
    QString reason;
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* disk = checkedDisk(inventory, drive, &reason);
    ChosenDisk chosen;
    if (!disk || !chosen.open(disk->path, drive.identity, ChosenDisk::Hold::Shared, &reason))
        return refuse(reason);
    Console::out("Verifying " + disk->kernelName + " against " + file.fileName() + "\n");
    // The last fraction printed, so progress lines are thinned out.
    double shown = 0;
    const ReadBack::Result result =
        ReadBack::compare(file.absoluteFilePath(), chosen.descriptorPath(), -1, [&shown](double fraction) {
            // _exit ends the process at once: no done line is printed and no unmounting follows.
            if (stopAsked()) {
                Console::error(kTool, "stopped while reading back");
                ::_exit(3);
            }
            // A line is printed only after half a percent more, or at the end: with shown at
            // 0.010, a fraction of 0.013 prints nothing and 0.015 prints; that makes about 200
            // lines at most.
            if (fraction >= shown + 0.005 || fraction >= 1) {
                shown = fraction;
                Console::out(ToolProgress::line(fraction));
            }
        });
    // A found difference is reported first, with its position, in place of result.error.
    if (result.difference >= 0) {
        Console::error(kTool, "Verifying " + disk->kernelName + " failed: " +
                                  ReadBack::differenceText(disk->path, result.difference,
                                                           ReadBack::blockSize(chosen.descriptorPath())));
        return 1;
    }
    if (!result.ok) {
        Console::error(kTool, "Verifying " + disk->kernelName + " failed: " + result.error);
        return 1;
    }
    // The count of bytes compared is part of the success line.
    Console::out(disk->kernelName + " holds " + file.fileName() + ": " + QString::number(result.compared) +
                 " bytes read back and compared\n");
    return 0;
}

int serve(const Drive& drive, const QStringList& words)
{
    const QString command = words.value(0);
    // partition checks its own word count, to print its usage line.
    if (command == "partition")
        return partition(drive, words);
    if (command == "unmount" && words.size() == 1)
        return unmount(drive);
    if (command == "writeimage" && words.size() == 2)
        return writeImage(drive, words[1]);
    if (command == "verifyimage" && words.size() == 2)
        return verifyImage(drive, words[1]);
    // The session's token is passed on as IDENTITY, so mkbootable opens the disk against the
    // identity the session started with rather than the disk as it is now.
    if (command == "bootable" && words.size() == 2)
        return BootSetup::run({drive.path, words[1], drive.token});
    if (command == "handback" && words.size() == 1)
        return handBack(drive);
    // An unknown command and a known one with the wrong number of words are refused alike, with
    // the whole line echoed.
    return refuse("unknown command: " + words.join(' '));
}

// What a session that worked on the drive leaves behind when its input
// ends before the hand-back: nothing of the drive mounted.
void unmountWhatIsLeft(const Drive& drive)
{
    QString reason;
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* disk = checkedDisk(inventory, drive, &reason);
    // Unmounting is tried only when something below the disk is mounted; a drive that is gone or
    // changed is skipped without a message.
    if (disk && !inventory.mountsBelow(*disk).isEmpty() && !Partitioner::unmountAll(inventory, *disk, true, &reason))
        Console::error(kTool, "could not unmount " + drive.path + ": " + reason);
}

} // namespace

int BurnSession::run(const QStringList& arguments)
{
    // Exactly two arguments: DEVICE and IDENTITY.
    if (arguments.size() != 2)
        return refuse("usage: session DEVICE IDENTITY");
    if (!Privileges::isAdministrator())
        return refuse("administrator rights are needed");
    Drive drive{arguments[0], arguments[1], DiskIdentity()};
    if (!DiskIdentity::fromToken(drive.token, &drive.identity))
        return refuse("the identity " + drive.token + " is not one that diskutil info prints");
    QString reason;
    // The drive is checked once before the ready line, so the application learns at once whether
    // the session can serve it.
    if (!checkedDisk(SystemState::read(), drive, &reason))
        return refuse(reason);
    Console::out(QString(kTool) + ": ready for " + drive.path + " (" + Privileges::owner().name + ")\n");
    QTextStream input(stdin);
    QString line;
    bool served = false;
    // readLineInto returns false at the end of the input, which ends the loop.
    while (input.readLineInto(&line)) {
        // Blank lines neither run a command nor mark the session as having served one.
        if (line.trimmed().isEmpty())
            continue;
        served = true;
        // Tabs separate the words, so a name holding spaces stays one word:
        // "partition\tMBR\tFAT32\tMY DISK" gives four words.
        done(serve(drive, line.split('\t')));
    }
    // A session that did nothing (the user said no to erasing) leaves the
    // drive as it found it, mounted or not.
    if (served)
        unmountWhatIsLeft(drive);
    // The session itself always ends with 0; each step's status has already reached the
    // application through its done line.
    return 0;
}
