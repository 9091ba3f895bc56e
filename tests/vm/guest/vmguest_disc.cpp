// The guest's half of tst_vmdisc: run inside the test guest as a normal user
// (one function per run), it mounts images and discs with the application's
// disk tools on the kernel's own iso9660, copies the disc of the emulated
// optical drive through the Copy Disk page and tries a disc burn onto that
// drive. The images lie in the folder the host shares (GuestExchange).
#include "support/TestSupport.h"

#include "burn/CBurnDialog.h"
#include "copydisk/CPage5.h"
#include "services/Util.h"
#include "shell/Startup.h"
#include "support/BurnPageDriver.h"
#include "support/CopyDiskPageDriver.h"
#include "support/GuestExchange.h"
#include "widgets/CMyComboBox.h"

#include <QComboBox>
#include <QDirIterator>
#include <QRadioButton>
#include <QRegularExpression>

using namespace TestSupport;

namespace {

const char kDrive[] = "/dev/sr0";
const char kDiscMountPoint[] = "/media/tester/MY_DISC";

QString tool(const QString& name)
{
    return Util::GetCurrentExePath() + "/disktools/" + name;
}

// The file system type the mount table names for a mount point.
QString mountedType(const QString& mountPoint)
{
    const QByteArray escaped = QFile::encodeName(mountPoint).replace(" ", "\\040");
    for (const QByteArray& line : readFile("/proc/self/mounts").split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 2 && fields[1] == escaped)
            return QString::fromUtf8(fields[2]);
    }
    return QString();
}

// Mounts an image with the application's hdiutil, run by the user or
// through sudo as from a terminal; its mount point.
QString mount(const QString& image, bool throughSudo)
{
    int status = -1;
    const QStringList command{tool("hdiutil"), "mount", image};
    const QString output = QString::fromUtf8(throughSudo ? runTool("sudo", QStringList{"-n"} + command, &status)
                                                         : runTool(command[0], command.mid(1), &status));
    if (status != 0)
        qWarning("hdiutil mount %s: %s", qPrintable(image), qPrintable(output));
    return status == 0 ? output.section('\t', 2).trimmed() : QString();
}

} // namespace

class GuestDisc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mountsTheImageWithTheKernel_data();
    void mountsTheImageWithTheKernel();
    void copiesTheDisc();
    void discBurnOntoTheDrive();
    void copiesTheDiscSectorBySector();
    void readsTheStickBack();

private:
    GuestExchange m_Exchange = GuestExchange::ofThisGuest();
    QWidget m_Window;
};

void GuestDisc::initTestCase()
{
    QVERIFY2(!m_Exchange.folder().isEmpty(), "run by tst_vmdisc in the test guest");
    Startup::putDiskToolsOnPath(Util::GetCurrentExePath());
    Startup::chooseAskpass(Util::GetCurrentExePath(), 0);
    m_Window.resize(860, 580);
    m_Window.show();
}

void GuestDisc::mountsTheImageWithTheKernel_data()
{
    QTest::addColumn<bool>("throughSudo");
    QTest::newRow("by the user") << false;
    QTest::newRow("through sudo") << true;
}

// Where this machine falls back to FUSE, the guest's kernel mounts the
// image itself, and every name and byte reads back as it was.
void GuestDisc::mountsTheImageWithTheKernel()
{
    QFETCH(bool, throughSudo);
    const QString mountPoint = mount(m_Exchange.path("disc.iso"), throughSudo);
    QVERIFY(!mountPoint.isEmpty());
    QCOMPARE(mountedType(mountPoint), QString("iso9660"));
    const QString source = m_Exchange.path("source");
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString relative = QDir(source).relativeFilePath(it.next());
        QVERIFY2(readFile(mountPoint + "/" + relative) == readFile(it.filePath()), qPrintable(relative));
        ++files;
    }
    QVERIFY(files > 2);
    int status = -1;
    const QStringList unmount{tool("hdiutil"), "unmount", mountPoint};
    throughSudo ? runTool("sudo", QStringList{"-n"} + unmount, &status) : runTool(unmount[0], unmount.mid(1), &status);
    QCOMPARE(status, 0);
    QCOMPARE(mountedType(mountPoint), QString());
}

// The disc in the drive (the host mounted it where a desktop does) copied
// to an image: a disc of one track, copied as its sectors and checked
// against the mounted disc.
void GuestDisc::copiesTheDisc()
{
    QCOMPARE(mountedType(kDiscMountPoint), QString("iso9660"));
    CopyDiskPageDriver driver(CopyDiskPageDriver::Tools::RealTools);
    CPage5* page = driver.openPage();
    page->form().dvdlist->setCurrentIndex(page->form().dvdlist->findData(kDrive));
    QVERIFY2(page->form().dvdlist->currentIndex() >= 0, runTool(tool("drutil"), {"status"}).constData());
    const QString output = freshDir("copies") + "/disc copy.iso";
    const QStringList texts = driver.copy(page, output, {ModalAnswerer::clickButton("btnok")});
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith("Copy CD/DVD successfully!\n") &&
                 texts.first().contains("its boot records included"),
             qPrintable(texts.first()));
    QCOMPARE(CopyDiskPageDriver::imageContent(output), CopyDiskPageDriver::imageContent(m_Exchange.path("disc.iso")));
}

// QEMU's optical drive reads discs and never writes them: the burn must
// end as a failure, never as a success.
void GuestDisc::discBurnOntoTheDrive()
{
    auto* page = new CBurnDialog(&m_Window);
    page->form().rdvd->setChecked(true);
    QVERIFY2(page->form().dvdlist->count() > 0, runTool(tool("drutil"), {"status"}).constData());
    const QStringList texts =
        BurnPageDriver::clickBurn(page, m_Exchange.path("disc.iso"), {ModalAnswerer::clickButton("btnok")});
    qInfo("The page said: %s", qPrintable(texts.join(" | ")));
    QVERIFY2(!texts.isEmpty() && texts.last() != "Burning disc successfully.", qPrintable(texts.join(" | ")));
    QVERIFY(!page->isBurning());
}

// A bootable disc of one data track is copied as its sectors: the copy is
// the image, boot catalog and boot images included (the kernel's sr
// driver, its TOC and direct reads of 2048-byte blocks).
void GuestDisc::copiesTheDiscSectorBySector()
{
    const QString status = QString::fromUtf8(runTool(tool("drutil"), {"status"}));
    QVERIFY2(status.contains(QRegularExpression("Name: /dev/sr0 *\n *Sessions: 1 +Tracks: 1 \n")), qPrintable(status));
    const QString copy = freshDir("sectors") + "/disc.cdr";
    int status2 = -1;
    const QByteArray output = runTool(tool("hdiutil"), {"create", "-srcdevice", kDrive, "-format", "UDTO", "-ov",
                                                        "-puppetstrings", "-o", copy},
                                      &status2);
    QVERIFY2(status2 == 0, output.constData());
    QVERIFY(readFile(copy) == readFile(m_Exchange.path("boot.iso")));
}

// The stick holds the image the host wrote onto it; the host may have
// changed a byte of the stick's file since (the offset in "changed"): the
// read-back through sudo must find exactly that byte.
void GuestDisc::readsTheStickBack()
{
    const QString changed = QString::fromUtf8(readFile(m_Exchange.path("changed"))).trimmed();
    int status = -1;
    const QString output = QString::fromUtf8(
        runTool(tool("diskutil"), {"verifyImage", "/dev/sda", m_Exchange.path("boot.iso")}, &status));
    qInfo("diskutil verifyImage said: %s", qPrintable(output.right(300)));
    if (changed.isEmpty()) {
        QVERIFY2(status == 0, qPrintable(output));
        return;
    }
    QVERIFY(status != 0);
    QVERIFY2(output.contains(QString("/dev/sda differs from the image at byte %1 (block %2 of 512 bytes)")
                                 .arg(changed)
                                 .arg(changed.toLongLong() / 512)),
             qPrintable(output));
}

QUILLMERE_TEST_MAIN(GuestDisc)
#include "vmguest_disc.moc"
