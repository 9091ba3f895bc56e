#include "platform/disktools/DiskImageWriter.h"

#include "platform/disktools/ChosenDisk.h"
#include "platform/disktools/Console.h"
#include "platform/disktools/ExclusiveDisk.h"
#include "platform/disktools/SystemTool.h"
#include "platform/disktools/ToolProgress.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <memory>
#include <unistd.h>

namespace {

// Direct I/O wants buffers aligned to the device's block; a page covers
// every block size in use.
const size_t kBufferAlignment = 4096;
// Progress lines at most this often (in hundredths of the whole).
const double kProgressStep = 0.005;

struct FreeBuffer
{
    void operator()(char* buffer) const { std::free(buffer); }
};
using Buffer = std::unique_ptr<char, FreeBuffer>;

Buffer alignedBuffer()
{
    void* memory = nullptr;
    if (posix_memalign(&memory, kBufferAlignment, size_t(DiskImageWriter::kBlockBytes)) != 0)
        return Buffer();
    return Buffer(static_cast<char*>(memory));
}

// Reads up to a block; the byte count, or minus the error number (errno
// would not do: the next block is read in another thread).
qint64 readBlock(int fd, char* buffer)
{
    qint64 total = 0;
    while (total < DiskImageWriter::kBlockBytes) {
        const ssize_t got = ::read(fd, buffer + total, size_t(DiskImageWriter::kBlockBytes - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -qint64(errno);
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

class ImageFile
{
public:
    explicit ImageFile(const QString& path) : m_Fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        if (m_Fd >= 0)
            posix_fadvise(m_Fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    ~ImageFile()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    int fd() const { return m_Fd; }

private:
    int m_Fd;
};

bool copyBlocks(int imageFd, qint64 imageSize, ExclusiveDisk& disk, QString* error)
{
    Buffer buffers[2] = {alignedBuffer(), alignedBuffer()};
    if (!buffers[0] || !buffers[1]) {
        *error = "no memory for the copy";
        return false;
    }
    qint64 done = 0;
    double shown = 0;
    int current = 0;
    qint64 got = readBlock(imageFd, buffers[current].get());
    while (got > 0) {
        // The next block is read while this one is written.
        const int next = 1 - current;
        std::future<qint64> reading =
            std::async(std::launch::async, readBlock, imageFd, buffers[next].get());
        const bool written = disk.write(buffers[current].get(), got, error);
        const qint64 following = reading.get();
        if (!written)
            return false;
        done += got;
        const double fraction = imageSize > 0 ? double(done) / double(imageSize) : 1.0;
        if (fraction - shown >= kProgressStep && fraction < 1) {
            shown = fraction;
            Console::out(ToolProgress::line(fraction));
        }
        current = next;
        got = following;
    }
    if (got < 0) {
        *error = QString("cannot read the image: ") + std::strerror(int(-got));
        return false;
    }
    if (done != imageSize) {
        *error = QString("the image ended after %1 of %2 bytes").arg(done).arg(imageSize);
        return false;
    }
    return true;
}

} // namespace

bool DiskImageWriter::write(const QString& image, const BlockDevice& disk, const DiskIdentity& identity,
                            QString* error)
{
    ImageFile file(image);
    const qint64 imageSize = QFile(image).size();
    if (file.fd() < 0) {
        *error = QString("cannot read ") + image + ": " + std::strerror(errno);
        return false;
    }
    // The disk is checked as the chosen one; the writing goes through a
    // second, exclusive and direct, opening of that same open device.
    ChosenDisk chosen;
    if (!chosen.open(disk.path, identity, ChosenDisk::Hold::Shared, error))
        return false;
    ExclusiveDisk target;
    if (!target.open(chosen.descriptorPath(), chosen.kernelName(), error))
        return false;
    if (imageSize > target.size()) {
        *error = QString("the image (%1 bytes) is larger than %2 (%3 bytes)")
                     .arg(imageSize)
                     .arg(disk.path)
                     .arg(target.size());
        return false;
    }
    Console::out("Writing " + image + " to " + disk.path + "\n");
    if (!copyBlocks(file.fd(), imageSize, target, error) || !target.flush(error))
        return false;
    Console::out(ToolProgress::line(1));
    QString reread;
    if (!target.rereadPartitions(&reread)) {
        // A disk without partition scanning in the kernel (a plain loop
        // device) gets its partitions through partx.
        target.close();
        const ToolRun partx = SystemTool::run("partx", {"-u", disk.path});
        if (!partx.ok())
            Console::out(reread + "\n");
    }
    return true;
}
