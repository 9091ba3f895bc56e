/*
 * Drives the burn page through BurnPageDriver, which gives scripted diskutil and drutil answers
 * and records the calls made. ModalAnswerer answers modal dialogs and keeps their texts. Each test
 * sets its scripted answers before openPage, because the page asks the tools while it is built.
 * The tests check the layout, the USB and optical drive lists and how they are rebuilt, the label
 * preview, the order of the checksum and erase questions, eject messages, the askpass command and
 * a change of language. initTestCase gives this copy a translations folder of its own, so the
 * askpass rows can add and remove scripts without touching the shared folder.
 */
#include "support/TestSupport.h"

#include "burn/CBurnDialog.h"
#include "burn/LabelPreview.h"
#include "services/Util.h"
#include "services/ImageChecksum.h"
#include "services/InterfaceLanguages.h"
#include "shell/MainWindow.h"
#include "support/BurnPageDriver.h"
#include "support/OwnAppFolder.h"
#include "support/PickInFileDialog.h"
#include "widgets/CImageButton.h"
#include "widgets/CMyComboBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTranslator>

using namespace TestSupport;

namespace {
// Clicks the button named "btnok". The checksum test uses it to let a mismatching checksum pass.
const ModalAnswerer::Answer ok = ModalAnswerer::clickButton("btnok");
}

class TestBurnPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formHasEveryWidget();
    void usbListOffersOnlyRemovableUsbDisks_data();
    void usbListOffersOnlyRemovableUsbDisks();
    void opticalListReselectsTheCurrentDrive();
    void rebuildsOnDropDownAndDriveChange();
    void labelShowsWhatTheDiskToolsWrite_data();
    void labelShowsWhatTheDiskToolsWrite();
    void gptKeepsFat32();
    void targetSwitchKeepsTheSelections();
    void browseKeepsThePathWhenCancelled();
    void ejectTakesOutTheChosenDrive_data();
    void ejectTakesOutTheChosenDrive();
    void askpassFollowsTheLanguage_data();
    void askpassFollowsTheLanguage();
    void checksumIsAskedBeforeAnythingIsWritten_data();
    void checksumIsAskedBeforeAnythingIsWritten();
    void followsALanguageChange();
    void homeWindowOpensThePage();
};

// The application folder of this copy gets a translations folder of its
// own, so that askpass programs can come and go.
void TestBurnPage::initTestCase()
{
    const QString folder = Util::GetCurrentExePath() + "/translations";
    // The canonical path is taken before the removal, because afterwards there is nothing left to
    // resolve. QFile::remove fails on a real directory, so this step requires translations to be a
    // link.
    const QString shared = QFileInfo(folder).canonicalFilePath();
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().mkpath(folder));
    // The shared files are linked rather than copied. Only askpass files written later exist in
    // this folder alone.
    for (const QString& file : QDir(shared).entryList(QDir::Files))
        QFile::link(shared + "/" + file, folder + "/" + file);
    // The empty generic askpass.js is the fallback that the askpass rows expect.
    writeFile(folder + "/askpass.js", "");
}

void TestBurnPage::formHasEveryWidget()
{
    BurnPageDriver driver;
    CBurnDialog* page = driver.openPage();
    const BurnPageForm& f = page->form();
    // The geometry values are fixed, so any move of a widget fails here.
    QCOMPARE(page->BackGround(), QString(":/nwu/page1"));
    QCOMPARE(f.isofile->geometry(), QRect(219, 26, 306, 23));
    QVERIFY(f.isofile->isReadOnly());
    QCOMPARE(f.browser->normalPicture(), QString(":/nwu/Broswe1"));
    QCOMPARE(f.browser->pos(), QPoint(546, 26));
    QCOMPARE(f.dvdlist->geometry(), QRect(219, 137, 371, 23));
    QCOMPARE(f.usblist->geometry(), QRect(219, 222, 371, 23));
    QCOMPARE(f.ptlist->itemText(1), QString("GPT(required for UEFI boot)"));
    QCOMPARE(f.sysfilelist->itemText(1), QString("FAT"));
    QCOMPARE(f.volumelab->maxLength(), 32);
    QCOMPARE(f.burn->pos(), QPoint(473, 405));
    QCOMPARE(f.back->text(), QString("Back"));
    QCOMPARE(f.selectUSB->text(), QString("Select a target USB then click BURN button"));
    // The DVD target is the default, so only the optical list starts enabled.
    QVERIFY(f.rdvd->isChecked() && f.dvdlist->isEnabled());
    QVERIFY(!f.usblist->isEnabled() && !f.ptlist->isEnabled() && !f.sysfilelist->isEnabled());
    QTest::mouseClick(f.back, Qt::LeftButton);
    // The test polls until the page is hidden after Back.
    QVERIFY(waitUntil([&] { return !page->isVisible(); }));
}

void TestBurnPage::usbListOffersOnlyRemovableUsbDisks_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QStringList>("listed");
    // stickInfo builds diskutil info text for a removable stick of the given size.
    QByteArray named = BurnPageDriver::stickInfo("/dev/disk2", 15728640000);
    // Adds a media name line before "Part of Whole:", so the entry starts with the name. Without
    // it, the entry shows only the size and the device.
    named.replace("   Part of Whole:", "   Device / Media Name:      SanDisk Cruzer Blade\n   Part of Whole:");
    QTest::newRow("removable USB stick") << named
                                         << QStringList{QString::fromUtf8("SanDisk Cruzer Blade 15.7 GB — /dev/disk2")};
    QTest::newRow("stick without a name") << BurnPageDriver::stickInfo("/dev/disk2", 8000000000)
                                          << QStringList{QString::fromUtf8("8.0 GB — /dev/disk2")};
    // The third argument false describes fixed media, which must not be offered.
    QTest::newRow("fixed media") << BurnPageDriver::stickInfo("/dev/disk2", 8000000000, false) << QStringList();
    QTest::newRow("USB DVD drive") << readFile(fixture("macos/diskutil-info-optical-dvd.txt")) << QStringList();
}

void TestBurnPage::usbListOffersOnlyRemovableUsbDisks()
{
    QFETCH(QByteArray, info);
    QFETCH(QStringList, listed);
    BurnPageDriver driver;
    // Only disk2 gets an info answer. The call list below proves no other disk is asked about.
    driver.diskutil.on("info /dev/disk2", {info});
    CBurnDialog* page = driver.openPage();
    QStringList entries;
    for (int i = 0; i < page->form().usblist->count(); ++i) {
        entries << page->form().usblist->itemText(i);
        // Every entry carries the device path as its item data, whatever its text.
        QCOMPARE(page->form().usblist->itemData(i).toString(), QString("/dev/disk2"));
    }
    QCOMPARE(entries, listed);
    // The internal disk and the synthesized container are never asked about.
    QCOMPARE(driver.diskutil.calls(), (QList<QStringList>{{"list"}, {"info", "/dev/disk2"}}));
}

void TestBurnPage::opticalListReselectsTheCurrentDrive()
{
    BurnPageDriver driver;
    const QByteArray two = readFile(fixture("macos/drutil-status-internal-cd.txt")) +
                           readFile(fixture("macos/drutil-status-usb-dvd.txt"));
    driver.drutil.on("status", {two});
    // dvdCurrent is static, so it is cleared; otherwise a drive chosen in an earlier page could be
    // preselected.
    CBurnDialog::dvdCurrent.clear();
    CBurnDialog* page = driver.openPage();
    CMyComboBox* list = page->form().dvdlist;
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->itemText(1), QString("HL-DT-ST DVDRAM GP65NS60 PF00 (/dev/disk4)"));
    QCOMPARE(list->itemData(1).toString(), QString("/dev/disk4"));
    list->setCurrentIndex(1);
    // Rebuilding with type 1 keeps the drive just chosen rather than resetting to the first entry.
    page->InitializeUSBAndDVDComboBox(1);
    QCOMPARE(list->currentIndex(), 1);
    // A new page selects the drive the last one had.
    QCOMPARE(driver.openPage()->form().dvdlist->currentIndex(), 1);
    // Any other type leaves both lists alone.
    driver.drutil.on("status", {});
    page->InitializeUSBAndDVDComboBox(3);
    QCOMPARE(list->count(), 2);
}

void TestBurnPage::rebuildsOnDropDownAndDriveChange()
{
    BurnPageDriver driver;
    CBurnDialog* page = driver.openPage();
    page->form().rusb->setChecked(true);
    driver.diskutil.clearCalls();
    driver.drutil.clearCalls();
    // Opening the drop-down rebuilds only the USB list: one diskutil list call and one info call
    // for the single stick, and no drutil call.
    QTest::mouseClick(page->form().usblist, Qt::LeftButton);
    QCOMPARE(driver.diskutil.calls().size(), 2);
    QCOMPARE(driver.drutil.calls().size(), 0);
    // The popup is closed so it does not stay open through the steps that follow.
    page->form().usblist->hidePopup();
    MainWindow home;
    home.onBurn();
    driver.diskutil.clearCalls();
    // A drive change from the home window rebuilds both lists, so both tools are asked.
    emit home.sigdrivechange();
    QCOMPARE(driver.diskutil.calls().size(), 2);
    QCOMPARE(driver.drutil.calls().size(), 2);

    // Two sticks; the second chosen. A change elsewhere keeps the choice;
    // once the chosen stick is pulled it is no longer offered, and the
    // other one is not chosen in its place.
    auto* shown = qobject_cast<CBurnDialog*>(home.currentPage());
    QVERIFY(shown);
    CMyComboBox* list = shown->form().usblist;
    // The list now names two sticks, and disk3 gets its own info answer.
    driver.diskutil.on("list", {"/dev/disk2 (external, physical):\n/dev/disk3 (external, physical):\n"});
    driver.diskutil.on("info /dev/disk3", {BurnPageDriver::stickInfo("/dev/disk3", 8000000000)});
    emit home.sigdrivechange();
    QCOMPARE(list->count(), 2);
    list->setCurrentIndex(1);
    emit home.sigdrivechange();
    QCOMPARE(list->currentData().toString(), QString("/dev/disk3"));
    driver.diskutil.on("list", {"/dev/disk2 (external, physical):\n"});
    emit home.sigdrivechange();
    QCOMPARE(list->count(), 1);
    // An index of -1 means nothing is chosen, so disk2 does not take the pulled stick's place.
    QCOMPARE(list->currentIndex(), -1);
}

void TestBurnPage::labelShowsWhatTheDiskToolsWrite_data()
{
    QTest::addColumn<QString>("typed");
    // The row without an answer leaves fatLabel unscripted, so the tool fails and the preview
    // stays hidden.
    QTest::addColumn<QByteArray>("answer"); // what "diskutil fatLabel" prints; empty: it fails
    QTest::addColumn<QString>("shown");     // empty: no line
    QTest::newRow("accents") << QString::fromUtf8("été 日本") << QByteArray("FAT label: ETE __\nNot held: 日本\n")
                             << QString::fromUtf8("Written as: ETE __ (FAT cannot hold 日本)");
    QTest::newRow("lower case") << "data" << QByteArray("FAT label: DATA\n") << "Written as: DATA";
    QTest::newRow("no answer") << "data" << QByteArray() << "";
}

void TestBurnPage::labelShowsWhatTheDiskToolsWrite()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, answer);
    QFETCH(QString, shown);
    BurnPageDriver driver;
    if (!answer.isEmpty())
        driver.diskutil.on("fatLabel *", {answer});
    CBurnDialog* page = driver.openPage();
    page->form().rusb->setChecked(true);
    QLineEdit* label = page->form().volumelab;
    label->insert(typed.left(2)); // typed,
    label->insert(typed.mid(2));  // then the rest as a paste
    QCOMPARE(label->text(), typed); // the name stays as typed
    QLabel* preview = page->form().labelpreview;
    if (shown.isEmpty()) {
        // The test waits three pause lengths, so a preview that comes late would have had time to
        // appear.
        QTest::qWait(3 * LabelPreview::PauseMs);
        QVERIFY(preview->isHidden());
    } else {
        // The preview comes after a pause in typing, so the test polls.
        QTRY_COMPARE(preview->text(), shown);
        QVERIFY(!preview->isHidden());
    }
    // Asked once, after the typing paused.
    QCOMPARE(driver.diskutil.calls().count({"fatLabel", typed}), 1);
}

void TestBurnPage::gptKeepsFat32()
{
    BurnPageDriver driver;
    CBurnDialog* page = driver.openPage();
    const BurnPageForm& f = page->form();
    f.rusb->setChecked(true);
    // The file system is set to index 1 first, so the test can see that GPT overrides it.
    f.sysfilelist->setCurrentIndex(1);
    // Index 1 is the GPT entry. Choosing it forces FAT32 and locks the file system list.
    f.ptlist->setCurrentIndex(1);
    QCOMPARE(f.sysfilelist->currentText(), QString("FAT32"));
    QVERIFY(!f.sysfilelist->isEnabled());
    // Switching the target away and back must not unlock the list while GPT stays chosen.
    f.rdvd->setChecked(true);
    f.rusb->setChecked(true);
    QVERIFY(!f.sysfilelist->isEnabled());
    // Going back to index 0 unlocks the list but keeps FAT32.
    f.ptlist->setCurrentIndex(0);
    QVERIFY(f.sysfilelist->isEnabled());
    QCOMPARE(f.sysfilelist->currentText(), QString("FAT32"));
}

void TestBurnPage::targetSwitchKeepsTheSelections()
{
    BurnPageDriver driver;
    driver.drutil.on("status", {readFile(fixture("macos/drutil-status-internal-cd.txt")) +
                                readFile(fixture("macos/drutil-status-usb-dvd.txt"))});
    CBurnDialog* page = driver.openPage();
    page->form().dvdlist->setCurrentIndex(1);
    page->form().rusb->setChecked(true);
    // The USB target enables its own list and disables the optical one.
    QVERIFY(page->form().usblist->isEnabled() && !page->form().dvdlist->isEnabled());
    page->form().rdvd->setChecked(true);
    QCOMPARE(page->form().dvdlist->currentIndex(), 1);
    // /dev/disk2 is the stick the driver offers by default.
    QCOMPARE(page->form().usblist->currentData().toString(), QString("/dev/disk2"));
}

void TestBurnPage::browseKeepsThePathWhenCancelled()
{
    BurnPageDriver driver;
    CBurnDialog* page = driver.openPage();
    const QString iso = writeFile(freshDir("browse") + "/Image.ISO", "x");
    {
        ModalAnswerer answerer({pickInFileDialog({iso})});
        QTest::mouseClick(page->form().browser, Qt::LeftButton);
    }
    QCOMPARE(page->form().isofile->text(), iso);
    ModalAnswerer answerer({ModalAnswerer::cancelFileDialog()});
    // Calling onBrowser directly with a cancelled dialog must leave the earlier path.
    page->onBrowser();
    QCOMPARE(page->form().isofile->text(), iso);
}

void TestBurnPage::ejectTakesOutTheChosenDrive_data()
{
    QTest::addColumn<int>("exitCode");
    // The first part is the start of the message, and the last part must appear anywhere in it.
    QTest::addColumn<QStringList>("parts"); // of the message, in order
    QTest::newRow("ejected") << 0 << QStringList{"You can remove the USB drive now."};
    QTest::newRow("refused") << 1
                             << QStringList{"/dev/disk2 could not be ejected.", "was mounted by another user"};
}

void TestBurnPage::ejectTakesOutTheChosenDrive()
{
    QFETCH(int, exitCode);
    QFETCH(QStringList, parts);
    BurnPageDriver driver;
    // On failure diskutil prints the reason, and the message must pass its end on ("was mounted by
    // another user").
    driver.diskutil.on("eject *", {exitCode ? "diskutil: /media/x was mounted by another user\n" : "", exitCode});
    CBurnDialog* page = driver.openPage();
    page->form().rusb->setChecked(true);
    ModalAnswerer answerer({ModalAnswerer::clickButton("btnok")});
    answerer.closeUnexpected();
    QTest::mouseClick(page->form().eject, Qt::LeftButton);
    QVERIFY(driver.diskutil.calls().contains({"eject", "/dev/disk2"}));
    // Exactly one message is shown, whether the eject worked or not.
    QCOMPARE(answerer.texts().size(), 1);
    const QString text = answerer.texts().first();
    QVERIFY2(text.startsWith(parts.first()) && text.contains(parts.last()), qPrintable(text));
}

void TestBurnPage::askpassFollowsTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("dutchPresent");
    QTest::addColumn<QString>("askpass");
    QTest::newRow("Dutch") << 151 << true << "askpass_nl.js";
    QTest::newRow("Dutch missing") << 151 << false << "askpass.js";
    // The rows with language 0 and language 31 both fall back to the generic askpass.js.
    QTest::newRow("none recognised") << 0 << true << "askpass.js";
    QTest::newRow("English") << 31 << true << "askpass.js";
}

void TestBurnPage::askpassFollowsTheLanguage()
{
    QFETCH(int, language);
    QFETCH(bool, dutchPresent);
    QFETCH(QString, askpass);
    const QString dutch = Util::GetCurrentExePath() + "/translations/askpass_nl.js";
    // The Dutch script is removed, then written again only when the row wants it, in this copy's
    // own translations folder.
    QFile::remove(dutch);
    if (dutchPresent)
        writeFile(dutch, "");
    // getParameterlist reads golbalLangue. It is reset to 0 right after, so the language cannot
    // leak into later tests.
    golbalLangue = language;
    BurnPageDriver driver;
    QStringList args;
    driver.openPage()->getParameterlist(args, "/dev/disk2", "8:16:42:1024:V:M:S", AdminCommand::Way::Sudo);
    golbalLangue = 0;
    QCOMPARE(args.size(), 2);
    QCOMPARE(args.first(), QString("-c"));
    const QString app = Util::GetCurrentExePath();
    // The askpass path is exported in the same shell command that runs sudo, with every argument
    // in single quotes.
    QCOMPARE(args.last(), QString("export SUDO_ASKPASS='%1/translations/%2'; exec sudo --askpass -- '%3' session "
                                  "'/dev/disk2' '8:16:42:1024:V:M:S'")
                              .arg(app, askpass, AdminCommand::helperPath()));
}

void TestBurnPage::checksumIsAskedBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QString>("file");       // the checksum file beside disc.iso; none when empty
    QTest::addColumn<QString>("content");    // %1: the image's SHA-256
    QTest::addColumn<bool>("goOn");          // the answer to the checksum question
    QTest::addColumn<QString>("shown");      // the page's line, its start; %1 the hash, %s its start
    QTest::addColumn<QString>("question");   // the checksum question, its start; none when empty
    // Sixty-four "e" characters form a well-formed SHA-256 hex value that differs from the image's
    // real hash.
    const QString other = QString(64, 'e');
    QTest::newRow("no checksum file") << "" << "" << false << "SHA-256 %1" << "";
    // The line "*disc.iso" uses the binary-mode marker, which must still match the image's name.
    QTest::newRow("SHA256SUMS matches") << "SHA256SUMS" << "%1  other.iso\n%1 *disc.iso\n" << false
                                        << "SHA-256 verified: it matches SHA256SUMS." << "";
    QTest::newRow("IMAGE.sha256 differs")
        << "disc.iso.sha256" << other + "  disc.iso\n" << false << "SHA-256 does not match disc.iso.sha256!"
        << "The SHA-256 of disc.iso does not match the one in disc.iso.sha256";
    QTest::newRow("differs, written all the same")
        << "disc.sha256" << other + "\n" << true << "SHA-256 does not match disc.sha256!"
        << "The SHA-256 of disc.iso does not match the one in disc.sha256";
    // Here the page shows only the hash's first 16 characters, which %s stands for.
    QTest::newRow("the list lacks the image") << "SHA256SUMS.txt" << "%1  other.iso\n" << false
                                              << "SHA-256 %s... is not listed in SHA256SUMS.txt"
                                              << "SHA256SUMS.txt lies beside the image but does not list disc.iso";
    // Saved beside the image after the page showed its hash.
    QTest::newRow("a list saved later differs") << "later/SHA256SUMS" << other + "  disc.iso\n" << false << "SHA-256 %1"
                                                << "The SHA-256 of disc.iso does not match the one in SHA256SUMS";
}

// The question about the checksum comes before the erase question; No
// leaves the stick untouched.
void TestBurnPage::checksumIsAskedBeforeAnythingIsWritten()
{
    QFETCH(QString, file);
    QFETCH(QString, content);
    QFETCH(bool, goOn);
    QFETCH(QString, shown);
    QFETCH(QString, question);
    const QString folder = freshDir("checksum");
    const QString iso = folder + "/disc.iso";
    // mkisofs builds a real image from an empty fresh folder, so the hash is computed on actual
    // bytes.
    runTool("mkisofs", {"-quiet", "-o", iso, freshDir("checksum content")});
    const QString sha256 = QString::fromLatin1(ImageChecksum::sha256Of(iso));
    const bool later = file.startsWith("later/");
    // mid(6) strips the six characters "later/", so "later/SHA256SUMS" is written as
    // folder/SHA256SUMS.
    const QString checksumFile = folder + "/" + file.mid(later ? 6 : 0);
    if (!file.isEmpty() && !later)
        writeFile(checksumFile, content.arg(sha256).toUtf8());
    BurnPageDriver driver;
    CBurnDialog* page = driver.openPage();
    page->form().rusb->setChecked(true);
    page->form().isofile->setText(iso);
    // The hash is computed in the background, and the page's line is read only after that
    // finishes.
    QVERIFY(waitUntil([&] { return !page->checksum().isRunning(); }));
    // For example, on a hash beginning "ab12", %s becomes its first 16 characters, as in "SHA-256
    // ab12… is not listed in SHA256SUMS.txt".
    shown.replace("%1", sha256).replace("%s", sha256.left(16));
    QVERIFY2(page->form().checksum->text().startsWith(shown), qPrintable(page->form().checksum->text()));
    // The file is written after the page showed its line, so only the check made at burn time can
    // see it.
    if (later)
        writeFile(checksumFile, content.arg(sha256).toUtf8());
    const ModalAnswerer::Answer no = ModalAnswerer::clickButton("btncancel");
    const QList<ModalAnswerer::Answer> answers =
        question.isEmpty() ? QList<ModalAnswerer::Answer>{no} : QList<ModalAnswerer::Answer>{goOn ? ok : no, no};
    const QStringList texts = driver.burnUsb(page, iso, answers);
    QVERIFY(!texts.isEmpty());
    if (!question.isEmpty())
        QVERIFY2(texts.first().startsWith(question), qPrintable(texts.first()));
    // The erase question comes after a checksum that matches or was let pass.
    const bool eraseAsked = question.isEmpty() || goOn;
    // There is one text when no checksum question came or it was answered No, and two when OK let
    // the burn go on to the erase question.
    QCOMPARE(texts.size(), question.isEmpty() || !goOn ? 1 : 2);
    QCOMPARE(texts.last().contains("will be formatted"), eraseAsked);
    // No partitionDisk step may appear in the journal, since a No at either question leaves the
    // stick untouched.
    QVERIFY(!driver.journal().join("\n").contains("partitionDisk"));
}

void TestBurnPage::followsALanguageChange()
{
    BurnPageDriver driver;
    CBurnDialog* page = driver.openPage();
    QTranslator german;
    // The German catalogue comes through this copy's linked translations folder.
    QVERIFY(german.load(Util::GetCurrentExePath() + "/translations/qt_de.qm"));
    QCoreApplication::installTranslator(&german);
    // The open page must re-translate itself without being reopened. The test polls until it does.
    QVERIFY(waitUntil([&] { return page->form().back->text() != "Back"; }));
    const QString back = page->form().back->text();
    const QString label = page->form().volumelabel->text();
    const QString gpt = page->form().ptlist->itemText(1);
    // The translator is removed before the comparisons, because a failing QCOMPARE returns at once
    // and would leave German installed for later tests.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(back, QString("Zurück"));
    QCOMPARE(label, QString("Volumebezeichnung"));
    QCOMPARE(gpt, QString("GPT (für UEFI-Start nötig)"));
    QVERIFY(waitUntil([&] { return page->form().back->text() == "Back"; }));
}

void TestBurnPage::homeWindowOpensThePage()
{
    BurnPageDriver driver;
    MainWindow home;
    home.show();
    // Clicking the home window's child named "burn" opens the page inside that window.
    QTest::mouseClick(home.findChild<QWidget*>("burn"), Qt::LeftButton);
    auto* page = qobject_cast<CBurnDialog*>(home.currentPage());
    QVERIFY(page && page->isVisible());
    QCOMPARE(page->parentWidget(), &home);
    // The page is a child of the home window at the fixed position (1, 107).
    QCOMPARE(page->pos(), QPoint(1, 107));
    QCOMPARE(page->form().usblist->itemData(0).toString(), QString("/dev/disk2"));
}

// This test main runs the test in its own application folder, which initTestCase relies on when it
// replaces the translations link.
QUILLMERE_TEST_MAIN_IN_OWN_FOLDER(TestBurnPage)
#include "tst_burnpage.moc"
