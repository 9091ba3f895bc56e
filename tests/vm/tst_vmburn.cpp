// Burn on a real Linux kernel: the Burn page runs in the test guest
// (tests/vm, GuestMachine) as a normal user with the real sudo, onto a USB
// stick that QEMU emulates from a file of this test; the guest's half is
// tests/vm/guest/vmguest_burn.cpp. The stick is then started here in QEMU
// with SeaBIOS and with OVMF. Skips where no guest can boot.
// About 4 minutes under TCG.
#include "support/TestSupport.h"

#include "support/BurnImages.h"
#include "support/GuestKernel.h"
#include "support/GuestMachine.h"
#include "support/QemuBoots.h"

#include <QFile>

using namespace TestSupport;

namespace {

const char kGuestProgram[] = "vmguest_burn";
const qint64 kStickBytes = 256 * 1024 * 1024;
const int kLargeFileBytes = 96 * 1024 * 1024;

// Names a desktop user's image holds that FAT through FUSE refused.
const char* const kForeignNames[] = {"Größe ändern/Überblick é.txt", "日本語/ファイル名.txt", "Ελληνικά.txt"};

QString makeImage(const QString& folder, const QString& iso)
{
    int exitCode = -1;
    runTool("mkisofs", {"-quiet", "-input-charset", "utf-8", "-J", "-R", "-o", iso, folder}, &exitCode);
    return exitCode == 0 ? iso : QString();
}

QString blankStick(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(kStickBytes) ? path : QString();
}

} // namespace

class TestVmBurn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void copiesAnImageWithForeignNamesThatBoots();
    void writesAGrubImageAsADiskImageThatBoots();
    void stickPulledDuringTheCopy();

private:
    std::unique_ptr<GuestMachine> m_Guest;
    QString m_Stick;
};

void TestVmBurn::initTestCase()
{
    const QString missing = GuestKernel::missingReason();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    m_Guest = std::make_unique<GuestMachine>();
    const GuestExchange& exchange = m_Guest->exchange();
    // The host's own copy of the content goes to the guest with the image.
    const QString source = exchange.path("source");
    for (const char* name : kForeignNames)
        writeFile(source + "/" + QString::fromUtf8(name), QByteArray(name) + "\n");
    QVERIFY(!BurnImages::windowsLikeImage(source, freshDir("unused") + "/windows.iso", true).isEmpty());
    QVERIFY(!makeImage(source, exchange.path("image.iso")).isEmpty());
    const QString large = freshDir("large");
    writeFile(large + "/sources/install.wim", QByteArray(kLargeFileBytes, 'w'));
    QVERIFY(!makeImage(large, exchange.path("large.iso")).isEmpty());
    const QString grub = BurnImages::grubImage();
    QVERIFY2(!grub.isEmpty() && QFile::copy(grub, exchange.path("grub.iso")), "no grub-mkrescue image");
    m_Stick = blankStick(freshDir("stick") + "/stick.img");
    QVERIFY(!m_Stick.isEmpty());
    QVERIFY2(m_Guest->boot(), qPrintable(m_Guest->error()));
}

void TestVmBurn::copiesAnImageWithForeignNamesThatBoots()
{
    QVERIFY2(m_Guest->plugStick(m_Stick), qPrintable(m_Guest->error()));
    const GuestMachine::Result result = m_Guest->runTest(kGuestProgram, "copiesTheImage");
    // The burn compared every file and name on the stick with the image
    // before it said so, and powered the stick off.
    QVERIFY(m_Guest->passed(result));
    // Into another computer: the guest lets go of the file.
    QVERIFY2(m_Guest->pullStick(), qPrintable(m_Guest->error()));
    const QString missing = QemuBoots::missingReason(true);
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QVector<QemuBoots::Outcome> boots =
        QemuBoots::run({{m_Stick, QemuBoots::Firmware::Bios, BurnImages::kBootMarker},
                        {m_Stick, QemuBoots::Firmware::Uefi, "iPXE initialising devices"}},
                       QemuBoots::kParallel, 120000);
    for (const QemuBoots::Outcome& boot : boots)
        QVERIFY2(boot.started, qPrintable(boot.why + ": " + boot.serial.right(400)));
}

// A GRUB 2 hybrid image, written byte for byte through the privileged side
// of the disk tools: the stick holds the image and starts with both.
void TestVmBurn::writesAGrubImageAsADiskImageThatBoots()
{
    QVERIFY2(m_Guest->plugStick(m_Stick), qPrintable(m_Guest->error()));
    const GuestMachine::Result result = m_Guest->runTest(kGuestProgram, "writesTheDiskImage");
    QVERIFY(m_Guest->passed(result));
    QVERIFY2(m_Guest->pullStick(), qPrintable(m_Guest->error()));
    const QByteArray image = readFile(m_Guest->exchange().path("grub.iso"));
    QFile stick(m_Stick);
    QVERIFY(stick.open(QIODevice::ReadOnly));
    QVERIFY2(stick.read(image.size()) == image, "the stick does not hold the image byte for byte");
    const QString missing = QemuBoots::missingReason(true);
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QVector<QemuBoots::Outcome> boots =
        QemuBoots::run({{m_Stick, QemuBoots::Firmware::Bios, BurnImages::kGrubMarker},
                        {m_Stick, QemuBoots::Firmware::Uefi, BurnImages::kGrubMarker}},
                       QemuBoots::kParallel, 120000);
    for (const QemuBoots::Outcome& boot : boots)
        QVERIFY2(boot.started, qPrintable(boot.why + ": " + boot.serial.right(400)));
}

void TestVmBurn::stickPulledDuringTheCopy()
{
    QVERIFY2(m_Guest->plugStick(m_Stick), qPrintable(m_Guest->error()));
    const int test = m_Guest->startTest(kGuestProgram, "pulledStickFails");
    if (!m_Guest->exchange().waitFor("copying", 180000)) {
        m_Guest->passed(m_Guest->wait(test, 0)); // says what the guest saw
        QFAIL("the copy did not begin");
    }
    QVERIFY2(m_Guest->pullStick(), qPrintable(m_Guest->error()));
    const GuestMachine::Result result = m_Guest->wait(test, 180000);
    QVERIFY(m_Guest->passed(result));
}

QUILLMERE_TEST_MAIN(TestVmBurn)
#include "tst_vmburn.moc"
