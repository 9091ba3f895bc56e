#include "LoopDisk.h"

#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>

#include <unistd.h>

namespace {

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString unescaped(const QByteArray& field)
{
    QByteArray bytes;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            // The mount table writes space, tab, newline and backslash as a backslash and three
            // octal digits: \040 gives 0*64 + 4*8 + 0 = 32, a space.
            bytes += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            bytes += field[i];
        }
    }
    return QString::fromUtf8(bytes);
}

QString readText(const QString& path)
{
    return QString::fromUtf8(TestSupport::readFile(path)).trimmed();
}

// Loop devices that read a range of this one (FAT through FUSE makes them);
// they end with their FUSE process.
bool helpersRemain(const QString& device)
{
    // A FUSE helper's loop device names this device as its backing file, e.g. loop3 reading
    // /dev/loop2.
    for (const QString& loop : QDir("/sys/block").entryList({"loop*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (readText("/sys/block/" + loop + "/loop/backing_file") == device)
            return true;
    }
    return false;
}

} // namespace

QString LoopDisk::missingReason()
{
    const QString standIns = TestSupport::standInsMissing();
    if (!standIns.isEmpty())
        return standIns;
    if (geteuid() != 0)
        return "loop devices need root";
    if (!QFileInfo::exists("/dev/fuse"))
        return "FUSE is not available (/dev/fuse)";
    for (const char* tool : {"/usr/sbin/losetup", "/usr/bin/partx", "/usr/bin/fusefat", "/usr/sbin/sfdisk"}) {
        if (!QFileInfo(tool).isExecutable())
            return QString(tool) + " is not installed";
    }
    return QString();
}

LoopDisk::LoopDisk(qint64 bytes)
{
    QTemporaryFile image(QDir::tempPath() + "/quillmere-loop-XXXXXX.img");
    // Auto-removal is off so the file outlives the QTemporaryFile; only its path is kept, for
    // head() and the destructor.
    image.setAutoRemove(false);
    if (!image.open() || !image.resize(bytes))
        return;
    m_Image = image.fileName();
    image.close();
    int status = 0;
    // -f takes the first free device, --show prints its name and -P makes the kernel scan its
    // partition table, so that partitions appear as /dev/loopNpM.
    const QString device = run("/usr/sbin/losetup", {"-f", "--show", "-P", m_Image}, &status);
    if (status == 0 && device.startsWith("/dev/loop"))
        m_Device = device;
}

LoopDisk::~LoopDisk()
{
    if (!m_Device.isEmpty()) {
        // Unmounting comes before partx and losetup so that no partition of the device is still
        // mounted while it is taken apart.
        unmountAll();
        run("/usr/bin/partx", {"-d", m_Device});
        run("/usr/sbin/losetup", {"-d", m_Device});
    }
    if (!m_Image.isEmpty())
        QFile::remove(m_Image);
}

QString LoopDisk::partition(int number) const
{
    return m_Device + "p" + QString::number(number);
}

QProcessEnvironment LoopDisk::usbEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLMERE_TEST_USB_DISK", m_Device);
    return environment;
}

QByteArray LoopDisk::head(int bytes) const
{
    QFile file(m_Image);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

void LoopDisk::unmountAll() const
{
    if (m_Device.isEmpty())
        return;
    for (const QByteArray& line : TestSupport::readFile("/proc/self/mounts").split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 2)
            continue;
        const QString source = unescaped(fields[0]);
        const QString mountPoint = unescaped(fields[1]);
        // The "p" keeps /dev/loop1 from matching /dev/loop10's partitions: /dev/loop10p1 does not
        // start with /dev/loop1p.
        if (source == m_Device || source.startsWith(m_Device + "p")) {
            int status = 0;
            run("/usr/bin/umount", {mountPoint}, &status);
            // A busy mount that refuses a normal unmount is detached lazily instead.
            if (status != 0)
                run("/usr/bin/umount", {"-l", mountPoint});
            if (mountPoint.startsWith("/media/"))
                QDir().rmdir(mountPoint);
        }
    }
    QElapsedTimer timer;
    timer.start();
    // Polls every 50 ms, for at most 15 s, until the FUSE helpers' own loop devices are gone.
    while (helpersRemain(m_Device) && timer.elapsed() < 15000)
        QThread::msleep(50);
}
