/*
 * Reads and edits the partition table in a disk's first sector as raw bytes. Each function works
 * on a copy or fills an Entry and leaves the sector it is given unchanged.
 */
#include "platform/disktools/MbrTable.h"

namespace {

const int kFirstEntry = 446;
const int kEntryBytes = 16;
const int kSignature = 510;
const quint8 kActiveFlag = 0x80;
// FAT12, FAT16 (small and large), FAT32 (CHS and LBA), FAT16 LBA.
const quint8 kFatTypes[] = {0x01, 0x04, 0x06, 0x0b, 0x0c, 0x0e};

quint32 little32(const QByteArray& bytes, int offset)
{
    // Bytes are read from the highest to the lowest, which is little-endian order: 00 08 00 00
    // gives 2048, and as a start that is byte 1048576.
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes[offset + i]);
    return value;
}

bool hasSignature(const QByteArray& sector)
{
    return sector.size() >= MbrTable::kSectorBytes && quint8(sector[kSignature]) == 0x55 &&
           quint8(sector[kSignature + 1]) == 0xAA;
}

} // namespace

bool MbrTable::Entry::isFat() const
{
    if (basicData)
        return true;
    for (const quint8 fat : kFatTypes) {
        if (type == fat)
            return true;
    }
    return false;
}

bool MbrTable::entry(const QByteArray& sector, int number, Entry* entry)
{
    if (!hasSignature(sector) || number < 1 || number > 4)
        return false;
    // Entry 3 begins at 446 + 2 * 16 = 478, with its type at +4, its start at +8 and its count at
    // +12. Only a status byte of exactly 0x80 counts as active.
    const int at = kFirstEntry + (number - 1) * kEntryBytes;
    Entry read;
    read.active = quint8(sector[at]) == kActiveFlag;
    read.type = quint8(sector[at + 4]);
    read.start = little32(sector, at + 8);
    read.sectors = little32(sector, at + 12);
    if (read.type == 0 || read.sectors == 0)
        return false;
    *entry = read;
    return true;
}

QByteArray MbrTable::withBootCode(const QByteArray& sector, const QByteArray& code)
{
    QByteArray result = sector;
    // At most 440 bytes are replaced, so shorter code leaves the rest of the boot area unchanged
    // and longer code is cut before the partition entries.
    result.replace(0, qMin(code.size(), kBootCodeBytes), code.left(kBootCodeBytes));
    return result;
}

QByteArray MbrTable::withActive(const QByteArray& sector, int number)
{
    QByteArray result = sector;
    // A number outside 1..4 clears the flag of all four entries.
    for (int i = 1; i <= 4; ++i)
        result[kFirstEntry + (i - 1) * kEntryBytes] = char(i == number ? kActiveFlag : 0);
    return result;
}
