/*
 * Carries out the hdiutil verbs by parsing each verb's options, checking the request and then
 * handing the work to helpers: VolumeMounter mounts and unmounts, ImageWriters burns and builds
 * images, ReadBack and SectorCopy read discs, and SystemTool runs outside programs such as blkid
 * and eject. The checks that need no privileges run first and report their failures directly. Only
 * after them does a verb that needs root rerun the whole tool as administrator with the same
 * arguments. fail and usage give exit status 1 and success gives 0; after a rerun the verb returns
 * whatever the rerun returns.
 */
#include "platform/disktools/HdiutilTool.h"

#include "platform/disktools/BlkidExport.h"
#include "platform/disktools/Console.h"
#include "platform/disktools/ImageWriters.h"
#include "platform/disktools/MountRecords.h"
#include "platform/disktools/OpticalDrives.h"
#include "platform/disktools/OptionParser.h"
#include "platform/disktools/Privileges.h"
#include "platform/disktools/ReadBack.h"
#include "platform/disktools/SectorCopy.h"
#include "platform/disktools/StandIns.h"
#include "platform/disktools/StandInFlaw.h"
#include "platform/disktools/SystemState.h"
#include "platform/disktools/SystemTool.h"
#include "platform/disktools/ToolProgress.h"
#include "platform/disktools/VolumeMounter.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

const char kTool[] = "hdiutil";

// Prints "VERB failed - REASON" on the error stream and returns 1, so callers can return its
// result as the exit status.
int fail(const QString& verb, const QString& reason)
{
    Console::error(kTool, verb + " failed - " + reason);
    return 1;
}

int usage()
{
    Console::error(kTool, "usage: hdiutil mount IMAGE | unmount [-force] FOLDER | eject DEVICE | "
                          "burn [-device DEVICE] [-verbose] [-noverifyburn] IMAGE | "
                          "makehybrid -iso -joliet [-debug] [-ov] -o OUTPUT FOLDER | "
                          "create -srcdevice DEVICE -format UDTO [-ov] [-puppetstrings] -o OUTPUT");
    return 1;
}

// The rerun gets the verb back in front of the original, unparsed arguments, so the privileged run
// parses and checks everything again.
int asAdministrator(const QString& verb, const QStringList& arguments)
{
    return Privileges::rerunAsAdministrator(kTool, QStringList{verb} + arguments);
}

QString volumeLabel(const QString& image)
{
    // blkid -p probes the image file itself, and its parsed export is looked up by the image path
    // and then by LABEL. With no label, the file name minus its last extension is used, so
    // "/tmp/disk.v1.iso" gives "disk.v1".
    const ToolRun probe = SystemTool::run("blkid", {"-p", "-o", "export", image});
    const QString label = BlkidExport::parse(probe.output).value(image).value("LABEL");
    return label.isEmpty() ? QFileInfo(image).completeBaseName() : label;
}

// Whether a mounted file system is one "hdiutil unmount" may take down:
// only one these tools mounted (an image or a disc), never a system folder.
bool mayUnmount(const MountEntry& entry, QString* refusal)
{
    // A system folder is refused before the records are consulted, so even a recorded mount at
    // such a folder stays.
    if (DiskInventory::isSystemFolder(entry.mountPoint)) {
        *refusal = entry.mountPoint + " is a system folder";
        return false;
    }
    if (!MountRecords::has(entry)) {
        *refusal = entry.mountPoint + " was not mounted by these tools";
        return false;
    }
    return true;
}

// The mounts a path names: the mount at that folder, or every mount of
// that device or image.
QVector<MountEntry> mountsNamed(const DiskInventory& inventory, const QString& path)
{
    QVector<MountEntry> found;
    // Exact matches on mount point or source come first. A path that resolves to a block device
    // also brings in every mount below that device, and the contains check keeps a mount found
    // both ways from being listed twice.
    for (const MountEntry& entry : inventory.mounts()) {
        if (entry.mountPoint == path || entry.source == path)
            found << entry;
    }
    if (const BlockDevice* device = inventory.resolve(path)) {
        for (const MountEntry& entry : inventory.mountsBelow(*device)) {
            if (!found.contains(entry))
                found << entry;
        }
    }
    return found;
}

// The drive to burn with: the one asked for, or the first holding a disc.
QString chooseDrive(const QString& asked, QString* error)
{
    const QVector<OpticalDrive> drives = OpticalDrives::list();
    // With nothing asked, the first listed drive whose mediaType is non-empty wins. A name
    // accepted by OpticalDrives::isStandIn maps to StandIns::opticalDrive(), and any other name is
    // turned into a device path before it is compared with each drive's path.
    const QString wanted = asked.isEmpty()                      ? QString()
                           : OpticalDrives::isStandIn(asked) ? StandIns::opticalDrive()
                                                               : SystemState::devicePath(asked);
    for (const OpticalDrive& drive : drives) {
        if (wanted.isEmpty() ? !drive.mediaType.isEmpty() : drive.path == wanted)
            return drive.path;
    }
    *error = asked.isEmpty() ? QString("no optical drive holds a disc") : asked + " is not an optical drive";
    return QString();
}

// A disc's sectors: the unit a difference is named in.
const int kSectorBytes = 2048;

// Reads the image's length back from the drive and compares; the
// progress of it follows a line that says verification has begun.
bool verifyBurn(const QString& image, const QString& drive, QString* error)
{
    Console::out(ToolProgress::stateLine(ToolProgress::kVerifying));
    double shown = 0;
    const ReadBack::Result result = ReadBack::compare(image, drive, -1, [&shown](double fraction) {
        // A line is printed only when the fraction has risen by at least 0.01 since the last one,
        // or has reached 1. With shown at 0, a fraction of 0.004 prints nothing, 0.012 prints and
        // moves shown to 0.012, and the next line waits for 0.022.
        if (fraction >= shown + 0.01 || fraction >= 1) {
            shown = fraction;
            Console::out(ToolProgress::line(fraction));
        }
    });
    // A difference at a known position is named by differenceText in 2048-byte sectors, and any
    // other failure passes on the read-back's own error; the return is result.ok alone.
    if (result.difference >= 0)
        *error = "verification failed: " + ReadBack::differenceText(drive, result.difference, kSectorBytes);
    else if (!result.ok)
        *error = "verification failed: " + result.error;
    return result.ok;
}

// The drive and its disc when a copy can hold the disc's sectors: one data
// track, as a disc of data burned in one go has.
bool singleDataTrack(const QString& asked, OpticalDrive* found, QString* error)
{
    const QString wanted = OpticalDrives::isStandIn(asked) ? StandIns::opticalDrive() : SystemState::devicePath(asked);
    // found is filled as soon as a drive matches, even when its disc is then refused. The result
    // is error->isEmpty(), so the caller must pass an empty error.
    for (const OpticalDrive& drive : OpticalDrives::list()) {
        if (drive.path != wanted)
            continue;
        *found = drive;
        // The checks run in order: no disc, then a blank disc with no tracks, then more than one
        // track or not all data. For example, three tracks with dataTracksOnly false give "has 3
        // tracks, not all of data".
        if (drive.mediaType.isEmpty())
            *error = asked + " holds no disc";
        else if (drive.tracks == 0)
            *error = "the disc in " + asked + " is blank";
        else if (drive.tracks != 1 || !drive.dataTracksOnly)
            *error = QString("the disc in %1 has %2 tracks%3; only a disc of one data track is copied sector by sector")
                         .arg(asked)
                         .arg(drive.tracks)
                         .arg(drive.dataTracksOnly ? QString() : QString(", not all of data"));
        return error->isEmpty();
    }
    *error = asked + " is not an optical drive";
    return false;
}

} // namespace

int HdiutilTool::run(const QStringList& arguments)
{
    // With no arguments the verb is empty and falls through to usage. attach and detach are
    // aliases, and unmount gets the verb as typed so that its messages name it.
    const QString verb = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    if (verb == "mount" || verb == "attach")
        return mount(rest);
    if (verb == "unmount" || verb == "detach")
        return unmount(rest, verb);
    if (verb == "eject")
        return eject(rest);
    if (verb == "burn")
        return burn(rest);
    if (verb == "makehybrid")
        return makeHybrid(rest);
    if (verb == "create")
        return createFromDevice(rest);
    return usage();
}

int HdiutilTool::mount(const QStringList& arguments)
{
    const ParsedOptions options =
        OptionParser::parse(arguments, {"-readonly", "-nobrowse", "-noverify", "-quiet"}, {"-mountpoint"});
    if (!options.error.isEmpty() || options.operands.size() != 1)
        return usage();
    const QString image = QFileInfo(options.operands.first()).absoluteFilePath();
    // The image is checked before the privilege rerun, so a missing file is reported without
    // asking for administrator rights.
    if (!QFileInfo(image).isFile())
        return fail("mount", image + ": no such image file");
    if (!Privileges::isAdministrator())
        return asAdministrator("mount", arguments);
    QString error;
    QString mountPoint = options.values.value("-mountpoint");
    // Without -mountpoint a folder is claimed from the volume's label; a folder that is given is
    // prepared instead. If either step fails, mountPoint is left empty and the reason is in error.
    if (mountPoint.isEmpty())
        mountPoint = VolumeMounter::claimMountPoint(volumeLabel(image), true, &error);
    else if (!VolumeMounter::prepareMountPoint(mountPoint, &error))
        mountPoint.clear();
    if (mountPoint.isEmpty())
        return fail("mount", error);
    const VolumeMounter::Result result = VolumeMounter::mountImage(image, mountPoint);
    if (!result.ok) {
        // The folder claimed or prepared above is removed again after a failed mount; rmdir
        // removes it only when it is empty.
        QDir().rmdir(mountPoint);
        return fail("mount", result.error);
    }
    Console::error(kTool, image + " mounted through " + result.how);
    // Tabs in the source are replaced so that the line keeps three tab-separated columns: the
    // device padded to 20 characters, 31 spaces, and the mount point.
    const QString device = QString(result.source).replace('\t', ' ');
    Console::out(device.leftJustified(20) + "\t" + QString(31, ' ') + "\t" + mountPoint + "\n");
    return 0;
}

int HdiutilTool::unmount(const QStringList& arguments, const QString& verb)
{
    const ParsedOptions options = OptionParser::parse(arguments, {"-force", "-quiet"}, {});
    if (!options.error.isEmpty() || options.operands.size() != 1)
        return usage();
    // The path is made absolute and passed through cleanPath, so a relative path or one with a
    // trailing slash can still equal a mount point or a source exactly.
    const QString path = QDir::cleanPath(QFileInfo(options.operands.first()).absoluteFilePath());
    const DiskInventory inventory = SystemState::read();
    const QVector<MountEntry> entries = mountsNamed(inventory, path);
    if (entries.isEmpty())
        return fail(verb, path + " is not mounted");
    QString refusal;
    // Every mount is checked before any is taken down, and before the privilege rerun, so a single
    // refusal leaves all of them in place.
    for (const MountEntry& entry : entries) {
        if (!mayUnmount(entry, &refusal))
            return fail(verb, refusal);
    }
    if (!Privileges::isAdministrator())
        return asAdministrator(verb, arguments);
    QString error;
    // Mounts go in the order mountsNamed found them, and the loop stops at the first failure,
    // leaving the earlier ones already unmounted.
    for (const MountEntry& entry : entries) {
        if (!VolumeMounter::unmount(entry, options.has("-force"), &error))
            return fail(verb, error);
    }
    Console::out("\"" + path + "\" unmounted successfully.\n");
    return 0;
}

int HdiutilTool::eject(const QStringList& arguments)
{
    const ParsedOptions options = OptionParser::parse(arguments, {"-force", "-quiet"}, {});
    if (!options.error.isEmpty() || options.operands.size() != 1)
        return usage();
    // A name accepted by isStandIn is only made absolute; any other name becomes a device path.
    const QString path = OpticalDrives::isStandIn(options.operands.first())
                             ? QFileInfo(options.operands.first()).absoluteFilePath()
                             : SystemState::devicePath(options.operands.first());
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* device = inventory.resolve(path);
    const bool standIn = OpticalDrives::isStandIn(path);
    // Apart from isStandIn paths, only a device that the inventory resolves and reports as optical
    // may be ejected.
    if (!standIn && !(device && device->isOptical()))
        return fail("eject", path + " is not an optical drive");
    // The drive ejected is the one the user chose: its disc's volumes go,
    // whoever mounted them, but never a system folder.
    const QVector<MountEntry> entries = mountsNamed(inventory, path);
    // Each mount is refused when it sits at a system folder or when its resolved device holds one;
    // unlike unmount, no record is required.
    for (const MountEntry& entry : entries) {
        if (DiskInventory::isSystemFolder(entry.mountPoint) || (device && inventory.holdsSystemFolder(*device)))
            return fail("eject", entry.mountPoint + " is in use by the system");
    }
    if (!Privileges::isAdministrator())
        return asAdministrator("eject", arguments);
    QString error;
    for (const MountEntry& entry : entries) {
        if (!VolumeMounter::unmount(entry, options.has("-force"), &error))
            return fail("eject", error);
    }
    // The eject program runs only when isStandIn does not hold. The closing message names the last
    // part of the path, for example "sr0" for "/dev/sr0".
    if (!standIn) {
        const ToolRun tray = SystemTool::run("eject", {path});
        if (!tray.ok())
            return fail("eject", "eject: " + tray.failureText());
    }
    Console::out("\"" + QFileInfo(path).fileName() + "\" ejected.\n");
    return 0;
}

int HdiutilTool::burn(const QStringList& arguments)
{
    const ParsedOptions options = OptionParser::parse(
        arguments, {"-verbose", "-debug", "-quiet", "-noverifyburn", "-verifyburn", "-noeject", "-eject", "-erase"},
        {"-device", "-speed"});
    if (!options.error.isEmpty() || options.operands.size() != 1)
        return usage();
    const QString image = QFileInfo(options.operands.first()).absoluteFilePath();
    if (!QFileInfo(image).isFile())
        return fail("burn", image + ": no such image file");
    QString error;
    const QString drive = chooseDrive(options.values.value("-device"), &error);
    if (drive.isEmpty())
        return fail("burn", error);
    const bool standIn = OpticalDrives::isStandIn(drive);
    // When isStandIn holds, write access is checked on the folder that holds the drive's path;
    // otherwise it is checked on the device itself. The tool reruns as administrator only when
    // that access is missing and the user is not one.
    const bool writable = standIn ? access(QFile::encodeName(QFileInfo(drive).absolutePath()).constData(), W_OK) == 0
                                  : access(QFile::encodeName(drive).constData(), W_OK) == 0;
    if (!writable && !Privileges::isAdministrator())
        return asAdministrator("burn", arguments);
    const bool verify = !options.has("-noverifyburn");
    // Either -noeject or an isStandIn drive keeps the tray shut.
    const bool eject = !standIn && !options.has("-noeject");
    ImageWriters::BurnOptions burnOptions;
    // A disc is read back before the tray opens.
    burnOptions.eject = eject && !verify;
    burnOptions.erase = options.has("-erase");
    burnOptions.quiet = options.has("-quiet");
    // An isStandIn path is prefixed with "stdio:" before it is handed to ImageWriters::burn.
    const ImageWriters::Outcome run = ImageWriters::burn(image, standIn ? "stdio:" + drive : drive, burnOptions);
    if (!run.ok())
        return fail("burn", "xorriso: " + run.failureText());
    // StandInFlaw::applyTo runs after the write and before the read-back.
    if (standIn && !StandInFlaw::applyTo(drive, &error))
        return fail("burn", error);
    if (verify && !verifyBurn(image, drive, &error))
        return fail("burn", error);
    // When verifying, the tray opens only here, after the read-back, and the result of the eject
    // program is not checked.
    if (eject && verify)
        SystemTool::run("eject", {drive});
    Console::out(verify ? "Burn completed successfully; the disc was verified\n" : "Burn completed successfully\n");
    return 0;
}

int HdiutilTool::makeHybrid(const QStringList& arguments)
{
    const ParsedOptions options =
        OptionParser::parse(arguments, {"-iso", "-joliet", "-udf", "-hfs", "-debug", "-ov", "-quiet", "-verbose"},
                            {"-o", "-default-volume-name", "-iso-volume-name", "-joliet-volume-name"});
    // Exactly one source operand and a non-empty -o value are required. The source is kept as
    // given, while the output is made absolute.
    if (!options.error.isEmpty() || options.operands.size() != 1 || options.values.value("-o").isEmpty())
        return usage();
    const QString source = options.operands.first();
    const QString output = QFileInfo(options.values.value("-o")).absoluteFilePath();
    if (source.isEmpty() || !QFileInfo(source).isDir())
        return fail("makehybrid", "the source " + (source.isEmpty() ? QString("(none)") : source) + " is not a folder");
    // An output that already exists is replaced only when -ov is given.
    if (QFileInfo::exists(output) && !options.has("-ov"))
        return fail("makehybrid", output + " exists; -ov replaces it");
    ImageWriters::HybridOptions hybridOptions;
    // Joliet stays on unless -iso is given without -joliet; giving no flags, -joliet alone, or
    // both flags all keep it.
    hybridOptions.joliet = options.has("-joliet") || !options.has("-iso");
    hybridOptions.udf = options.has("-udf");
    hybridOptions.quiet = options.has("-quiet");
    // The name comes from -default-volume-name, else from -iso-volume-name, else from the source
    // folder's own name after cleanPath, so "photos/" gives "photos".
    hybridOptions.volumeName = options.values.value("-default-volume-name",
                                                    options.values.value("-iso-volume-name",
                                                                         QFileInfo(QDir::cleanPath(source)).fileName()));
    const ImageWriters::Outcome run = ImageWriters::makeHybrid(source, output, hybridOptions);
    if (!run.ok())
        return fail("makehybrid", "genisoimage: " + run.failureText());
    return 0;
}

// The disc's sectors into an image file, as the user who runs the tool:
// a copy keeps the disc's boot catalog and boot images.
int HdiutilTool::createFromDevice(const QStringList& arguments)
{
    const ParsedOptions options =
        OptionParser::parse(arguments, {"-ov", "-puppetstrings", "-quiet"}, {"-srcdevice", "-format", "-o"});
    // Operands are not allowed, -o and -srcdevice must both carry values, and only -format UDTO is
    // accepted.
    if (!options.error.isEmpty() || !options.operands.isEmpty() || options.values.value("-o").isEmpty() ||
        options.values.value("-srcdevice").isEmpty())
        return usage();
    if (options.values.value("-format") != "UDTO")
        return fail("create", "only the format UDTO (the disc's sectors) is made here");
    OpticalDrive drive;
    QString error;
    // The source must hold a disc with a single data track, and the path that singleDataTrack puts
    // in drive is what SectorCopy reads.
    if (!singleDataTrack(options.values.value("-srcdevice"), &drive, &error))
        return fail("create", error);
    const QString output = QFileInfo(options.values.value("-o")).absoluteFilePath();
    const bool puppet = options.has("-puppetstrings");
    // Progress is shown only with -puppetstrings. shown starts at -1 so that the first fraction,
    // even 0, prints a line; after that, each line needs a rise of 0.01. A final line at 1 follows
    // every successful copy.
    double shown = -1;
    const SectorCopy::Result copied =
        SectorCopy::copy(drive.path, output, options.has("-ov"), [&](double fraction) {
            if (puppet && fraction >= shown + 0.01) {
                shown = fraction;
                Console::out(ToolProgress::puppetLine(fraction));
            }
        });
    if (!copied.ok)
        return fail("create", copied.error);
    if (puppet)
        Console::out(ToolProgress::puppetLine(1));
    Console::out("created: " + output + "\n");
    return 0;
}
