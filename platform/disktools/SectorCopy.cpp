/*
 * Copies a disc or other block device into an image file. copy opens the device for direct reads,
 * falling back to ordinary reads when O_DIRECT is refused with EINVAL. It reads the first 36864
 * bytes, asks imageLength how far the content reaches, then reads pieces of up to 8 MiB into one
 * page-aligned buffer and appends them to the output. The output is created with O_EXCL unless
 * replace is set. imageLength takes the farthest end given by the ISO 9660 primary volume
 * descriptor, the MBR partition entries and a GPT backup header, bounded by the device's size.
 * Closer closes each descriptor on every return path.
 */
#include "platform/disktools/SectorCopy.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const qint64 kSectorBytes = 2048;
// The primary volume descriptor is sector 16 of 2048-byte sectors, so it starts at byte 32768.
const qint64 kDescriptorOffset = 16 * kSectorBytes;
const qint64 kPiece = 8 * 1024 * 1024;
// O_DIRECT needs the buffer's address aligned; 4096 covers the usual page and block sizes.
const size_t kAlignment = 4096;
// The master boot record's partition table and a GPT header after it.
const int kMbrSectorBytes = 512;
const int kMbrBytes = 512;
const int kMbrTable = 446;
const int kMbrEntries = 4;
const int kMbrEntryBytes = 16;
const int kMbrType = 4;
const int kMbrStart = 8;
const int kMbrCount = 12;
const int kMbrSignature = 510;
const int kGptAlternate = 32; // the backup header's sector, 64-bit (the low half is read)
// Fields of the primary volume descriptor.
const int kVolumeSpaceSize = 80;  // 32-bit little-endian half of a both-endian field
const int kLogicalBlockSize = 128; // 16-bit little-endian half

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Reads size bytes starting at at, least significant first: bytes 00 08 00 00 with size 4 give
// 0x0800 = 2048. The bytes must lie inside the array.
quint32 littleEndian(const QByteArray& bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

struct Closer
{
    int fd;
    ~Closer()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// A regular file's size comes from fstat and a block device's from BLKGETSIZE64; -1 when either
// call fails.
qint64 sizeOf(int fd)
{
    struct stat info;
    if (fstat(fd, &info) != 0)
        return -1;
    if (!S_ISBLK(info.st_mode))
        return info.st_size;
    quint64 bytes = 0;
    return ioctl(fd, BLKGETSIZE64, &bytes) == 0 ? qint64(bytes) : -1;
}

} // namespace

// reach stays 0 unless a recognised structure is found, so an unknown head yields the whole
// device.
qint64 SectorCopy::imageLength(const QByteArray& head, qint64 deviceBytes)
{
    qint64 reach = 0;
    const QByteArray descriptor = head.mid(int(kDescriptorOffset), int(kSectorBytes));
    // Type 1 with the identifier "CD001" marks a primary volume descriptor. Its size is block
    // count times block size: 150000 blocks of 2048 bytes reach 307,200,000 bytes.
    if (descriptor.size() == kSectorBytes && descriptor.at(0) == 1 && descriptor.mid(1, 5) == "CD001")
        reach = qint64(littleEndian(descriptor, kVolumeSpaceSize, 4)) *
                qint64(littleEndian(descriptor, kLogicalBlockSize, 2));
    const bool mbr = head.size() >= kMbrBytes && quint8(head.at(kMbrSignature)) == 0x55 &&
                     quint8(head.at(kMbrSignature + 1)) == 0xAA;
    for (int entry = 0; mbr && entry < kMbrEntries; ++entry) {
        const int at = kMbrTable + entry * kMbrEntryBytes;
        // Only entries with a nonzero type count. An entry starting at sector 64 with 1000 sectors
        // ends at (64 + 1000) * 512 = 544768 bytes.
        if (head.at(at + kMbrType) != 0)
            reach = qMax(reach, (qint64(littleEndian(head, at + kMbrStart, 4)) +
                                 qint64(littleEndian(head, at + kMbrCount, 4))) * kMbrSectorBytes);
    }
    // A GPT's backup header lies in the last sector of the disk it was made for.
    if (head.mid(kMbrSectorBytes, 8) == "EFI PART")
        reach = qMax(reach, (qint64(littleEndian(head, kMbrSectorBytes + kGptAlternate, 4)) + 1) * kMbrSectorBytes);
    // A reach inside the first 17 sectors, or beyond the device, is not believed, and the whole
    // device is copied instead.
    return reach > kDescriptorOffset && reach <= deviceBytes ? reach : deviceBytes;
}

SectorCopy::Result SectorCopy::copy(const QString& device, const QString& output, bool replace,
                                    const std::function<void(double)>& progress)
{
    Result result;
    // O_DIRECT reads each sector from the medium rather than from the page cache.
    Closer disc{open(QFile::encodeName(device).constData(), O_RDONLY | O_DIRECT | O_CLOEXEC)};
    if (disc.fd < 0 && errno == EINVAL)
        disc.fd = open(QFile::encodeName(device).constData(), O_RDONLY | O_CLOEXEC);
    if (disc.fd < 0) {
        result.error = device + ": " + systemError();
        return result;
    }
    const qint64 deviceBytes = sizeOf(disc.fd);
    void* memory = nullptr;
    // The 8 MiB buffer is allocated aligned because O_DIRECT reads into it. A device of size zero
    // or unknown size is refused.
    if (deviceBytes <= 0 || posix_memalign(&memory, kAlignment, size_t(kPiece)) != 0) {
        result.error = device + ": no disc, or its size is unknown";
        return result;
    }
    std::unique_ptr<char, decltype(&std::free)> buffer(static_cast<char*>(memory), &std::free);
    // 9 pages are 36864 bytes, which covers 17 sectors of 2048 (34816 bytes). A failed read gives
    // an empty head, so the whole device is copied.
    const qint64 headBytes = 9 * qint64(kAlignment); // the first 17 sectors, in whole pages
    const ssize_t gotHead = pread(disc.fd, buffer.get(), size_t(headBytes), 0);
    const qint64 length = imageLength(QByteArray(buffer.get(), int(qMax<ssize_t>(gotHead, 0))), deviceBytes);
    // Never through a link: the output is the user's file at that name.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (replace ? O_TRUNC : O_EXCL);
    Closer image{open(QFile::encodeName(output).constData(), flags, 0644)};
    if (image.fd < 0) {
        result.error = output + ": " + systemError();
        return result;
    }
    for (qint64 offset = 0; offset < length;) {
        const qint64 wanted = qMin(kPiece, length - offset);
        // O_DIRECT also needs whole sectors, so the read length is rounded up: wanted 1000 reads
        // 2048 bytes.
        const qint64 aligned = (wanted + kSectorBytes - 1) / kSectorBytes * kSectorBytes;
        const ssize_t got = pread(disc.fd, buffer.get(), size_t(aligned), offset);
        // A read of 0 bytes means the device ended before the computed length.
        if (got <= 0) {
            result.error = QString("%1: read error at byte %2: %3")
                               .arg(device)
                               .arg(offset)
                               .arg(got < 0 ? systemError() : QString("the disc ends there"));
            return result;
        }
        // Only the wanted bytes are written; the rounding's extra bytes are dropped.
        const qint64 keep = qMin<qint64>(got, wanted);
        if (write(image.fd, buffer.get(), size_t(keep)) != keep) {
            result.error = output + ": " + systemError();
            return result;
        }
        offset += keep;
        result.bytes = offset;
        if (progress)
            progress(double(offset) / double(length));
    }
    // The image counts as complete only once fsync has put it on its own medium.
    if (fsync(image.fd) != 0) {
        result.error = output + ": " + systemError();
        return result;
    }
    result.ok = true;
    return result;
}
