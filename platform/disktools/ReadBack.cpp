#include "platform/disktools/ReadBack.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Large aligned pieces: O_DIRECT needs buffers, offsets and lengths aligned
// to the device's logical block (at most 4096), and large reads keep a USB
// stick streaming.
const qint64 kPiece = 8 * 1024 * 1024;
const size_t kAlignment = 4096;

// The unit a read of the device must be a whole number of: its logical
// block (2048 for a disc, where a read past the last one fails rather than
// ending short); for a file, whose reads end short at its end, the page.
qint64 readUnit(int fd)
{
    struct stat info;
    int logicalBlock = 0;
    if (fstat(fd, &info) == 0 && S_ISBLK(info.st_mode) && ioctl(fd, BLKSSZGET, &logicalBlock) == 0 &&
        logicalBlock > 0)
        return logicalBlock;
    return qint64(kAlignment);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

struct AlignedBuffer
{
    explicit AlignedBuffer(size_t size)
    {
        void* memory = nullptr;
        if (posix_memalign(&memory, kAlignment, size) == 0)
            data.reset(static_cast<char*>(memory));
    }
    struct Free
    {
        void operator()(char* memory) const { std::free(memory); }
    };
    std::unique_ptr<char, Free> data;
};

class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_Fd(fd) {}
    ~Descriptor()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_Fd; }

private:
    int m_Fd;
};

// Reads up to length bytes at offset (fewer only at the end); the
// negated errno on error (errno is the reading thread's own).
qint64 readFully(int fd, char* into, qint64 length, qint64 offset)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = pread(fd, into + done, size_t(length - done), offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -qint64(errno);
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

// The device opened to read from its medium.
int openUncached(const QString& device, QString* error)
{
    const QByteArray path = QFile::encodeName(device);
    int fd = open(path.constData(), O_RDONLY | O_DIRECT | O_CLOEXEC);
    if (fd >= 0 || errno != EINVAL) {
        if (fd < 0)
            *error = device + ": " + systemError(errno);
        return fd;
    }
    // A file on a file system without O_DIRECT (tmpfs): what it caches of
    // the file goes before it is read.
    fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = device + ": " + systemError(errno);
        return -1;
    }
    fdatasync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    return fd;
}

} // namespace

int ReadBack::blockSize(const QString& device)
{
    Descriptor fd(open(QFile::encodeName(device).constData(), O_RDONLY | O_CLOEXEC));
    struct stat info;
    int logicalBlock = 0;
    if (fd.get() >= 0 && fstat(fd.get(), &info) == 0 && S_ISBLK(info.st_mode) &&
        ioctl(fd.get(), BLKSSZGET, &logicalBlock) == 0 && logicalBlock > 0)
        return logicalBlock;
    return 512;
}

QString ReadBack::differenceText(const QString& device, qint64 offset, int blockSize)
{
    return QString("%1 differs from the image at byte %2 (block %3 of %4 bytes)")
        .arg(device)
        .arg(offset)
        .arg(offset / blockSize)
        .arg(blockSize);
}

ReadBack::Result ReadBack::compare(const QString& image, const QString& device, qint64 length,
                                   const std::function<void(double)>& progress)
{
    Result result;
    Descriptor imageFd(open(QFile::encodeName(image).constData(), O_RDONLY | O_CLOEXEC));
    if (imageFd.get() < 0) {
        result.error = image + ": " + systemError(errno);
        return result;
    }
    struct stat imageInfo;
    fstat(imageFd.get(), &imageInfo);
    if (length < 0)
        length = imageInfo.st_size;
    posix_fadvise(imageFd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    Descriptor deviceFd(openUncached(device, &result.error));
    if (deviceFd.get() < 0)
        return result;
    AlignedBuffer deviceBuffers[2] = {AlignedBuffer(size_t(kPiece)), AlignedBuffer(size_t(kPiece))};
    AlignedBuffer imageBuffer{size_t(kPiece)};
    if (!deviceBuffers[0].data || !deviceBuffers[1].data || !imageBuffer.data) {
        result.error = "out of memory";
        return result;
    }
    // The device has no read-ahead past the cache: the next piece is read
    // while this one is compared.
    const qint64 unit = readUnit(deviceFd.get());
    auto readDevice = [&](qint64 offset, int buffer) {
        const qint64 wanted = qMin(kPiece, length - offset);
        // The read ends on a whole block; only wanted bytes count.
        const qint64 aligned = (wanted + unit - 1) / unit * unit;
        return std::async(std::launch::async, [&deviceFd, &deviceBuffers, offset, aligned, buffer] {
            return readFully(deviceFd.get(), deviceBuffers[buffer].data.get(), aligned, offset);
        });
    };
    std::future<qint64> pending = readDevice(0, 0);
    for (qint64 offset = 0, piece = 0; offset < length; offset += kPiece, ++piece) {
        const qint64 wanted = qMin(kPiece, length - offset);
        const qint64 fromImage = readFully(imageFd.get(), imageBuffer.data.get(), wanted, offset);
        const qint64 fromDevice = pending.get();
        if (offset + kPiece < length)
            pending = readDevice(offset + kPiece, int((piece + 1) % 2));
        if (fromImage != wanted) {
            result.error = image + ": " + (fromImage < 0 ? systemError(int(-fromImage)) : QString("shorter than expected"));
            return result;
        }
        if (fromDevice < 0) {
            result.error =
                QString("%1: read error at byte %2: %3").arg(device).arg(offset).arg(systemError(int(-fromDevice)));
            return result;
        }
        const char* written = deviceBuffers[piece % 2].data.get();
        const qint64 same = qMin(fromDevice, wanted);
        if (std::memcmp(written, imageBuffer.data.get(), size_t(same)) != 0) {
            qint64 at = 0;
            while (written[at] == imageBuffer.data.get()[at])
                ++at;
            result.difference = offset + at;
            return result;
        }
        result.compared += same;
        if (same < wanted) {
            result.error = QString("%1 ends at byte %2, before the image's %3 bytes")
                               .arg(device)
                               .arg(offset + same)
                               .arg(length);
            return result;
        }
        if (progress)
            progress(double(offset + wanted) / double(length));
    }
    result.ok = true;
    return result;
}
