#pragma once

#include <QString>

// Who a disk is: the kernel's device numbers, its sequence number of the
// medium (new for every stick plugged in and every loop device attached,
// where the kernel has one), the size, and the vendor, model and serial
// the system reports (for a loop device, its backing file stands in for
// the serial). "diskutil info" prints it as one token when a drive is
// listed; a writing step takes that token and compares it with what the
// device it opened says, so that a stick swapped or a name re-used in
// between is never written.
struct DiskIdentity
{
    quint32 major = 0;
    quint32 minor = 0;
    quint64 sequence = 0; // 0 where the kernel keeps none
    qint64 size = 0;
    QString vendor;
    QString model;
    QString serial;

    bool isValid() const { return size > 0 && (major != 0 || minor != 0); }
    bool operator==(const DiskIdentity& other) const;
    bool operator!=(const DiskIdentity& other) const { return !(*this == other); }

    // One word: numbers and texts separated by ":", the texts
    // percent-encoded ("8:16:42:16008609792:SanDisk:Cruzer%20Blade:4C53...").
    QString token() const;
    // False for a text that is no token.
    static bool fromToken(const QString& token, DiskIdentity* identity);
    // What of this identity differs from expected, in words; empty when nothing.
    QString differenceFrom(const DiskIdentity& expected) const;

    // The kernel's block device NAME as the system describes it now
    // (sysfs, and udev's records for the serial); invalid when unknown.
    static DiskIdentity ofKernelDevice(const QString& kernelName);
};
