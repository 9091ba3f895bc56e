/*
 * Pure helpers for the Burn page's options. Each takes plain values and returns a result, reading
 * only its arguments and, in isIsoFile, whether the file exists.
 */
#include "burn/BurnOptions.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>

bool BurnOptions::isIsoFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path) && path.toLower().endsWith(".iso");
}

QString BurnOptions::personality(const QString& fileSystem, qint64 driveSize)
{
    if (fileSystem != "FAT")
        return fileSystem;
    // A 2000000000-byte drive is below the bound and gets "MS-DOS FAT16"; an 8000000000-byte drive
    // gets "FAT32".
    return driveSize < 4294967296 ? "MS-DOS FAT16" : "FAT32";
}

QString BurnOptions::volumeName(const QString& label)
{
    const QString name = label.trimmed();
    return name.isEmpty() ? "NONAME" : name;
}

bool BurnOptions::fitsOnDrive(qint64 driveSize, qint64 isoSize)
{
    return driveSize >= isoSize + kDriveMargin;
}

QString BurnOptions::usbEntryText(const QString& mediaName, qint64 size, const QString& device)
{
    QStringList words;
    if (!mediaName.isEmpty())
        words << mediaName;
    if (size > 0)
        words << QLocale().formattedDataSize(size, 1, QLocale::DataSizeSIFormat);
    // The dash and the device are always added, so an entry with no name and size 0 reads "— "
    // followed by the device.
    words << QString::fromUtf8("\u2014") << device;
    return words.join(' ');
}
