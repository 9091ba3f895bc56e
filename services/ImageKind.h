#pragma once

#include "services/DiscImageLayout.h"

#include <QString>

// The kind of a bootable image, as far as writing it to a USB stick goes:
// how it starts a computer decides how a stick made from it can start one.
//
//   WindowsInstaller  a Windows boot manager ("/bootmgr") at the top; it
//                     starts from a FAT copy through syslinux's chain loader
//   Hybrid            a partition table in its first sectors (isohybrid,
//                     GRUB 2's grub-mkrescue and most Linux images): written
//                     byte for byte it starts as its makers meant
//   Isolinux          an isolinux configuration syslinux can take over
//   UefiOnly          a UEFI loader (El Torito UEFI entry or /EFI/BOOT) and
//                     no BIOS boot entry
//   DiscOnly          a BIOS boot entry that only a disc drive starts
//   NoBootRecord      no boot entry, no partition table, no UEFI loader
class ImageKind
{
public:
    enum Kind { WindowsInstaller, Hybrid, Isolinux, UefiOnly, DiscOnly, NoBootRecord };

    // What the image's file tree holds, read from the mounted image.
    struct Tree
    {
        bool bootManager = false;   // "/bootmgr"
        QString isolinuxConfig;     // "/isolinux.cfg" or "/isolinux/isolinux.cfg", empty when none
        bool efiLoader = false;     // a "/EFI/BOOT/BOOT*.EFI" file
        bool grub = false;          // a "/boot/grub" folder
    };

    static Kind classify(const DiscImageLayout& layout, const Tree& tree);
    // Hybrid images that are not Windows installers are best written byte
    // for byte; everything else is copied file by file.
    static bool prefersDiskImage(Kind kind) { return kind == Hybrid; }
    // The name of a kind for logs and test rows (not shown to users).
    static QString name(Kind kind);
};
