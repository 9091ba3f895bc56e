/*
 * Finds one partition of a disk by reading its first sectors through the open ChosenDisk. Sector 0
 * is read as an MBR; when its first entry has type 0xEE the GPT header in the next sector gives
 * the entry table's place, count and entry size, and the numbered entry is read from there. Either
 * way the result is an MbrTable::Entry with a start and a length in sectors.
 */
#include "platform/disktools/PartitionTable.h"

#include "platform/disktools/ChosenDisk.h"

#include <QtEndian>

namespace {

const quint8 kProtectiveType = 0xee;
// The GPT header in the second sector, and the fields of it that are read.
const qint64 kHeaderOffset = MbrTable::kSectorBytes;
const char kHeaderSignature[] = "EFI PART";
const int kEntriesLbaField = 72;
const int kEntryCountField = 80;
const int kEntrySizeField = 84;
// The fields of a partition entry.
const int kTypeGuidBytes = 16;
const int kFirstLbaField = 32;
const int kLastLbaField = 40;
// EBD0A0A2-B9E5-4433-87C0-68B6B72699C7 (basic data) as it is stored.
const char kBasicDataGuid[] = "\xa2\xa0\xd0\xeb\xe5\xb9\x33\x44\x87\xc0\x68\xb6\xb7\x26\x99\xc7";

template <typename T> T little(const QByteArray& bytes, int offset)
{
    // Callers keep offset plus the value's size within bytes: the header and each entry are read
    // whole before fields are taken.
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

bool gptEntry(const ChosenDisk& disk, int number, MbrTable::Entry* entry, QString* error)
{
    QByteArray header;
    if (!disk.readAt(kHeaderOffset, MbrTable::kSectorBytes, &header, error))
        return false;
    if (!header.startsWith(kHeaderSignature)) {
        *error = disk.devicePath() + " has a protective MBR but no GPT header";
        return false;
    }
    const quint64 entriesLba = little<quint64>(header, kEntriesLbaField);
    const quint32 count = little<quint32>(header, kEntryCountField);
    const quint32 size = little<quint32>(header, kEntrySizeField);
    QByteArray raw;
    // An entry size below 48 bytes could not hold the last-LBA field, and a number past the
    // header's entry count fails; the entry sits at entriesLba * kSectorBytes + (number - 1) *
    // size.
    if (quint32(number) > count || size < quint32(kLastLbaField + 8) ||
        !disk.readAt(qint64(entriesLba) * MbrTable::kSectorBytes + qint64(number - 1) * size, size, &raw, error))
        return false;
    const QByteArray type = raw.left(kTypeGuidBytes);
    const quint64 first = little<quint64>(raw, kFirstLbaField);
    const quint64 last = little<quint64>(raw, kLastLbaField);
    // Entry holds start and length as 32-bit sector counts, so a range ending past that is
    // refused; first 2048 and last 4095 give 2048 sectors.
    if (type == QByteArray(kTypeGuidBytes, '\0') || last < first || last > 0xffffffffULL)
        return false;
    // A GPT entry has no MBR type byte; whether it counts as FAT comes from basicData instead.
    entry->type = 0;
    entry->basicData = type == QByteArray(kBasicDataGuid, kTypeGuidBytes);
    entry->start = quint32(first);
    entry->sectors = quint32(last - first + 1);
    return true;
}

} // namespace

bool PartitionTable::entry(const ChosenDisk& disk, int number, MbrTable::Entry* entry, bool* gpt, QString* error)
{
    QByteArray sector;
    if (!disk.readAt(0, MbrTable::kSectorBytes, &sector, error))
        return false;
    MbrTable::Entry first;
    // Only the first MBR entry decides the scheme: type 0xEE sends the lookup to the GPT.
    const bool protective = MbrTable::entry(sector, 1, &first) && first.type == kProtectiveType;
    if (gpt)
        *gpt = protective;
    const bool found = protective ? gptEntry(disk, number, entry, error) : MbrTable::entry(sector, number, entry);
    // error must not be null; a lookup that failed without a reason gets a generic one, while
    // reasons from a failed read or a missing header are kept.
    if (!found && error->isEmpty())
        *error = disk.devicePath() + " has no partition " + QString::number(number);
    return found;
}
