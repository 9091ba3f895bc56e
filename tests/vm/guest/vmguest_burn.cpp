// The guest's half of tst_vmburn: run inside the test guest as a normal user
// (one function per run), it burns through the Burn page onto the real
// removable USB disk the host plugged in, with the application's disk tools
// and the real sudo, on the kernel's own vfat and iso9660. The host posts
// and waits for files in the shared folder (GuestExchange).
#include "support/TestSupport.h"

#include "burn/CBurnDialog.h"
#include "services/Util.h"
#include "shell/Startup.h"
#include "support/BurnPageDriver.h"
#include "support/GuestExchange.h"
#include "widgets/CImageButton.h"
#include "widgets/CMyComboBox.h"
#include "widgets/CProgressDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

using namespace TestSupport;

namespace {

const int kListTimeoutMs = 60000;
const char kStartsEverywhere[] = "Burning Successfully...\nThe USB drive will start on BIOS and UEFI computers.\n"
                                 "You can remove the USB drive now.";

// Whether anything of device (its partitions too) is in the mount table.
bool isMounted(const QString& device)
{
    for (const QByteArray& line : readFile("/proc/self/mounts").split('\n')) {
        if (line.startsWith(QFile::encodeName(device)))
            return true;
    }
    return false;
}

// Opens the drop-down's list as a user does to see the drives again, until
// one is listed (or none is, with listed false).
bool waitForUsbList(CBurnDialog* page, bool listed)
{
    return waitUntil([&] {
        emit page->form().usblist->dropdownclicked();
        return (page->form().usblist->count() > 0) == listed;
    }, kListTimeoutMs);
}

} // namespace

class GuestBurn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void copiesTheImage();
    void writesTheDiskImage();
    void pulledStickFails();

private:
    CBurnDialog* openPage();
    GuestExchange m_Exchange = GuestExchange::ofThisGuest();
    QWidget m_Window;
};

void GuestBurn::initTestCase()
{
    QVERIFY2(!m_Exchange.folder().isEmpty(), "run by tst_vmburn in the test guest");
    Startup::putDiskToolsOnPath(Util::GetCurrentExePath());
    Startup::chooseAskpass(Util::GetCurrentExePath(), 0);
    m_Window.resize(860, 580);
    m_Window.show();
}

CBurnDialog* GuestBurn::openPage()
{
    auto* page = new CBurnDialog(&m_Window);
    page->form().rusb->setChecked(true);
    return page;
}

// The image in the shared folder onto the stick; the content must arrive
// with its names as they are.
void GuestBurn::copiesTheImage()
{
    CBurnDialog* page = openPage();
    QVERIFY2(waitForUsbList(page, true), "the stick is not listed");
    const QStringList texts = BurnPageDriver::clickBurn(page, m_Exchange.path("image.iso"),
                                                        BurnPageDriver::confirmAndClose());
    QVERIFY2(texts.last() == kStartsEverywhere, qPrintable(texts.join(" | ")));
    // Handed back: nothing of it mounted, and powered off, so that the
    // system no longer has it.
    const QString drive = page->form().usblist->currentData().toString();
    QVERIFY2(!isMounted(drive), qPrintable(QString::fromUtf8(readFile("/proc/self/mounts"))));
    QVERIFY2(waitForUsbList(page, false), "the stick is still listed after it was handed back");
}

// A hybrid image is written byte for byte unless the user chooses
// otherwise; the erase question names the drive and what it will start.
void GuestBurn::writesTheDiskImage()
{
    CBurnDialog* page = openPage();
    QVERIFY2(waitForUsbList(page, true), "the stick is not listed");
    page->form().isofile->setText(m_Exchange.path("grub.iso"));
    QCOMPARE(page->form().writelist->currentText(), QString("Write as a disk image"));
    const QStringList texts = BurnPageDriver::clickBurn(page, m_Exchange.path("grub.iso"),
                                                        BurnPageDriver::confirmAndClose());
    QVERIFY2(texts.first().contains("(" + page->form().usblist->currentData().toString() + ")") &&
                 texts.first().contains("BIOS and UEFI"),
             qPrintable(texts.join(" | ")));
    QVERIFY2(texts.last() == kStartsEverywhere, qPrintable(texts.join(" | ")));
}

// The host pulls the stick once the copy has begun.
void GuestBurn::pulledStickFails()
{
    CBurnDialog* page = openPage();
    QVERIFY2(waitForUsbList(page, true), "the stick is not listed");
    auto* bar = page->progressDialog()->findChild<QProgressBar*>("progressBar");
    connect(bar, &QProgressBar::valueChanged, this, [this](int value) {
        if (value > 0 && !QFile::exists(m_Exchange.path("copying")))
            m_Exchange.post("copying");
    });
    const QStringList texts = BurnPageDriver::clickBurn(page, m_Exchange.path("large.iso"),
                                                        BurnPageDriver::confirmAndClose());
    QVERIFY2(QFile::exists(m_Exchange.path("copying")), "the copy never began");
    QVERIFY2(texts.last().startsWith("Burn Failed!"), qPrintable(texts.join(" | ")));
    QVERIFY(!page->isBurning());
    QVERIFY(page->form().burn->isEnabled());
    QVERIFY2(waitForUsbList(page, false), "the pulled stick is still listed");
}

QUILLMERE_TEST_MAIN(GuestBurn)
#include "vmguest_burn.moc"
