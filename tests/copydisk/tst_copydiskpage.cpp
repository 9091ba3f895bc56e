/*
 * Tests the copy-disc page CPage5 through CopyDiskPageDriver, which supplies scripted drutil,
 * mount and hdiutil tools: each test sets their replies with on(pattern, reply), opens a page with
 * openPage(), and most then run a copy with driver.copy(), which returns the texts of the dialogs
 * it answered. The checks cover several areas: the drive list built from drutil status output,
 * refusals made before hdiutil runs, the arguments hdiutil gets, progress parsing, what a failed
 * or interrupted copy leaves in the output folder, eject, and retranslation. CPage5::dvdCurrent is
 * a static member that outlives any one page, so tests that depend on the selected drive set or
 * clear it before opening a page.
 */
#include "support/TestSupport.h"

#include "copydisk/CPage5.h"
#include "services/Util.h"
#include "shell/MainWindow.h"
#include "support/CopyDiskPageDriver.h"
#include "support/PickInFileDialog.h"
#include "support/ProcessProbe.h"
#include "widgets/CImageButton.h"
#include "widgets/CProgressDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTranslator>

#include <unistd.h>

using namespace TestSupport;
using Tools = CopyDiskPageDriver::Tools;
// Registers FakeTool::Reply with the meta-type system so it can be a QTest data column, as in
// failedCopyLeavesTheOutputAlone_data.
Q_DECLARE_METATYPE(FakeTool::Reply)

namespace {

// Joins each combo entry as "label|item data", so one comparison checks both the text the user
// sees and the device path the page uses, e.g. usbWriter.
QStringList listed(const CPage5* page)
{
    QStringList drives;
    for (int i = 0; i < page->form().dvdlist->count(); ++i)
        drives << page->form().dvdlist->itemText(i) + "|" + page->form().dvdlist->itemData(i).toString();
    return drives;
}

// Hidden entries are listed too, because the page writes to a dot-named file beside the output
// (".disc.iso.…", see progress); any such file left behind makes the folder non-empty.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Returns a captured tool output from the fixtures' macos folder, used as the scripted reply of
// drutil status.
QByteArray recorded(const QString& name)
{
    return readFile(fixture("macos/" + name));
}

// Clicks "btnok" on the one message box that ends each copy attempt, so driver.copy can collect
// its text and return.
const ModalAnswerer::Answer ok = ModalAnswerer::clickButton("btnok");
// The entry the recorded USB writer fixture must produce: vendor, product and revision joined by
// single spaces, the device in parentheses, then "|" and the device path as item data.
const QString usbWriter = "HL-DT-ST DVDRAM GP65NS60 PF00 (/dev/disk4)|/dev/disk4";

} // namespace

class TestCopyDiskPage : public QObject
{
    Q_OBJECT
private slots:
    void formHasEveryWidget();
    void driveList_data();
    void driveList();
    void listFollowsRebuildsAndTheWindow();
    void startRefuses_data();
    void startRefuses();
    void mountPointOfTheChosenDisc_data();
    void mountPointOfTheChosenDisc();
    void progress_data();
    void progress();
    void failedCopyLeavesTheOutputAlone_data();
    void failedCopyLeavesTheOutputAlone();
    void copiesTheDisc_data();
    void copiesTheDisc();
    void copyIsCheckedAgainstTheDisc_data();
    void copyIsCheckedAgainstTheDisc();
    void endingThePageDuringACopyLeavesNothing_data();
    void endingThePageDuringACopyLeavesNothing();
    void eject_data();
    void eject();
    void followsALanguageChange();
};

void TestCopyDiskPage::formHasEveryWidget()
{
    CopyDiskPageDriver driver;
    CPage5* page = driver.openPage();
    const CPage5Form& f = page->form();
    QCOMPARE(page->BackGround(), QString(":/nwu/page5"));
    QCOMPARE(f.makeimage->text(), QString("Make Image From Disc"));
    QCOMPARE(f.makeimage->font().weight(), 75);
    const QList<QPoint> labels{{32, 25}, {44, 85}, {44, 108}, {43, 238}, {43, 273}, {44, 311}};
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(f.labels().at(i)->pos(), labels.at(i));
    QCOMPARE(f.dvdlist->geometry(), QRect(44, 147, 476, 26));
    QCOMPARE(f.formatlist->geometry(), QRect(183, 270, 191, 27));
    QCOMPARE(f.formatlist->itemText(0), QString("ISO Format"));
    QCOMPARE(f.lineEdit->geometry(), QRect(44, 334, 476, 28));
    QVERIFY(f.lineEdit->isReadOnly());
    // The two picture names are concatenated so that one QCOMPARE checks both buttons.
    QCOMPARE(f.eject->normalPicture() + f.browser->normalPicture(), QString(":/nwu/refresh1:/nwu/filedialog1"));
    QCOMPARE(f.eject->pos() + f.browser->pos(), QPoint(549, 147) + QPoint(549, 334));
    QCOMPARE(f.back->text() + f.start->text(), QString("BackStart"));
    QCOMPARE(f.back->pos() + f.start->pos(), QPoint(44, 417) + QPoint(709, 417));

    const QString output = freshDir("browse") + "/disc.iso";
    // Answers are used in order: the mouse click below gets the save dialog that picks output, and
    // the direct OnBrowser call afterwards gets the cancelled one.
    ModalAnswerer answerer({saveInFileDialog(output), ModalAnswerer::cancelFileDialog()});
    QTest::mouseClick(f.browser, Qt::LeftButton);
    QCOMPARE(f.lineEdit->text(), output);
    page->OnBrowser();
    QCOMPARE(f.lineEdit->text(), QString()); // a cancelled dialog empties the field
    QTest::mouseClick(f.back, Qt::LeftButton);
    // Polled rather than checked at once, because the page may be hidden only after the event loop
    // has run.
    QVERIFY(waitUntil([&] { return !page->isVisible(); }));
}

void TestCopyDiskPage::driveList_data()
{
    // status is the drutil status reply, remembered the value put in dvdCurrent before the page
    // opens, drives the expected entries, and current the expected index, which is -1 for an empty
    // combo.
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QStringList>("drives");
    QTest::addColumn<int>("current");
    const QByteArray header = " Vendor   Product           Rev \n";
    const QByteArray internal = recorded("drutil-status-internal-cd.txt");
    const QString optiarc = "OPTIARC DVD RW AD-5960S 2AP5 (/dev/disk1)";
    // Runs of blanks between the words in the header columns become single spaces in the label: "
    // VENDOR   DVD-RW    MODEL12   REV1" gives "VENDOR DVD-RW MODEL12 REV1 (/dev/disk2)".
    QTest::newRow("words between runs of blanks")
        << header + "  VENDOR   DVD-RW    MODEL12   REV1\n         Type: DVD-R       Name: /dev/disk2\n" << ""
        << QStringList{"VENDOR DVD-RW MODEL12 REV1 (/dev/disk2)|/dev/disk2"} << 0;
    QTest::newRow("recorded writer") << recorded("drutil-status-usb-dvd.txt") << "" << QStringList{usbWriter} << 0;
    // With no vendor line, only the device name is found, so the label is just " (/dev/disk2)"
    // with its leading blank.
    QTest::newRow("name without a header") << QByteArray("    Type: DVD-ROM    Name: /dev/disk2\n") << ""
                                           << QStringList{" (/dev/disk2)|/dev/disk2"} << 0;
    QTest::newRow("no drive") << QByteArray() << "" << QStringList() << -1;
    // The remembered internal drive is listed second, so it is selected at index 1 instead of the
    // first entry; in the next row it is absent, so selection falls back to index 0.
    QTest::newRow("the remembered drive again") << recorded("drutil-status-usb-dvd.txt") + internal << optiarc
                                                << QStringList{usbWriter, optiarc + "|/dev/disk1"} << 1;
    QTest::newRow("the remembered drive is gone") << recorded("drutil-status-usb-dvd.txt") << optiarc
                                                  << QStringList{usbWriter} << 0;
}

void TestCopyDiskPage::driveList()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, remembered);
    QFETCH(QStringList, drives);
    QFETCH(int, current);
    CopyDiskPageDriver driver;
    // Set before openPage, because the list is compared right after the page opens.
    driver.drutil->on("status", {status});
    // The page picks its initial selection from this static, so it is assigned before the page
    // exists.
    CPage5::dvdCurrent = remembered;
    CPage5* page = driver.openPage();
    QCOMPARE(listed(page), drives);
    QCOMPARE(page->form().dvdlist->currentIndex(), current);
}

void TestCopyDiskPage::listFollowsRebuildsAndTheWindow()
{
    CopyDiskPageDriver driver;
    driver.drutil->on("status", {recorded("drutil-status-internal-cd.txt") + recorded("drutil-status-usb-dvd.txt")});
    CPage5::dvdCurrent.clear();
    CPage5* page = driver.openPage();
    // Index 1 is chosen by hand and the list is rebuilt; the selection must survive the rebuild
    // and also be the one a newly opened page starts with.
    page->form().dvdlist->setCurrentIndex(1);
    page->InitializeDVDComboBox();
    // InitializeDVDComboBox lists drives in the background, so the test waits until isListing
    // turns false before reading the index.
    QVERIFY(waitUntil([&] { return !page->isListing(); }));
    QCOMPARE(page->form().dvdlist->currentIndex(), 1);
    QCOMPARE(driver.openPage()->form().dvdlist->currentIndex(), 1); // a new page too

    MainWindow home;
    home.show();
    QTest::mouseClick(home.findChild<QWidget*>("copy"), Qt::LeftButton);
    auto* opened = qobject_cast<CPage5*>(home.currentPage());
    QVERIFY(opened && opened->isVisible() && opened->parentWidget() == &home);
    // The window's "copy" button shows the page as its own child at a fixed offset inside the
    // window.
    QCOMPARE(opened->pos(), QPoint(1, 107));
    QVERIFY(waitUntil([&] { return !opened->isListing(); }));
    // The reply is changed only after the first listing ended, so the output with only the USB
    // writer is seen just by the relisting that sigdrivechange starts.
    driver.drutil->on("status", {recorded("drutil-status-usb-dvd.txt")});
    emit home.sigdrivechange();
    QVERIFY(waitUntil([&] { return !opened->isListing() && listed(opened) == QStringList{usbWriter}; }));
}

void TestCopyDiskPage::startRefuses_data()
{
    QTest::addColumn<QByteArray>("status");
    // mountLine is one line of mount output with %1 for the disc folder; withOutput says whether
    // an output path is given.
    QTest::addColumn<QString>("mountLine");
    QTest::addColumn<bool>("withOutput");
    QTest::addColumn<QString>("message");
    const QByteArray usb = recorded("drutil-status-usb-dvd.txt");
    const QString notMounted = "No disc is mounted in the drive /dev/disk4.";
    QTest::newRow("no drive") << QByteArray() << "" << true << "Please select the iso file to save";
    QTest::newRow("no output file") << usb << "" << false << "Please select the iso file to save.";
    QTest::newRow("disc not mounted") << usb << "" << true << notMounted;
    // A device whose name merely starts with "/dev/disk4" (disk41s1) does not count as the chosen
    // drive's disc.
    QTest::newRow("another drive's disc") << usb << "/dev/disk41s1 on %1 (cd9660, local)\n" << true << notMounted;
    // The device matches, but the mount point does not exist, so the disc still counts as not
    // mounted.
    QTest::newRow("mount point gone") << usb << "/dev/disk4 on %1/gone (cd9660, local)\n" << true << notMounted;
}

void TestCopyDiskPage::startRefuses()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, mountLine);
    QFETCH(bool, withOutput);
    QFETCH(QString, message);
    CopyDiskPageDriver driver;
    driver.drutil->on("status", {status});
    // The fake mount's reply is registered under an empty pattern; mountTable turns the single
    // line into a full mount listing.
    driver.mount->on("", {CopyDiskPageDriver::mountTable(mountLine.arg(driver.discFolder()))});
    CPage5* page = driver.openPage();
    const QString folder = freshDir("refused");
    const QStringList texts = driver.copy(page, withOutput ? folder + "/disc.iso" : QString(), {ok});
    QCOMPARE(texts.size(), 1);
    // Messages are matched by prefix, so a row's message may be only the start of the text shown.
    QVERIFY2(texts.first().startsWith(message), qPrintable(texts.first()));
    // The refusal must come before any image tool runs and must leave the chosen folder empty.
    QVERIFY(driver.hdiutil->calls().isEmpty());
    QCOMPARE(entries(folder), QStringList());
}

void TestCopyDiskPage::mountPointOfTheChosenDisc_data()
{
    QTest::addColumn<QString>("mountLines"); // %1 the disc of /dev/disk4, %2 another folder
    QTest::newRow("blanks in the volume name") << "/dev/disk4 on %1 (cd9660, local, nodev, nosuid, read-only)\n";
    // Both partitions of /dev/disk4 are mounted; the later line's mount point is the one used.
    QTest::newRow("several partitions: the last wins")
        << "/dev/disk4s1 on %2 (hfs, local)\n/dev/disk4s2 on %1 (cd9660, local)\n";
    // Lines for other drives that come after ours must not override the mount point found for
    // /dev/disk4.
    QTest::newRow("another drive's disc after ours")
        << "/dev/disk4s1 on %1 (cd9660, local)\n/dev/disk41s1 on %2 (cd9660, local)\n/dev/disk40 on %2 (udf)\n";
}

// hdiutil is started on the mount point of the chosen drive's own disc.
void TestCopyDiskPage::mountPointOfTheChosenDisc()
{
    QFETCH(QString, mountLines);
    CopyDiskPageDriver driver;
    // This folder really exists, so a wrong match would hand hdiutil a valid path rather than fail
    // because the path is missing.
    const QString other = freshDir("other volumes") + "/OTHER DISC";
    QVERIFY(QDir().mkpath(other));
    driver.mount->on("", {CopyDiskPageDriver::mountTable(
                            mountLines.replace("%1", driver.discFolder()).replace("%2", other))});
    CPage5* page = driver.openPage();
    driver.copy(page, freshDir("chosen") + "/disc.iso", {ok});
    QCOMPARE(page->mountPoint(), driver.discFolder());
    // In a makehybrid call the arguments from index 7 on are the sources (six options, then the
    // output), so this checks that the mount point is the only source.
    QCOMPARE(driver.hdiutil->calls().value(0).mid(7), QStringList{driver.discFolder()});
}

void TestCopyDiskPage::progress_data()
{
    // tracks sets the disc's track count, which decides between a sector copy (create) and a file
    // copy (makehybrid).
    QTest::addColumn<int>("tracks");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("value");
    const QByteArray quarter = "DRStatusPercentCompleteKey: 0.25\n";
    // DRStatusPercentCompleteKey carries a fraction, scaled to a dialog range of 10000: 0.25 gives
    // 2500.
    QTest::newRow("a quarter") << 2 << quarter << 2500;
    // A zero value or a non-numeric value leaves the last progress in place, so both rows stay at
    // 2500.
    QTest::newRow("zero changes nothing") << 2 << quarter + "DRStatusPercentCompleteKey: 0\n" << 2500;
    QTest::newRow("text changes nothing") << 2 << quarter + "DRStatusPercentCompleteKey: soon\r\nreading\n" << 2500;
    QTest::newRow("done") << 2 << quarter + "DRStatusPercentCompleteKey: 1\n" << 10000;
    // Values above 1 are capped: 1.5 would be 15000 but shows 10000.
    QTest::newRow("past the end") << 2 << QByteArray("DRStatusPercentCompleteKey: 1.5\n") << 10000;
    // Sector copies read PERCENT lines in percent: -1 is ignored and 25.0 becomes 2500.
    QTest::newRow("sectors: a quarter") << 1 << QByteArray("PERCENT:-1.000000\nPERCENT:25.000000\n") << 2500;
    // For a sector copy only PERCENT lines count: 12.5 gives 1250, and the later 0.25 fraction
    // line does not raise it to 2500.
    QTest::newRow("sectors: the other tool's lines") << 1 << QByteArray("PERCENT:12.5\n" + quarter) << 1250;
}

// The fake writes no image: each run ends with a message after its lines.
// A disc of one track is copied as its sectors, any other from its files.
void TestCopyDiskPage::progress()
{
    QFETCH(int, tracks);
    QFETCH(QByteArray, lines);
    QFETCH(int, value);
    CopyDiskPageDriver driver;
    driver.drutil->on("status", {CopyDiskPageDriver::driveStatus(tracks)});
    // Both verbs replay the same lines, so whichever one the page picks for the track count
    // produces the row's progress.
    driver.hdiutil->on("makehybrid *", {lines});
    driver.hdiutil->on("create *", {lines});
    CPage5* page = driver.openPage();
    const QString folder = freshDir("progress");
    driver.copy(page, folder + "/disc.iso", {ok});
    // Read after the copy ended; the dialog keeps the last value it was given.
    QCOMPARE(page->progressDialog()->value(), value);
    const QStringList call = driver.hdiutil->calls().value(0);
    if (tracks == 1) {
        // A sector copy reads the raw device in UDTO format, and its output (index 8) is a hidden
        // name beside the target that ends in ".cdr".
        QCOMPARE(call.mid(0, 8), (QStringList{"create", "-srcdevice", "/dev/disk4", "-format", "UDTO", "-ov",
                                              "-puppetstrings", "-o"}));
        QVERIFY(call.value(8).startsWith(folder + "/.disc.iso.") && call.value(8).endsWith(".cdr"));
        return;
    }
    // A file copy builds an ISO/Joliet hybrid from the mount point; its output at index 6 is again
    // a hidden name beside the target.
    QCOMPARE(call.mid(0, 6), (QStringList{"makehybrid", "-iso", "-joliet", "-debug", "-ov", "-o"}));
    QVERIFY(call.value(6).startsWith(folder + "/.disc.iso."));
    QCOMPARE(call.mid(7), QStringList{driver.discFolder()});
}

void TestCopyDiskPage::failedCopyLeavesTheOutputAlone_data()
{
    QTest::addColumn<FakeTool::Reply>("reply");
    QTest::addColumn<QString>("reason");
    // The fake prints a progress line and the tool's error, exits with 1, and writes "half an
    // image" to the path after "-o"; only the error line reaches the reason, not the progress
    // line.
    QTest::newRow("the tool's own error")
        << FakeTool::Reply{"DRStatusPercentCompleteKey: 0.3\nhdiutil: makehybrid failed - No space left on device\n", 1,
                           0, false, "half an image", "-o"}
        << "hdiutil ended with exit code 1.\nhdiutil: makehybrid failed - No space left on device";
    QTest::newRow("failure without a word") << FakeTool::Reply{"", 2} << "hdiutil ended with exit code 2.";
    // Exit code 0 with nothing written still counts as a failure.
    QTest::newRow("success without an image") << FakeTool::Reply{"", 0} << "hdiutil ended without writing the image.";
    QTest::newRow("crash") << FakeTool::Reply{"", 0, 0, true, "half an image", "-o"} << "hdiutil ended unexpectedly.";
}

void TestCopyDiskPage::failedCopyLeavesTheOutputAlone()
{
    QFETCH(FakeTool::Reply, reply);
    QFETCH(QString, reason);
    CopyDiskPageDriver driver;
    driver.hdiutil->on("makehybrid *", reply);
    CPage5* page = driver.openPage();
    const QString folder = freshDir("failed");
    // A file of the user's already sits at the output path; a failed copy must neither replace nor
    // remove it, and no half-written file may remain beside it.
    const QString output = writeFile(folder + "/disc.iso", "the user's own file");
    QCOMPARE(driver.copy(page, output, {ok}), QStringList{"The disc could not be copied:\n" + reason});
    QCOMPARE(readFile(output), QByteArray("the user's own file"));
    QCOMPARE(entries(folder), QStringList{"disc.iso"});
}

void TestCopyDiskPage::copiesTheDisc_data()
{
    QTest::addColumn<bool>("mounted");
    // false uses the application's hdiutil on the disc folder mounted as /dev/disk4; true uses
    // every real tool, with an ISO file acting as the drive.
    QTest::newRow("a folder named as the mount point") << false;
    QTest::newRow("the mounted disc of a file drive") << true;
}

// The image is written by the application's own hdiutil; in the second
// row every tool is the application's own.
void TestCopyDiskPage::copiesTheDisc()
{
    QFETCH(bool, mounted);
    // Mounting the ISO as a drive needs root and fuseiso, so that row is skipped without them.
    if (mounted && (geteuid() != 0 || !QFileInfo("/usr/bin/fuseiso").isExecutable()))
        QSKIP("mounting an image needs root and fuseiso");
    // The row is also skipped when standInsMissing() reports a non-empty reason, which is then
    // shown as the skip message.
    if (mounted && !standInsMissing().isEmpty())
        QSKIP(qPrintable(standInsMissing()));
    CopyDiskPageDriver driver(mounted ? Tools::RealTools : Tools::RealHdiutil);
    const QString tools = Util::GetCurrentExePath() + "/disktools/";
    QString drive = "/dev/disk4";
    QString disc = driver.discFolder();
    int status = -1;
    if (mounted) {
        drive = freshDir("drive") + "/disc.bin";
        // The drive's disc is an ISO built with mkisofs from the same disc folder, so both rows
        // copy the same content.
        runTool("mkisofs", {"-quiet", "-J", "-R", "-o", drive, driver.discFolder()}, &status);
        // This variable makes the tools treat the file as an optical drive; it is cleared again by
        // the guard below.
        qputenv("QUILLMERE_TEST_OPTICAL_DRIVE", QFile::encodeName(drive));
        // The mount point is the third tab-separated field of hdiutil mount's output.
        disc = QString::fromUtf8(runTool(tools + "hdiutil", {"mount", drive}, &status)).section('\t', 2).trimmed();
        QCOMPARE(status, 0);
    }
    // A failing QCOMPARE returns from the test at once; the guard still unmounts the disc and
    // clears the variable when that happens.
    auto unmount = qScopeGuard([&] {
        if (mounted)
            runTool(tools + "hdiutil", {"unmount", "-force", disc});
        qunsetenv("QUILLMERE_TEST_OPTICAL_DRIVE");
    });
    CPage5* page = driver.openPage();
    // The drive is chosen by its item data, the device path; an index of -1 would mean the drive
    // was never listed.
    page->form().dvdlist->setCurrentIndex(page->form().dvdlist->findData(drive));
    QVERIFY(page->form().dvdlist->currentIndex() >= 0);
    const QString folder = freshDir("copy") + "/my images";
    // The first target already exists with other content, so the first copy has to replace an
    // existing file.
    const QString first = writeFile(folder + "/disc.iso", "an older image");
    const QStringList content{"README.TXT 8", "setup", "setup/data.bin 300000"};
    // A second copy after the first one ended leaves the first image whole.
    // The file drive's disc has one track: its sectors are copied.
    const QString kept = mounted ? "its boot records included" : "its boot records are not kept";
    // Both copies run on the same page, one after the other; each must end with one success
    // message and the same mount point.
    for (const QString& output : {first, folder + "/second.iso"}) {
        const QStringList texts = driver.copy(page, output, {ok});
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith("Copy CD/DVD successfully!\n") && texts.first().contains(kept),
                 qPrintable(texts.first()));
        QCOMPARE(page->mountPoint(), disc);
        // imageContent lists each entry as its path, with a size for files, e.g. "setup/data.bin
        // 300000".
        QCOMPARE(CopyDiskPageDriver::imageContent(output), content);
    }
    // Checked again after the second copy, which must not have touched the first image.
    QCOMPARE(CopyDiskPageDriver::imageContent(first), content);
    QCOMPARE(entries(folder), (QStringList{"disc.iso", "second.iso"}));
    const QString unpacked = freshDir("unpacked");
    // 7-Zip extracts the first image so that file bytes, not just sizes, are compared with the
    // disc folder.
    runTool("7z", {"x", "-o" + unpacked, first}, &status);
    for (const QString file : {"README.TXT", "setup/data.bin"})
        QVERIFY2(readFile(unpacked + "/" + file) == readFile(driver.discFolder() + "/" + file), qPrintable(file));
    if (mounted) {
        QTest::mouseClick(page->form().eject, Qt::LeftButton);
        // Ejecting a real mounted disc may take long, hence the 30000 ms wait; afterwards the
        // drive file must be gone from mount's output.
        QVERIFY(waitUntil([&] { return !page->isEjecting(); }, 30000));
        QVERIFY(!runTool(tools + "mount", {}).contains(drive.toUtf8()));
    }
}

void TestCopyDiskPage::copyIsCheckedAgainstTheDisc_data()
{
    QTest::addColumn<QString>("verb"); // the way of copying: create (sectors), makehybrid (files)
    QTest::addColumn<QString>("change"); // how the disc the image is made of differs from the mounted one
    QTest::addColumn<int>("cutTo"); // bytes of the image kept (-1: all)
    QTest::addColumn<QString>("message");
    const QString failed = "The disc could not be copied:\nThe image does not hold what the disc holds:\n";
    // A whole image passes the check, and the success text names how it was made: sectors for
    // create, files for makehybrid.
    QTest::newRow("sectors, the whole disc") << "create" << "" << -1
                                             << "Copy CD/DVD successfully!\nThe image holds the disc's sectors";
    QTest::newRow("files, the whole disc") << "makehybrid" << "" << -1
                                           << "Copy CD/DVD successfully!\nThe image holds the disc's files";
    // The image is truncated to 100000 bytes, and the message reports where the copy ends.
    QTest::newRow("cut short") << "create" << "" << 100000 << failed + "The copy is cut short: it ends after 100000";
    // data.bin is rewritten with 299999 bytes in the copied source, so the image differs from the
    // mounted disc by one byte in that file.
    QTest::newRow("a file of another size")
        << "create" << "setup/data.bin" << -1
        << failed + "Different from the disc: /setup/data.bin (299999 bytes instead of 300000).";
    QTest::newRow("a file left out") << "makehybrid" << "README.TXT" << -1 << failed + "Missing: /README.TXT.";
    QTest::newRow("a file the disc lacks") << "create" << "EXTRA.TXT" << -1 << failed + "Not on the disc: /EXTRA.TXT.";
    // Cutting to 0 bytes leaves an empty file, which is reported like an image that was never
    // written.
    QTest::newRow("no image at all") << "create" << "" << 0 << "The disc could not be copied:\nhdiutil ended without";
}

// The fake hdiutil writes an image of the disc, changed or cut short; the
// page's check compares it with the mounted disc through the real 7-Zip.
void TestCopyDiskPage::copyIsCheckedAgainstTheDisc()
{
    QFETCH(QString, verb);
    QFETCH(QString, change);
    QFETCH(int, cutTo);
    QFETCH(QString, message);
    CopyDiskPageDriver driver;
    // One track makes the page run create and two make it run makehybrid, so the track count
    // matches the row's verb.
    driver.drutil->on("status", {CopyDiskPageDriver::driveStatus(verb == "create" ? 1 : 2)});
    const QString source = freshDir("source") + "/disc";
    // The change is made to a copy, so the driver's disc folder, which is the mounted disc the
    // page compares against, stays unchanged.
    runTool("cp", {"-r", driver.discFolder(), source});
    if (change == "setup/data.bin")
        writeFile(source + "/" + change, QByteArray(299999, 'd'));
    else if (change == "README.TXT")
        QVERIFY(QFile::remove(source + "/" + change));
    else if (!change.isEmpty())
        writeFile(source + "/" + change, "not on the disc\n");
    QByteArray image = CopyDiskPageDriver::imageOf(source);
    // The image must exceed 300000 bytes so that it holds data.bin and cutting to 100000 really
    // shortens it.
    QVERIFY(image.size() > 300000);
    if (cutTo >= 0)
        image.truncate(cutTo);
    // The fake writes the prepared image bytes to the path that follows "-o" and exits with 0.
    driver.hdiutil->on(verb + " *", {"", 0, 0, false, image, "-o"});
    CPage5* page = driver.openPage();
    const QString folder = freshDir("checked");
    const QStringList texts = driver.copy(page, folder + "/disc.iso", {ok});
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith(message), qPrintable(texts.first()));
    const bool good = message.startsWith("Copy CD/DVD successfully!");
    // A copy that fails the check leaves nothing in the folder, not even the image hdiutil wrote.
    QCOMPARE(entries(folder), good ? QStringList{"disc.iso"} : QStringList());
}

void TestCopyDiskPage::endingThePageDuringACopyLeavesNothing_data()
{
    QTest::addColumn<bool>("byTheWindow");
    QTest::newRow("page deleted") << false;
    QTest::newRow("window's close control") << true; // what it does before the program ends
}

void TestCopyDiskPage::endingThePageDuringACopyLeavesNothing()
{
    QFETCH(bool, byTheWindow);
    CopyDiskPageDriver driver;
    // The fake writes "half an image" to the path after "-o" while the run is still going, so the
    // page can be ended in the middle of a copy.
    driver.hdiutil->on("makehybrid *", {"", 0, 20000, false, "half an image", "-o"});
    MainWindow home;
    CPage5* page = driver.openPage();
    if (byTheWindow) {
        // The directly opened page is dropped, so the page under test is the one the window opens
        // and owns.
        delete page;
        home.show();
        QTest::mouseClick(home.findChild<QWidget*>("copy"), Qt::LeftButton);
        page = qobject_cast<CPage5*>(home.currentPage());
        QVERIFY(page && waitUntil([&] { return !page->isListing(); }));
    }
    const QString folder = freshDir("ended");
    // The output is typed into the field directly, skipping the browse dialog.
    page->form().lineEdit->setText(folder + "/disc.iso");
    QTest::mouseClick(page->form().start, Qt::LeftButton);
    QVERIFY(waitUntil([&] { return QFileInfo(page->writePath()).size() > 0; }));
    // While copying, the folder holds only the file the page writes to (writePath), not a file at
    // the output name.
    QCOMPARE(entries(folder), QStringList{QFileInfo(page->writePath()).fileName()});
    // The copy cannot be stopped from its progress dialog.
    QVERIFY(!page->progressDialog()->findChild<CImageButton*>("btncancel")->isEnabled());
    if (byTheWindow)
        home.endPagesWork();
    else
        delete page;
    // Ending the page must also end the tool's process; after that the half-written file must be
    // gone too.
    QVERIFY(waitUntil([] { return ProcessProbe::children().isEmpty(); }));
    QCOMPARE(entries(folder), QStringList());
}

void TestCopyDiskPage::eject_data()
{
    // exitCode is the fake hdiutil's exit code; texts are the dialog texts expected, none for a
    // successful eject.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("ejected") << 0 << QStringList();
    QTest::newRow("busy") << 1 << QStringList{"The disc could not be ejected:\nhdiutil ended with exit code 1.\n"
                                                           "hdiutil: eject failed - Resource busy"};
}

void TestCopyDiskPage::eject()
{
    QFETCH(int, exitCode);
    QFETCH(QStringList, texts);
    CopyDiskPageDriver driver;
    driver.hdiutil->on("eject *", {exitCode ? "hdiutil: eject failed - Resource busy\n" : "", exitCode});
    CPage5* page = driver.openPage();
    ModalAnswerer answerer({ok});
    // Dialogs the answerer has no answer for are closed and recorded in unexpected(), so a message
    // shown after a successful eject makes the comparison below fail.
    answerer.closeUnexpected();
    QTest::mouseClick(page->form().eject, Qt::LeftButton);
    // Both conditions are needed: the eject must have ended and its message, if any, must be
    // closed.
    QVERIFY(waitUntil([&] { return !page->isEjecting() && !QApplication::activeModalWidget(); }));
    QCOMPARE(answerer.texts() + answerer.unexpected(), texts);
    // Exactly one hdiutil call is made, and it names the selected drive /dev/disk4.
    QCOMPARE(driver.hdiutil->calls(), (QList<QStringList>{{"eject", "/dev/disk4"}}));
}

void TestCopyDiskPage::followsALanguageChange()
{
    CopyDiskPageDriver driver;
    CPage5* page = driver.openPage();
    QTranslator german;
    // The German Qt translation shipped beside the program is loaded; installing it sends a
    // language change the page must react to.
    QVERIFY(german.load(Util::GetCurrentExePath() + "/translations/qt_de.qm"));
    QCoreApplication::installTranslator(&german);
    QVERIFY(waitUntil([&] { return page->form().start->text() != "Start"; }));
    // The texts are read before the translator is removed, while the page still shows German.
    const QString texts = page->form().select->text() + "|" + page->form().formatlist->itemText(0) + "|" +
                          page->form().back->text();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(texts, QString("CD/DVD-Laufwerk wählen:|ISO-Format|Zurück"));
    // Removing the translator must bring the English texts back, with "Start" among them.
    QVERIFY(waitUntil([&] { return page->form().start->text() == "Start"; }));
}

QUILLMERE_TEST_MAIN(TestCopyDiskPage)
#include "tst_copydiskpage.moc"
