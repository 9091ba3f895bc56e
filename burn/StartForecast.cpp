/*
 * Turns what is known of an image (its kind, its El Torito and partition layout, its file tree)
 * into whether the written drive starts on BIOS, on UEFI or on both, and into one translated
 * sentence for the user. forCopy calls copyAddsUefiLoader, and UsbCopyJob adds its steps from
 * copyNeedsSyslinux and copyAddsUefiLoader, so the forecast and the copy's steps follow the same
 * rules.
 */
#include "burn/StartForecast.h"

#include <QCoreApplication>

bool StartForecast::copyNeedsSyslinux(ImageKind::Kind kind, const ImageKind::Tree& tree)
{
    return kind == ImageKind::WindowsInstaller || !tree.isolinuxConfig.isEmpty();
}

bool StartForecast::copyAddsUefiLoader(const DiscImageLayout& layout, const ImageKind::Tree& tree)
{
    return !tree.efiLoader && layout.uefiEntry;
}

StartForecast StartForecast::forCopy(ImageKind::Kind kind, const DiscImageLayout& layout,
                                     const ImageKind::Tree& tree)
{
    StartForecast forecast;
    // A copy starts on BIOS for a Windows installer, or for an isolinux image whose disc also has
    // an El Torito BIOS entry.
    forecast.bios = kind == ImageKind::WindowsInstaller || (!tree.isolinuxConfig.isEmpty() && layout.biosEntry);
    // A GRUB image without its own loader but with a UEFI entry gets uefi false, although the
    // loader is still copied.
    forecast.uefi = tree.efiLoader || (copyAddsUefiLoader(layout, tree) && !tree.grub);
    return forecast;
}

StartForecast StartForecast::forDiskImage(const DiscImageLayout& layout)
{
    StartForecast forecast;
    // Without the image's own partition table neither firmware finds anything, whatever its El
    // Torito entries.
    const bool table = layout.partitionTable != DiscImageLayout::PartitionTable::None;
    forecast.bios = table && layout.masterBootCode && layout.biosEntry;
    forecast.uefi = table && (layout.efiSystemPartition || layout.uefiEntry);
    return forecast;
}

QString StartForecast::sentence(bool hasBootRecord, bool filesCopied) const
{
    if (bios && uefi)
        return QCoreApplication::translate("CBurnDialog", "The USB drive will start on BIOS and UEFI computers.");
    if (uefi)
        return QCoreApplication::translate("CBurnDialog", "The USB drive will start on UEFI computers only.");
    if (bios)
        return QCoreApplication::translate("CBurnDialog", "The USB drive will start on BIOS computers only.");
    // A forecast that starts always wins; only then does the missing boot record choose the
    // wording, and filesCopied changes only the wording.
    if (!hasBootRecord && filesCopied)
        return QCoreApplication::translate("CBurnDialog", "The image has no boot record: its files were copied, "
                                                          "the USB drive will not start a computer.");
    if (!hasBootRecord)
        return QCoreApplication::translate("CBurnDialog",
                                           "The image has no boot record: the USB drive will not start a computer.");
    return QCoreApplication::translate("CBurnDialog", "Written this way, the USB drive will not start a computer.");
}
