#pragma once

#include "services/ElToritoCatalog.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// What the first sectors of an image file say about it, read straight from
// the file: whether it holds an ISO 9660 or UDF file system at all, the
// partition table a hybrid image carries in its first sectors (so that it
// starts a computer when written byte for byte), and the entries of its El
// Torito boot catalog.
struct DiscImageLayout
{
    enum class FileSystem { None, Iso9660, Udf };
    enum class PartitionTable { None, Mbr, Gpt };

    FileSystem fileSystem = FileSystem::None;
    PartitionTable partitionTable = PartitionTable::None;
    // The first 440 bytes of the image hold code a BIOS can run.
    bool masterBootCode = false;
    // The partition table names an EFI system partition (MBR type 0xEF or
    // the GPT type of one).
    bool efiSystemPartition = false;
    // Bootable El Torito entries for a PC BIOS and for UEFI.
    bool biosEntry = false;
    bool uefiEntry = false;
    // The UEFI entry whose boot image holds the UEFI loader (the first one).
    BootEntry uefiBootEntry;

    bool isDiscImage() const { return fileSystem != FileSystem::None; }
    bool hasBootRecord() const { return biosEntry || uefiEntry; }

    static DiscImageLayout read(const QString& path);
    static DiscImageLayout read(QIODevice& image);

    // Pure readers, fed with raw bytes.
    // The file system the volume descriptors from sector 16 on announce
    // (each 2048 bytes): ISO 9660 when a primary descriptor "CD001" comes,
    // UDF when only a UDF volume structure ("BEA01" ... "NSR02"/"NSR03") does.
    static FileSystem fileSystemOf(const QByteArray& descriptors);
    // The table of the first two 512-byte sectors: GPT when sector 1 holds
    // a GPT header ("EFI PART"), MBR when sector 0 ends with 55 AA and
    // names a partition.
    static PartitionTable partitionTableOf(const QByteArray& firstSectors);
    static bool hasMasterBootCode(const QByteArray& firstSector);
    // An EFI system partition in the MBR's table or in the GPT entries that
    // follow the header (firstSectors reaching as far as they go).
    static bool namesEfiSystemPartition(const QByteArray& firstSectors);
};
