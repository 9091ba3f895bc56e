/*
 * Tests DiskInfoParser on recorded diskutil info outputs kept as macOS fixtures, and the Util disk
 * queries that run diskutil. FakeTool answers diskutil calls with a fixture or a fixed reply and
 * records the arguments it got, so the queries are checked without real disks. Further cases check
 * that a slow tool leaves the event loop running, that a missing tool gives 0 and an empty string,
 * and that OpenExplorer hands the folder to QDesktopServices as a file URL, which OpenRecorder
 * catches.
 */
#include "support/TestSupport.h"

#include "services/DiskInfoParser.h"
#include "services/Util.h"
#include "support/FakeTool.h"

#include <QDesktopServices>
#include <QDir>

using namespace TestSupport;

// Records the addresses handed to the desktop instead of opening them.
class OpenRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this slot by name, so it must stay a slot named open taking a QUrl.
    void open(const QUrl& url) { urls << url; }
};

namespace {

// Reads a macOS fixture and turns its bytes into text with DiskInfoParser::text, as the queries do
// with the tool's output.
QString fixtureText(const QString& name)
{
    return DiskInfoParser::text(readFile(fixture("macos/" + name)));
}

} // namespace

class TestUtilDisk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void parsesRecordedOutputs_data();
    void parsesRecordedOutputs();
    void sizeLineVariants();
    void textStopsAtZeroByte();
    void queriesRunDiskutil();
    void slowToolDoesNotFreezeTheInterface();
    void missingToolGivesUnknown();
    void openExplorerHandsOverAFileAddress();
};

void TestUtilDisk::initTestCase()
{
    // Fails early, printing the fixture folder, when the fixtures are not where fixture() looks.
    QVERIFY2(QFile::exists(fixture("macos/diskutil-info-usb-partition.txt")),
             qPrintable(fixture("macos")));
}

void TestUtilDisk::parsesRecordedOutputs_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<QString>("mediaName");
    QTest::newRow("USB partition") << "diskutil-info-usb-partition.txt" << qint64(15720250368) << "/Volumes/yhy" << "";
    QTest::newRow("internal SSD") << "diskutil-info-internal-ssd.txt" << qint64(251000193024) << ""
                                  << "APPLE SSD AP0256J";
    QTest::newRow("optical DVD") << "diskutil-info-optical-dvd.txt" << qint64(1561296896) << "/Volumes/Untitled"
                                 << "HL-DT-ST DVDRAM GP65NS60";
    // A size of 0 is what the parser gives when it finds no usable byte count, as the malformed
    // lines in sizeLineVariants show.
    QTest::newRow("NTFS partition") << "diskutil-info-usb-ntfs-partition.txt" << qint64(0) << "/Volumes/WDUSBTEMP" << "";
    QTest::newRow("unmounted EFI") << "diskutil-info-unmounted-efi.txt" << qint64(0) << "" << "";
}

void TestUtilDisk::parsesRecordedOutputs()
{
    QFETCH(QString, fixture);
    QFETCH(qint64, size);
    QFETCH(QString, mountPoint);
    QFETCH(QString, mediaName);
    const QString info = fixtureText(fixture);
    QVERIFY(!info.isEmpty());
    QCOMPARE(DiskInfoParser::diskSize(info), size);
    QCOMPARE(DiskInfoParser::mountPoint(info), mountPoint);
    QCOMPARE(DiskInfoParser::mediaName(info), mediaName);
}

void TestUtilDisk::sizeLineVariants()
{
    // Only the bracketed byte count is taken: 8004304896, not 8.0 GB nor the 512-byte unit count.
    QCOMPARE(DiskInfoParser::diskSize("   Disk Size:   8.0 GB (8004304896 Bytes) (exactly 15633408 512-Byte-Units)\n"),
             qint64(8004304896));
    // A non-digit inside the brackets, a bytes figure before the label, or a different label such
    // as Device Block Size all give 0.
    QCOMPARE(DiskInfoParser::diskSize("Disk Size: 1 GB (12x4 Bytes)\n"), qint64(0));
    QCOMPARE(DiskInfoParser::diskSize("(123 Bytes) Disk Size:\n"), qint64(0));
    QCOMPARE(DiskInfoParser::diskSize("   Device Block Size:   512 Bytes\n"), qint64(0));
    // An empty Mount Point line is passed over for a later filled one, and the value is trimmed
    // while inner spaces stay.
    QCOMPARE(DiskInfoParser::mountPoint("   Mount Point:              \n   Mount Point: /Volumes/B \n"),
             QString("/Volumes/B"));
    QCOMPARE(DiskInfoParser::mountPoint("   Mount Point:              /Volumes/My Disk\n"),
             QString("/Volumes/My Disk"));
}

void TestUtilDisk::textStopsAtZeroByte()
{
    // 31 bytes with a zero byte in the middle; the text ends at it, so the second Mount Point is
    // never seen.
    QCOMPARE(DiskInfoParser::text(QByteArray("Mount Point: /a\0Mount Point: /b", 31)), QString("Mount Point: /a"));
    // A lone 0xE9 byte, not valid UTF-8, still comes out as é.
    QCOMPARE(DiskInfoParser::text("caf\xe9"), QString::fromUtf8("café"));
}

void TestUtilDisk::queriesRunDiskutil()
{
    FakeTool diskutil("diskutil");
    diskutil.onFixture("info /dev/disk3s1", fixture("macos/diskutil-info-usb-partition.txt"));
    diskutil.onFixture("info /dev/disk4", fixture("macos/diskutil-info-optical-dvd.txt"));
    diskutil.onFixture("info /dev/disk2s1", fixture("macos/diskutil-info-unmounted-efi.txt"));
    // Any other arguments get "Could not find disk" with exit 1, which the queries below turn into
    // 0 and an empty string.
    diskutil.otherwise(FakeTool::Reply{"Could not find disk\n", 1});
    QCOMPARE(Util::DiskSpaceTotal("/dev/disk3s1"), qint64(15720250368));
    QCOMPARE(Util::GetMountPoint("/dev/disk3s1"), QString("/Volumes/yhy"));
    QCOMPARE(Util::DiskSpaceTotal("/dev/disk4"), qint64(1561296896));
    QCOMPARE(Util::GetMountPoint("/dev/disk2s1"), QString());
    QCOMPARE(Util::DiskSpaceTotal("/dev/disk9"), qint64(0));
    QCOMPARE(Util::GetMountPoint("/dev/disk9"), QString());
    // The device reaches the tool as one argument, whatever it holds.
    Util::GetMountPoint("/dev/disk 5; echo");
    const QList<QStringList> calls = diskutil.calls();
    QCOMPARE(calls.first(), (QStringList{"info", "/dev/disk3s1"}));
    // The first recorded call is the first query and the last is the odd device, arriving
    // unchanged as one argument.
    QCOMPARE(calls.last(), (QStringList{"info", "/dev/disk 5; echo"}));
}

void TestUtilDisk::slowToolDoesNotFreezeTheInterface()
{
    FakeTool diskutil("diskutil");
    // The fixture reply is made slow; with a 20 ms timer, five ticks need at least 100 ms of event
    // loop running while DiskSpaceTotal waits.
    diskutil.onFixture("info *", fixture("macos/diskutil-info-usb-partition.txt"), 0, 600);
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    QCOMPARE(Util::DiskSpaceTotal("/dev/disk3s1"), qint64(15720250368));
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
}

void TestUtilDisk::missingToolGivesUnknown()
{
    const QByteArray oldPath = qgetenv("PATH");
    // PATH points at a new empty folder so diskutil cannot be found; it is restored before the
    // checks so that a failing check does not leave it changed.
    qputenv("PATH", freshDir("empty-path").toUtf8());
    const qint64 size = Util::DiskSpaceTotal("/dev/disk3");
    const QString mount = Util::GetMountPoint("/dev/disk3");
    qputenv("PATH", oldPath);
    QCOMPARE(size, qint64(0));
    QCOMPARE(mount, QString());
}

void TestUtilDisk::openExplorerHandsOverAFileAddress()
{
    OpenRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    // The folder name holds a space, #, % and a non-ASCII letter, each of which must survive the
    // trip through a file URL.
    const QString folder = freshDir("show me #2 100% ü");
    Util::OpenExplorer(nullptr, folder);
    QString backslashed = folder;
    backslashed.replace('/', '\\');
    // The same folder written with backslashes must lead to the same local path.
    Util::OpenExplorer(nullptr, backslashed);
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(recorder.urls.size(), 2);
    QCOMPARE(recorder.urls[0].toLocalFile(), folder);
    QCOMPARE(recorder.urls[1].toLocalFile(), folder);
    QCOMPARE(recorder.urls[0].scheme(), QString("file"));
}

QUILLMERE_TEST_MAIN(TestUtilDisk)
#include "tst_utildisk.moc"
