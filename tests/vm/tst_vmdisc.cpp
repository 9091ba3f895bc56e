// Images and discs on a real Linux kernel: in the test guest (tests/vm,
// GuestMachine) as a normal user with the real sudo, the disk tools mount
// an image with the kernel's iso9660, Copy Disk copies the disc of QEMU's
// optical drive (ide-cd), and a disc burn onto that drive, which takes no
// writes, ends as a failure. The guest's half is
// tests/vm/guest/vmguest_disc.cpp. Skips where no guest can boot.
#include "support/TestSupport.h"

#include "support/GuestKernel.h"
#include "support/GuestMachine.h"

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

QUILLMERE_TEST_MAIN(TestVmDisc)
#include "tst_vmdisc.moc"
