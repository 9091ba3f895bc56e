// The guest's half of tst_vmrights: run inside the test guest as a normal
// user (one function per run) with the system bus and polkitd, it burns
// through the Burn page with the real pkexec and the application's polkit
// action. A polkit rule of the host test stands in for the person at the
// authentication dialog: it answers what the host put in
// /run/quillmere-rights/answer and counts each question it is asked in
// /run/quillmere-rights/asked.
#include "support/TestSupport.h"

#include "burn/CBurnDialog.h"
#include "services/AdminCommand.h"
#include "services/Util.h"
#include "shell/Startup.h"
#include "support/BurnImages.h"
#include "support/BurnPageDriver.h"
#include "support/GuestExchange.h"
#include "widgets/CMyComboBox.h"
#include "widgets/CProgressDialog.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

using namespace TestSupport;

namespace {

const int kListTimeoutMs = 60000;
const char kAsked[] = "/run/quillmere-rights/asked";
const char kNotAllowed[] = "Quillmere was not allowed to write to the USB drive. Nothing was changed.";
const char kHandedBack[] = "You can remove the USB drive now.";

int questionsAsked()
{
    return readFile(kAsked).count('\n');
}

bool waitForUsbList(CBurnDialog* page, bool listed)
{
    return waitUntil([&] {
        emit page->form().usblist->dropdownclicked();
        return (page->form().usblist->count() > 0) == listed;
    }, kListTimeoutMs);
}

} // namespace

class GuestRights : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cancelledQuestionErasesNothing();

private:
    // Burns iso onto the listed stick the page's way for it; the texts the
    // page showed, and in asked the questions the rule was asked.
    QStringList burn(const QString& iso, int* asked, QString* drive = nullptr);

    GuestExchange m_Exchange = GuestExchange::ofThisGuest();
    QWidget m_Window;
};

void GuestRights::initTestCase()
{
    QVERIFY2(!m_Exchange.folder().isEmpty(), "run by tst_vmrights in the test guest");
    Startup::putDiskToolsOnPath(Util::GetCurrentExePath());
    Startup::chooseAskpass(Util::GetCurrentExePath(), 0);
    QCOMPARE(AdminCommand::available(), AdminCommand::Way::Polkit);
    m_Window.resize(860, 580);
    m_Window.show();
}

QStringList GuestRights::burn(const QString& iso, int* asked, QString* drive)
{
    auto* page = new CBurnDialog(&m_Window);
    page->form().rusb->setChecked(true);
    if (!waitForUsbList(page, true))
        return {"the stick is not listed"};
    if (drive)
        *drive = page->form().usblist->currentData().toString();
    const int before = questionsAsked();
    page->form().isofile->setText(iso); // the way of writing follows the image
    // Each step the progress shows goes to the log, which the host prints
    // when the function fails or runs out of time.
    QTimer steps;
    QString shown;
    connect(&steps, &QTimer::timeout, this, [&] {
        const QString text = page->progressDialog()->isVisible() ? page->progressDialog()->text() : QString();
        if (text != shown && !text.isEmpty())
            qInfo("progress: %s", qPrintable(text.section('\n', 0, 0)));
        shown = text;
    });
    steps.start(200);
    const QStringList texts = BurnPageDriver::clickBurn(page, iso, BurnPageDriver::confirmAndClose());
    *asked = questionsAsked() - before;
    if (texts.value(texts.size() - 1).endsWith(kHandedBack) && !waitForUsbList(page, false))
        return texts + QStringList{"the stick is still listed after it was handed back"};
    return texts;
}

// Cancelled at the question: it comes before the question to erase, and
// nothing else follows it.
void GuestRights::cancelledQuestionErasesNothing()
{
    QVERIFY(AdminCommand::userIsAdministrator());
    int asked = 0;
    const QStringList texts = burn(m_Exchange.path("image.iso"), &asked);
    QVERIFY2(texts == QStringList{kNotAllowed}, qPrintable(texts.join(" | ")));
    QCOMPARE(asked, 1);
}

QUILLMERE_TEST_MAIN(GuestRights)
#include "vmguest_rights.moc"
