// The administrator's side of a USB burn (the disk tools' session, driven
// through AdminSession as the Burn page drives it, started directly as
// root): it serves only the drive it was started for, as it was listed,
// and leaves nothing of it mounted. Loop devices of its own stand in for
// sticks; needs root, loop devices and FUSE.
#include "support/DiskToolsRun.h"
#include "support/LoopDisk.h"
#include "support/TestSupport.h"

#include "services/AdminCommand.h"
#include "services/AdminSession.h"
#include "services/Util.h"
#include "shell/Startup.h"

using namespace TestSupport;

namespace {

// Builds the session command for a direct run with the device and its listed identity, and starts
// it through bash; the result tells whether the session reported itself ready.
AdminSession::Start startFor(AdminSession& session, const QString& device, const QString& identity)
{
    const QString command = AdminCommand::sessionCommand(AdminCommand::Way::Direct, QString(), device, identity);
    return session.start("/bin/bash", {"-c", command});
}

// The lines of the mount table of device or its partitions.
QStringList mountsOf(const QString& device)
{
    QStringList mounts;
    for (const QString& line : QString::fromUtf8(readFile("/proc/self/mounts")).split('\n')) {
        // Loop partitions are named with a "p" suffix, so the device plus "p" catches them; the
        // device itself needs the trailing space so that /dev/loop1 does not also match
        // /dev/loop10.
        if (line.startsWith(device + " ") || line.startsWith(device + "p"))
            mounts << line;
    }
    return mounts;
}

void swapBackingFile(const QString& device, const QString& file)
{
    // The device must be detached and its kernel loop entry gone before losetup attaches the same
    // name to the other file; the wait gives up after 5,000 ms.
    runTool("/usr/sbin/losetup", {"-d", device});
    waitUntil([&] { return !QFileInfo::exists("/sys/block/" + device.mid(5) + "/loop"); }, 5000);
    runTool("/usr/sbin/losetup", {device, file});
}

} // namespace

class TestBurnSession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void servesOnlyTheChosenDrive_data();
    void servesOnlyTheChosenDrive();

private:
    QString m_Skip;
};

void TestBurnSession::initTestCase()
{
    // An empty reason means the loop devices are usable; otherwise every row is skipped.
    m_Skip = LoopDisk::missingReason();
    // Lets the session find the disk tools next to this test program.
    Startup::putDiskToolsOnPath(Util::GetCurrentExePath());
}

void TestBurnSession::servesOnlyTheChosenDrive_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("erased");
    // ready: whether the session starts; erased: whether the first step writes the chosen stick.
    QTest::newRow("the chosen stick, handed back") << "handback" << true << true;
    QTest::newRow("the chosen stick, input ended after a step") << "input ends" << true << true;
    // The other stick is named as the device while the stick's identity is given, so the session
    // must not start and neither disk may be written.
    QTest::newRow("another stick with the chosen one's identity") << "other" << false << false;
    // The session starts on the right stick, but its backing file is exchanged before the first
    // step, which must then refuse.
    QTest::newRow("a stick swapped in after the question") << "swap" << true << false;
    QTest::newRow("a command it does not know") << "unknown" << true << false;
    QTest::newRow("the chosen stick, an image written") << "image" << true << true;
    // The image is read as root: a file its user may not read is refused.
    QTest::newRow("an image the user may not read") << "unreadable" << true << false;
}

void TestBurnSession::servesOnlyTheChosenDrive()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    QFETCH(QString, situation);
    QFETCH(bool, ready);
    QFETCH(bool, erased);
    LoopDisk stick;
    LoopDisk other;
    QVERIFY(stick.isValid() && other.isValid());
    const QString identity = DiskToolsRun::identityOf(stick.device(), stick.usbEnvironment());
    // A blank file grown to the stick's exact image size, so size alone cannot tell the two apart
    // once it is swapped in under the stick's name.
    const QString swapped = writeFile(freshDir("session-swap") + "/same-size.img", QByteArray());
    runTool("/usr/bin/truncate", {"-s", QString::number(QFileInfo(stick.imagePath()).size()), swapped});
    const QByteArray otherBefore = other.head();
    const QByteArray swappedBefore = readFile(swapped);
    QByteArray imageBytes(1 << 20, 'i');
    // Two known bytes end the image's first 512; the final check looks for them at the end of the
    // stick's first 512 bytes to tell whether it was written.
    imageBytes.replace(510, 2, "\x55\xaa");
    const QString image = writeFile(freshDir("session-image") + "/image.iso", imageBytes);
    // Cleared first so that a value inherited from the environment cannot change the user the
    // image is read for.
    qunsetenv("PKEXEC_UID");
    if (situation == "unreadable") {
        QFile::setPermissions(image, QFile::ReadOwner | QFile::WriteOwner);
        qputenv("PKEXEC_UID", "65534"); // asked by nobody
    }

    AdminSession session;
    const QString named = situation == "other" ? other.device() : stick.device();
    // The named device is the one marked as a USB disk, so in the "other" row only the identity
    // can cause the refusal.
    qputenv("QUILLMERE_TEST_USB_DISK", named.toUtf8());
    QCOMPARE(startFor(session, named, identity) == AdminSession::Start::Ready, ready);
    if (situation == "swap")
        swapBackingFile(stick.device(), swapped);
    QStringList first{"partition", "MBR", "FAT32", "QMSESSION"};
    if (situation == "unknown")
        first = QStringList{"partition; rm -rf /", "MBR", "FAT32", "X"};
    if (situation == "image" || situation == "unreadable")
        first = QStringList{"writeimage", image};
    const AdminSession::Step partitioned = session.run(first);
    QCOMPARE(partitioned.done, erased);
    if (situation == "handback") {
        const AdminSession::Step back = session.run({"handback"});
        QVERIFY2(back.done, qPrintable(back.lastLine));
    }
    if (situation == "image") {
        // Read back: the same as the image, and not as another one.
        const AdminSession::Step same = session.run({"verifyimage", image});
        QVERIFY2(same.done, qPrintable(same.lastLine));
        // The same bytes with one changed at offset 4096, so verification must fail and name that
        // offset.
        const QString other = writeFile(freshDir("session-other") + "/other.iso", QByteArray(imageBytes).replace(4096, 1, "o"));
        const AdminSession::Step differs = session.run({"verifyimage", other});
        QVERIFY2(!differs.done && differs.lastLine.contains("differs from the image at byte 4096"),
                 qPrintable(differs.lastLine));
    }
    session.finish();
    qunsetenv("PKEXEC_UID");
    // The stick's own image is attached again so the final checks and the LoopDisk cleanup see the
    // stick.
    if (situation == "swap")
        swapBackingFile(stick.device(), stick.imagePath());
    const QStringList left = mountsOf(stick.device());
    // Mounts are read before unmountAll, so a leftover mount still fails the test but is cleaned
    // up anyway.
    stick.unmountAll();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
    QCOMPARE(stick.head(512).endsWith("\x55\xaa"), erased);
    // In no row may the other stick or the swapped-in file change.
    QVERIFY(other.head() == otherBefore);
    QVERIFY(readFile(swapped) == swappedBefore);
}

QUILLMERE_TEST_MAIN(TestBurnSession)
#include "tst_burnsession.moc"
