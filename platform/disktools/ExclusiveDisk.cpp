/*
 * Opens a whole disk exclusively for writing, checked against the kernel's device numbers, and
 * learns its size and logical block size. write() turns direct I/O on or off for each call
 * depending on whether the length is a multiple of the block size. The descriptor lives in m_Fd
 * until close() or destruction, and m_Direct tracks the O_DIRECT flag so fcntl runs only when the
 * mode changes. open() must succeed before the other calls have a descriptor to work on.
 */
#include "platform/disktools/ExclusiveDisk.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QString errnoText(const QString& what)
{
    return what + ": " + QString::fromLocal8Bit(std::strerror(errno));
}

// The "MAJOR:MINOR" the kernel gives a block device of that name.
bool kernelNumbers(const QString& kernelName, uint* majorNumber, uint* minorNumber)
{
    QFile numbers("/sys/class/block/" + kernelName + "/dev");
    if (!numbers.open(QIODevice::ReadOnly))
        return false;
    // The attribute reads like "8:16\n", giving major 8 and minor 16; anything other than two
    // unsigned numbers fails.
    const QList<QByteArray> parts = numbers.readAll().trimmed().split(':');
    bool majorOk = false;
    bool minorOk = false;
    if (parts.size() == 2) {
        *majorNumber = parts[0].toUInt(&majorOk);
        *minorNumber = parts[1].toUInt(&minorOk);
    }
    return majorOk && minorOk;
}

} // namespace

ExclusiveDisk::~ExclusiveDisk()
{
    close();
}

bool ExclusiveDisk::open(const QString& devicePath, const QString& kernelName, QString* error)
{
    // Closes any earlier descriptor so reopening does not leak one.
    close();
    // No O_CREAT: a missing node is an error, never a new file under /dev.
    m_Fd = ::open(QFile::encodeName(devicePath).constData(), O_WRONLY | O_EXCL | O_DIRECT | O_CLOEXEC);
    if (m_Fd < 0) {
        *error = errnoText("cannot open " + devicePath + " for itself alone");
        return false;
    }
    // Matches the O_DIRECT the disk was just opened with, so setDirect() knows the starting mode.
    m_Direct = true;
    struct stat node {};
    uint kernelMajor = 0;
    uint kernelMinor = 0;
    // The node must be a block device whose major and minor numbers equal those the kernel lists
    // under kernelName; otherwise the descriptor is closed and the open fails.
    if (fstat(m_Fd, &node) != 0 || !S_ISBLK(node.st_mode) || !kernelNumbers(kernelName, &kernelMajor, &kernelMinor) ||
        major(node.st_rdev) != kernelMajor || minor(node.st_rdev) != kernelMinor) {
        *error = devicePath + " is not the kernel's block device " + kernelName;
        close();
        return false;
    }
    unsigned long long bytes = 0;
    int logical = 0;
    if (ioctl(m_Fd, BLKGETSIZE64, &bytes) != 0 || ioctl(m_Fd, BLKSSZGET, &logical) != 0) {
        *error = errnoText("cannot read the size of " + devicePath);
        close();
        return false;
    }
    m_Size = qint64(bytes);
    // A reported block size of 0 or less falls back to 512.
    m_BlockSize = logical > 0 ? logical : 512;
    return true;
}

bool ExclusiveDisk::setDirect(bool direct, QString* error)
{
    // Skips fcntl when the descriptor is already in the wanted mode.
    if (direct == m_Direct)
        return true;
    const int flags = fcntl(m_Fd, F_GETFL);
    if (flags < 0 || fcntl(m_Fd, F_SETFL, direct ? flags | O_DIRECT : flags & ~O_DIRECT) != 0) {
        *error = errnoText("cannot change the way of writing");
        return false;
    }
    m_Direct = direct;
    return true;
}

bool ExclusiveDisk::write(const char* data, qint64 bytes, QString* error)
{
    // With 512-byte blocks, a 1 MiB write goes direct and a 700-byte tail goes through the cache;
    // the mode stays as set until a later write needs the other one.
    if (!setDirect(bytes % m_BlockSize == 0, error))
        return false;
    while (bytes > 0) {
        const ssize_t written = ::write(m_Fd, data, size_t(bytes));
        // An interrupted write is retried. A write of zero bytes is treated as an error, so the
        // loop cannot spin forever.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            *error = written < 0 ? errnoText("write error") : QString("the disk took no more bytes");
            return false;
        }
        data += written;
        bytes -= written;
    }
    return true;
}

bool ExclusiveDisk::flush(QString* error)
{
    if (fsync(m_Fd) != 0) {
        *error = errnoText("cannot flush the disk");
        return false;
    }
    return true;
}

bool ExclusiveDisk::rereadPartitions(QString* error)
{
    if (ioctl(m_Fd, BLKRRPART) != 0) {
        *error = errnoText("the kernel did not read the partition table again");
        return false;
    }
    return true;
}

void ExclusiveDisk::close()
{
    if (m_Fd >= 0)
        ::close(m_Fd);
    // Resetting to -1 makes a second close(), including the one in the destructor, do nothing.
    m_Fd = -1;
}
