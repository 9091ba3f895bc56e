#pragma once

#include "platform/disktools/MbrTable.h"

#include <QString>

class ChosenDisk;

// The partitions of a disk as its first sectors describe them: an MBR
// table, or a GPT behind a protective MBR (whose first entry is of type
// 0xEE). Read through the open chosen disk, never through a node.
class PartitionTable
{
public:
    // Partition number (1 = the first) of the disk; gpt, when given, says
    // whether the disk has a GPT. A GPT basic-data partition counts as FAT
    // (Entry::isFat). False with the reason.
    static bool entry(const ChosenDisk& disk, int number, MbrTable::Entry* entry, bool* gpt, QString* error);
};
