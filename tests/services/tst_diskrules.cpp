/*
 * Checks the parsing and command-building rules behind disk handling against recorded macOS tool
 * output and against lines written by hand. Most tests are table-driven pairs. Each _data slot
 * adds columns and rows, and the matching slot fetches one row at a time and compares a single
 * result from DriveListParser, DiskInfoParser, HdiutilOutput, MountOutput, WimTool or
 * AdminCommand. The anonymous helpers read fixtures as text and feed drutil status output line by
 * line through one shared parser state. Two tests run real processes: one captures, splits and
 * reapplies a WIM with the tool WimTool names, and one runs the sudo session command under bash
 * with sudo replaced by a printing shell.
 */
#include "support/TestSupport.h"

#include "services/AdminCommand.h"
#include "services/DiskInfoParser.h"
#include "services/DriveListParser.h"
#include "services/HdiutilOutput.h"
#include "services/MountOutput.h"
#include "services/WimTool.h"

#include <QDir>

#include <QProcess>

using namespace TestSupport;

namespace {

// Loads a recorded tool output from the fixture folder's macos/ subfolder and decodes it as UTF-8
// text, so rows can edit it with QString calls before parsing.
QString recorded(const QString& name)
{
    return QString::fromUtf8(readFile(fixture("macos/" + name)));
}

// The drives "drutil status" output lists, each as "text|device".
QStringList opticalDrives(const QString& output)
{
    // One StatusState lives across all lines, so a Vendor/Product header on one line and the
    // Type/Name seen on later lines join into one drive. The "type and name on later lines" and
    // "blank name waits for the next" rows depend on this.
    DriveListParser::StatusState state;
    QStringList drives;
    // split('\n') leaves an empty string after the final newline and keeps any "\r" at the end of
    // each line.
    for (const QString& line : output.split('\n')) {
        // trimmed() also drops lines that hold only blanks.
        if (line.trimmed().isEmpty())
            continue; // the runner never delivers blank lines
        // readStatusLine returns a drive only on the line that completes it. For example, header
        // "MAKER MODEL 1.00" followed by "Name: /dev/disk3" gives "MAKER MODEL 1.00
        // (/dev/disk3)|/dev/disk3".
        if (const auto drive = DriveListParser::readStatusLine(line, state))
            drives << drive->text + "|" + drive->device;
    }
    return drives;
}

} // namespace

// Each X_data / X pair forms one table-driven test, and Qt Test runs X once per row that X_data
// adds.
class TestDiskRules : public QObject
{
    Q_OBJECT
private slots:
    void usbCandidates_data();
    void usbCandidates();
    void removableUsb_data();
    void removableUsb();
    void opticalDrives_data();
    void opticalDrives();
    void discProgress_data();
    void discProgress();
    void phasesAndLayout_data();
    void phasesAndLayout();
    void discTracks_data();
    void discTracks();
    void imageMountPoint_data();
    void imageMountPoint();
    void discMountPoint_data();
    void discMountPoint();
    void wimSplit_data();
    void wimSplit();
    void realWimIsSplitWithTheseArguments();
    void bootCommandKeepsEachValueOneWord_data();
    void bootCommandKeepsEachValueOneWord();
};

void TestDiskRules::usbCandidates_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("devices");
    // Each fixture must yield exactly one device. Every other disk it lists, whether internal,
    // synthesized, CoreStorage, an image or a virtual disk, must be rejected.
    QTest::newRow("internal, synthesized, USB") << "diskutil-list-usb-apfs.txt" << QStringList{"/dev/disk2"};
    QTest::newRow("CoreStorage, image, USB") << "diskutil-list-corestorage.txt" << QStringList{"/dev/disk3"};
    QTest::newRow("images, virtual disk") << "diskutil-list-disk-images.txt" << QStringList{"/dev/disk4"};
}

void TestDiskRules::usbCandidates()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, devices);
    QStringList found;
    for (const QString& line : recorded(fixture).split('\n')) {
        // A "\r" is added to every line, so usbCandidate must also accept lines ending in a
        // carriage return.
        const QString device = DriveListParser::usbCandidate(line + "\r");
        if (!device.isEmpty())
            found << device;
    }
    // The whole list is compared, so an extra match, a missing one or a different order fails the
    // row.
    QCOMPARE(found, devices);
}

void TestDiskRules::removableUsb_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("usb");
    const QString stick = recorded("diskutil-info-usb-partition.txt");
    QTest::newRow("USB stick") << stick << true;
    // Only the Removable Media value changes, and that alone turns the result to false.
    QTest::newRow("same stick, fixed media")
        << QString(stick).replace("Removable Media:          Removable", "Removable Media:          Fixed") << false;
    QTest::newRow("lines in another order")
        << QString(stick).split('\n').mid(8).join('\n') + "\n" + stick.split('\n').mid(0, 8).join('\n') << true;
    QTest::newRow("USB DVD drive") << recorded("diskutil-info-optical-dvd.txt") << false;
    QTest::newRow("internal SSD") << recorded("diskutil-info-internal-ssd.txt") << false;
    // A USB partition whose info lacks the Removable Media line is not counted, so that line is
    // required.
    QTest::newRow("USB without a removable-media line") << recorded("diskutil-info-usb-ntfs-partition.txt") << false;
    // A null string gives false and does not fail.
    QTest::newRow("nothing") << QString() << false;
}

void TestDiskRules::removableUsb()
{
    QFETCH(QString, info);
    QFETCH(bool, usb);
    QCOMPARE(DiskInfoParser::isRemovableUsb(info), usb);
}

void TestDiskRules::opticalDrives_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("drives");
    QTest::newRow("USB DVD writer") << recorded("drutil-status-usb-dvd.txt")
                                    << QStringList{"HL-DT-ST DVDRAM GP65NS60 PF00 (/dev/disk4)|/dev/disk4"};
    QTest::newRow("internal writer") << recorded("drutil-status-internal-cd.txt")
                                     << QStringList{"OPTIARC DVD RW AD-5960S 2AP5 (/dev/disk1)|/dev/disk1"};
    // A Type/Name line with no Vendor/Product header before it yields no drive.
    QTest::newRow("no header") << "           Type: DVD-R               Name: /dev/disk3\n" << QStringList();
    QTest::newRow("type and name on later lines")
        << " Vendor   Product           Rev \n   MAKER    MODEL     1.00\n  Type: DVD-R\n  Name: /dev/disk3\n"
        << QStringList{"MAKER MODEL 1.00 (/dev/disk3)|/dev/disk3"};
    // An empty Name does not complete the drive. The header stays in the state until the next Name
    // line brings /dev/disk5.
    QTest::newRow("blank name waits for the next")
        << " Vendor   Product           Rev \n MAKER MODEL 1.00\n Type: DVD-R Name:   \n Type: DVD-R Name: /dev/disk5\n"
        << QStringList{"MAKER MODEL 1.00 (/dev/disk5)|/dev/disk5"};
    // Two outputs joined back to back must yield both drives, in the order they appear.
    QTest::newRow("two drives")
        << recorded("drutil-status-usb-dvd.txt") + recorded("drutil-status-internal-cd.txt")
        << QStringList{"HL-DT-ST DVDRAM GP65NS60 PF00 (/dev/disk4)|/dev/disk4",
                       "OPTIARC DVD RW AD-5960S 2AP5 (/dev/disk1)|/dev/disk1"};
}

void TestDiskRules::opticalDrives()
{
    QFETCH(QString, output);
    QFETCH(QStringList, drives);
    QCOMPARE(::opticalDrives(output), drives);
}

void TestDiskRules::discProgress_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("fraction");
    // percentComplete truncates the fraction, so 0.4567 gives 45, not 46, while fractionComplete
    // keeps 0.4567.
    QTest::newRow("fraction") << "DRStatusPercentCompleteKey: 0.4567" << 45 << 0.4567;
    QTest::newRow("done") << "DRStatusPercentCompleteKey: 1" << 100 << 1.0;
    // Values above 1 are capped, giving 100 and 1.0.
    QTest::newRow("past the end") << "DRStatusPercentCompleteKey: 1.25" << 100 << 1.0;
    // Leading blanks and a CRLF ending are tolerated.
    QTest::newRow("with line end") << "  DRStatusPercentCompleteKey: 0.5\r\n" << 50 << 0.5;
    QTest::newRow("not started") << "DRStatusPercentCompleteKey: -1" << -1 << -1.0;
    // Zero counts as no progress, just like a negative, missing or non-numeric value: both readers
    // return -1.
    QTest::newRow("zero") << "DRStatusPercentCompleteKey: 0" << -1 << -1.0;
    QTest::newRow("no value") << "DRStatusPercentCompleteKey:" << -1 << -1.0;
    QTest::newRow("not a number") << "DRStatusPercentCompleteKey: soon" << -1 << -1.0;
    // Lines without the DRStatusPercentCompleteKey key give -1 even when they contain a number.
    QTest::newRow("status text") << "Burning: 45 percent" << -1 << -1.0;
}

void TestDiskRules::discProgress()
{
    QFETCH(QString, line);
    QFETCH(int, percent);
    QFETCH(double, fraction);
    QCOMPARE(HdiutilOutput::percentComplete(line), percent);
    QCOMPARE(HdiutilOutput::fractionComplete(line), fraction);
}

// Verification's start, "hdiutil create" progress and a disc's tracks.
void TestDiskRules::phasesAndLayout_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("verifying");
    // puppet holds what puppetFraction reads from "PERCENT:" lines, or -1 when the line is not one
    // of them or the value is negative.
    QTest::addColumn<double>("puppet");
    QTest::addColumn<int>("tracks");
    QTest::newRow("verification begins") << "DRStatusStateKey: DRStatusStateVerifying" << true << -1.0 << -1;
    QTest::newRow("writing") << "DRStatusStateKey: DRStatusStateTrackWrite" << false << -1.0 << -1;
    // The value is a percentage, so 42.5 / 100 gives 0.425.
    QTest::newRow("percent") << "PERCENT:42.500000" << false << 0.425 << -1;
    QTest::newRow("all done") << "PERCENT:100" << false << 1.0 << -1;
    QTest::newRow("cannot tell yet") << "PERCENT:-1" << false << -1.0 << -1;
    QTest::newRow("message") << "MESSAGE:Reading the disc" << false << -1.0 << -1;
    QTest::newRow("recorded layout") << recorded("drutil-status-usb-dvd.txt").split('\n').at(4) << false << -1.0 << 1;
    QTest::newRow("three tracks") << "   Sessions: 2   Tracks: 3" << false << -1.0 << 3;
    QTest::newRow("no tracks word") << "   Sessions: 2" << false << -1.0 << -1;
}

void TestDiskRules::phasesAndLayout()
{
    QFETCH(QString, line);
    QFETCH(bool, verifying);
    QFETCH(double, puppet);
    QFETCH(int, tracks);
    // Every row runs all three readers, so each line must also be ignored by the two readers it is
    // not meant for.
    QCOMPARE(HdiutilOutput::beginsVerification(line), verifying);
    QCOMPARE(HdiutilOutput::puppetFraction(line), puppet);
    QCOMPARE(DriveListParser::trackCount(line), tracks);
}

void TestDiskRules::discTracks_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("tracks");
    // The internal drive (/dev/disk1) comes first. The DVD output after it has "Tracks: 1 "
    // changed to 3, so each drive has its own track count.
    const QString both = recorded("drutil-status-internal-cd.txt") +
                         recorded("drutil-status-usb-dvd.txt").replace("Tracks: 1 ", "Tracks: 3 ");
    // /dev/disk1 gets its own count, 1, and not the 3 listed after it.
    QTest::newRow("the first drive's disc") << both << "/dev/disk1" << 1;
    QTest::newRow("the second drive's disc") << both << "/dev/disk4" << 3;
    QTest::newRow("a drive not listed") << both << "/dev/disk9" << -1;
    // A drive with Type and Name but no Tracks line gives -1.
    QTest::newRow("no disc in the drive") << "    Type: DVD-ROM    Name: /dev/disk2\n" << "/dev/disk2" << -1;
}

// The tracks of the chosen drive's disc, not of the drive listed before it.
void TestDiskRules::discTracks()
{
    QFETCH(QString, status);
    QFETCH(QString, device);
    QFETCH(int, tracks);
    // discTracks receives the output already split into lines, the last of them possibly empty.
    QCOMPARE(DriveListParser::discTracks(status.split('\n'), device), tracks);
}

void TestDiskRules::imageMountPoint_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("mountPoint");
    QTest::newRow("Windows image") << recorded("hdiutil-mount-windows-iso.txt") << "/Volumes/CES_X64FREV_ZH-CN_DV5";
    // The blanks and tabs before the mount point are padding, while the blanks inside the volume
    // name belong to the result.
    QTest::newRow("blanks in the volume name")
        << "/dev/disk4          \t                               \t/Volumes/Ubuntu 22.04 LTS amd64\n"
        << "/Volumes/Ubuntu 22.04 LTS amd64";
    // For a partitioned image the whole-disk line has an empty last column, so the mount point
    // comes from the partition line.
    QTest::newRow("partitioned image")
        << "/dev/disk4 \tFDisk_partition_scheme \t\n/dev/disk4s1 \tWindows_NTFS \t/Volumes/CCCOMA\n"
        << "/Volumes/CCCOMA";
    // Output with no mount line yields an empty string.
    QTest::newRow("failure") << "hdiutil: mount failed - no mountable file systems\n" << "";
}

void TestDiskRules::imageMountPoint()
{
    QFETCH(QString, output);
    QFETCH(QString, mountPoint);
    QCOMPARE(HdiutilOutput::mountPoint(output), mountPoint);
}

void TestDiskRules::discMountPoint_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("mountPoint");
    const QString table = recorded("mount-cd-and-system.txt");
    QTest::newRow("recorded CD, partition s0") << "/dev/disk2" << table << "/Volumes/MM7_Disk2";
    QTest::newRow("blanks in the volume name")
        << "/dev/disk2" << "/dev/disk2 on /Volumes/MY DISC (cd9660, local, nodev, nosuid, read-only)\n"
        << "/Volumes/MY DISC";
    // When the disc and several of its partitions appear in the table, the last matching line
    // gives the mount point.
    QTest::newRow("several partitions: the last wins")
        << "/dev/disk2" << table + "/dev/disk2s1 on /Volumes/FIRST (hfs, local)\n/dev/disk2s2 on /Volumes/SECOND (cd9660, local)\n"
        << "/Volumes/SECOND";
    // "/dev/disk21" begins with "/dev/disk2" but is another disk, so a plain prefix match must not
    // accept it.
    QTest::newRow("another drive's disc") << "/dev/disk2" << "/dev/disk21 on /Volumes/OTHER (cd9660, local)\n" << "";
    // A matching line still counts when a line for another disk follows it.
    QTest::newRow("another drive's partition after ours")
        << "/dev/disk2" << "/dev/disk2s1 on /Volumes/OURS (cd9660, local)\n/dev/disk21s1 on /Volumes/OTHER (cd9660, local)\n"
        << "/Volumes/OURS";
    // Only the last parenthesised group is the option list, so "(2019)" stays in the name.
    QTest::newRow("parentheses in the volume name")
        << "/dev/disk2" << "/dev/disk2 on /Volumes/Photos (2019) (cd9660, local)\n" << "/Volumes/Photos (2019)";
    QTest::newRow("not mounted") << "/dev/disk3" << table << "";
    // Device paths with blanks and mount points outside /Volumes are matched as well.
    QTest::newRow("a file standing in for the drive")
        << "/tmp/my drive/disc.bin" << "/tmp/my drive/disc.bin on /media/root/TESTDISC (fuse.fuseiso, local)\n"
        << "/media/root/TESTDISC";
    // An empty device matches nothing, even in a table that has entries.
    QTest::newRow("no device") << "" << table << "";
}

void TestDiskRules::discMountPoint()
{
    QFETCH(QString, device);
    QFETCH(QString, output);
    QFETCH(QString, mountPoint);
    QCOMPARE(MountOutput::lastMountPoint(output.split('\n'), device), mountPoint);
}

void TestDiskRules::wimSplit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("split");
    // The limit is 4 GiB = 4294967296 bytes and it is inclusive: that size splits, one byte less
    // does not.
    QTest::newRow("4 GiB") << qint64(4294967296) << true;
    QTest::newRow("one byte less") << qint64(4294967295) << false;
    QTest::newRow("none") << qint64(0) << false;
    QTest::newRow("6 GB") << qint64(6000000000) << true;
}

void TestDiskRules::wimSplit()
{
    QFETCH(qint64, size);
    QFETCH(bool, split);
    QCOMPARE(WimTool::needsSplit(size), split);
}

// Runs the real tool end to end. It captures a 100000-byte file into install.wim, splits it with
// splitArgs into install.swm under stick/sources, applies from that first part, and compares the
// file's bytes. Any split argument the tool rejects, or any loss of data, fails the test.
void TestDiskRules::realWimIsSplitWithTheseArguments()
{
    const QString folder = freshDir("wim");
    writeFile(folder + "/content/setup.exe", QByteArray(100000, 's'));
    int exitCode = -1;
    runTool(WimTool::program(), {"capture", folder + "/content", folder + "/install.wim"}, &exitCode);
    QCOMPARE(exitCode, 0);
    const QString firstPart = folder + "/stick/sources/install.swm";
    // stick/sources is created before the split step, which writes its parts there.
    QDir().mkpath(folder + "/stick/sources");
    runTool(WimTool::program(), WimTool::splitArgs(folder + "/install.wim", firstPart), &exitCode);
    QCOMPARE(exitCode, 0);
    runTool(WimTool::program(), {"apply", firstPart, folder + "/applied"}, &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(readFile(folder + "/applied/setup.exe"), readFile(folder + "/content/setup.exe"));
}

void TestDiskRules::bootCommandKeepsEachValueOneWord_data()
{
    QTest::addColumn<QString>("identity");
    // Every identity must arrive byte for byte as one argument, whatever shell characters it
    // holds.
    QTest::newRow("plain") << "8:16:42:16008609792:SanDisk:Cruzer:4C53";
    QTest::newRow("semicolon") << "A;B";
    QTest::newRow("blank") << "A B";
    QTest::newRow("single quote") << "A'B";
    QTest::newRow("dollar and backquote") << "$(id)`id`";
    // "%2%5" must come through as written, so substituting numbered markers while building the
    // command must not touch the value.
    QTest::newRow("placeholder") << "%2%5";
}

// bash itself reads the command of the sudo way; a shell that prints
// SUDO_ASKPASS and each argument on a line of its own stands in for sudo.
void TestDiskRules::bootCommandKeepsEachValueOneWord()
{
    QFETCH(QString, identity);
    // The log path holds a blank and a single quote, so shellQuoted is exercised as well.
    const QString log = freshDir("boot-command") + "/it's a log";
    const QString command =
        AdminCommand::sessionCommand(AdminCommand::Way::Sudo, "/app/translations/askpass.js", "/dev/disk2", identity);
    // The replacement below relies on this exact text being present.
    QVERIFY(command.contains("exec sudo --askpass -- "));
    // sudo is replaced by sh -c, whose script writes SUDO_ASKPASS and then every argument, each on
    // its own line, to the file in $0. The quoted log path becomes $0 and the command's remaining
    // words become $@.
    const QString shell = QString(command).replace(
        "exec sudo --askpass --",
        "exec sh -c 'printf \"%s\\n\" \"$SUDO_ASKPASS\" \"$@\" > \"$0\"' " + AdminCommand::shellQuoted(log));
    int exitCode = -1;
    runTool("/bin/bash", {"-c", shell}, &exitCode);
    QCOMPARE(exitCode, 0);
    // Expected lines, in order: the askpass path from SUDO_ASKPASS, the helper path, "session",
    // the device, the identity, and "" from the final newline. Each value must be a separate word.
    QCOMPARE(QString::fromUtf8(readFile(log)).split('\n'),
             (QStringList{"/app/translations/askpass.js", AdminCommand::helperPath(), "session", "/dev/disk2", identity,
                          ""}));
}

QUILLMERE_TEST_MAIN(TestDiskRules)
#include "tst_diskrules.moc"
