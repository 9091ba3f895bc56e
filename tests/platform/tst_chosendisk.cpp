// The disk the root-run side writes: opened only as the disk that was
// listed, by its plain name, and written only through the open device.
// Loop devices of its own stand in for sticks; needs root.
#include "support/LoopDisk.h"
#include "support/TestSupport.h"

#include "platform/disktools/ChosenDisk.h"
#include "platform/disktools/StandIns.h"
#include "platform/disktools/SystemTool.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

// Runs a shell command line and returns its output with surrounding white space removed.
QString sh(const QString& command)
{
    return QString::fromUtf8(runTool("/bin/sh", {"-c", command})).trimmed();
}

// The loop device's file replaced by another one of the same size, as a
// stick swapped for one of the same model would be.
void swapBackingFile(const LoopDisk& stick, const QString& other)
{
    sh("/usr/sbin/losetup -d " + stick.device());
    QVERIFY(TestSupport::waitUntil([&] { return !QFileInfo::exists("/sys/block/" + stick.device().mid(5) + "/loop"); }, 5000));
    // -P has the kernel scan the newly attached file for partitions.
    sh("/usr/sbin/losetup -P " + stick.device() + " " + other);
}

} // namespace

class TestChosenDisk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensOnlyTheListedDisk_data();
    void opensOnlyTheListedDisk();
    void writesThroughTheOpenDeviceWhateverTheNameBecomes();

private:
    QString m_Skip;
};

void TestChosenDisk::initTestCase()
{
    m_Skip = LoopDisk::missingReason();
}

void TestChosenDisk::opensOnlyTheListedDisk_data()
{
    QTest::addColumn<QString>("path"); // DEV: the stick; PART: its partition
    QTest::addColumn<QString>("change"); // what happens between listing and opening
    QTest::addColumn<QString>("refusal"); // empty: opened
    QTest::newRow("as listed") << "DEV" << "" << "";
    QTest::newRow("a link to it") << "LINK" << "" << "not a device under /dev";
    QTest::newRow("through ..") << "/dev/../dev/DEVNAME" << "" << "not a device under /dev";
    QTest::newRow("its partition") << "PART" << "" << "is a partition";
    QTest::newRow("a node that is missing") << "/dev/qmnosuchdisk" << "" << "no disk";
    QTest::newRow("not marked as a USB stick") << "DEV" << "unmark" << "disk image";
    QTest::newRow("swapped after listing") << "DEV" << "swap" << "not the drive that was chosen";
    QTest::newRow("grown after listing") << "DEV" << "grow" << "not the drive that was chosen";
    QTest::newRow("a partition mounted") << "DEV" << "mount" << "Device or resource busy";
    QTest::newRow("the disk of /") << "ROOTDISK" << "" << "system folder";
}

void TestChosenDisk::opensOnlyTheListedDisk()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    QFETCH(QString, path);
    QFETCH(QString, change);
    QFETCH(QString, refusal);
    LoopDisk stick;
    QVERIFY(stick.isValid());
    // Marks the stick as a USB disk for the open checks; the mark is dropped again right after the
    // open.
    qputenv(StandIns::usbDiskVariable(), stick.device().toUtf8());
    // One Linux partition spanning the disk, its node made known with partx, then ext4 on it so
    // the "mount" row has something to mount.
    sh("printf 'label: dos\\n,,83\\n' | /usr/sbin/sfdisk -q " + stick.device() + " && /usr/bin/partx -a " +
       stick.device() + " 2>/dev/null; /usr/sbin/mkfs.ext4 -q " + stick.partition(1));
    const QString link = freshDir("chosen-link") + "/stick";
    QFile::link(stick.device(), link);
    // The parent disk of the device holding /; lsblk prints nothing when / is not on a partition,
    // which leaves just "/dev/", and then the source of / is used as it is.
    const QString rootDisk = "/dev/" + sh("/usr/bin/lsblk -no PKNAME $(/usr/bin/findmnt -no SOURCE /) | head -1");
    // DEVNAME must be replaced before DEV, or DEV would match its first three letters and leave
    // "NAME" behind.
    path.replace("ROOTDISK", rootDisk == "/dev/" ? sh("/usr/bin/findmnt -no SOURCE /") : rootDisk)
        .replace("LINK", link)
        .replace("PART", stick.partition(1))
        .replace("DEVNAME", stick.device().mid(5))
        .replace("DEV", stick.device());
    // The identity comes from the path's last component; for paths that name no kernel device,
    // such as the link, the ".." path or the missing node, the stick's own identity is used, so
    // only the path check can refuse.
    DiskIdentity listed = DiskIdentity::ofKernelDevice(path.section('/', -1));
    if (!listed.isValid())
        listed = DiskIdentity::ofKernelDevice(stick.device().mid(5));
    QVERIFY(listed.isValid());

    const QString other = freshDir("chosen-other") + "/other.img";
    QFile::copy(stick.imagePath(), other);
    const QString mountPoint = freshDir("chosen-mount");
    // Each change happens between listing and opening; "grow" adds 1 MiB to the backing file and
    // has losetup read the new size, so the disk no longer matches what was listed.
    if (change == "unmark")
        qunsetenv(StandIns::usbDiskVariable());
    else if (change == "swap")
        swapBackingFile(stick, other);
    else if (change == "grow")
        sh("/usr/bin/truncate -s +1M " + stick.imagePath() + " && /usr/sbin/losetup -c " + stick.device());
    else if (change == "mount")
        QCOMPARE(sh("/usr/bin/mount " + stick.partition(1) + " " + mountPoint + " && echo mounted"), QString("mounted"));
    // Read after a swap has put this file behind the stick's name, so the later check shows that
    // open wrote nothing to it.
    const QByteArray otherBefore = readFile(other);

    ChosenDisk disk;
    QString error;
    const bool opened = disk.open(path, listed, ChosenDisk::Hold::Exclusive, &error);
    // The partition is unmounted before any assertion, so a failed check does not leave it
    // mounted.
    if (change == "mount")
        sh("/usr/bin/umount " + mountPoint);
    qunsetenv(StandIns::usbDiskVariable());
    // Open must succeed exactly when no refusal is expected, and the error must contain the
    // expected text; an empty refusal is contained in any error, including none.
    QVERIFY2(opened == refusal.isEmpty(), qPrintable(error));
    QVERIFY2(error.contains(refusal), qPrintable(error));
    // A refused open of a missing node must not create it.
    QVERIFY(!QFileInfo::exists("/dev/qmnosuchdisk"));
    QCOMPARE(readFile(other), otherBefore);
    if (!opened)
        return;
    QCOMPARE(disk.identity(), listed);
    // Held exclusively: nobody else opens it or its partition exclusively meanwhile.
    for (const QString& device : {stick.device(), stick.partition(1)}) {
        // O_EXCL on a block device asks for an exclusive claim; EBUSY for both the disk and its
        // partition shows that the hold covers the partition too.
        const int fd = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_EXCL);
        QCOMPARE(fd, -1);
        QCOMPARE(errno, EBUSY);
    }
}

// Once open, the device is reached through the descriptor: a tool handed
// /proc/self/fd/N writes the disk that was opened even after the name was
// made to point at another disk.
void TestChosenDisk::writesThroughTheOpenDeviceWhateverTheNameBecomes()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    LoopDisk stick;
    LoopDisk other;
    QVERIFY(stick.isValid() && other.isValid());
    qputenv(StandIns::usbDiskVariable(), stick.device().toUtf8());
    ChosenDisk disk;
    QString error;
    // The stick's identity as it is listed now, before the names are changed.
    const DiskIdentity listed = DiskIdentity::ofKernelDevice(stick.device().mid(5));
    QVERIFY2(disk.open(stick.device(), listed, ChosenDisk::Hold::Exclusive, &error), qPrintable(error));
    qunsetenv(StandIns::usbDiskVariable());
    const QByteArray otherBefore = other.head();

    // The name now stands for the other disk.
    struct stat node {};
    // The other disk's device number, used below to make a node under the stick's name that opens
    // the other disk.
    QCOMPARE(stat(QFile::encodeName(other.device()).constData(), &node), 0);
    const QString moved = stick.device() + ".qmmoved";
    // The stick's node is moved aside, not deleted, so it can be put back at the end.
    QVERIFY(QFile::rename(stick.device(), moved));
    QCOMPARE(mknod(QFile::encodeName(stick.device()).constData(), S_IFBLK | 0600, node.st_rdev), 0);

    // writeAt goes through the descriptor held since open, so it reaches the stick although the
    // name now opens the other disk.
    QVERIFY2(disk.writeAt(0, "written directly", &error), qPrintable(error));
    // bs=512 with seek=1 places the tool's text at byte 512, after the text written directly at 0.
    const ToolRun tool = SystemTool::runHanding(disk.descriptor(), "dd",
                                                {"of=" + disk.descriptorPath(), "seek=1", "bs=512", "conv=notrunc",
                                                 "status=none"},
                                                "written by a tool");
    QVERIFY2(tool.ok(), qPrintable(tool.failureText()));
    // Drops to a shared hold and back to exclusive; the results are asserted only after the names
    // are restored, so a failure cannot leave the node swapped.
    const bool heldShared = disk.setHold(ChosenDisk::Hold::Shared, &error);
    const bool heldAgain = disk.setHold(ChosenDisk::Hold::Exclusive, &error);
    QVERIFY2(disk.flush(&error), qPrintable(error));
    disk.close();

    // Removes the node that opens the other disk, then gives the stick its own node back.
    QFile::remove(stick.device());
    QVERIFY(QFile::rename(moved, stick.device()));
    QVERIFY2(heldShared && heldAgain, qPrintable(error));
    QVERIFY(stick.head(16) == "written directly");
    // head(529).mid(512) is the 17 bytes dd wrote from offset 512.
    QVERIFY(stick.head(512 + 17).mid(512) == "written by a tool");
    QVERIFY(other.head() == otherBefore);
}

QUILLMERE_TEST_MAIN(TestChosenDisk)
#include "tst_chosendisk.moc"
