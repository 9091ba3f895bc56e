/*
 * Checks the ToolCall and ShellCall values and the command-line strings that DiskTools builds for
 * diskutil, drutil, hdiutil, mount and sync, then checks that each way the program starts a tool
 * delivers the same arguments. The table tests compare program names and argument lists directly.
 * The command-line rows also pass each string through QProcess::splitCommand, to show that its
 * quoting splits back into the intended words. The last test installs fake hdiutil and diskutil
 * tools and starts them through QProcess, through the runner with an argument list, through the
 * runner with a command line, and through Util::callexternapp, then compares what each fake
 * recorded.
 */
#include "support/TestSupport.h"

#include "services/CRunCommandThread.h"
#include "services/DiskTools.h"
#include "services/Util.h"
#include "support/FakeTool.h"
#include "support/RunRecorder.h"

#include <QLoggingCategory>
#include <QProcess>

// Lets ToolCall be used as a column type in the data tables.
Q_DECLARE_METATYPE(DiskTools::ToolCall)

class TestDiskTools : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void argumentLists_data();
    void argumentLists();
    void commandLines_data();
    void commandLines();
    void shellCalls();
    void fakesReceiveWhatTheCallsSay();
};

void TestDiskTools::initTestCase()
{
    // Turns off debug messages in the quillmere.runner category for every test in this class.
    QLoggingCategory::setFilterRules("quillmere.runner.debug=false");
}

void TestDiskTools::argumentLists_data()
{
    QTest::addColumn<DiskTools::ToolCall>("call");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    // With no identity, partitionDisk builds one MBR partition. The format and the name stay
    // single arguments even with blanks, and "R" comes last.
    QTest::newRow("partition") << DiskTools::partitionDisk("/dev/disk2", "MS-DOS FAT16", "MY USB") << "diskutil"
                               << QStringList{"partitionDisk", "/dev/disk2", "1", "MBR", "MS-DOS FAT16", "MY USB", "R"};
    // Giving an identity puts "-identity" and its value right after the verb, and the trailing
    // true switches the scheme to GPT.
    QTest::newRow("GPT, for the listed disk")
        << DiskTools::partitionDisk("/dev/disk2", "FAT32", "USB", "8:16;1;16008609792", true) << "diskutil"
        << QStringList{"partitionDisk", "-identity", "8:16;1;16008609792", "/dev/disk2", "1", "GPT", "FAT32", "USB", "R"};
    QTest::newRow("image, for the listed disk")
        << DiskTools::writeImage("/dev/disk2", "/images/a b.iso", "8:16;1;16008609792") << "diskutil"
        << QStringList{"writeImage", "-identity", "8:16;1;16008609792", "/dev/disk2", "/images/a b.iso"};
    QTest::newRow("drive status") << DiskTools::driveStatus() << "drutil" << QStringList{"status"};
    QTest::newRow("burn") << DiskTools::burn("/images/a b.iso") << "hdiutil"
                          << QStringList{"burn", "-verbose", "/images/a b.iso"};
    // A named drive adds "-device" and the device before "-verbose".
    QTest::newRow("burn to a named drive") << DiskTools::burn("/images/a b.iso", "/dev/disk3") << "hdiutil"
                                           << QStringList{"burn", "-device", "/dev/disk3", "-verbose",
                                                          "/images/a b.iso"};
    QTest::newRow("make hybrid") << DiskTools::makeHybrid("/out/disc copy.iso", "/Volumes/DISC") << "hdiutil"
                                 << QStringList{"makehybrid", "-iso", "-joliet", "-debug", "-ov", "-o",
                                                "/out/disc copy.iso", "/Volumes/DISC"};
    QTest::newRow("disc's sectors") << DiskTools::copyDiscSectors("/out/disc.cdr", "/dev/disk3") << "hdiutil"
                                    << QStringList{"create", "-srcdevice", "/dev/disk3", "-format", "UDTO", "-ov",
                                                   "-puppetstrings", "-o", "/out/disc.cdr"};
    QTest::newRow("eject") << DiskTools::eject("/dev/disk3") << "hdiutil" << QStringList{"eject", "/dev/disk3"};
    // The mount table runs mount with no arguments at all.
    QTest::newRow("mount table") << DiskTools::mountTable() << "mount" << QStringList();
}

void TestDiskTools::argumentLists()
{
    QFETCH(DiskTools::ToolCall, call);
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QCOMPARE(call.program, program);
    QCOMPARE(call.args, args);
}

void TestDiskTools::commandLines_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("split");
    QTest::newRow("list") << DiskTools::listCommand() << "diskutil list" << QStringList{"diskutil", "list"};
    QTest::newRow("info") << DiskTools::infoCommand("/dev/disk2") << "diskutil info /dev/disk2"
                          << QStringList{"diskutil", "info", "/dev/disk2"};
    // A path with blanks is wrapped in double quotes, while plain paths such as the unmount row's
    // are left bare.
    QTest::newRow("mount image") << DiskTools::mountImageCommand("/images/Win 11.iso")
                                 << "hdiutil mount \"/images/Win 11.iso\""
                                 << QStringList{"hdiutil", "mount", "/images/Win 11.iso"};
    // Inside double quotes each literal " becomes """, which splitCommand reads back as one quote
    // character.
    QTest::newRow("mount image with a quote") << DiskTools::mountImageCommand("/images/say \"hi\".iso")
                                              << "hdiutil mount \"/images/say \"\"\"hi\"\"\".iso\""
                                              << QStringList{"hdiutil", "mount", "/images/say \"hi\".iso"};
    QTest::newRow("unmount") << DiskTools::unmountCommand("/Volumes/CCCOMA_X64", false)
                             << "hdiutil unmount /Volumes/CCCOMA_X64"
                             << QStringList{"hdiutil", "unmount", "/Volumes/CCCOMA_X64"};
    QTest::newRow("unmount forced, blanks in the name")
        << DiskTools::unmountCommand("/Volumes/Ubuntu 22.04 LTS amd64", true)
        << "hdiutil unmount -force \"/Volumes/Ubuntu 22.04 LTS amd64\""
        << QStringList{"hdiutil", "unmount", "-force", "/Volumes/Ubuntu 22.04 LTS amd64"};
}

void TestDiskTools::commandLines()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, text);
    QFETCH(QStringList, split);
    QCOMPARE(commandLine, text);
    // The string must split back into exactly the intended program and arguments.
    QCOMPARE(QProcess::splitCommand(commandLine), split);
}

void TestDiskTools::shellCalls()
{
    // A ShellCall carries its arguments as one text rather than a list.
    QCOMPARE(DiskTools::unmountDisk("/dev/disk2").program, QString("diskutil"));
    QCOMPARE(DiskTools::unmountDisk("/dev/disk2").arguments, QString("unmountDisk /dev/disk2"));
    QCOMPARE(DiskTools::sync().program, QString("sync"));
    QCOMPARE(DiskTools::sync().arguments, QString());
}

void TestDiskTools::fakesReceiveWhatTheCallsSay()
{
    FakeTool hdiutil("hdiutil");
    FakeTool diskutil("diskutil");
    // Any hdiutil call matching "mount *" prints the recorded mount output of a Windows image.
    hdiutil.onFixture("mount *", TestSupport::fixture("macos/hdiutil-mount-windows-iso.txt"));

    // A command line started directly, as the burn pipeline does.
    QProcess process;
    // The first word of the split command line is the program and the rest are its arguments.
    process.start(QProcess::splitCommand(DiskTools::mountImageCommand("/images/Win 11.iso")).first(),
                  QProcess::splitCommand(DiskTools::mountImageCommand("/images/Win 11.iso")).mid(1));
    QVERIFY(process.waitForFinished(30000));
    // A tab in the output shows that the fixture reply came back through the process.
    QVERIFY(process.readAllStandardOutput().contains("\t"));
    // An argument list through the runner.
    const DiskTools::ToolCall burn = DiskTools::burn("/images/a b.iso");
    // The burn call has no matching rule on the fake; only its recorded arguments are checked.
    RunRecorder::runToEnd(burn.program, burn.args);
    // A command line through the runner.
    RunRecorder::runToEnd(DiskTools::unmountCommand("/Volumes/My Disc", true), {});
    // All three starts reached the same fake hdiutil, in call order, and each path with blanks
    // stayed one argument.
    QCOMPARE(hdiutil.calls(), (QList<QStringList>{{"mount", "/images/Win 11.iso"},
                                                  {"burn", "-verbose", "/images/a b.iso"},
                                                  {"unmount", "-force", "/Volumes/My Disc"}}));
    // An argument text through Util::callexternapp.
    const DiskTools::ShellCall unmount = DiskTools::unmountDisk("/dev/disk2");
    // The single text "unmountDisk /dev/disk2" must arrive as two separate arguments.
    Util::callexternapp(unmount.program, unmount.arguments);
    QCOMPARE(diskutil.calls(), (QList<QStringList>{{"unmountDisk", "/dev/disk2"}}));
}

QUILLMERE_TEST_MAIN(TestDiskTools)
#include "tst_disktools.moc"
