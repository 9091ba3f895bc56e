/*
 * Marks a FAT16 volume as cleanly unmounted. It reads the volume's boot sector, works out where
 * entry 1 of each FAT copy lies, and writes 0xFFFF there. secondEntryOffsets() parses the boot
 * sector and returns no offsets for anything that is not FAT16. markClean() then writes through
 * the caller's descriptor at those offsets, relative to the volume's start.
 */
#include "platform/disktools/FatCleanMark.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

const int kBootSectorBytes = 512;

// Little-endian read: bytes 00 02 at the offset give 0x0200, that is 512.
quint32 little(const QByteArray& bytes, int offset, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[offset + i]);
    return value;
}

} // namespace

QVector<qint64> FatCleanMark::secondEntryOffsets(const QByteArray& bootSector)
{
    // Without the 0x55 0xAA signature the sector is not taken as a boot sector.
    if (bootSector.size() < 512 || quint8(bootSector[510]) != 0x55 || quint8(bootSector[511]) != 0xAA)
        return {};
    const quint32 bytesPerSector = little(bootSector, 11, 2);
    const quint32 sectorsPerCluster = little(bootSector, 13, 1);
    const quint32 reserved = little(bootSector, 14, 2);
    const quint32 tables = little(bootSector, 16, 1);
    const quint32 rootEntries = little(bootSector, 17, 2);
    const quint32 tableSectors = little(bootSector, 22, 2); // 0 on FAT32
    // The 16-bit total sector count is used when nonzero; otherwise the 32-bit count at offset 32.
    const quint32 total = little(bootSector, 19, 2) ? little(bootSector, 19, 2) : little(bootSector, 32, 4);
    if (bytesPerSector == 0 || sectorsPerCluster == 0 || tableSectors == 0 || tables == 0)
        return {};
    // Root directory entries are 32 bytes each, rounded up to whole sectors: 512 entries at 512
    // bytes per sector give 32 sectors.
    const quint32 rootSectors = (rootEntries * 32 + bytesPerSector - 1) / bytesPerSector;
    const quint32 system = reserved + tables * tableSectors + rootSectors;
    if (total <= system)
        return {};
    const quint32 clusters = (total - system) / sectorsPerCluster;
    // The cluster count decides the FAT type. For example, 1,000,000 sectors less 436 system
    // sectors, at 16 sectors per cluster, give 62,472 clusters, which is FAT16.
    if (clusters < 4085 || clusters >= 65525)
        return {}; // FAT12 or FAT32
    QVector<qint64> offsets;
    for (quint32 table = 0; table < tables; ++table)
        offsets << qint64(reserved + table * tableSectors) * bytesPerSector + 2;
    return offsets;
}

bool FatCleanMark::markClean(int descriptor, qint64 volumeOffset, QString* error)
{
    char bootSector[kBootSectorBytes] = {};
    // Anything short of a full 512-byte read fails, including a read past the end.
    if (pread(descriptor, bootSector, sizeof bootSector, off_t(volumeOffset)) != kBootSectorBytes) {
        *error = "cannot read the boot sector of the FAT volume: " + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // All bits set in entry 1 of a FAT16 table mean clean shutdown and no disk errors.
    const char clean[] = {'\xff', '\xff'};
    for (const qint64 offset : secondEntryOffsets(QByteArray(bootSector, kBootSectorBytes))) {
        if (pwrite(descriptor, clean, sizeof clean, off_t(volumeOffset + offset)) != qint64(sizeof clean)) {
            *error = "cannot write the FAT of the volume: " + QString::fromLocal8Bit(strerror(errno));
            return false;
        }
    }
    // EINVAL from fsync is accepted, as for a descriptor that does not support syncing.
    return fsync(descriptor) == 0 || errno == EINVAL;
}
