#pragma once

#include <QString>

// A loop device over a range of bytes of an open disk, for file systems
// that must read a partition through a device of their own (fusefat). It
// is bound to the open descriptor itself, not to a name, and goes by
// itself once the program that opened it (and this object) have closed it.
class LoopOverRange
{
public:
    LoopOverRange() = default;
    ~LoopOverRange();
    LoopOverRange(const LoopOverRange&) = delete;
    LoopOverRange& operator=(const LoopOverRange&) = delete;

    // False with the reason when no loop device could be set up.
    bool attach(int descriptor, qint64 offset, qint64 size, QString* error);
    QString device() const { return m_Device; }

private:
    QString m_Device;
    int m_Loop = -1; // held open until the user of the device has opened it
};
