/*
 * Opens block device nodes only by a plain /dev/NAME. The name's shape is checked, and sysfs gives
 * the numbers the kernel has for NAME. After the open, fstat must show a block device with those
 * same numbers, or the descriptor is closed and the open refused.
 */
#include "platform/disktools/DeviceNode.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QString errnoText()
{
    return QString::fromLocal8Bit(strerror(errno));
}

} // namespace

namespace DeviceNode {

bool isPlainName(const QString& path)
{
    // The first character must be a letter or digit, and no dot or slash may follow it, so
    // "/dev/..", "/dev/-x" and "/dev/disk/by-id/x" all fail.
    static const QRegularExpression plain("^/dev/[A-Za-z0-9][A-Za-z0-9_-]*$");
    return plain.match(path).hasMatch();
}

QString kernelName(const QString& path)
{
    // Drops the five characters of "/dev/", so "/dev/sdb" gives "sdb".
    return isPlainName(path) ? path.mid(5) : QString();
}

bool kernelNumbers(const QString& name, dev_t* numbers)
{
    // A slash would let the name reach outside /sys/class/block.
    if (name.isEmpty() || name.contains('/'))
        return false;
    QFile file("/sys/class/block/" + name + "/dev");
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> parts = file.readAll().trimmed().split(':');
    bool majorOk = false;
    bool minorOk = false;
    const uint majorNumber = parts.value(0).toUInt(&majorOk);
    const uint minorNumber = parts.value(1).toUInt(&minorOk);
    // Only exactly "MAJOR:MINOR" passes; "8:16:0" fails on the count of parts.
    if (parts.size() != 2 || !majorOk || !minorOk)
        return false;
    *numbers = makedev(majorNumber, minorNumber);
    return true;
}

int openExisting(const QString& path, int flags, QString* error)
{
    if (flags & O_CREAT) {
        *error = "refused to open " + path + " with O_CREAT";
        return -1;
    }
    const QString name = kernelName(path);
    if (name.isEmpty()) {
        *error = path + " is not a device name of the form /dev/NAME";
        return -1;
    }
    dev_t expected = 0;
    // These numbers are learned before opening, so the fstat check below compares the node against
    // what the kernel calls NAME, not against the node itself.
    if (!kernelNumbers(name, &expected)) {
        *error = "the kernel has no block device " + name;
        return -1;
    }
    // O_NOFOLLOW: a link in the node's place is refused, not followed.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        *error = "cannot open " + path + ": " + errnoText();
        return -1;
    }
    struct stat node {};
    if (fstat(fd, &node) != 0 || !S_ISBLK(node.st_mode) || node.st_rdev != expected) {
        ::close(fd);
        *error = path + " is not the kernel's block device " + name;
        return -1;
    }
    return fd;
}

} // namespace DeviceNode
