/*
 * Finds how long a UEFI boot image is from its catalog entry and its FAT boot sector, then copies
 * those bytes out of the disc image. extract uses imageBytes and ElToritoCatalog::copyRange.
 * copyLoaderArgs works on the file that extract wrote.
 */
#include "services/EfiBootImage.h"

#include <QFile>
#include <QtEndian>

namespace {

const int kBootSectorBytes = 512;
const int kBytesPerSectorField = 11;
const int kTotalSectors16Field = 19;
const int kTotalSectors32Field = 32;
// 512 MiB, the cap on a boot image's length.
const qint64 kLargestBootImage = qint64(512) << 20;

quint16 le16(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(data.constData()) + offset);
}

quint32 le32(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(data.constData()) + offset);
}

// The size a FAT boot sector gives its file system; 0 when it is none.
qint64 fatBytes(const QByteArray& bootSector)
{
    if (bootSector.size() < kBootSectorBytes || uchar(bootSector.at(510)) != 0x55 || uchar(bootSector.at(511)) != 0xAA)
        return 0;
    const quint16 sectorSize = le16(bootSector, kBytesPerSectorField);
    // The sector size must be a power of two from 512 to 4096.
    if (sectorSize < 512 || sectorSize > 4096 || (sectorSize & (sectorSize - 1)) != 0)
        return 0;
    const quint16 small = le16(bootSector, kTotalSectors16Field);
    // A zero 16-bit count sends the read to the 32-bit field; 2880 sectors of 512 bytes give
    // 1474560 bytes.
    const quint32 sectors = small ? small : le32(bootSector, kTotalSectors32Field);
    return qint64(sectors) * sectorSize;
}

} // namespace

qint64 EfiBootImage::imageBytes(const BootEntry& entry, const QByteArray& bootSector)
{
    const qint64 counted = qint64(entry.sectorCount) * ElToritoCatalog::kVirtualSectorSize;
    // An entry counting 4 sectors (2048 bytes) on a FAT volume of 1474560 bytes gives 1474560.
    // When both are zero the result is 0, which copyRange refuses.
    return qMin(qMax(counted, fatBytes(bootSector)), kLargestBootImage);
}

bool EfiBootImage::extract(const QString& isoPath, const BootEntry& entry, const QString& outFile)
{
    QFile iso(isoPath);
    const qint64 start = qint64(entry.loadRba) * ElToritoCatalog::kSectorSize;
    if (!iso.open(QIODevice::ReadOnly) || !iso.seek(start))
        return false;
    // The boot sector is read at start; copyRange seeks back to start, so this read does not shift
    // the copy.
    const qint64 bytes = imageBytes(entry, iso.read(kBootSectorBytes));
    QFile out(outFile);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && ElToritoCatalog::copyRange(iso, start, bytes, out) &&
           out.flush();
}

QStringList EfiBootImage::copyLoaderArgs(const QString& bootImage, const QString& folder)
{
    return {"MTOOLS_SKIP_CHECK=1", "mcopy", "-s", "-n", "-i", bootImage, "::/EFI/BOOT", folder + "/"};
}
