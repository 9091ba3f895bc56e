// Burns through the Burn page with the real tools: a loop device stands in
// for a USB stick and a file for a blank disc (the disk tools' stand-ins).
// What the sticks start is the boot matrix's (tst_bootmatrix); here the
// page's run: its questions, its messages and what lands on the stick.
// Needs root, loop devices and FUSE; skips where they are missing.
#include "support/TestSupport.h"

#include "burn/CBurnDialog.h"
#include "services/Util.h"
#include "shell/Startup.h"
#include "support/BurnImages.h"
#include "support/BurnPageDriver.h"
#include "support/LoopDisk.h"
#include "widgets/CMyComboBox.h"
#include "widgets/CProgressDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>

using namespace TestSupport;

namespace {

const QString kHandedBack = "\n" + BurnPageDriver::handedBack();

// The lines of the mount table of device or its partitions.
QStringList mountsOf(const QString& device)
{
    QStringList mounts;
    for (const QString& line : QString::fromUtf8(readFile("/proc/self/mounts")).split('\n')) {
        if (line.startsWith(device + " ") || line.startsWith(device + "p"))
            mounts << line;
    }
    return mounts;
}

// The first partition's start in bytes, from sfdisk's dump of the disk;
// -1 unless it is one active FAT32 partition.
qint64 activeFatPartition(const QString& device)
{
    const QString dump = QString::fromUtf8(runTool("sfdisk", {"--dump", device}));
    const QRegularExpression line(": start= *(\\d+), size= *\\d+, type=c, bootable");
    const QRegularExpressionMatch match = line.match(dump);
    return match.hasMatch() && dump.count("start=") == 1 ? match.captured(1).toLongLong() * 512 : -1;
}

// A file of the FAT volume at offset of the disk image, read with mtools.
QByteArray volumeFile(const QString& image, qint64 offset, const QString& path)
{
    return runTool("mcopy", {"-n", "-i", image + "@@" + QString::number(offset), "::/" + path, "-"});
}

} // namespace

class TestBurnStick : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowsImageMakesAStickThatBoots();
    void isolinuxImageBootsItsOwnMenu();
    void aStickSwappedAfterListingIsNotErased();
    void discBurnWritesTheImage_data();
    void discBurnWritesTheImage();

private:
    QStringList burnToStick(LoopDisk& stick, const QString& iso, CBurnDialog* page = nullptr);
    QWidget m_Window;
};

void TestBurnStick::initTestCase()
{
    const QString missing = LoopDisk::missingReason();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY(QFileInfo(Util::GetCurrentExePath() + "/disktools/diskutil").isExecutable());
    Startup::putDiskToolsOnPath(Util::GetCurrentExePath());
    m_Window.resize(860, 580);
    m_Window.show();
}

QStringList TestBurnStick::burnToStick(LoopDisk& stick, const QString& iso, CBurnDialog* page)
{
    qputenv("QUILLMERE_TEST_USB_DISK", stick.device().toUtf8());
    if (!page)
        page = new CBurnDialog(&m_Window);
    page->form().rusb->setChecked(true);
    const int listed = page->form().usblist->findData(stick.device());
    if (listed < 0)
        return {"the stick is not listed"};
    page->form().usblist->setCurrentIndex(listed);
    QStringList texts = BurnPageDriver::clickBurn(
        page, iso, {ModalAnswerer::clickButton("btnok"), ModalAnswerer::clickButton("btnok")});
    // Handed back: nothing of the stick stays mounted.
    const QStringList left = mountsOf(stick.device());
    if (!left.isEmpty())
        texts << "still mounted after the burn: " + left.join(" | ");
    stick.unmountAll();
    runTool("sync", {});
    return texts;
}

void TestBurnStick::windowsImageMakesAStickThatBoots()
{
    const QString source = freshDir("windows-like");
    const QString iso = BurnImages::windowsLikeImage(source, freshDir("stick-images") + "/windows.iso", true);
    QVERIFY(!iso.isEmpty());
    LoopDisk stick;
    QVERIFY(stick.isValid());
    const QStringList texts = burnToStick(stick, iso);
    QVERIFY2(texts.last() == "Burning Successfully...\nThe USB drive will start on BIOS and UEFI computers." + kHandedBack,
             qPrintable(texts.join(" | ")));
    const qint64 offset = activeFatPartition(stick.device());
    QVERIFY(offset > 0);
    QCOMPARE(QString::fromUtf8(volumeFile(stick.imagePath(), offset, "syslinux.cfg")),
             QString("default boot\nLABEL boot\nMENU LABEL boot\nCOM32 /syslinux/chain.c32\nAPPEND fs ntldr=/bootmgr\n"));
    for (const char* file : {"bootmgr", "sources/boot.wim", "sources/install.wim", "read me.txt", "EFI/BOOT/BOOTX64.EFI"})
        QVERIFY2(volumeFile(stick.imagePath(), offset, file) == readFile(source + "/" + file), file);
    QVERIFY(runTool("mdir", {"-b", "-i", stick.imagePath() + "@@" + QString::number(offset), "::/syslinux"})
                .contains("::/syslinux/chain.c32"));
}

// Debian's iPXE image has no /bootmgr but an isolinux configuration: the
// stick hands over to it, and gets the UEFI loader of its boot catalog's
// EFI image; the boot images' pseudo folder of 7-Zip stays behind.
void TestBurnStick::isolinuxImageBootsItsOwnMenu()
{
    if (!QFile::exists(BurnImages::kIpxeIso))
        QSKIP("needs /usr/lib/ipxe/ipxe.iso (package ipxe)");
    LoopDisk stick;
    QVERIFY(stick.isValid());
    auto* page = new CBurnDialog(&m_Window);
    page->form().isofile->setText(BurnImages::kIpxeIso);
    QCOMPARE(page->form().writelist->currentIndex(), 1); // a hybrid image: written as a disk image
    page->form().writelist->setCurrentIndex(0);
    const QStringList texts = burnToStick(stick, BurnImages::kIpxeIso, page);
    const QString advice = "This image is made to be written as a disk image.";
    QVERIFY2(texts.size() == 2 && texts.first().endsWith(advice) &&
                 texts.last() ==
                     "Burning Successfully...\nThe USB drive will start on BIOS and UEFI computers.\n" + advice + kHandedBack,
             qPrintable(texts.join(" | ")));
    const qint64 offset = activeFatPartition(stick.device());
    QCOMPARE(QString::fromUtf8(volumeFile(stick.imagePath(), offset, "syslinux.cfg")),
             QString("default boot\nLABEL boot\nMENU LABEL boot\nCONFIG /isolinux.cfg /\n"));
    QCOMPARE(volumeFile(stick.imagePath(), offset, "EFI/BOOT/bootx64.efi"), readFile("/usr/lib/ipxe/ipxe.efi"));
    const QByteArray root = runTool("mdir", {"-b", "-i", stick.imagePath() + "@@" + QString::number(offset), "::/"});
    QVERIFY2(!root.contains("BOOT]"), root.constData());
}

// Another stick of the same size at the same name as the one the list
// offered (a loop device given another file): nothing of either is written.
void TestBurnStick::aStickSwappedAfterListingIsNotErased()
{
    const QString iso = BurnImages::windowsLikeImage(freshDir("swap-source"), freshDir("swap-images") + "/swap.iso");
    QVERIFY(!iso.isEmpty());
    LoopDisk stick;
    QVERIFY(stick.isValid());
    qputenv("QUILLMERE_TEST_USB_DISK", stick.device().toUtf8());
    auto* page = new CBurnDialog(&m_Window);
    page->form().rusb->setChecked(true);
    page->form().usblist->setCurrentIndex(page->form().usblist->findData(stick.device()));
    QCOMPARE(page->form().usblist->currentData().toString(), stick.device());
    const QString other = freshDir("swap-other") + "/other.img";
    runTool("truncate", {"-s", QString::number(QFileInfo(stick.imagePath()).size()), other});
    runTool("losetup", {"-d", stick.device()});
    QVERIFY(waitUntil([&] { return !QFileInfo::exists("/sys/block/" + stick.device().mid(5) + "/loop"); }, 5000));
    runTool("losetup", {stick.device(), other});
    const QByteArray before = readFile(other);
    const QStringList texts = BurnPageDriver::clickBurn(
        page, iso, {ModalAnswerer::clickButton("btnok"), ModalAnswerer::clickButton("btnok")});
    runTool("losetup", {"-d", stick.device()});
    QVERIFY2(texts.join('|').contains("no longer the drive that was listed"), qPrintable(texts.join(" | ")));
    QVERIFY(readFile(other) == before);
    QVERIFY(readFile(stick.imagePath()).count('\0') == QFileInfo(stick.imagePath()).size());
}

void TestBurnStick::discBurnWritesTheImage_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("flaw"); // a byte the disc returns changed
    QTest::newRow("blank disc") << true << QString();
    QTest::newRow("unwritable drive") << false << QString();
    QTest::newRow("disc with a changed sector") << true << "100000";
}

void TestBurnStick::discBurnWritesTheImage()
{
    QFETCH(bool, writable);
    QFETCH(QString, flaw);
    if (!standInsMissing().isEmpty())
        QSKIP(qPrintable(standInsMissing()));
    const QString iso = BurnImages::windowsLikeImage(freshDir("disc-source"), freshDir("disc-images") + "/disc.iso");
    const QString disc = writable ? freshDir("disc") + "/blank" : freshDir("disc") + "/no such folder/blank";
    qputenv("QUILLMERE_TEST_OPTICAL_DRIVE", disc.toUtf8());
    qputenv("QUILLMERE_TEST_OPTICAL_FLAW", flaw.toUtf8());
    auto noFlaw = qScopeGuard([] { qunsetenv("QUILLMERE_TEST_OPTICAL_FLAW"); });
    auto* page = new CBurnDialog(&m_Window);
    QCOMPARE(page->form().dvdlist->count(), 1);
    int highest = 0;
    connect(page->progressDialog()->findChild<QProgressBar*>("progressBar"), &QProgressBar::valueChanged,
            [&](int value) { highest = qMax(highest, value); });
    const QStringList texts = BurnPageDriver::clickBurn(page, iso, {ModalAnswerer::clickButton("btnok")});
    qunsetenv("QUILLMERE_TEST_OPTICAL_DRIVE");
    if (!writable) {
        QVERIFY2(texts.last().startsWith("Burn Failed!"), qPrintable(texts.join(" | ")));
        return;
    }
    if (!flaw.isEmpty()) {
        QVERIFY2(texts.last().startsWith("Burn Failed!") &&
                     texts.last().contains("differs from the image at byte 100000 (block 48 of 2048 bytes)"),
                 qPrintable(texts.join(" | ")));
        return;
    }
    QVERIFY2(texts.last() == "Burning disc successfully.", qPrintable(texts.join(" | ")));
    QCOMPARE(highest, 100);
    const QByteArray image = readFile(iso);
    QVERIFY(readFile(disc).startsWith(image));
}

QUILLMERE_TEST_MAIN(TestBurnStick)
#include "tst_burnstick.moc"
