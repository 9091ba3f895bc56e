#pragma once

#include <QString>

// Images for the Burn tests, made from Debian's packages.
namespace BurnImages {

// What the stand-in Windows boot manager writes to the first serial port.
extern const char kBootMarker[];
// What the GRUB image's configuration prints.
extern const char kGrubMarker[];
// Debian's images: iPXE (isolinux, a UEFI boot image, an isohybrid MBR)
// and GRUB's rescue disc (GRUB 2 for a BIOS, its own MBR).
extern const char kIpxeIso[];
extern const char kGrubRescueIso[];

// A tiny real-mode program standing in for "/bootmgr": it writes
// kBootMarker to the serial port and halts (assembled with as and
// objcopy). Returns path, or empty when the tools failed.
QString bootManager(const QString& path);
// A Windows-like image made of folder (filled here): "/bootmgr",
// "/sources/boot.wim", "/sources/install.wim", "/read me.txt", and with
// efi "/EFI/BOOT/BOOTX64.EFI" (iPXE's EFI program). Empty on failure.
QString windowsLikeImage(const QString& folder, const QString& iso, bool efi = false);

// Images kept in the build folder from one run to the next (made again
// when missing): each returns its path, or empty when it cannot be made.
// A grub-mkrescue image (MBR and GPT with an EFI partition, El Torito for
// a BIOS and UEFI) whose grub.cfg prints kGrubMarker on the serial port.
QString grubImage();
// An image of plain files: no boot record, no partition table.
QString dataImage();
// The Windows-like image with its EFI program.
QString cachedWindowsLikeImage();
// Why the images cannot be made here; empty when they can.
QString missingTools();

} // namespace BurnImages
