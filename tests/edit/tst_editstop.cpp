/*
 * Stops the edit page's save at chosen moments while real processes run, then checks that the
 * stopped run leaves no stray dialog, no live mkisofs and no partial output. Each test opens a
 * page through EditPageDriver, lets a ModalAnswerer answer the dialogs that OnSave raises, and
 * waits until the page no longer reports saving. The first test blocks mkisofs on a HeldMkisofs
 * pipe so that Stop lands in the middle of a write. The second test holds the extraction with
 * HeldExtraction so that Stop lands while the save still waits for it. Each test then saves again
 * to show the page still works.
 */
#include "support/OwnAppFolder.h"

#include "edit/CPage4.h"
#include "support/EditImages.h"
#include "support/EditPageDriver.h"
#include "support/HeldExtraction.h"
#include "support/ModalAnswerer.h"
#include "support/HeldMkisofs.h"
#include "support/ProcessProbe.h"
#include "widgets/CProgressDialog.h"

using namespace TestSupport;

namespace {

// mkisofs among this program's children, or -1.
qint64 mkisofsProcess()
{
    // The tool can run under either name, so the check reads each child's command name from /proc
    // and returns the first one that matches.
    for (qint64 pid : ProcessProbe::children()) {
        const QByteArray name = readFile(QString("/proc/%1/comm").arg(pid)).trimmed();
        if (name == "genisoimage" || name == "mkisofs")
            return pid;
    }
    return -1;
}

// Presses Stop once the progress dialog shows the phase and the condition
// holds.
ModalAnswerer::Answer stopWhen(const QString& phase, const std::function<bool()>& ready)
{
    // Returning false leaves the dialog for a later try, so Stop is pressed only when the phase
    // text matches and ready() holds on the same check.
    return [phase, ready](QWidget* modal) {
        if (EditPageDriver::progressPhase(modal) != phase || !ready())
            return false;
        return ModalAnswerer::clickButton("btncancel")(modal);
    };
}

// Counts (and closes) every dialog that shows up.
ModalAnswerer::Answer anyDialog()
{
    return [](QWidget* modal) {
        // The close runs on a zero-delay timer, so the dialog is shut after the answerer has
        // returned rather than from inside its own call.
        QTimer::singleShot(0, modal, [modal] { modal->close(); });
        return true;
    };
}

// Lets whatever a stopped run may still have sent on its way arrive;
// returns how many dialogs that brought up.
int straysAfterSettling()
{
    ModalAnswerer stray({anyDialog()});
    // Three rounds of processing and posted events give queued signals or messages from the
    // stopped run the chance to arrive while the counting answerer is still installed.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    return stray.answered();
}

} // namespace

class TestEditStop : public QObject
{
    Q_OBJECT

private:
    // Shared by both tests; each test opens its own page through it.
    EditPageDriver m_Driver;
    QString m_Iso;
    QString m_Out;

private slots:
    void initTestCase()
    {
        // Built once for the whole case; an empty path means no image could be built, and every
        // test is skipped.
        m_Iso = EditImages::buildIsolinuxImage(freshDir("iso-stop"));
        if (m_Iso.isEmpty())
            QSKIP("isolinux not installed");
        m_Out = freshDir("stop-out");
    }

    void stopWhileSavingKeepsTheEarlierFile()
    {
        CPage4* page = m_Driver.openPage();
        QVERIFY(m_Driver.load(page, m_Iso));
        // An earlier file at the output path, whose bytes a stopped save must leave as they are.
        const QString output = writeFile(m_Out + "/kept.iso", "an earlier image\n");
        auto pipe = std::make_unique<HeldMkisofs>(m_Out + "/mkisofs.pipe");
        QVERIFY(pipe->isReady());

        qint64 mkisofs = -1;
        // Stop waits until mkisofs is among the children and bytes are pending in the pipe, so it
        // lands in the middle of a write; the pid is kept so the test can later check that exact
        // process is gone.
        const auto writing = [&] {
            mkisofs = mkisofsProcess();
            return page->isSaving() && mkisofs > 0 && pipe->waitingBytes() > 0;
        };
        ModalAnswerer answerer(EditPageDriver::chooseOutput(output));
        answerer.add(stopWhen("Saving ISO file...", writing));
        page->OnSave();
        // Allows up to 60 s for both dialogs to be answered and for the save to wind down.
        QVERIFY(waitUntil([&] { return answerer.allAnswered() && !page->isSaving(); }, 60000));

        QCOMPARE(straysAfterSettling(), 0);
        QVERIFY(!page->progressDialog()->isVisible());
        QVERIFY(!ProcessProbe::exists(mkisofs));
        QCOMPARE(partialsBeside(output), QStringList());
        QCOMPARE(readFile(output), QByteArray("an earlier image\n"));
        // Releases the pipe before the next save, so the next mkisofs run is not held.
        pipe.reset();

        // A second save to the same path succeeds and carries the source image's contents, showing
        // the stop left the page usable.
        QVERIFY(m_Driver.save(page, output).endsWith("Save ISO file successfully!"));
        QCOMPARE(EditImages::contentListing(output), EditImages::contentListing(m_Iso));
        QCOMPARE(partialsBeside(output), QStringList());
    }

    // Stop while the page waits for the extraction ends the save only: the
    // extraction goes on, and changes made before reach the next save.
    void stopWhileWaitingForTheExtractionSavesNothing()
    {
        // Holds the extraction at its start and end marks until they are opened, so the save below
        // finds it still running.
        HeldExtraction held;
        CPage4* page = m_Driver.openPage();
        QVERIFY(m_Driver.startLoad(page, m_Iso));
        QVERIFY(held.waitUntilAt(HeldExtraction::Start));
        // The deletion is made while extraction is held; it must survive the stopped save and show
        // in the later one.
        EditPageDriver::tick(page, "old.txt");
        page->OnDelete();

        const QString output = m_Out + "/never.iso";
        ModalAnswerer answerer({ModalAnswerer::typePath(output), stopWhen("Extracting iso...", [] { return true; })});
        page->OnSave();
        // Checked straight after OnSave without waiting, so both dialogs must have come up and
        // been answered within that call.
        QVERIFY(answerer.allAnswered());
        QCOMPARE(straysAfterSettling(), 0);
        QVERIFY(!page->isSaving());
        QVERIFY(page->isExtracting());
        // No mkisofs was ever started, and neither the output nor a partial file exists.
        QCOMPARE(mkisofsProcess(), -1);
        QVERIFY(!QFileInfo::exists(output));
        QCOMPARE(partialsBeside(output), QStringList());

        // Opening both marks lets the extraction finish; the page must stop reporting extraction
        // before the next save.
        held.open(HeldExtraction::Start);
        held.open(HeldExtraction::End);
        QVERIFY(waitUntil([&] { return !page->isExtracting(); }));
        QVERIFY(m_Driver.save(page, output).endsWith("Save ISO file successfully!"));
        QStringList expected = EditImages::contentListing(m_Iso);
        // The deleted file's line is dropped from the expected listing, because the deletion made
        // before the stop must reach this save.
        expected.removeAll("old.txt 14");
        QCOMPARE(EditImages::contentListing(output), expected);
    }
};

QUILLMERE_TEST_MAIN_IN_OWN_FOLDER(TestEditStop)
#include "tst_editstop.moc"
