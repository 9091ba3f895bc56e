/*
 * Makes the disc images that the Burn tests write and boot, using as, objcopy, mkisofs and
 * grub-mkrescue. bootManager assembles a tiny real-mode program that prints kBootMarker on the
 * first serial port, and windowsLikeImage packs it with a few files into an image. The images that
 * take longer to build go through cached(), which keeps them from run to run in a boot-images
 * folder beside the test executable. Each is written under a .partial name and renamed only when
 * complete. missingTools names the first absent tool or system file that these steps need.
 */
#include "BurnImages.h"

#include "TestSupport.h"
#include "services/Util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <functional>

using namespace TestSupport;

namespace BurnImages {

const char kBootMarker[] = "QUILLMERE BOOTMGR REACHED";
const char kGrubMarker[] = "QUILLMERE GRUB REACHED";
const char kIpxeIso[] = "/usr/lib/ipxe/ipxe.iso";
const char kGrubRescueIso[] = "/usr/lib/grub-rescue/grub-rescue-cdrom.iso";

namespace {

const char kIpxeEfi[] = "/usr/lib/ipxe/ipxe.efi";

// One "mov $c, %al; out %al, %dx" per character: no data to address.
QByteArray bootManagerSource()
{
    // cli keeps interrupts off; 0x3f8 is the standard I/O port of the first PC serial port.
    QByteArray source = ".code16\n.globl _start\n_start:\n    cli\n    mov $0x3f8, %dx\n";
    for (const char c : QByteArray(kBootMarker) + "\r\n")
        source += "    mov $" + QByteArray::number(int(c)) + ", %al\n    out %al, %dx\n";
    // hlt stops the CPU, and the jmp returns to hlt should anything wake it, so the program never
    // runs on.
    return source + "1:  hlt\n    jmp 1b\n";
}

} // namespace

QString bootManager(const QString& path)
{
    const QString source = writeFile(path + ".s", bootManagerSource());
    int exitCode = -1;
    // "--32" with .code16 gives 16-bit code. objcopy runs only if as succeeded, and keeps just
    // .text as raw bytes.
    runTool("as", {"--32", "-o", path + ".o", source}, &exitCode);
    if (exitCode == 0)
        runTool("objcopy", {"-O", "binary", "-j", ".text", path + ".o", path}, &exitCode);
    // The intermediate files are removed either way; an empty return means one of the tools
    // failed.
    QFile::remove(path + ".s");
    QFile::remove(path + ".o");
    return exitCode == 0 ? path : QString();
}

QString windowsLikeImage(const QString& folder, const QString& iso, bool efi)
{
    if (bootManager(folder + "/bootmgr").isEmpty())
        return QString();
    writeFile(folder + "/sources/boot.wim", QByteArray(300000, 'b'));
    writeFile(folder + "/sources/install.wim", "a small installation archive");
    writeFile(folder + "/read me.txt", "a blank in the name");
    // With efi, both creating EFI/BOOT and copying kIpxeEfi into it must succeed, or the image is
    // not made.
    if (efi && !(QDir().mkpath(folder + "/EFI/BOOT") && QFile::copy(kIpxeEfi, folder + "/EFI/BOOT/BOOTX64.EFI")))
        return QString();
    int exitCode = -1;
    // -J and -R add Joliet and Rock Ridge names, which keep long names such as "read me.txt".
    runTool("mkisofs", {"-quiet", "-J", "-R", "-o", iso, folder}, &exitCode);
    return exitCode == 0 ? iso : QString();
}

namespace {

// Where made images are kept: beside the test programs in the build folder.
QString cacheFolder()
{
    const QString folder = Util::GetCurrentExePath() + "/boot-images";
    QDir().mkpath(folder);
    return folder;
}

// The cached file, made by make() into a file of its own first, so that
// a run that was stopped leaves no half-made image behind.
QString cached(const QString& name, const std::function<bool(const QString&)>& make)
{
    const QString path = cacheFolder() + "/" + name;
    // Any non-empty file counts as already made; a missing or empty file is made again.
    if (QFileInfo(path).size() > 0)
        return path;
    const QString partial = path + ".partial";
    // A .partial file left by a stopped run is removed before make writes afresh.
    QFile::remove(partial);
    // The rename happens only after make succeeds, so the final name never refers to a half-made
    // image.
    if (!make(partial) || !QFile::rename(partial, path))
        return QString();
    return path;
}

} // namespace

QString grubImage()
{
    return cached("grub-marker-1.iso", [](const QString& out) {
        const QString source = freshDir("grub-source");
        // This grub.cfg sends output to the first serial port at 115200 baud, prints kGrubMarker,
        // then sleeps 600 s so that nothing follows the marker.
        writeFile(source + "/boot/grub/grub.cfg",
                  QByteArray("serial --unit=0 --speed=115200\nterminal_output serial\necho ") + kGrubMarker +
                      "\nsleep 600\n");
        int exitCode = -1;
        runTool("grub-mkrescue", {"-o", out, source}, &exitCode);
        return exitCode == 0;
    });
}

QString dataImage()
{
    return cached("data-1.iso", [](const QString& out) {
        const QString source = freshDir("data-source");
        writeFile(source + "/notes/read me.txt", "plain files, nothing to start");
        writeFile(source + "/photos/one.jpg", QByteArray(200000, 'p'));
        int exitCode = -1;
        runTool("mkisofs", {"-quiet", "-J", "-R", "-o", out, source}, &exitCode);
        return exitCode == 0;
    });
}

QString cachedWindowsLikeImage()
{
    return cached("windows-like-1.iso", [](const QString& out) {
        return !windowsLikeImage(freshDir("windows-source"), out, true).isEmpty();
    });
}

// Tools are checked first and then files; the first one missing is reported, and an empty string
// means everything is present.
QString missingTools()
{
    for (const char* tool : {"grub-mkrescue", "mkisofs", "as", "objcopy", "xorriso", "mformat"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QString("%1 is missing (packages grub-common, grub-pc-bin, grub-efi-amd64-bin, mtools, xorriso, "
                           "genisoimage, binutils)").arg(tool);
    }
    for (const char* file : {kIpxeIso, kGrubRescueIso, kIpxeEfi}) {
        if (!QFile::exists(file))
            return QString("%1 is missing (packages ipxe, grub-rescue-pc)").arg(file);
    }
    return QString();
}

} // namespace BurnImages
