#pragma once

#include <QString>

// A whole disk opened for writing by this process alone (O_EXCL: the
// kernel refuses while any of its partitions is mounted or held, and
// holds off other exclusive openers), with direct I/O that bypasses the
// page cache. Opens only an existing block device, never creates a file;
// the device number must be the one the kernel lists under the disk's
// name. Every write to a disk of the image writer goes through here.
class ExclusiveDisk
{
public:
    ExclusiveDisk() = default;
    ~ExclusiveDisk();
    ExclusiveDisk(const ExclusiveDisk&) = delete;
    ExclusiveDisk& operator=(const ExclusiveDisk&) = delete;

    // False with the reason in error.
    bool open(const QString& devicePath, const QString& kernelName, QString* error);
    qint64 size() const { return m_Size; }
    // The logical block size direct writes must be multiples of.
    int blockSize() const { return m_BlockSize; }

    // Writes all bytes at the current position; false with errno's text.
    // Lengths that are no multiple of blockSize() are written without
    // direct I/O (the image's last piece).
    bool write(const char* data, qint64 bytes, QString* error);
    // Flushes everything to the disk.
    bool flush(QString* error);
    // Asks the kernel to read the partition table again; false with the
    // reason (a loop device without partition scanning says so).
    bool rereadPartitions(QString* error);
    void close();

private:
    bool setDirect(bool direct, QString* error);

    int m_Fd = -1;
    qint64 m_Size = 0;
    int m_BlockSize = 512;
    bool m_Direct = false;
};
