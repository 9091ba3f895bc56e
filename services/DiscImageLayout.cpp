/*
 * Reads the first sectors of an image to tell its file system, partition table, boot code and boot
 * entries. read() looks at the volume descriptors from sector 16 first and goes on only when
 * isDiscImage() holds; it then reads the first 34 logical sectors for the MBR and GPT checks and
 * last the El Torito boot catalog. Each check is a static helper on plain bytes, so it works on a
 * buffer alone.
 */
#include "services/DiscImageLayout.h"

#include "services/MasterBootRecord.h"

#include <QFile>
#include <QtEndian>

namespace {

const int kDescriptorSize = 2048;
const int kFirstDescriptorSector = 16;
// Volume descriptors looked at: ISO 9660 ends its set with a terminator,
// UDF's structure follows it; a few dozen sectors cover both.
const int kDescriptorSectors = 32;
const int kLogicalSector = 512;
// Enough of the start for the MBR, the GPT header and 32 GPT entries.
const int kStartBytes = 34 * kLogicalSector;
const int kMbrTable = 446;
const int kMbrEntrySize = 16;
const int kMbrEntryType = 4;
const int kMbrEntries = 4;
const int kBootCodeBytes = 440;
const uchar kMbrEfiType = 0xEF;
const int kGptEntriesLbaField = 72;
const int kGptEntryCountField = 80;
const int kGptEntrySizeField = 84;
// C12A7328-F81F-11D2-BA4B-00A0C93EC93B as stored (mixed endian).
const QByteArray kGptEfiType = QByteArray::fromHex("28732ac11ff8d211ba4b00a0c93ec93b");
const uchar kPlatformX86 = 0;
const uchar kPlatformUefi = 0xEF;

QByteArray readAt(QIODevice& device, qint64 offset, int bytes)
{
    if (!device.seek(offset))
        return QByteArray();
    return device.read(bytes);
}

quint32 le32(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(data.constData()) + offset);
}

} // namespace

DiscImageLayout::FileSystem DiscImageLayout::fileSystemOf(const QByteArray& descriptors)
{
    bool udf = false;
    // Descriptors are 2048 bytes, type in byte 0 and identifier in bytes 1 to 5; a primary ISO
    // 9660 descriptor (type 1) wins at once, a UDF identifier counts only when none is found.
    for (int offset = 0; offset + kDescriptorSize <= descriptors.size(); offset += kDescriptorSize) {
        const QByteArray id = descriptors.mid(offset + 1, 5);
        if (id == "CD001" && uchar(descriptors.at(offset)) == 1)
            return FileSystem::Iso9660;
        if (id == "NSR02" || id == "NSR03")
            udf = true;
    }
    return udf ? FileSystem::Udf : FileSystem::None;
}

DiscImageLayout::PartitionTable DiscImageLayout::partitionTableOf(const QByteArray& firstSectors)
{
    // The GPT header starts at byte 512 with its signature, so a GPT's protective MBR is not taken
    // for a plain MBR.
    if (firstSectors.mid(kLogicalSector, 8) == "EFI PART")
        return PartitionTable::Gpt;
    return MasterBootRecord::present(firstSectors.left(kLogicalSector)) ? PartitionTable::Mbr : PartitionTable::None;
}

bool DiscImageLayout::hasMasterBootCode(const QByteArray& firstSector)
{
    const QByteArray code = firstSector.left(kBootCodeBytes);
    // The first 440 bytes must all be there and not all zero; a short read gives false.
    return code.size() == kBootCodeBytes && code.count('\0') != code.size();
}

bool DiscImageLayout::namesEfiSystemPartition(const QByteArray& firstSectors)
{
    for (int i = 0; i < kMbrEntries; ++i) {
        // Type byte of entry i is at 446 + i × 16 + 4, that is 450, 466, 482 and 498.
        const int type = kMbrTable + i * kMbrEntrySize + kMbrEntryType;
        if (type < firstSectors.size() && uchar(firstSectors.at(type)) == kMbrEfiType)
            return true;
    }
    if (partitionTableOf(firstSectors) != PartitionTable::Gpt)
        return false;
    const QByteArray header = firstSectors.mid(kLogicalSector, kLogicalSector);
    // The entry array's LBA times 512; LBA 2 gives byte 1024.
    const qint64 entries = qint64(le32(header, kGptEntriesLbaField)) * kLogicalSector;
    const quint32 count = le32(header, kGptEntryCountField);
    const quint32 size = le32(header, kGptEntrySizeField);
    // An entry must hold at least its 16-byte type GUID.
    if (size < 16)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        const qint64 at = entries + qint64(i) * size;
        // Only entries inside the bytes read are looked at: starting at 1024 with 128 bytes each,
        // 17408 bytes hold 128 of them.
        if (at + 16 > firstSectors.size())
            break;
        if (firstSectors.mid(int(at), 16) == kGptEfiType)
            return true;
    }
    return false;
}

DiscImageLayout DiscImageLayout::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DiscImageLayout();
    return read(file);
}

DiscImageLayout DiscImageLayout::read(QIODevice& image)
{
    DiscImageLayout layout;
    // Sector 16 of 2048 bytes starts at byte 32768; 32 sectors, 65536 bytes, are read.
    layout.fileSystem = fileSystemOf(
        readAt(image, qint64(kFirstDescriptorSector) * kDescriptorSize, kDescriptorSectors * kDescriptorSize));
    if (!layout.isDiscImage())
        return layout;
    const QByteArray start = readAt(image, 0, kStartBytes);
    layout.partitionTable = partitionTableOf(start);
    layout.masterBootCode = hasMasterBootCode(start);
    layout.efiSystemPartition = namesEfiSystemPartition(start);
    ElToritoCatalog catalog;
    // Without a readable boot catalog the layout keeps what the sectors showed and has no boot
    // entries.
    if (!catalog.read(image))
        return layout;
    for (const BootEntry& entry : catalog.entries()) {
        if (!entry.bootable)
            continue;
        if (entry.platform == kPlatformX86)
            layout.biosEntry = true;
        // Only the first bootable UEFI entry is kept; bootable BIOS entries only set a flag.
        if (entry.platform == kPlatformUefi && !layout.uefiEntry) {
            layout.uefiEntry = true;
            layout.uefiBootEntry = entry;
        }
    }
    return layout;
}
