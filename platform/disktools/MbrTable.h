#pragma once

#include <QByteArray>

// The master boot record of a disk: its first sector, with boot code in
// the first 440 bytes and four partition entries from byte 446.
class MbrTable
{
public:
    static const int kSectorBytes = 512;
    static const int kBootCodeBytes = 440;

    struct Entry
    {
        bool active = false;
        quint8 type = 0;
        quint32 start = 0;   // in 512-byte sectors
        quint32 sectors = 0;
        bool basicData = false; // a GPT basic-data partition (PartitionTable)

        qint64 offset() const { return qint64(start) * kSectorBytes; }
        qint64 bytes() const { return qint64(sectors) * kSectorBytes; }
        bool isFat() const;
    };

    // Entry number (1..4) of a first sector; false when the sector has no
    // boot signature or the entry is empty.
    static bool entry(const QByteArray& sector, int number, Entry* entry);
    // The sector with code (at most 440 bytes) in place of its boot code.
    static QByteArray withBootCode(const QByteArray& sector, const QByteArray& code);
    // The sector with entry number marked active and the others not.
    static QByteArray withActive(const QByteArray& sector, int number);
};
