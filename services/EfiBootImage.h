#pragma once

#include "services/ElToritoCatalog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// The boot image of an El Torito UEFI entry: a small FAT file system whose
// "/EFI/BOOT" folder holds the UEFI loader. Images that keep their loader
// only there (iPXE, GRUB's grub-mkrescue) start from a stick's own FAT
// volume once those files lie in its "/EFI/BOOT" too. The files are copied
// out of the boot image with mtools' mcopy.
class EfiBootImage
{
public:
    // The boot image's length in bytes: the entry's count of 512-byte
    // sectors, or the FAT file system's own size when its boot sector says
    // more (some catalogs count 1 sector or none).
    static qint64 imageBytes(const BootEntry& entry, const QByteArray& bootSector);
    // Writes the entry's boot image from the image to outFile; false when
    // the image does not reach that far or the file cannot be written.
    static bool extract(const QString& isoPath, const BootEntry& entry, const QString& outFile);

    // mcopy, run through env so that mtools does not refuse a file system
    // whose size is no whole number of tracks.
    static QString program() { return "env"; }
    // Copies the boot image's "/EFI/BOOT" folder, with everything in it,
    // into folder (as folder/BOOT or folder/boot, as the image names it).
    static QStringList copyLoaderArgs(const QString& bootImage, const QString& folder);
};
