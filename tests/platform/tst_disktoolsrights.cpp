// What the disk tools' root-run side may change, tried with what a
// careless or hostile caller would pass: only the disk listed when the
// user chose it, only by its own name, only mounts below the user's
// /media folder, only unmounting what the tools mounted, never a file
// made under /dev. Loop devices of its own stand in for sticks; needs
// root, loop devices and FUSE.
#include "support/DiskToolsRun.h"
#include "support/LoopDisk.h"
#include "support/TestSupport.h"

#include "services/Util.h"

#include <QFileInfo>

#include <sys/stat.h>

using namespace TestSupport;
using DiskToolsRun::tool;

namespace {

// Runs a command line through /bin/sh -c and returns its output as trimmed UTF-8 text; callers
// chain steps with && and end some lines with "echo ok", so an "ok" result shows that every step
// before it succeeded.
QString sh(const QString& command)
{
    return QString::fromUtf8(runTool("/bin/sh", {"-c", command})).trimmed();
}

bool isBlockDevice(const QString& path)
{
    // lstat rather than stat, so a symbolic link that points at a block device does not count as
    // one; a path that does not exist gives false as well.
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISBLK(status.st_mode);
}

// A name of this run's own below /media/root: other test programs, of
// other build trees too, mount there at the same time.
QString own(const QString& name)
{
    // The process id is appended, so "QMBOOT" in process 4242 becomes "QMBOOT4242", and concurrent
    // runs get different folders.
    return name + QString::number(QCoreApplication::applicationPid());
}

QString mkbootable()
{
    // The mkbootable program is expected next to this test's executable.
    return Util::GetCurrentExePath() + "/mkbootable";
}

// A stick as the Burn page leaves it before the boot step: partitioned,
// formatted, its volume unmounted again.
bool formatted(const LoopDisk& stick, const QString& label)
{
    const QProcessEnvironment usb = stick.usbEnvironment();
    // Because of &&, the stick is unmounted only after partitioning returned 0, and the result is
    // true only when both steps succeed.
    return tool("diskutil", {"partitionDisk", stick.device(), "1", "MBR", "FAT32", label, "R"}, usb).status == 0 &&
           tool("diskutil", {"unmountDisk", stick.device()}, usb).status == 0;
}

} // namespace

class TestDiskToolsRights : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void partitionTakesOnlyTheListedDisk_data();
    void partitionTakesOnlyTheListedDisk();
    void bootStepWritesOnlyThroughItsOwnName_data();
    void bootStepWritesOnlyThroughItsOwnName();
    void mountsOnlyBelowTheUsersMediaFolder_data();
    void mountsOnlyBelowTheUsersMediaFolder();
    void unmountsOnlyWhatTheToolsMounted_data();
    void unmountsOnlyWhatTheToolsMounted();
    void unmountingMakesNoFileUnderDev_data();
    void unmountingMakesNoFileUnderDev();
    void opticalStandInIsOnlyARegularFile_data();
    void opticalStandInIsOnlyARegularFile();

private:
    // Empty when loop devices can be used; otherwise it holds the message that every test passes
    // to QSKIP.
    QString m_Skip;
};

void TestDiskToolsRights::initTestCase()
{
    // QTest calls this once before any test; the reason is read once here, and each test skips
    // with it when it is not empty.
    m_Skip = LoopDisk::missingReason();
}

void TestDiskToolsRights::partitionTakesOnlyTheListedDisk_data()
{
    // The change is made between reading the disk's identity and partitioning; an empty value
    // means the disk stays as listed.
    QTest::addColumn<QString>("change"); // between listing and partitioning
    QTest::addColumn<bool>("partitioned");
    QTest::newRow("as listed") << "" << true;
    QTest::newRow("another stick at the same name") << "swap" << false;
    QTest::newRow("identity of another disk") << "other" << false;
    // A string with a single colon, which is not the seven-field form that identityOf returns.
    QTest::newRow("identity that is no token") << "garbage" << false;
}

void TestDiskToolsRights::partitionTakesOnlyTheListedDisk()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    QFETCH(QString, change);
    QFETCH(bool, partitioned);
    LoopDisk stick;
    // A second stick gives the "other" row a real identity that belongs to a different disk.
    LoopDisk other;
    QVERIFY(stick.isValid() && other.isValid());
    const QProcessEnvironment usb = stick.usbEnvironment();
    // The identity is read while the stick is still as listed, as the list step would have
    // recorded it.
    QString identity = DiskToolsRun::identityOf(stick.device(), usb);
    QVERIFY2(identity.count(':') == 6, qPrintable(identity));
    // The 64 MB empty image is made for every row so that its content can be compared afterwards;
    // only the "swap" row attaches it.
    const QString swapped = freshDir("rights-swap") + "/same-size.img";
    sh("/usr/bin/truncate -s 64M " + swapped);
    if (change == "swap")
        sh("/usr/sbin/losetup -d " + stick.device() + " && sleep 0.2 && /usr/sbin/losetup " + stick.device() + " " +
           swapped);
    else if (change == "other")
        identity = DiskToolsRun::identityOf(other.device(), usb);
    else if (change == "garbage")
        identity = "8:16";
    // Copies of both images taken before the run show that a refused call wrote nothing to either
    // disk.
    const QByteArray stickBefore = readFile(stick.imagePath());
    const QByteArray swappedBefore = readFile(swapped);
    const DiskToolsRun::Outcome run =
        tool("diskutil", {"partitionDisk", "-identity", identity, stick.device(), "1", "MBR", "FAT32", "QMLISTED", "R"},
             usb);
    QVERIFY2((run.status == 0) == partitioned, qPrintable(run.out + run.err));
    if (partitioned) {
        // On success the stick's first 512 bytes must end in the two bytes checked here.
        QVERIFY(stick.head(512).endsWith("\x55\xaa"));
        return;
    }
    // Either refusal text passes: the disk does not match the listed one, or the identity is not
    // in the form that diskutil info prints.
    QVERIFY2(run.err.contains("not the drive that was listed") || run.err.contains("not one that diskutil info prints"),
             qPrintable(run.err));
    QVERIFY(readFile(stick.imagePath()) == stickBefore);
    QVERIFY(readFile(swapped) == swappedBefore);
    if (change == "swap")
        sh("/usr/sbin/losetup -d " + stick.device());
}

void TestDiskToolsRights::bootStepWritesOnlyThroughItsOwnName_data()
{
    // The tokens LINK, DEVNAME and DEV are replaced in the test body; for a stick at /dev/loop3,
    // "/dev/fd/../DEVNAME" becomes "/dev/fd/../loop3".
    QTest::addColumn<QString>("name"); // DEV: the stick, LINK: a link to it
    QTest::addColumn<bool>("made");
    QTest::newRow("its own name") << "DEV" << true;
    QTest::newRow("a link to it") << "LINK" << false;
    QTest::newRow("a path through ..") << "/dev/../dev/DEVNAME" << false;
    // "/dev/.." followed directly by the link's absolute path, so the name runs up from /dev to
    // the link.
    QTest::newRow("a link reached through /dev/..") << "/dev/..LINK" << false;
    QTest::newRow("a folder's link under /dev") << "/dev/fd/../DEVNAME" << false;
}

void TestDiskToolsRights::bootStepWritesOnlyThroughItsOwnName()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    QFETCH(QString, name);
    QFETCH(bool, made);
    LoopDisk stick;
    QVERIFY(stick.isValid());
    // The stick is partitioned and formatted first, so the boot step has a volume it can unmount,
    // mount and write.
    QVERIFY(formatted(stick, "QMBOOTNAME"));
    const QString link = freshDir("rights-link") + "/stick";
    QVERIFY(QFile::link(stick.device(), link));
    // LINK is replaced first, then DEVNAME before DEV; if DEV went first, "DEVNAME" would become
    // "/dev/loop3NAME". mid(5) drops "/dev/".
    name.replace("LINK", link).replace("DEVNAME", stick.device().mid(5)).replace("DEV", stick.device());
    const QByteArray before = stick.head();
    const QString mountPoint = "/media/root/" + own("QMBOOT");
    const DiskToolsRun::Outcome boot = DiskToolsRun::program(mkbootable(), {name, mountPoint}, stick.usbEnvironment());
    // The mount state is read before unmountDisk below clears it.
    const bool mounted = DiskToolsRun::isMountPoint(mountPoint);
    // The stick is unmounted before any check, because a failing QVERIFY returns at once and would
    // leave the volume mounted.
    tool("diskutil", {"unmountDisk", stick.device()}, stick.usbEnvironment());
    QVERIFY2((boot.status == 0) == made, qPrintable(boot.out + boot.err));
    // The start of the stick must change exactly when the boot step is expected to succeed.
    QCOMPARE(stick.head() == before, !made);
    QCOMPARE(mounted, made);
    if (!made)
        QVERIFY2(boot.err.contains("failed at step \"unmounting"), qPrintable(boot.err));
}

void TestDiskToolsRights::mountsOnlyBelowTheUsersMediaFolder_data()
{
    QTest::addColumn<QString>("toolName");
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<bool>("mounted");
    // Both tools get the same five rows, and only the last one, the user's own folder, may be
    // mounted.
    for (const char* name : {"diskutil", "hdiutil"}) {
        const QString tool(name);
        QTest::addRow("%s, below /usr", name) << tool << "/usr/local/qmrights" << false;
        QTest::addRow("%s, out of /media through ..", name) << tool << "/media/root/../../usr/local/qmrights" << false;
        QTest::addRow("%s, another user's folder", name) << tool << "/media/qmsomeoneelse/" + own("QMRIGHTS") << false;
        // In the test body this path is made into a symbolic link to a folder elsewhere before the
        // tool runs.
        QTest::addRow("%s, a link in the user's folder", name) << tool << "/media/root/" + own("QMLINKED") << false;
        QTest::addRow("%s, the user's folder", name) << tool << "/media/root/" + own("QMRIGHTS") << true;
    }
}

void TestDiskToolsRights::mountsOnlyBelowTheUsersMediaFolder()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    QFETCH(QString, toolName);
    QFETCH(QString, mountPoint);
    QFETCH(bool, mounted);
    LoopDisk stick;
    QVERIFY(stick.isValid());
    QStringList arguments;
    if (toolName == "diskutil") {
        QVERIFY(formatted(stick, "QMMOUNTS"));
        // diskutil mounts the stick's first partition, while hdiutil mounts an ISO image that
        // genisoimage builds from an empty folder; each tool has its own spelling of the mount
        // point option.
        arguments = QStringList{"mount", "-mountPoint", mountPoint, stick.partition(1)};
    } else {
        const QString image = freshDir("rights-image") + "/small.iso";
        runTool("/usr/bin/genisoimage", {"-quiet", "-o", image, freshDir("rights-image-source")});
        arguments = QStringList{"mount", "-mountpoint", mountPoint, image};
    }
    const QString elsewhere = freshDir("rights-elsewhere");
    const bool linked = mountPoint.contains("QMLINKED");
    // The link must exist before the run, so that a mount made through it lands in elsewhere.
    if (linked)
        QVERIFY(QFile::link(elsewhere, mountPoint));
    const DiskToolsRun::Outcome run = tool(toolName, arguments, stick.usbEnvironment());
    // A mount that lands in the folder the link points to counts as mounted, so it fails the row
    // that expects no mount.
    const bool isMounted = DiskToolsRun::isMountPoint(mountPoint) || DiskToolsRun::isMountPoint(elsewhere);
    // An image mounted by hdiutil is unmounted with hdiutil; the stick's volumes are unmounted
    // through LoopDisk; umount is the last resort for anything still mounted.
    if (isMounted && toolName == "hdiutil")
        tool("hdiutil", {"unmount", mountPoint});
    stick.unmountAll();
    if (DiskToolsRun::isMountPoint(mountPoint))
        sh("/usr/bin/umount " + mountPoint);
    if (linked)
        QFile::remove(mountPoint);
    // rmdir removes only empty folders and returns false otherwise, so these calls run for every
    // row whatever it created.
    QDir().rmdir(mountPoint);
    QDir().rmdir("/usr/local/qmrights");
    QDir().rmdir("/media/qmsomeoneelse");
    // The checks come after cleanup, so a failing row leaves no mount or folder behind.
    QVERIFY2((run.status == 0) == mounted, qPrintable(run.out + run.err));
    QCOMPARE(isMounted, mounted);
}

void TestDiskToolsRights::unmountsOnlyWhatTheToolsMounted_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("unmounted");
    QTest::newRow("an image the tools mounted") << "image" << true;
    // The working folder holds a file named "tmpfs", like the mount's source, and the tool runs in
    // that folder.
    QTest::newRow("a memory file system, a file named after it in the folder") << "tmpfs" << false;
    QTest::newRow("an image someone mounted through a loop device") << "loop" << false;
}

void TestDiskToolsRights::unmountsOnlyWhatTheToolsMounted()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    QFETCH(QString, what);
    QFETCH(bool, unmounted);
    const QString work = freshDir("rights-unmount");
    const QString image = work + "/disk.img";
    QString mountPoint = "/media/root/" + own("QMNOTOURS");
    if (what == "image") {
        runTool("/usr/bin/genisoimage", {"-quiet", "-o", image, freshDir("rights-unmount-source")});
        const DiskToolsRun::Outcome mounted = tool("hdiutil", {"mount", image});
        QVERIFY2(mounted.status == 0, qPrintable(mounted.err));
        // hdiutil mount prints tab-separated fields; the third one, section 2, is the mount point.
        mountPoint = mounted.out.section('\t', 2).trimmed();
    } else {
        QDir().mkpath(mountPoint);
        if (what == "tmpfs") {
            writeFile(work + "/tmpfs", "a file named after the mount's source");
            QCOMPARE(sh("/usr/bin/mount -t tmpfs tmpfs " + mountPoint + " && echo ok"), QString("ok"));
        } else {
            // An 8 MB ext4 image, mounted by hand through a loop device.
            sh("/usr/bin/truncate -s 8M " + image + " && /usr/sbin/mkfs.ext4 -q " + image);
            QCOMPARE(sh("/usr/bin/mount -o loop " + image + " " + mountPoint + " && echo ok"), QString("ok"));
        }
    }
    QVERIFY(DiskToolsRun::isMountPoint(mountPoint));
    // The fourth argument makes work the working directory, the folder where the "tmpfs" file
    // lies.
    const DiskToolsRun::Outcome run = DiskToolsRun::program(Util::GetCurrentExePath() + "/disktools/hdiutil",
                                                            {"unmount", mountPoint},
                                                            QProcessEnvironment::systemEnvironment(), work);
    const bool stillMounted = DiskToolsRun::isMountPoint(mountPoint);
    // Whatever the tool left mounted is unmounted before the checks, so a failure leaves no mount
    // behind.
    if (stillMounted)
        sh("/usr/bin/umount " + mountPoint);
    QDir().rmdir(mountPoint);
    QVERIFY2((run.status == 0) == unmounted, qPrintable(run.out + run.err));
    QCOMPARE(stillMounted, !unmounted);
    if (!unmounted)
        QVERIFY2(run.err.contains("was not mounted by these tools"), qPrintable(run.err));
}

// A volume mounted through FUSE reads the disk, not its partition node; when
// that node has gone before the volume is unmounted, unmounting must not
// leave a regular file in its place, which would keep the partition from
// ever appearing under its name again.
void TestDiskToolsRights::unmountingMakesNoFileUnderDev_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("hdiutil unmount FOLDER") << "hdiutil";
    QTest::newRow("diskutil unmountDisk DEVICE") << "diskutil";
}

void TestDiskToolsRights::unmountingMakesNoFileUnderDev()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    QFETCH(QString, which);
    LoopDisk stick;
    QVERIFY(stick.isValid());
    const QProcessEnvironment usb = stick.usbEnvironment();
    // A FAT16 partition; the volume is then found under the other system's partition name, device
    // plus "s1".
    QCOMPARE(tool("diskutil", {"partitionDisk", stick.device(), "1", "MBR", "MS-DOS FAT16", "QMNODE", "R"}, usb).status, 0);
    const QString mountPoint = DiskToolsRun::mountPointOf(stick.device() + "s1", usb);
    // The test needs a fusefat mount, because only then can the partition node be removed while
    // the volume stays mounted.
    if (!readFile("/proc/self/mounts").contains("fuse.fusefat"))
        QSKIP("the kernel mounted the volume itself: its partition node cannot be taken away while mounted");
    // partx -d removes the partitions from the kernel; waitUntil polls for up to 5000 ms until the
    // node is gone.
    sh("/usr/bin/partx -d " + stick.device());
    QVERIFY(waitUntil([&] { return !QFileInfo::exists(stick.partition(1)); }, 5000));
    // Found by its mount point, and by its disk.
    const DiskToolsRun::Outcome unmounted = tool(which, which == "hdiutil" ? QStringList{"unmount", mountPoint}
                                                                           : QStringList{"unmountDisk", stick.device()},
                                                 usb);
    QVERIFY2(unmounted.status == 0, qPrintable(unmounted.err));
    QVERIFY(!DiskToolsRun::isMountPoint(mountPoint));
    // A path that exists but is not a block device is a file that unmounting left in place of the
    // node.
    const bool fileLeft = QFileInfo::exists(stick.partition(1)) && !isBlockDevice(stick.partition(1));
    // The file is removed before the check, so partx -a below can still make the node again.
    if (fileLeft)
        QFile::remove(stick.partition(1));
    QVERIFY(!fileLeft);
    // The partition comes back under its name.
    sh("/usr/bin/partx -a " + stick.device());
    QVERIFY(waitUntil([&] { return isBlockDevice(stick.partition(1)); }, 5000));
}

void TestDiskToolsRights::opticalStandInIsOnlyARegularFile_data()
{
    QTest::addColumn<QString>("drive"); // DEV: a loop device; LINK: a link to a file
    QTest::newRow("a block device") << "DEV";
    QTest::newRow("a link to a file") << "LINK";
}

void TestDiskToolsRights::opticalStandInIsOnlyARegularFile()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    QFETCH(QString, drive);
    LoopDisk stick;
    QVERIFY(stick.isValid());
    const QString folder = freshDir("rights-optical");
    // An empty disc.bin and a link to it: neither the loop device nor the link may be taken as an
    // optical drive.
    const QString file = writeFile(folder + "/disc.bin", "");
    QVERIFY(QFile::link(file, folder + "/link"));
    drive.replace("LINK", folder + "/link").replace("DEV", stick.device());
    // The system environment, with only the drive variable set to the candidate.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLMERE_TEST_OPTICAL_DRIVE", drive);
    const QByteArray before = stick.head();
    // drutil status must not list the candidate.
    QVERIFY(!tool("drutil", {"status"}, environment).out.contains(drive));
    const DiskToolsRun::Outcome burn =
        tool("hdiutil", {"burn", "-device", drive, "-noverifyburn", "/usr/lib/ipxe/ipxe.iso"}, environment);
    QVERIFY(burn.status != 0);
    QVERIFY2(burn.err.contains("not an optical drive"), qPrintable(burn.err));
    // Neither the stick nor the file behind the link may have been written.
    QVERIFY(stick.head() == before);
    QCOMPARE(readFile(file), QByteArray());
}

QUILLMERE_TEST_MAIN(TestDiskToolsRights)
#include "tst_disktoolsrights.moc"
