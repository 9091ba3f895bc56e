/*
 * Holds one disk opened by descriptor, after checking it against the listed inventory, an expected
 * DiskIdentity, loop devices that read it and any system use of it. All later reads, writes, table
 * rereads and partition changes go through that descriptor. confirm is the recurring check: the
 * descriptor is still a block device with the kernel's device numbers for its name, its identity
 * with the live size equals the expected one, and no system folder or swap area sits on it or on
 * anything stacked on it. open runs confirm before it keeps the descriptor, setHold reopens
 * through /proc/self/fd and confirms again, and callers can call confirm before a raw write. The
 * helpers read /sys/class/block, /proc/self/mountinfo and /proc/swaps.
 */
#include "platform/disktools/ChosenDisk.h"

#include "platform/disktools/DeviceNode.h"
#include "platform/disktools/DiskGuard.h"
#include "platform/disktools/DiskInventory.h"
#include "platform/disktools/MountTable.h"
#include "platform/disktools/SystemState.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/blkpg.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// sysfs folder holding one entry per block device, with each disk's partitions as subfolders of
// its own.
const char kSysBlock[] = "/sys/class/block/";
// With 50 ms between tries, rereadPartitions and partitionNode wait about 5 s before giving up.
const int kPartitionWaitMs = 5000;
const int kPollMs = 50;
// sysfs counts start and size in 512-byte units whatever the disk's own sector size.
const qint64 kSysfsSector = 512;

// -1 when the file cannot be opened; text that is no number gives 0.
qint64 readNumber(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : -1;
}

QString errnoText()
{
    return QString::fromLocal8Bit(strerror(errno));
}

// Sets the reason and returns false, so callers can end with return fail(error, ...).
bool fail(QString* error, const QString& reason)
{
    *error = reason;
    return false;
}

// Example: major 8, minor 16 gives "8:16", the form mountinfo uses.
QString numbersText(dev_t numbers)
{
    return QString("%1:%2").arg(::major(numbers)).arg(::minor(numbers));
}

// The kernel names of the disk's partitions (sysfs folders below the
// disk's with a "partition" file), with their numbers.
QMap<int, QString> partitionsOf(const QString& disk)
{
    // Only subfolders with a "partition" file count; holders, queue and the like have none. Keyed
    // by number, so value(1) finds the first partition, and of two entries with the same number
    // the later one is kept.
    QMap<int, QString> partitions;
    for (const QString& entry : QDir(kSysBlock + disk).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile number(kSysBlock + disk + "/" + entry + "/partition");
        if (number.open(QIODevice::ReadOnly))
            partitions.insert(number.readAll().trimmed().toInt(), entry);
    }
    return partitions;
}

// The device numbers of the disk, its partitions and what is stacked on
// them (device-mapper, RAID), as "MAJOR:MINOR".
QSet<QString> numbersOnDisk(const QString& disk)
{
    // names grows while the loop runs, so the holders found are turned into device numbers too;
    // contains keeps each name in the list only once.
    QStringList names{disk};
    names += partitionsOf(disk).values();
    QSet<QString> numbers;
    for (int i = 0; i < names.size(); ++i) {
        dev_t device = 0;
        if (DeviceNode::kernelNumbers(names[i], &device))
            numbers << numbersText(device);
        const QString holders = QString(kSysBlock) + (i == 0 ? names[i] : disk + "/" + names[i]) + "/holders";
        for (const QString& holder : QDir(holders).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (!names.contains(holder))
                names << holder;
        }
    }
    return numbers;
}

// A system folder or swap area on the disk, found by device numbers (not
// by names, which may be stale); empty when there is none.
QString systemUseOf(const QString& disk)
{
    const QSet<QString> numbers = numbersOnDisk(disk);
    QFile mountInfo("/proc/self/mountinfo");
    if (mountInfo.open(QIODevice::ReadOnly)) {
        // In mountinfo the third field is the MAJOR:MINOR of the mounted device and the fifth the
        // escaped mount point; shorter lines, such as the empty one after the last newline, are
        // skipped.
        for (const QByteArray& line : mountInfo.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() < 5 || !numbers.contains(QString::fromLatin1(fields[2])))
                continue;
            const QString mountPoint = MountTable::unescape(fields[4]);
            if (DiskInventory::isSystemFolder(mountPoint))
                return mountPoint;
        }
    }
    QFile swaps("/proc/swaps");
    if (swaps.open(QIODevice::ReadOnly)) {
        for (const QString& source : MountTable::swapSources(swaps.readAll())) {
            // stat follows the swap source to its device node; only block devices whose numbers
            // belong to the disk count, so swap files are passed over.
            struct stat node {};
            if (stat(QFile::encodeName(source).constData(), &node) == 0 && S_ISBLK(node.st_mode) &&
                numbers.contains(numbersText(node.st_rdev)))
                return "swap on " + source;
        }
    }
    return QString();
}

// A loop device that reads this disk (a FAT volume mounted through FUSE
// reads one over its partition's bytes); empty when none does.
QString loopReading(const QString& disk)
{
    // The backing file must be exactly /dev/ plus the disk's name; a loop over a partition or over
    // another path to the disk does not match.
    for (const QString& loop : QDir("/sys/block").entryList({"loop*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile backing("/sys/block/" + loop + "/loop/backing_file");
        if (backing.open(QIODevice::ReadOnly) && backing.readAll().trimmed() == "/dev/" + disk.toUtf8())
            return "/dev/" + loop;
    }
    return QString();
}

} // namespace

// Closing here means an open descriptor is never left behind when the object goes away.
ChosenDisk::~ChosenDisk()
{
    close();
}

void ChosenDisk::close()
{
    // -1 marks the closed state, so close can be called again without effect.
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
    m_Descriptor = -1;
}

QString ChosenDisk::descriptorPath() const
{
    // This path reaches the open device itself, not whatever the /dev name points to now; it is
    // valid only in this process and only while the descriptor stays open.
    return "/proc/self/fd/" + QString::number(m_Descriptor);
}

bool ChosenDisk::open(const QString& devicePath, const DiskIdentity& expected, Hold hold, QString* error)
{
    // Any earlier descriptor is closed first, so a failed open leaves the object closed.
    close();
    const QString name = DeviceNode::kernelName(devicePath);
    if (name.isEmpty())
        return fail(error, devicePath + " is not a device under /dev named /dev/NAME");
    if (!expected.isValid())
        return fail(error, "no identity was given for " + devicePath);
    // The same rules as for every writing verb: an external whole disk,
    // not an optical drive, not read-only, no system folder on it.
    QString refusal;
    const DiskInventory inventory = SystemState::read();
    const BlockDevice* listed = DiskGuard::changeableDisk(inventory, devicePath, &refusal);
    if (!listed)
        return fail(error, refusal);
    // The given path must be the listed one exactly; another name for the same disk is refused.
    if (listed->path != devicePath)
        return fail(error, devicePath + " is listed as " + listed->path);
    const QString reader = loopReading(name);
    // Only an exclusive hold refuses a loop reader; a shared hold, as used for reading back,
    // allows it.
    if (hold == Hold::Exclusive && !reader.isEmpty())
        return fail(error, devicePath + " is in use: " + reader + " reads it (a volume mounted through FUSE)");
    // O_EXCL on a block device fails while the device is mounted or otherwise held exclusively.
    const int descriptor =
        DeviceNode::openExisting(devicePath, O_RDWR | (hold == Hold::Exclusive ? O_EXCL : 0), error);
    if (descriptor < 0)
        return false;
    // The members are set before confirm because confirm reads them; if it fails the descriptor is
    // closed again.
    m_Path = devicePath;
    m_Name = name;
    m_Identity = expected;
    m_Hold = hold;
    m_Descriptor = descriptor;
    if (!confirm(error)) {
        close();
        return false;
    }
    return true;
}

bool ChosenDisk::confirm(QString* error) const
{
    if (m_Descriptor < 0)
        return fail(error, "the disk is not open");
    struct stat node {};
    if (fstat(m_Descriptor, &node) != 0 || !S_ISBLK(node.st_mode))
        return fail(error, m_Path + " is no longer a block device");
    dev_t kernels = 0;
    // Comparing the open node's numbers with those the kernel now gives the name catches a name
    // that has passed to another disk.
    if (!DeviceNode::kernelNumbers(m_Name, &kernels) || kernels != node.st_rdev)
        return fail(error, "the kernel no longer has the disk " + m_Name + " that was opened");
    DiskIdentity now = DiskIdentity::ofKernelDevice(m_Name);
    quint64 bytes = 0;
    // The live size from the descriptor replaces the one read with the identity, so the comparison
    // uses the capacity of the device actually open.
    if (ioctl(m_Descriptor, BLKGETSIZE64, &bytes) != 0)
        return fail(error, "cannot read the size of " + m_Path + ": " + errnoText());
    if (qint64(bytes) != now.size)
        now.size = qint64(bytes);
    if (now != m_Identity)
        return fail(error, m_Path + " is not the drive that was chosen: " + now.differenceFrom(m_Identity));
    // Checked on every confirm, so a system mount or swap area added since open is also caught.
    const QString systemUse = systemUseOf(m_Name);
    if (!systemUse.isEmpty())
        return fail(error, m_Path + " holds a system folder or swap area in use: " + systemUse);
    return true;
}

bool ChosenDisk::setHold(Hold hold, QString* error)
{
    if (m_Descriptor < 0)
        return fail(error, "the disk is not open");
    // Asking for the hold already held neither reopens nor confirms.
    if (hold == m_Hold)
        return true;
    // Through /proc/self/fd the same open device is reached again, not
    // whatever the name stands for now.
    const int flags = O_RDWR | O_CLOEXEC | (hold == Hold::Exclusive ? O_EXCL : 0);
    // The new descriptor is opened before the old one is closed, so a failure keeps the old
    // descriptor and hold.
    const int descriptor = ::open(QFile::encodeName(descriptorPath()).constData(), flags);
    if (descriptor < 0)
        return fail(error, "cannot open " + m_Path + (hold == Hold::Exclusive ? " exclusively: " : " again: ") +
                               errnoText());
    ::close(m_Descriptor);
    m_Descriptor = descriptor;
    m_Hold = hold;
    // After switching, the same checks as on open are made against the new descriptor.
    return confirm(error);
}

bool ChosenDisk::readAt(qint64 offset, qint64 length, QByteArray* data, QString* error) const
{
    // The buffer takes the whole length first. Short reads continue from where they stopped, EINTR
    // is retried, and 0 means the end of the disk was reached: readAt(0, 512, ...) on a disk of
    // 256 bytes fails at byte 256.
    data->resize(int(length));
    qint64 done = 0;
    while (done < length) {
        const ssize_t read = pread(m_Descriptor, data->data() + done, size_t(length - done), off_t(offset + done));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return fail(error, QString("cannot read %1 at byte %2: %3")
                                   .arg(m_Path)
                                   .arg(offset + done)
                                   .arg(read == 0 ? QString("end of the disk") : errnoText()));
        done += read;
    }
    return true;
}

bool ChosenDisk::writeAt(qint64 offset, const QByteArray& data, QString* error)
{
    qint64 done = 0;
    // Same loop as readAt: short writes continue, EINTR is retried, and 0 written is reported as
    // the end of the disk.
    while (done < data.size()) {
        const ssize_t written =
            pwrite(m_Descriptor, data.constData() + done, size_t(data.size() - done), off_t(offset + done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(error, QString("cannot write %1 at byte %2: %3")
                                   .arg(m_Path)
                                   .arg(offset + done)
                                   .arg(written == 0 ? QString("end of the disk") : errnoText()));
        done += written;
    }
    return true;
}

bool ChosenDisk::flush(QString* error)
{
    // fsync on the block device writes its cached data out to the drive.
    if (fsync(m_Descriptor) != 0)
        return fail(error, "cannot write the cache of " + m_Path + " out: " + errnoText());
    return true;
}

bool ChosenDisk::rereadPartitions(QString* error)
{
    // Only EBUSY is retried, every 50 ms; at attempt 100, 100 × 50 = 5000 reaches the limit, so
    // there are at most 101 tries and about 5 s of waiting.
    for (int attempt = 0; ioctl(m_Descriptor, BLKRRPART) != 0; ++attempt) {
        // Something that looked at the new table (udev's probe) may hold
        // the disk for a moment.
        if (errno != EBUSY || attempt * kPollMs >= kPartitionWaitMs)
            return fail(error, "the kernel cannot read the partition table of " + m_Path + " again: " + errnoText());
        QThread::msleep(kPollMs);
    }
    return true;
}

bool ChosenDisk::settlePartition(int number, qint64 start, qint64 length, QString* error)
{
    // A partition the kernel already has with the asked start and length is left alone: a start of
    // 1048576 bytes shows in sysfs as 2048, and 2048 × 512 = 1048576.
    const QString partition = partitionsOf(m_Name).value(number);
    const QString folder = kSysBlock + m_Name + "/" + partition;
    if (!partition.isEmpty() && readNumber(folder + "/start") * kSysfsSector == start &&
        readNumber(folder + "/size") * kSysfsSector == length)
        return true;
    blkpg_partition range {};
    range.pno = number;
    range.start = start;
    range.length = length;
    blkpg_ioctl_arg request {};
    request.datalen = sizeof range;
    request.data = &range;
    // A partition with the same number but another range is deleted first, since the kernel will
    // not add one over it; the range is given in bytes.
    if (!partition.isEmpty()) {
        request.op = BLKPG_DEL_PARTITION;
        if (ioctl(m_Descriptor, BLKPG, &request) != 0)
            return fail(error, "the kernel keeps an old partition " + partition + ": " + errnoText());
    }
    request.op = BLKPG_ADD_PARTITION;
    if (ioctl(m_Descriptor, BLKPG, &request) != 0)
        return fail(error, QString("the kernel takes no partition %1 of %2: %3").arg(number).arg(m_Name, errnoText()));
    return true;
}

QString ChosenDisk::partitionNode(int number, QString* error) const
{
    QElapsedTimer timer;
    timer.start();
    QString reason;
    // The do-while makes at least one check even when the wait is used up. A node counts only when
    // lstat finds a block device at /dev/NAME (not a symbolic link) whose numbers match the
    // kernel's partition; on timeout the reason from the last try is returned with an empty path.
    do {
        const QString partition = partitionsOf(m_Name).value(number);
        if (partition.isEmpty()) {
            reason = "the kernel shows no partition " + QString::number(number) + " of " + m_Name;
        } else {
            const QString node = "/dev/" + partition;
            struct stat status {};
            dev_t kernels = 0;
            if (lstat(QFile::encodeName(node).constData(), &status) == 0 && S_ISBLK(status.st_mode) &&
                DeviceNode::kernelNumbers(partition, &kernels) && status.st_rdev == kernels)
                return node;
            reason = node + " does not name the kernel's partition " + partition;
        }
        // The pause follows every failed try, so the name has time to appear before the next
        // check.
        QThread::msleep(kPollMs);
    } while (timer.elapsed() < kPartitionWaitMs);
    *error = reason;
    return QString();
}
