/*
 * Drives the Burn page (CBurnDialog) through BurnPageDriver, which scripts the replies of the disk
 * tools (diskutil, hdiutil, mkbootable, drutil) and records each call in a journal, while
 * ModalAnswerer callbacks answer the page's dialogs and their texts are collected. Each test sets
 * the replies it needs on the driver before openPage, then runs the burn with burnUsb or onBurn.
 * Its assertions check the dialog texts, the journal's calls and their order, and the files that
 * reach the volume. initTestCase builds one Windows-like ISO for all tests and puts a recording
 * shell script in place of wimlib-imagex, and some tests swap 7z for a wrapper script that a scope
 * guard relinks afterward. The progress parsers onUSBBurnOutput and onDVDBurnOutput are also fed
 * single lines directly.
 */
#include "support/TestSupport.h"

#include "burn/CBurnDialog.h"
#include "services/Util.h"
#include "support/BurnImages.h"
#include "support/BurnPageDriver.h"
#include "support/OwnAppFolder.h"
#include "widgets/CImageButton.h"
#include "widgets/CMyComboBox.h"
#include "widgets/CProgressDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>

using namespace TestSupport;

namespace {

// Room the stick must have beyond the ISO's size: 52428800 is 50 × 1048576 bytes, so the "small"
// row's iso + kMargin - 1 is refused before the erase question, while the partition row with extra
// 0 gets exactly iso + kMargin and burns.
const qint64 kMargin = 52428800;

// File the wimlib-imagex script writes its arguments into, one per line; largeWimIsSplit deletes
// it before the burn so only that burn's call can be read back.
QString wimRecord()
{
    return QDir::tempPath() + "/quillmere-burnrun-wimlib.txt";
}

// Prefix match over the whole journal, so "diskutil writeImage" matches whatever arguments
// followed; the tests use it to prove a step was or was not reached.
bool journalHas(const QString& start)
{
    for (const QString& call : BurnPageDriver::journal())
        if (call.startsWith(start))
            return true;
    return false;
}

} // namespace

// Each slot with a _data twin runs once per QTest row, fetching its columns by name; all slots
// share the image built once in initTestCase.
class TestBurnRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refusedBurnsEraseNothing_data();
    void refusedBurnsEraseNothing();
    void diskImageWay_data();
    void diskImageWay();
    void usbBurnRunsEveryStepInOrder();
    void partitionAndBootArguments_data();
    void partitionAndBootArguments();
    void failedStepIsReportedAsAFailure_data();
    void failedStepIsReportedAsAFailure();
    void largeWimIsSplit();
    void copyIsComparedWithTheImage_data();
    void copyIsComparedWithTheImage();
    void burnCannotBeClosed();
    void copyProgress_data();
    void copyProgress();
    void discBurn_data();
    void discBurn();
    void discProgress_data();
    void discProgress();

private:
    // Folder the image was built from; files copied to the volume are compared with it byte for
    // byte.
    QString m_Source;
    // Path of the built ISO; initTestCase fails if building returned an empty path.
    QString m_Iso;
};

// A small Windows-like image; a stand-in for wimlib-imagex that records
// its arguments and writes the part it is asked for.
void TestBurnRun::initTestCase()
{
    m_Source = freshDir("image-source");
    m_Iso = BurnImages::windowsLikeImage(m_Source, freshDir("images") + "/Image.ISO");
    QVERIFY(!m_Iso.isEmpty());
    // The burn finds wimlib-imagex under the program's folder; removing it first means a link left
    // there is replaced rather than written through to its target.
    const QString wimlib = Util::GetCurrentExePath() + "/wimlib-imagex/wimlib-imagex";
    QFile::remove(wimlib);
    // The script prints each argument on its own line into wimRecord() and writes "part" into its
    // third argument, so the split's output file exists afterward.
    writeFile(wimlib, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + wimRecord().toUtf8() + "'\necho part > \"$3\"\n");
    // Owner read, write and execute, so the page can run the script.
    QFile::setPermissions(wimlib, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestBurnRun::refusedBurnsEraseNothing_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("notice");
    // Only the rows where the drive changes after the user confirms see two dialogs: the erase
    // question, then the notice from the recheck.
    QTest::addColumn<int>("dialogs"); // the notice, and the erase question where it comes first
    QTest::newRow("not an .iso name") << "img" << "Burn Failed!" << 1;
    QTest::newRow("missing image") << "missing" << "Burn Failed!" << 1;
    QTest::newRow("a text file named .iso") << "text" << "notes.iso is not an ISO 9660 or UDF disc image" << 1;
    QTest::newRow("no USB drive") << "no drive" << "Please insert your USB drive to computer" << 1;
    QTest::newRow("not confirmed") << "declined" << "will be formatted" << 1;
    QTest::newRow("one byte too small: before the question") << "small" << "Insufficient space on disk" << 1;
    QTest::newRow("another disk since listing") << "resized" << "is no longer the drive that was listed" << 2;
    QTest::newRow("no longer removable") << "fixed" << "is no longer the drive that was listed" << 2;
    // The question for rights comes before the question to erase.
    QTest::newRow("not allowed") << "not allowed"
                                 << "Quillmere was not allowed to write to the USB drive. Nothing was changed." << 1;
    // The session helper refuses with exit code 2 after authorization; no erase question is shown
    // before it, so only one dialog comes.
    QTest::newRow("changed when authorized") << "refused" << "is no longer the drive that was listed" << 1;
}

void TestBurnRun::refusedBurnsEraseNothing()
{
    QFETCH(QString, situation);
    QFETCH(QString, notice);
    QFETCH(int, dialogs);
    BurnPageDriver driver;
    const qint64 isoSize = QFileInfo(m_Iso).size();
    // An empty reply to "list" leaves no drive to offer.
    if (situation == "no drive")
        driver.diskutil.on("list", {});
    // One byte short of iso + kMargin, so the size check refuses before asking to erase.
    if (situation == "small")
        driver.setStick(isoSize + kMargin - 1);
    if (situation == "not allowed")
        driver.refuseAuthorization("Error executing command as another user: Not authorized\n", 127);
    if (situation == "refused")
        driver.refuseAuthorization("quillmere-session: refused: /dev/disk2 is not the drive that was listed\n", 2);
    CBurnDialog* page = driver.openPage();
    // Another disk takes the device's place while the user confirms.
    ModalAnswerer::Answer confirm = ModalAnswerer::clickButton("btnok");
    if (situation == "declined")
        confirm = ModalAnswerer::clickButton("btnclose");
    // The confirm callback changes the "info /dev/disk2" reply just before pressing OK, so the
    // recheck made after the question sees a different disk: "fixed" keeps the size but passes
    // false as the last flag, "resized" reports 32 << 30 = 34359738368 bytes.
    if (situation == "resized" || situation == "fixed") {
        const QByteArray other = situation == "fixed" ? BurnPageDriver::stickInfo("/dev/disk2", 16008609792, false)
                                                      : BurnPageDriver::stickInfo("/dev/disk2", qint64(32) << 30);
        confirm = [&driver, other](QWidget* modal) {
            driver.diskutil.on("info /dev/disk2", {other});
            return ModalAnswerer::clickButton("btnok")(modal);
        };
    }
    QString iso = m_Iso;
    if (situation == "img")
        iso = writeFile(freshDir("img") + "/image.img", readFile(m_Iso));
    if (situation == "missing")
        iso = freshDir("missing") + "/gone.iso";
    if (situation == "text")
        iso = writeFile(freshDir("text") + "/notes.iso", QByteArray(200000, 't'));
    // Answers are used in order, the first for the first modal and the second for the next; the
    // returned list holds the text of each dialog answered.
    const QStringList texts = driver.burnUsb(page, iso, {confirm, ModalAnswerer::clickButton("btnok")});
    QCOMPARE(texts.size(), dialogs);
    QVERIFY2(texts.last().contains(notice), qPrintable(texts.join(" | ")));
    // Whatever the refusal, no partitioning, image write or boot step may appear in the journal.
    QVERIFY(!journalHas("diskutil partitionDisk") && !journalHas("diskutil writeImage") && !journalHas("mkbootable"));
    // A text file with an .iso name is turned down by its content before any hdiutil call mounts
    // it.
    if (situation == "text")
        QVERIFY(!journalHas("hdiutil"));
    if (situation == "fixed")
        QCOMPARE(page->form().usblist->count(), 0); // read again: the disk is no longer offered
}

// The erase question names the drive as a person knows it and says what
// it will start; the question of a disk image written byte for byte does too.
void TestBurnRun::diskImageWay_data()
{
    // Any other nonzero code makes writeImage fail with that exit code after its error line.
    QTest::addColumn<int>("exitCode"); // -1: the question for rights is cancelled
    QTest::addColumn<bool>("pulled");
    QTest::addColumn<QString>("readBack"); // "same", "differs", or "stop" (Stop pressed while read back)
    QTest::addColumn<QString>("message");
    // The success text ends with the hand-back notice, so the drive was ejected too.
    QTest::newRow("written and read back") << 0 << false << "same"
                                           << "Burning Successfully...\nThe USB drive will start on BIOS and UEFI "
                                              "computers.\n" + BurnPageDriver::handedBack();
    QTest::newRow("not allowed") << -1 << false << "same"
                                 << "Quillmere was not allowed to write to the USB drive. Nothing was changed.";
    QTest::newRow("write error") << 1 << false << "same"
                                 << "Writing the image to the USB drive:\n"
                                    "diskutil: Writing the image to disk2 failed: write error: Input/output error";
    // The second line of this message is fed as verifyImage's own output, so the notice must carry
    // the tool's text unchanged.
    QTest::newRow("read back differs")
        << 0 << false << "differs"
        << "Verifying the USB drive:\ndiskutil: Verifying disk2 failed: /dev/disk2 differs from the image at byte "
           "1049000 (block 2048 of 512 bytes)";
    QTest::newRow("stopped while read back")
        << 0 << false << "stop"
        << "The USB drive was written, but it was not verified: the comparison with the image was stopped.";
    // The system still had writes to make when the stick went.
    QTest::newRow("pulled out while written")
        << 0 << true << "same" << "Checking the USB drive:\n/dev/disk2 was removed before everything was written to it.";
}

void TestBurnRun::diskImageWay()
{
    QFETCH(int, exitCode);
    QFETCH(bool, pulled);
    QFETCH(QString, readBack);
    QFETCH(QString, message);
    BurnPageDriver driver;
    // A media name line ahead of the stick info lets the erase question name the drive the way a
    // person knows it.
    driver.diskutil.on("info /dev/disk2", {"   Device / Media Name:      SanDisk Cruzer Blade\n" +
                                           BurnPageDriver::stickInfo("/dev/disk2", 16008609792)});
    // Progress comes as fractions 0.25 and 0.5; a failing write then prints its error instead of
    // reaching 1 and "Finished writing".
    QByteArray output = "Writing\nDRStatusPercentCompleteKey: 0.25\nDRStatusPercentCompleteKey: 0.5\n";
    if (exitCode)
        output += "diskutil: Writing the image to disk2 failed: write error: Input/output error\n";
    else
        output += "DRStatusPercentCompleteKey: 1\nFinished writing\n";
    driver.diskutil.on("writeImage *", {output, exitCode, 400});
    QByteArray verified = "Verifying\nDRStatusPercentCompleteKey: 0.25\nDRStatusPercentCompleteKey: 0.5\n";
    if (readBack == "differs")
        verified += message.section('\n', 1).toUtf8() + "\n";
    else
        verified += "DRStatusPercentCompleteKey: 1\ndisk2 holds ipxe.iso\n";
    // The "stop" row gives verifyImage 20000 instead of 400 as third value, and its Stop click
    // comes 300 ms after the read-back text shows, so the comparison is expected to be still
    // running then.
    driver.diskutil.on("verifyImage *", {verified, readBack == "differs" ? 1 : 0, readBack == "stop" ? 20000 : 400});
    if (exitCode < 0)
        driver.refuseAuthorization("Error executing command as another user: Request dismissed\n", 126);
    CBurnDialog* page = driver.openPage();
    page->form().rusb->setChecked(true);
    page->form().isofile->setText(BurnImages::kIpxeIso);
    // Choosing this image switches the write mode to index 1, the disk-image way, which disables
    // the partition table and file system choices checked next.
    QCOMPARE(page->form().writelist->currentIndex(), 1);
    QVERIFY(!page->form().ptlist->isEnabled() && !page->form().sysfilelist->isEnabled());
    QStringList details;
    // Stop is the progress dialog's button named btncancel.
    auto* stop = page->progressDialog()->findChild<CImageButton*>("btncancel");
    connect(page->progressDialog()->findChild<QProgressBar*>("progressBar"), &QProgressBar::valueChanged,
            [&](int) {
                details << page->progressDialog()->text() + (stop->isEnabled() ? " [Stop]" : "");
                // From the first progress change on, info on disk2 answers not found with exit
                // code 1, so the check after writing sees the stick gone.
                if (pulled)
                    driver.diskutil.on("info /dev/disk2", {"Could not find disk: /dev/disk2\n", 1});
                if (readBack == "stop" && details.last().startsWith("Reading the USB drive back"))
                    QTimer::singleShot(300, stop, [stop] { QTest::mouseClick(stop, Qt::LeftButton); });
            });
    const QStringList texts = driver.burnUsb(page, BurnImages::kIpxeIso, BurnPageDriver::confirmAndClose());
    // A cancelled rights question yields only its own notice: it comes before the erase question,
    // and no write is attempted.
    if (exitCode < 0) {
        QCOMPARE(texts, QStringList{message});
        QVERIFY(!journalHas("diskutil writeImage"));
        return;
    }
    // The erase question and the final notice.
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.first().startsWith("SanDisk Cruzer Blade, 15.7 GB (/dev/disk2)\nYour USB drive will be formatted") &&
                 texts.first().endsWith("The USB drive will start on BIOS and UEFI computers."),
             qPrintable(texts.first()));
    QVERIFY2(texts.last().contains(message), qPrintable(texts.last()));
    // A write error, a mismatch or a pulled stick fails the burn; stopping the read-back only
    // leaves the drive unverified.
    QCOMPARE(texts.last().startsWith("Burn Failed!"), exitCode != 0 || readBack == "differs" || pulled);
    QVERIFY(journalHas("diskutil writeImage /dev/disk2 " + QString(BurnImages::kIpxeIso)));
    // The read-back runs only after a successful write.
    QCOMPARE(journalHas("diskutil verifyImage /dev/disk2 " + QString(BurnImages::kIpxeIso)), exitCode == 0);
    // This path neither partitions nor calls sudo.
    QVERIFY(!journalHas("diskutil partitionDisk") && !journalHas("sudo"));
    // Writing shows its rate without Stop; the read-back its own text, with Stop.
    const QRegularExpression writing("^Writing the image to the USB drive...\n.+/s, \\d+:\\d\\d left$");
    QVERIFY2(!details.filter(writing).isEmpty(), qPrintable(details.join(" | ")));
    if (exitCode == 0) {
        const QRegularExpression reading(readBack == "stop"
                                             ? "^Reading the USB drive back to check it... \\[Stop\\]$"
                                             : "^Reading the USB drive back to check it...\n.+/s, "
                                               "\\d+:\\d\\d left \\[Stop\\]$");
        QVERIFY2(!details.filter(reading).isEmpty(), qPrintable(details.join(" | ")));
    }
    // Handed back only after everything was written and read back.
    QCOMPARE(journalHas("diskutil eject /dev/disk2"), exitCode == 0 && !pulled && readBack == "same");
}

void TestBurnRun::usbBurnRunsEveryStepInOrder()
{
    BurnPageDriver driver;
    CBurnDialog* page = driver.openPage();
    // Default driver: one listed stick, the erase question confirmed and the notice closed.
    const QStringList texts = driver.burnUsb(page, m_Iso, BurnPageDriver::confirmAndClose());
    QCOMPARE(texts.last(), BurnPageDriver::windowsSuccess());
    const QString volume = driver.volume();
    // The exact journal: fatLabel is asked with an empty label, partitioning uses MBR, FAT32 and
    // NONAME, and the disk's info is read again before the eject.
    QCOMPARE(BurnPageDriver::journal(),
             (QStringList{"diskutil info /dev/disk2", "diskutil fatLabel ", "diskutil info /dev/disk2", "sync",
                          "diskutil info /dev/disk2",
                          "diskutil partitionDisk /dev/disk2 1 MBR FAT32 NONAME R", "diskutil info /dev/disk2s1",
                          "diskutil unmountDisk /dev/disk2", "mkbootable /dev/disk2 " + volume,
                          "diskutil info /dev/disk2s1", "sync", "sync", "sync", "sync", "sync",
                          "diskutil info /dev/disk2", "diskutil eject /dev/disk2"}));
    // An image with /bootmgr gets a syslinux configuration that chains to it through chain.c32.
    QCOMPARE(QString::fromUtf8(readFile(volume + "/syslinux.cfg")),
             QString("default boot\nLABEL boot\nMENU LABEL boot\nCOM32 /syslinux/chain.c32\nAPPEND fs ntldr=/bootmgr\n"));
    for (const char* file : {"bootmgr", "sources/boot.wim", "sources/install.wim", "read me.txt"})
        QCOMPARE(readFile(volume + "/" + file), readFile(m_Source + "/" + file));
}

void TestBurnRun::partitionAndBootArguments_data()
{
    // Counted in GB of 1000000000 bytes; 0 means the stick is exactly iso + kMargin.
    QTest::addColumn<qint64>("extra"); // drive size beyond the image
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<QString>("label");
    // The file system name handed to partitionDisk: "FAT" on 2 GB becomes FAT16, on 16 GB FAT32.
    QTest::addColumn<QString>("personality");
    QTest::addColumn<QString>("volume"); // the label the disk tools give for it
    QTest::addColumn<bool>("answered");  // whether they gave one
    QTest::newRow("FAT on 16 GB") << qint64(16) << "FAT" << "" << "FAT32" << "NONAME" << true;
    QTest::newRow("FAT on 2 GB") << qint64(2) << "FAT" << "data" << "MS-DOS FAT16" << "DATA" << true;
    QTest::newRow("room to spare of exactly 50 MiB") << qint64(0) << "FAT32" << "   " << "FAT32" << "NONAME" << true;
    QTest::newRow("semicolon") << qint64(16) << "FAT32" << "A;B" << "FAT32" << "A;B" << true;
    QTest::newRow("accents") << qint64(16) << "FAT32" << QString::fromUtf8("été") << "FAT32" << "ETE" << true;
    QTest::newRow("single quote") << qint64(16) << "FAT32" << "A'B" << "FAT32" << "A'B" << true;
    // With no fatLabel answer the typed label is trimmed ("A b"), and a blank one becomes NONAME.
    QTest::newRow("no answer: the name as typed") << qint64(16) << "FAT32" << " A b " << "FAT32" << "A b" << false;
    QTest::newRow("no answer, blank") << qint64(16) << "FAT32" << "  " << "FAT32" << "NONAME" << false;
}

void TestBurnRun::partitionAndBootArguments()
{
    QFETCH(qint64, extra);
    QFETCH(QString, fileSystem);
    QFETCH(QString, label);
    QFETCH(QString, personality);
    QFETCH(QString, volume);
    QFETCH(bool, answered);
    BurnPageDriver driver;
    // fatLabel's reply "FAT label: X" is the label the burn then uses.
    if (answered)
        driver.diskutil.on("fatLabel *", {"FAT label: " + volume.toUtf8() + "\n"});
    const qint64 size = extra ? extra * 1000000000 : QFileInfo(m_Iso).size() + kMargin;
    // The mount point is named after the expected volume label, and setStick gives the stick this
    // size and mount point.
    const QString mountPoint = freshDir("Volumes") + "/" + volume;
    driver.setStick(size, mountPoint);
    CBurnDialog* page = driver.openPage();
    page->form().rusb->setChecked(true);
    page->form().sysfilelist->setCurrentText(fileSystem);
    page->form().volumelab->setText(label);
    QCOMPARE(driver.burnUsb(page, m_Iso, BurnPageDriver::confirmAndClose()).last(), BurnPageDriver::windowsSuccess());
    // Label and personality must arrive as single arguments, so "A;B" and "A'B" pass through
    // intact.
    QVERIFY(driver.diskutil.calls().contains({"partitionDisk", "/dev/disk2", "1", "MBR", personality, volume, "R"}));
    // mkbootable runs exactly once, with the device and the mounted volume.
    QCOMPARE(driver.mkbootable.calls(), (QList<QStringList>{{"/dev/disk2", mountPoint}}));
    QVERIFY(QFile::exists(mountPoint + "/read me.txt"));
}

void TestBurnRun::failedStepIsReportedAsAFailure_data()
{
    // Selects which tool reply fails; step is the heading expected before ":\n", line the tool
    // text expected in the notice.
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("line");
    // A journal prefix that must not appear; "no other step" matches no call, so that row checks
    // only the notice.
    QTest::addColumn<QString>("notReached");
    QTest::newRow("partitioning") << "partition" << "Formatting the USB drive"
                                  << "Error: -69877: Couldn't open device" << "diskutil unmountDisk";
    QTest::newRow("no new volume") << "volume" << "Formatting the USB drive" << "was not mounted" << "mkbootable";
    QTest::newRow("unmounting") << "unmount" << "Unmounting the USB drive"
                                << "Unmount of disk2 failed: at least one volume could not be unmounted" << "mkbootable";
    QTest::newRow("boot step") << "mkbootable" << "Making the USB drive bootable"
                               << "mkbootable: failed at step \"syslinux\": no room" << "diskutil eject";
    QTest::newRow("handing back") << "eject" << "Unmounting the USB drive"
                                  << "Unmount of disk2 failed: /media/tester/NONAME is busy" << "no other step";
    QTest::newRow("an image cut short") << "copy" << "Copying the content of the image" << "ERROR" << "hdiutil unmount -force";
}

void TestBurnRun::failedStepIsReportedAsAFailure()
{
    QFETCH(QString, failing);
    QFETCH(QString, step);
    QFETCH(QString, line);
    QFETCH(QString, notReached);
    BurnPageDriver driver;
    if (failing == "partition")
        driver.diskutil.on("partitionDisk *", {"Started partitioning on disk2\n" + line.toUtf8() + "\n", 1});
    // The partition's info reply is built without a mount point, so the page reports the new
    // volume as not mounted.
    if (failing == "volume")
        driver.diskutil.on("info /dev/disk2s1", {BurnPageDriver::stickInfo("/dev/disk2s1", 16008609792)});
    if (failing == "unmount")
        driver.diskutil.on("unmountDisk *", {line.toUtf8() + "\n", 1});
    if (failing == "mkbootable")
        driver.mkbootable.otherwise({line.toUtf8() + "\n", 1});
    if (failing == "eject")
        driver.diskutil.on("eject *", {line.toUtf8() + "\n", 1});
    CBurnDialog* page = driver.openPage();
    // Its volume descriptors are there, its content is not.
    const QString iso =
        failing == "copy" ? writeFile(freshDir("bad") + "/cut.iso", readFile(m_Iso).left(40960)) : m_Iso;
    const QStringList texts = driver.burnUsb(page, iso, BurnPageDriver::confirmAndClose());
    // The notice must be a failure naming the step as heading and quoting the tool's line.
    QVERIFY2(texts.last().startsWith("Burn Failed!") && texts.last().contains(step + ":\n") &&
                 texts.last().contains(line),
             qPrintable(texts.last()));
    QVERIFY(!journalHas(notReached));
}

// Between the copy and its check the volume is changed behind the burn
// (the test's hand on the stick): the check names what it found.
void TestBurnRun::copyIsComparedWithTheImage_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::newRow("unchanged") << "" << "Burning Successfully...";
    QTest::newRow("a byte changed") << "change" << "Different from the image: /sources/boot.wim (from byte 299999).";
    QTest::newRow("a file removed") << "remove" << "Missing: /read me.txt.";
    QTest::newRow("the written configuration changed") << "config" << "Different from the image: /syslinux.cfg";
    QTest::newRow("stopped") << "stop"
                             << "The USB drive was written, but it was not verified: the comparison with the image "
                                "was stopped.";
}

void TestBurnRun::copyIsComparedWithTheImage()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    BurnPageDriver driver;
    // The burned volume's folder, which the change scripts below edit.
    const QString volume = driver.volume();
    // 7-Zip's listing of the image starts the check: a stand-in in this
    // program's own folder makes the change first, once the copy is there.
    const QString sevenZip = Util::GetCurrentExePath() + "/7z/7z";
    // Resolving the link gives the real 7z, which the wrapper execs and the guard relinks.
    const QString real = QFileInfo(sevenZip).canonicalFilePath();
    const QString act = freshDir("change") + "/act.sh";
    const QMap<QString, QString> commands{
        {"change", "printf x | dd of='" + volume + "/sources/boot.wim' bs=1 seek=299999 conv=notrunc 2>/dev/null"},
        {"remove", "rm '" + volume + "/read me.txt'"},
        {"config", "echo 'default other' > '" + volume + "/syslinux.cfg'"},
        {"stop", "sleep 3"}};
    writeFile(act, commands.value(change).toUtf8());
    QVERIFY(QFile::remove(sevenZip));
    // The wrapper acts only on a listing ("l"), only once boot.wim is on the volume and only while
    // act.sh exists; deleting act.sh makes the change happen once, then the real 7z runs.
    writeFile(sevenZip, ("#!/bin/sh\nif [ \"$1\" = l ] && [ -f '" + volume + "/sources/boot.wim' ] && [ -f '" + act +
                         "' ]; then sh '" + act + "'; rm -f '" + act + "'; fi\nexec '" + real + "' \"$@\"\n")
                            .toUtf8());
    QFile::setPermissions(sevenZip, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Runs at scope exit even when a check fails, so later tests get the real 7z back.
    const auto restore = qScopeGuard([&] { QFile::remove(sevenZip), QFile::link(real, sevenZip); });
    CBurnDialog* page = driver.openPage();
    CProgressDialog* progress = page->progressDialog();
    QTimer poll;
    // Polls every 50 ms; in the "stop" row act.sh sleeps 3 seconds inside the listing, so Stop is
    // clicked while the check is running.
    connect(&poll, &QTimer::timeout, page, [&] {
        if (change == "stop" && progress->text().startsWith("Checking the files on the USB drive")) {
            poll.stop();
            QTest::mouseClick(progress->findChild<CImageButton*>("btncancel"), Qt::LeftButton);
        }
    });
    poll.start(50);
    const QStringList texts = driver.burnUsb(page, m_Iso, BurnPageDriver::confirmAndClose());
    QVERIFY2(texts.last().contains(message), qPrintable(texts.last()));
    // A difference fails the burn; stopping the check does not.
    QCOMPARE(texts.last().startsWith("Burn Failed!"), !message.startsWith("Burning") && change != "stop");
}

// The image's archive is 4 GiB (7-Zip's listing says so, and the folder the
// image is "mounted" at holds a sparse file): it is left out of the copy
// and split onto the drive from the mounted image.
void TestBurnRun::largeWimIsSplit()
{
    BurnPageDriver driver;
    // The folder the image is mounted at; a 4 << 30 byte install.wim is made there by resizing,
    // without writing its content.
    QFile wim(driver.imageFolder() + "/sources/install.wim");
    QVERIFY(QDir().mkpath(driver.imageFolder() + "/sources") && wim.open(QIODevice::WriteOnly));
    QVERIFY(wim.resize(qint64(4) << 30));
    wim.close();
    // A record left by another run could otherwise pass the check below.
    QFile::remove(wimRecord());
    const QString sevenZip = Util::GetCurrentExePath() + "/7z/7z";
    const QString real = QFileInfo(sevenZip).canonicalFilePath();
    QVERIFY(QFile::remove(sevenZip));
    // Commands other than a listing go straight to the real 7z; for a listing, awk rewrites the
    // first Size line after install.wim's Path to 4294967296.
    writeFile(sevenZip, ("#!/bin/sh\n[ \"$1\" = l ] || exec '" + real + "' \"$@\"\n'" + real +
                         "' \"$@\" | awk '/^Path = sources\\/install.wim$/ { wim = 1 } "
                         "wim && /^Size = / { print \"Size = 4294967296\"; wim = 0; next } { print }'\n")
                            .toUtf8());
    QFile::setPermissions(sevenZip, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto restore = qScopeGuard([&] { QFile::remove(sevenZip), QFile::link(real, sevenZip); });
    CBurnDialog* page = driver.openPage();
    QCOMPARE(driver.burnUsb(page, m_Iso, BurnPageDriver::confirmAndClose()).last(), BurnPageDriver::windowsSuccess());
    const QString volume = driver.volume();
    // install.wim is not copied; it reaches the volume as install.swm parts.
    QVERIFY(!QFile::exists(volume + "/sources/install.wim"));
    QVERIFY(QFile::exists(volume + "/sources/boot.wim"));
    // The script's record: the split verb, the source in the mounted image, the .swm destination
    // and the part size; the final empty item comes from the trailing newline.
    QCOMPARE(QString::fromUtf8(readFile(wimRecord())).split('\n'),
             (QStringList{"split", wim.fileName(), volume + "/sources/install.swm", " 3800", ""}));
    // The image is mounted first and force-unmounted last, after the stick is ejected.
    QCOMPARE(BurnPageDriver::journal().first(), "hdiutil mount " + m_Iso);
    QCOMPARE(BurnPageDriver::journal().mid(BurnPageDriver::journal().size() - 4),
             (QStringList{"sync", "diskutil info /dev/disk2", "diskutil eject /dev/disk2",
                          "hdiutil unmount -force " + driver.imageFolder()}));
}

void TestBurnRun::burnCannotBeClosed()
{
    BurnPageDriver driver;
    // partitionDisk's reply has 1500 as third value, above the 800 ms at which the close is tried.
    driver.diskutil.on("partitionDisk *", {"", 0, 1500});
    CBurnDialog* page = driver.openPage();
    bool stayed = false;
    // Both closing the page and Escape on the progress dialog are tried; stayed records whether
    // page, dialog and burn all survived them.
    QTimer::singleShot(800, page, [&] {
        page->close();
        QTest::keyClick(page->progressDialog(), Qt::Key_Escape);
        stayed = page->isVisible() && page->progressDialog()->isVisible() && page->isBurning();
    });
    QCOMPARE(driver.burnUsb(page, m_Iso, BurnPageDriver::confirmAndClose()).last(), BurnPageDriver::windowsSuccess());
    QVERIFY(stayed);
    // Once the burn ends, closing works again.
    page->close();
    QVERIFY(!page->isVisible());
}

void TestBurnRun::copyProgress_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("entry");
    QTest::newRow("entry") << "  5% 3 - sources/boot.wim" << 5 << "sources/boot.wim";
    QTest::newRow("count only") << " 45% 120" << 45 << "";
    // A percentage with no count after it is not taken: the value stays at the preset 7.
    QTest::newRow("only a percentage") << "100%" << 7 << "";
    // With backspace redraws the last drawing wins: 71% and its entry, the trailing backspaces
    // dropped.
    QTest::newRow("redrawn") << "  0%\b\b\b\b    \b\b\b\b 71% 3 - sub/huge.bin\b\b\b" << 71 << "sub/huge.bin";
}

void TestBurnRun::copyProgress()
{
    QFETCH(QString, line);
    QFETCH(int, value);
    QFETCH(QString, entry);
    BurnPageDriver driver;
    CBurnDialog* page = driver.openPage();
    // Value 7 before the line makes "no change" visible as 7 afterward.
    page->progressDialog()->SetRange(0, 100);
    page->progressDialog()->SetValue(7);
    page->onUSBBurnOutput(line);
    QCOMPARE(page->progressDialog()->value(), value);
    // The text is checked only when the line moved the value; the entry follows on a second line.
    if (value != 7)
        QCOMPARE(page->progressDialog()->text(), "Burning the USB disk..." + (entry.isEmpty() ? "" : "\n" + entry));
}

void TestBurnRun::discBurn_data()
{
    QTest::addColumn<bool>("drive");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Empty means the tool never reads the disc back.
    QTest::addColumn<QByteArray>("readBack"); // the tool's lines once it reads the disc back
    const QByteArray verifying = "DRStatusStateKey: DRStatusStateVerifying\nDRStatusPercentCompleteKey: 0.25\n";
    QTest::newRow("burned") << true << 0 << "Burning disc successfully." << QByteArray();
    QTest::newRow("burned and read back") << true << 0 << "Burning disc successfully." << verifying;
    QTest::newRow("no blank disc") << true << 1 << "hdiutil: burn failed - No media in drive" << QByteArray();
    // With no drive the page burns nothing and shows no dialog.
    QTest::newRow("no drive listed") << false << 0 << "" << QByteArray();
}

void TestBurnRun::discBurn()
{
    QFETCH(bool, drive);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QByteArray, readBack);
    BurnPageDriver driver;
    if (!drive)
        driver.drutil.on("status", {});
    const QByteArray progress = "DRStatusPercentCompleteKey: 0.5\nDRStatusPercentCompleteKey: 1\n" + readBack;
    // A failing burn adds the message as the tool's last line and exits with its code.
    driver.hdiutil.on("burn *", {exitCode ? progress + message.toUtf8() + "\n" : progress, exitCode, 300});
    CBurnDialog* page = driver.openPage();
    page->form().isofile->setText(m_Iso);
    ModalAnswerer answerer({ModalAnswerer::clickButton("btnok")});
    // Any other dialog is closed and recorded, so the check at 514 catches unexpected ones.
    answerer.closeUnexpected();
    int highest = 0;
    connect(page->progressDialog()->findChild<QProgressBar*>("progressBar"), &QProgressBar::valueChanged,
            [&](int value) { highest = qMax(highest, value); });
    page->onBurn();
    // Waits up to 20000 ms for the burn to end and, when a drive exists, for the OK answer.
    QVERIFY(waitUntil([&] { return !page->isBurning() && (answerer.allAnswered() || !drive); }, 20000));
    QCOMPARE(answerer.unexpected(), QStringList());
    if (!drive) {
        QVERIFY(!journalHas("hdiutil burn"));
        QCOMPARE(answerer.answered(), 0);
        return;
    }
    QCOMPARE(highest, 100);
    // The burn targets /dev/disk4 with -verbose, so progress lines are printed.
    QVERIFY(BurnPageDriver::journal().contains("hdiutil burn -device /dev/disk4 -verbose " + m_Iso));
    QVERIFY2(answerer.lastText().contains(message), qPrintable(answerer.lastText()));
    QCOMPARE(answerer.lastText().startsWith("Burn Failed!"), exitCode != 0);
    // The read-back has its own text and starts its progress again.
    QCOMPARE(page->progressDialog()->text().startsWith("Reading the disc back"), !readBack.isEmpty());
    // The read-back restarts progress: after its 0.25 line the value stays at 25, otherwise at
    // 100.
    QCOMPARE(page->progressDialog()->value(), readBack.isEmpty() ? 100 : 25);
}

void TestBurnRun::discProgress_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("value");
    QTest::newRow("done") << "DRStatusPercentCompleteKey: 1" << 100;
    // 0.4567 gives 45: the fraction is truncated, not rounded.
    QTest::newRow("fraction") << "DRStatusPercentCompleteKey: 0.4567" << 45;
    // No number after the key, or plain tool text, leaves the value at 7.
    QTest::newRow("nothing after the key") << "DRStatusPercentCompleteKey:" << 7;
    QTest::newRow("tool text") << "Preparing data for burn" << 7;
}

void TestBurnRun::discProgress()
{
    QFETCH(QString, line);
    QFETCH(int, value);
    BurnPageDriver driver;
    CBurnDialog* page = driver.openPage();
    page->progressDialog()->SetRange(0, 100);
    page->progressDialog()->SetValue(7);
    page->onDVDBurnOutput(line);
    QCOMPARE(page->progressDialog()->value(), value);
    // At completion the progress text reads "100%".
    if (value == 100)
        QCOMPARE(page->progressDialog()->progressText(), QString("100%"));
}

QUILLMERE_TEST_MAIN_IN_OWN_FOLDER(TestBurnRun)
#include "tst_burnrun.moc"
