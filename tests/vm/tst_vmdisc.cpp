// Images and discs on a real Linux kernel: in the test guest (tests/vm,
// GuestMachine) as a normal user with the real sudo, the disk tools mount
// an image with the kernel's iso9660, Copy Disk copies the disc of QEMU's
// optical drive (ide-cd), and a disc burn onto that drive, which takes no
// writes, ends as a failure; a bootable disc of one track is copied as
// its sectors, and a stick whose medium changed behind the kernel is read
// back as changed. The guest's half is
// tests/vm/guest/vmguest_disc.cpp. Skips where no guest can boot.
#include "support/TestSupport.h"

#include "support/GuestKernel.h"
#include "support/GuestMachine.h"

#include <QFile>

using namespace TestSupport;

namespace {

const char kGuestProgram[] = "vmguest_disc";
const char kDiscMountPoint[] = "/media/tester/MY_DISC";
// A drive whose tray has just closed answers its first reads with "medium
// changed"; a desktop mounts once the drive reads, so wait for that.
const char kWaitForMedium[] = "for try in $(seq 30); do dd if=/dev/sr0 of=/dev/null bs=2048 skip=16 count=1 "
                              "2>/dev/null && break; sleep 1; done\n";
const char* const kNames[] = {"Größe ändern/Überblick é.txt", "日本語/ファイル名.txt", "setup/data.bin"};

} // namespace

class TestVmDisc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mountsAnImageWithTheKernel();
    void copiesTheDiscInTheDrive();
    void discBurnOntoTheDrive();
    void copiesABootableDiscSectorBySector();
    void readsAStickBack_data();
    void readsAStickBack();

private:
    std::unique_ptr<GuestMachine> m_Guest;
};

void TestVmDisc::initTestCase()
{
    const QString missing = GuestKernel::missingReason();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    m_Guest = std::make_unique<GuestMachine>();
    const GuestExchange& exchange = m_Guest->exchange();
    for (const char* name : kNames)
        writeFile(exchange.path("source/") + QString::fromUtf8(name), QByteArray(name).repeated(1000));
    int exitCode = -1;
    runTool("mkisofs", {"-quiet", "-input-charset", "utf-8", "-J", "-R", "-V", "MY_DISC", "-o",
                        exchange.path("disc.iso"), exchange.path("source")}, &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY2(m_Guest->boot(), qPrintable(m_Guest->error()));
    QVERIFY2(m_Guest->insertDisc(exchange.path("disc.iso")), qPrintable(m_Guest->error()));
}

void TestVmDisc::mountsAnImageWithTheKernel()
{
    QVERIFY(m_Guest->passed(m_Guest->runTest(kGuestProgram, "mountsTheImageWithTheKernel")));
}

// The desktop mounts a disc when it comes (udisks2); the guest's root does.
void TestVmDisc::copiesTheDiscInTheDrive()
{
    QVERIFY(m_Guest->passed(m_Guest->run(QString("udevadm settle\n%1mkdir -p %2\nmount -t iso9660 -o ro /dev/sr0 %2\n")
                                             .arg(kWaitForMedium, kDiscMountPoint))));
    const GuestMachine::Result copied = m_Guest->runTest(kGuestProgram, "copiesTheDisc");
    QVERIFY(m_Guest->passed(m_Guest->run(QString("umount %1\n").arg(kDiscMountPoint))));
    QVERIFY(m_Guest->passed(copied));
}

void TestVmDisc::discBurnOntoTheDrive()
{
    const QByteArray before = readFile(m_Guest->exchange().path("disc.iso"));
    QVERIFY(m_Guest->passed(m_Guest->runTest(kGuestProgram, "discBurnOntoTheDrive")));
    QCOMPARE(readFile(m_Guest->exchange().path("disc.iso")), before);
}

void TestVmDisc::copiesABootableDiscSectorBySector()
{
    const QString bootable = "/usr/lib/ipxe/ipxe.iso";
    if (!QFile::exists(bootable))
        QSKIP("needs /usr/lib/ipxe/ipxe.iso (package ipxe)");
    QVERIFY(QFile::copy(bootable, m_Guest->exchange().path("boot.iso")) ||
            QFile::exists(m_Guest->exchange().path("boot.iso")));
    QVERIFY2(m_Guest->insertDisc(m_Guest->exchange().path("boot.iso")), qPrintable(m_Guest->error()));
    QVERIFY(m_Guest->passed(m_Guest->run(QString("udevadm settle\n") + kWaitForMedium)));
    const GuestMachine::Result copied = m_Guest->runTest(kGuestProgram, "copiesTheDiscSectorBySector");
    // The guest's kernel keeps the tray locked until the disc is ejected.
    QVERIFY(m_Guest->passed(m_Guest->run("eject /dev/sr0\n")));
    QVERIFY2(m_Guest->insertDisc(m_Guest->exchange().path("disc.iso")), qPrintable(m_Guest->error()));
    QVERIFY(m_Guest->passed(copied));
}

void TestVmDisc::readsAStickBack_data()
{
    QTest::addColumn<qint64>("changed"); // -1: nothing
    QTest::newRow("as written") << qint64(-1);
    QTest::newRow("a byte changed behind the kernel") << qint64(1234567);
}

// A USB stick on the guest's real kernel: the image written onto it as
// root, then, for a flawed stick, one byte of its medium (the file QEMU
// reads) changed behind the guest's back; "diskutil verifyImage" through
// the real sudo must find that byte.
void TestVmDisc::readsAStickBack()
{
    QFETCH(qint64, changed);
    const QString image = m_Guest->exchange().path("boot.iso");
    if (!QFile::exists(image) && !QFile::copy("/usr/lib/ipxe/ipxe.iso", image))
        QSKIP("needs /usr/lib/ipxe/ipxe.iso (package ipxe)");
    const QString stick = freshDir("verify-stick") + "/stick.img";
    QFile file(stick);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(64 * 1024 * 1024));
    file.close();
    QVERIFY2(m_Guest->plugStick(stick), qPrintable(m_Guest->error()));
    // The kernel announces a plugged disk a moment later: without the wait
    // dd would make /dev/sda a file of its own.
    QVERIFY(m_Guest->passed(m_Guest->run(
        QString("udevadm settle\nfor i in $(seq 100); do [ -b /dev/sda ] && break; sleep 0.1; done\n"
                "dd if='%1' of=/dev/sda bs=1M oflag=direct conv=fsync status=none\n")
            .arg(image))));
    QVERIFY(readFile(stick).startsWith(readFile(image)));
    if (changed >= 0) {
        QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(changed));
        QVERIFY(file.putChar(char(~readFile(image).at(int(changed)))));
        file.close();
    }
    m_Guest->exchange().post("changed", changed >= 0 ? QByteArray::number(changed) : QByteArray());
    const GuestMachine::Result verified = m_Guest->runTest(kGuestProgram, "readsTheStickBack");
    m_Guest->pullStick();
    QVERIFY(m_Guest->passed(verified));
}

QUILLMERE_TEST_MAIN(TestVmDisc)
#include "tst_vmdisc.moc"
