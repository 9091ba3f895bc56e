#pragma once

#include "services/ImageKind.h"

#include <QString>

// Which computers a USB drive made from an image will start, for each way
// of writing it. What it says is what the boot tests measure in a PC
// emulator with a BIOS (SeaBIOS) and with UEFI (OVMF).
struct StartForecast
{
    bool bios = false;
    bool uefi = false;
    bool starts() const { return bios || uefi; }
    bool operator==(const StartForecast& other) const { return bios == other.bios && uefi == other.uefi; }

    // Copying the files onto a FAT volume: a BIOS starts syslinux, which
    // chain-loads a Windows boot manager or takes over an isolinux
    // configuration; UEFI starts the loader in "/EFI/BOOT", the image's own
    // or (when it has none) the one copied from its UEFI boot image. GRUB
    // images whose loader lies only in that boot image do not start from a
    // FAT copy: their loader reads its modules from the disc's ISO 9660
    // tree ("error: unknown filesystem").
    static StartForecast forCopy(ImageKind::Kind kind, const DiscImageLayout& layout, const ImageKind::Tree& tree);
    // Writing byte for byte: the image's own partition table has to be
    // there; a BIOS runs its boot code into the El Torito BIOS entry, UEFI
    // finds its EFI system partition or its El Torito UEFI entry.
    static StartForecast forDiskImage(const DiscImageLayout& layout);
    // Whether a FAT copy gets syslinux: only where it has something to start.
    static bool copyNeedsSyslinux(ImageKind::Kind kind, const ImageKind::Tree& tree);
    // Whether the copy adds the loader of the image's UEFI boot image.
    static bool copyAddsUefiLoader(const DiscImageLayout& layout, const ImageKind::Tree& tree);

    // One sentence for the user: what the drive will start; filesCopied
    // once the files of an image without boot record are on the drive.
    QString sentence(bool hasBootRecord, bool filesCopied = false) const;
};
