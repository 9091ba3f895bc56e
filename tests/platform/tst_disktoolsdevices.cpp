// The disk tools doing real work: on loop devices that stand in for USB
// sticks, on a file that stands in for an optical drive, and on real
// images. Needs root, loop devices and FUSE; skips where they are missing.
#include "support/DiskToolsRun.h"
#include "support/LoopDisk.h"
#include "support/TestSupport.h"

#include "services/Util.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>

using namespace TestSupport;

namespace {

using DiskToolsRun::Outcome;
using DiskToolsRun::isMountPoint;
using DiskToolsRun::tool;

// The folder of the running test program; initTestCase checks that mkbootable and
// disktools/diskutil are there.
QString testFolder()
{
    return Util::GetCurrentExePath();
}

// Runs a program with the given environment, the current one by default, and returns its exit
// status and both outputs.
Outcome runProgram(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    return DiskToolsRun::program(program, arguments, environment);
}

// The first place on the way to a program that keeps other users out (a
// build folder below /root): the tests run tools as "nobody", who could
// neither start such a program nor read its own folder. Empty when open.
QString closedToOthers(const QString& program)
{
    // Links are resolved first, so permissions are read from the real file and its real folders.
    const QFileInfo file(QFileInfo(program).canonicalFilePath());
    // Other users need both read and execute on the program itself; otherwise the program is the
    // place returned.
    if (!file.permission(QFile::ReadOther) || !file.permission(QFile::ExeOther))
        return file.filePath();
    QDir folder = file.absoluteDir();
    // Every folder from the program's own up to / must let others pass through; the first that
    // does not is returned, and / itself is checked before cdUp fails.
    do {
        if (!QFileInfo(folder.absolutePath()).permission(QFile::ExeOther))
            return folder.absolutePath();
    } while (folder.cdUp());
    return QString();
}

QString mountPointOf(const QString& device, const QProcessEnvironment& environment)
{
    return DiskToolsRun::mountPointOf(device, environment);
}

// The USB list as the Burn page builds it.
QStringList discovered(const QProcessEnvironment& environment)
{
    QStringList found;
    // diskutil list marks whole external disks with "(external, physical)"; each such line is cut
    // down to the device path and then asked about with diskutil info.
    for (QString line : tool("diskutil", {"list"}, environment).out.split('\n')) {
        if (!line.contains("external, physical"))
            continue;
        const QString device = line.remove("(external, physical):").trimmed();
        const QString info = tool("diskutil", {"info", device}, environment).out;
        const bool usb = info.contains(QRegularExpression("Protocol:.*USB"));
        const bool removable = info.contains(QRegularExpression("Removable Media:.*Removable"));
        // A disk counts only when it is USB and removable and reports no optical drive type, so an
        // optical drive is left out even when it is USB and removable.
        if (usb && removable && !info.contains("Optical Drive Type:"))
            found << device;
    }
    return found;
}

QByteArray sha(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The standard output of a shell command.
QString shell(const QString& command)
{
    // Waits at most 60 s; for a command that runs longer, the result is whatever output arrived by
    // then.
    QProcess process;
    process.start("/bin/sh", {"-c", command});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// File paths of an image as 7z lists them.
QSet<QString> listedFiles(const QString& image)
{
    QSet<QString> files;
    QString path;
    // 7z -slt prints a "Path = " line before each entry's properties; an entry whose "Folder"
    // property is "-" is a file.
    for (const QString& line : runProgram("/usr/bin/7z", {"l", "-slt", image}).out.split('\n')) {
        if (line.startsWith("Path = "))
            path = line.mid(7);
        // The archive's own entry and entries under "[BOOT]" are skipped, leaving only the files
        // of the file tree, which filesUnder can match.
        if (line == "Folder = -" && !path.startsWith("[BOOT]") && path != image)
            files << path;
    }
    return files;
}

QSet<QString> filesUnder(const QString& folder)
{
    QSet<QString> files;
    // Hidden and system files are included, so that the set can equal the one 7z lists.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

// Written to the new volume and read back byte for byte, both mounted and through mtools.
const char kSyslinuxConfig[] = "default boot\nLABEL boot\nMENU LABEL boot\nCOM32 /syslinux/chain.c32\n"
                               "APPEND fs ntldr=/bootmgr\n";

} // namespace

class TestDiskToolsDevices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void discoveryListsTheStandInOnly();
    void partitionAndMakeBootable_data();
    void partitionAndMakeBootable();
    void bootStepNamesTheFailingStep_data();
    void bootStepNamesTheFailingStep();
    void writeImageOverTheStick_data();
    void writeImageOverTheStick();
    void refusesToPartition_data();
    void refusesToPartition();
    void refusesASystemFolderDisk();
    void userRunsWritingStepsThroughSudo_data();
    void userRunsWritingStepsThroughSudo();
    void volumeBelongsToTheUserWhoCalledSudo();
    void imageMountAndUnmount();
    void makeHybridWritesTheFolder();
    void burnWritesTheStandInDrive();
    void burnReadsTheDiscBack_data();
    void burnReadsTheDiscBack();
    void discCopiedSectorBySector_data();
    void discCopiedSectorBySector();
    void copyDiskSequenceOnTheStandIn();

private:
    QString m_Skip;
};

void TestDiskToolsDevices::initTestCase()
{
    // The tool checks run even when loop devices are missing, since several tests below need none.
    m_Skip = LoopDisk::missingReason();
    QVERIFY(QFileInfo(testFolder() + "/disktools/diskutil").isExecutable());
    QVERIFY(QFileInfo(testFolder() + "/mkbootable").isExecutable());
}

void TestDiskToolsDevices::discoveryListsTheStandInOnly()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    // A blank disk set up first, so that it comes before the stick in the
    // system's list: it must not hide what the disks after it hold.
    LoopDisk blank;
    LoopDisk stick;
    LoopDisk other;
    QVERIFY(blank.isValid() && stick.isValid() && other.isValid());
    // The other loop device has a partition too; neither it nor any
    // partition is listed, nor the disks of the machine.
    QCOMPARE(tool("diskutil", {"partitionDisk", stick.device(), "1", "MBR", "FAT32", "QMLISTED", "R"},
                  stick.usbEnvironment()).status, 0);
    // The other disk gets a partition table from sfdisk rather than from the tool, so it has a
    // partition but carries no USB mark.
    shell("printf 'label: dos\\n,,83\\n' | /usr/sbin/sfdisk -q " + other.device() + " && /usr/bin/partx -a " +
          other.device());
    // With the stick marked, only the stick is found; with the system's environment, nothing is.
    QCOMPARE(discovered(stick.usbEnvironment()), QStringList{stick.device()});
    QCOMPARE(discovered(QProcessEnvironment::systemEnvironment()), QStringList());
    const QString list = tool("diskutil", {"list"}, stick.usbEnvironment()).out;
    // The unmarked loop device is still listed, but as a disk image, not as an external disk.
    QVERIFY(list.contains(other.device() + " (disk image):"));
    // The partition line shows the label, a size in MB with one decimal, and the kernel's name for
    // the partition.
    QVERIFY2(list.contains(QRegularExpression(" +1: +DOS_FAT_32 QMLISTED +\\d+\\.\\d MB +" +
                                              QFileInfo(stick.partition(1)).fileName())),
             qPrintable(list));
}

void TestDiskToolsDevices::partitionAndMakeBootable_data()
{
    QTest::addColumn<QString>("personality");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("scheme");
    // Labels of their own: a test elsewhere may burn a stick at the same time.
    QTest::newRow("FAT32") << "FAT32" << "QMSTICK" << "QMSTICK" << "c" << "MBR";
    // A name with a blank, an ampersand and single quotes must come through unchanged as the
    // label.
    QTest::newRow("blank, & and quote") << "FAT32" << "QM&B 'Q'" << "QM&B 'Q'" << "c" << "MBR";
    // A lower-case FAT16 name is expected back in upper case as the label.
    QTest::newRow("FAT16, lower case") << "MS-DOS FAT16" << "qmdata" << "QMDATA" << "e" << "MBR";
    // For GPT the expected type column is a GUID rather than the short code of the MBR rows.
    QTest::newRow("GPT") << "FAT32" << "QMGPT" << "QMGPT" << "EBD0A0A2-B9E5-4433-87C0-68B6B72699C7" << "GPT";
}

void TestDiskToolsDevices::partitionAndMakeBootable()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    QFETCH(QString, personality);
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, type);
    QFETCH(QString, scheme);
    LoopDisk stick;
    QVERIFY(stick.isValid());
    const QProcessEnvironment usb = stick.usbEnvironment();
    const QString device = stick.device();
    const QString partition = stick.partition(1);

    // The Burn page's order: partition, read the mount point, unmount, boot step.
    const Outcome made = tool("diskutil", {"partitionDisk", device, "1", scheme, personality, name, "R"}, usb);
    QVERIFY2(made.status == 0, qPrintable(made.out + made.err));
    // The partition is asked for with the tools' own "s1" suffix, not by the kernel's partition
    // name.
    const QString mountPoint = mountPointOf(device + "s1", usb);
    // Named after the label; another run's volume of that name may hold the plain name.
    QVERIFY2(QRegularExpression("^/media/root/" + QRegularExpression::escape(label) + "( \\d+)?$")
                 .match(mountPoint).hasMatch(),
             qPrintable(mountPoint));
    QVERIFY(isMountPoint(mountPoint));
    // The whole disk is unmounted before the boot step, and the mount point must then be gone.
    const Outcome unmounted = tool("diskutil", {"unmountDisk", device}, usb);
    QVERIFY2(unmounted.status == 0, qPrintable(unmounted.err));
    QVERIFY(!isMountPoint(mountPoint));
    // mkbootable gets the whole device and the mount point at which the volume is expected again
    // afterwards.
    const Outcome boot = runProgram(testFolder() + "/mkbootable", {device, mountPoint}, usb);
    QVERIFY2(boot.status == 0, qPrintable(boot.out + boot.err));
    // After the boot step the volume is mounted again at the same place.
    QCOMPARE(mountPointOf(device + "s1", usb), mountPoint);

    // The volume takes the boot configuration and the image's files.
    writeFile(mountPoint + "/syslinux.cfg", kSyslinuxConfig);
    writeFile(mountPoint + "/sources/a long file name.txt", "content");
    QCOMPARE(readFile(mountPoint + "/syslinux.cfg"), QByteArray(kSyslinuxConfig));
    // Unmounted, so the checks below read the partition directly, with no mounted file system in
    // between.
    QCOMPARE(tool("diskutil", {"unmountDisk", device}, usb).status, 0);

    // Read back without mounting.
    // An MBR partition is active; syslinux's GPT boot code looks for the
    // legacy BIOS bootable attribute.
    const QString table = shell("/usr/sbin/sfdisk --dump " + device);
    const QString marked = scheme == "GPT" ? ", uuid=[-0-9A-F]+, attrs=\"LegacyBIOSBootable\"" : ", bootable";
    // The single partition starts at sector 2048 and carries the row's type and its scheme's boot
    // marker: "bootable" for MBR, the legacy BIOS attribute for GPT.
    QVERIFY2(table.contains(QRegularExpression(partition + " : start= *2048, size= *\\d+, type=" + type + marked)),
             qPrintable(table));
    // Exactly one "type=" in the dump means the table holds exactly one partition.
    QCOMPARE(table.count("type="), 1);
    // mtools reads the FAT volume straight from the partition node: the label, the configuration
    // and the long file name.
    const QString root = shell("/usr/bin/mdir -i " + partition + " ::/");
    QVERIFY2(root.contains("Volume in drive : is " + label), qPrintable(root));
    QVERIFY2(root.contains("syslinux.cfg"), qPrintable(root));
    QCOMPARE(shell("/usr/bin/mtype -i " + partition + " ::/syslinux.cfg").toUtf8(), QByteArray(kSyslinuxConfig));
    QCOMPARE(shell("/usr/bin/mtype -i " + partition + " '::/sources/a long file name.txt'"), QString("content"));
    // The syslinux folder must hold the loader and the modules; the listing is lower-cased so the
    // names compare without regard to case.
    const QString folder = shell("/usr/bin/mdir -a -b -i " + partition + " ::/syslinux").toLower();
    for (const char* file : {"ldlinux.sys", "ldlinux.c32", "chain.c32", "libcom32.c32", "libutil.c32"})
        QVERIFY2(folder.contains(QString("::/syslinux/") + file), qPrintable(folder));
    // The first 440 bytes of the disk must equal the start of syslinux's MBR file for the row's
    // scheme.
    const QByteArray mbr =
        readFile(scheme == "GPT" ? "/usr/lib/syslinux/mbr/gptmbr.bin" : "/usr/lib/syslinux/mbr/mbr.bin");
    QCOMPARE(stick.head(440), mbr.left(440));
}

// An image byte for byte over the stick: everything of it, the progress
// rising to 1, and the kernel's partitions read again (the FAT partition
// made before is gone after an image without a partition table).
void TestDiskToolsDevices::writeImageOverTheStick_data()
{
    QTest::addColumn<qint64>("imageBytes");
    QTest::addColumn<bool>("fits");
    // -1 means the iPXE image is written as it is.
    QTest::newRow("iPXE image") << qint64(-1) << true;
    // 3 MiB plus 700 bytes, 3,146,428 in all, a length that is not a whole number of 512-byte
    // sectors.
    QTest::newRow("an odd length") << qint64(3 * 1024 * 1024 + 700) << true;
    // 65 MiB, more than the stick holds, so the write must be refused.
    QTest::newRow("larger than the stick") << (qint64(65) << 20) << false;
}

void TestDiskToolsDevices::writeImageOverTheStick()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    QFETCH(qint64, imageBytes);
    QFETCH(bool, fits);
    LoopDisk stick;
    QVERIFY(stick.isValid());
    const QProcessEnvironment usb = stick.usbEnvironment();
    // A partition is made first, so that it can be seen to vanish once a generated image has
    // replaced the table.
    QCOMPARE(tool("diskutil", {"partitionDisk", stick.device(), "1", "MBR", "FAT32", "QMWRITE", "R"}, usb).status, 0);
    QVERIFY(QFileInfo::exists("/sys/class/block/" + QFileInfo(stick.partition(1)).fileName()));
    QString image = "/usr/lib/ipxe/ipxe.iso";
    if (imageBytes >= 0) {
        // At most 8 MiB is filled with a pattern, then the file is resized to the full length; for
        // 3,146,428 bytes all of it is patterned, and for 65 MiB the rest is zeros.
        QByteArray bytes(int(qMin<qint64>(imageBytes, 8 << 20)), '\0');
        // Since 7 × 4096 is a multiple of 256, byte j of 4 KiB block k is 7j + k, so every block
        // differs from its neighbours.
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + i / 4096);
        image = writeFile(freshDir("write-image") + "/image.iso", bytes);
        QFile(image).resize(imageBytes);
    }
    // The first 8 MiB before writing, to show that a refused write changes nothing.
    const QByteArray before = stick.head(8 << 20);
    const Outcome written = tool("diskutil", {"writeImage", stick.device(), image}, usb);
    if (!fits) {
        // Refused up front: the error says the image is larger, and the stick is unchanged.
        QVERIFY2(written.status != 0 && written.err.contains("larger than"), qPrintable(written.err));
        QCOMPARE(stick.head(8 << 20), before);
        return;
    }
    QVERIFY2(written.status == 0, qPrintable(written.out + written.err));
    // A progress line must report 1.
    QVERIFY2(written.out.contains("DRStatusPercentCompleteKey: 1\n"), qPrintable(written.out));
    const QByteArray content = readFile(image);
    // The stick must start with the whole image, byte for byte.
    QCOMPARE(stick.head(content.size()), content);
    // Only for the generated images, which carry no partition table, must the kernel's partition
    // entry be gone.
    if (imageBytes >= 0)
        QVERIFY(!QFileInfo::exists("/sys/class/block/" + QFileInfo(stick.partition(1)).fileName()));
    // Read back: the same; then one byte changed behind the kernel (in the
    // loop device's backing file) is found and named.
    const Outcome same = tool("diskutil", {"verifyImage", stick.device(), image}, usb);
    QVERIFY2(same.status == 0 && same.out.contains("DRStatusPercentCompleteKey: 1\n"), qPrintable(same.out + same.err));
    // Three bytes before the end; in the odd-length row that is byte 3,146,425.
    const qint64 changedAt = content.size() - 3;
    QFile backing(stick.imagePath());
    QVERIFY(backing.open(QIODevice::ReadWrite) && backing.seek(changedAt));
    // The inverted byte always differs from the original one.
    QVERIFY(backing.putChar(char(~content[int(changedAt)])));
    backing.close();
    const Outcome changed = tool("diskutil", {"verifyImage", stick.device(), image}, usb);
    // The error must give the exact offset of the changed byte.
    QVERIFY2(changed.status != 0 && changed.err.contains(QString("differs from the image at byte %1").arg(changedAt)),
             qPrintable(changed.err));
}

void TestDiskToolsDevices::bootStepNamesTheFailingStep_data()
{
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QStringList>("arguments"); // "DEV" stands for the device
    QTest::addColumn<QString>("step");
    // One argument, or a relative mount point, fails the argument check; an unmarked disk fails
    // while unmounting; a blank marked stick fails when its first partition is looked for.
    QTest::newRow("one argument") << true << QStringList{"DEV"} << "checking the arguments";
    QTest::newRow("relative mount point") << true << QStringList{"DEV", "media/x"} << "checking the arguments";
    QTest::newRow("not a USB disk") << false << QStringList{"DEV", "/media/root/X"} << "unmounting";
    QTest::newRow("no partition") << true << QStringList{"DEV", "/media/root/X"} << "finding the first partition";
}

void TestDiskToolsDevices::bootStepNamesTheFailingStep()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    QFETCH(bool, marked);
    QFETCH(QStringList, arguments);
    QFETCH(QString, step);
    LoopDisk stick;
    QVERIFY(stick.isValid());
    arguments.replaceInStrings("DEV", stick.device());
    const QByteArray before = stick.head();
    const Outcome boot = runProgram(testFolder() + "/mkbootable", arguments,
                                    marked ? stick.usbEnvironment() : QProcessEnvironment::systemEnvironment());
    // Exit status 1 and the failing step's name, with the stick left as it was.
    QCOMPARE(boot.status, 1);
    QVERIFY2(boot.err.contains("failed at step \"" + step), qPrintable(boot.err));
    QVERIFY(stick.head() == before);
}

void TestDiskToolsDevices::refusesToPartition_data()
{
    QTest::addColumn<QString>("target"); // DEV and PART stand for the loop device and its partition
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unmarked loop device") << "DEV" << false << "disk image";
    QTest::newRow("partition") << "PART" << true << "is a partition";
    // The tools' own "s1" partition name is refused as a partition too.
    QTest::newRow("other system's partition form") << "DEVs1" << true << "is a partition";
    // A path that leaves /dev through "..".
    QTest::newRow("path outside /dev") << "/tmp/../etc/passwd" << true << "not a device under /dev";
    QTest::newRow("the disk of /") << "ROOTDISK" << true << "system folder";
}

void TestDiskToolsDevices::refusesToPartition()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    QFETCH(QString, target);
    QFETCH(bool, marked);
    QFETCH(QString, reason);
    LoopDisk stick;
    QVERIFY(stick.isValid());
    // A partition table is made so that the partition row has a node to name.
    shell("printf 'label: dos\\n,,83\\n' | /usr/sbin/sfdisk -q " + stick.device() + " && /usr/bin/partx -a " +
          stick.device());
    // The first word is the parent disk of the device holding /; it is empty when / is not on a
    // partition, and then the device of / is used directly.
    const QString rootDisk = shell("/usr/bin/lsblk -no PKNAME,TYPE $(/usr/bin/findmnt -no SOURCE /) | head -1")
                                 .section(' ', 0, 0).trimmed();
    if (target == "ROOTDISK" && rootDisk.isEmpty())
        target = shell("/usr/bin/findmnt -no SOURCE /").trimmed();
    target.replace("ROOTDISK", "/dev/" + rootDisk).replace("PART", stick.partition(1)).replace("DEV", stick.device());
    const QProcessEnvironment environment =
        marked ? stick.usbEnvironment() : QProcessEnvironment::systemEnvironment();
    const QByteArray before = stick.head();
    const QString image = writeFile(freshDir("refused") + "/small.iso", QByteArray(4096, 'i'));
    // Every verb that touches the disk must refuse the same target for the same reason and print
    // nothing on standard output.
    for (const QString& verb :
         {QString("partitionDisk"), QString("unmountDisk"), QString("writeImage"), QString("verifyImage")}) {
        QStringList arguments{verb, target};
        if (verb == "partitionDisk")
            arguments << "1" << "MBR" << "FAT32" << "NONAME" << "R";
        if (verb.endsWith("Image"))
            arguments << image;
        const Outcome refused = tool("diskutil", arguments, environment);
        QVERIFY(refused.status != 0);
        // verifyImage words its refusal as "cannot verify", the other three verbs as "will not".
        const QString refusal = verb == "verifyImage" ? "diskutil: cannot verify: " : "diskutil: will not ";
        QVERIFY2(refused.err.startsWith(refusal) && refused.err.contains(reason), qPrintable(refused.err));
        QVERIFY(refused.out.isEmpty());
    }
    // After all four verbs the start of the stick is unchanged.
    QVERIFY(stick.head() == before);
}

void TestDiskToolsDevices::refusesASystemFolderDisk()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    if (!QFileInfo("/usr/bin/unshare").isExecutable() || !QFileInfo("/usr/sbin/mkfs.ext4").isExecutable())
        QSKIP("needs unshare and mkfs.ext4");
    LoopDisk stick;
    QVERIFY(stick.isValid());
    // An ext4 partition, to be mounted as /home.
    shell("printf 'label: dos\\n,,83\\n' | /usr/sbin/sfdisk -q " + stick.device() + " && /usr/bin/partx -a " +
          stick.device() + " && /usr/sbin/mkfs.ext4 -q " + stick.partition(1));
    // The table before the attempt, to show that the refusal leaves it unchanged.
    const QString table = shell("/usr/sbin/sfdisk --dump " + stick.device());
    // In a mount namespace of its own, the stick holds /home.
    QProcess process;
    process.setProcessEnvironment(stick.usbEnvironment());
    // Private propagation keeps the /home mount inside the new namespace; $0 and $1 carry the tool
    // and the device into the shell after the mount.
    process.start("/usr/bin/unshare",
                  {"--mount", "--propagation", "private", "/bin/sh", "-c",
                   "mount " + stick.partition(1) + " /home && exec \"$0\" partitionDisk \"$1\" 1 MBR FAT32 NONAME R",
                   testFolder() + "/disktools/diskutil", stick.device()});
    QVERIFY(process.waitForFinished(60000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // Where no mount namespace can be made, the test skips instead of failing.
    if (errors.contains("unshare failed") || errors.contains("Operation not permitted"))
        QSKIP("no mount namespace here");
    QVERIFY(process.exitCode() != 0);
    QVERIFY2(errors.contains("holds a system folder"), qPrintable(errors));
    // Mounting changed the file system's mount count, nothing else changed.
    QCOMPARE(shell("/usr/sbin/sfdisk --dump " + stick.device()), table);
    // The partition still holds ext4.
    QCOMPARE(shell("/usr/sbin/blkid -p -o value -s TYPE " + stick.partition(1)), QString("ext4\n"));
    // The same disk without /home mounted is partitioned.
    QCOMPARE(tool("diskutil", {"partitionDisk", stick.device(), "1", "MBR", "FAT32", "QMHOME", "R"},
                  stick.usbEnvironment()).status, 0);
}

void TestDiskToolsDevices::userRunsWritingStepsThroughSudo_data()
{
    QTest::addColumn<QString>("toolName");
    QTest::addColumn<QStringList>("arguments"); // DEV stands for the device
    QTest::addColumn<QString>("askpass");       // empty: the layer chooses
    QTest::addColumn<QString>("prompt");
    // With no SUDO_ASKPASS set, the tool picks the askpass file for the language in LC_ALL, German
    // here.
    QTest::newRow("partition, German system")
        << "diskutil" << QStringList{"partitionDisk", "DEV", "1", "MBR", "FAT32", "MY USB", "R"} << ""
        << "askpass_de.js";
    // An askpass path set beforehand is passed on as it is.
    QTest::newRow("unmount, prompt named by the application")
        << "diskutil" << QStringList{"unmountDisk", "DEV"} << "/opt/app/translations/askpass_sv.js"
        << "/opt/app/translations/askpass_sv.js";
    // Mounting an image goes through sudo as well.
    QTest::newRow("image mount") << "hdiutil" << QStringList{"mount", "/usr/lib/ipxe/ipxe.iso"} << ""
                                 << "askpass_de.js";
}

void TestDiskToolsDevices::userRunsWritingStepsThroughSudo()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    if (!QFileInfo("/usr/bin/setpriv").isExecutable())
        QSKIP("needs setpriv to run as another user");
    QFETCH(QString, toolName);
    QFETCH(QStringList, arguments);
    QFETCH(QString, askpass);
    QFETCH(QString, prompt);
    // The tools run below as uid 65534, so that user must be able to reach them.
    const QString closed = closedToOthers(testFolder() + "/disktools/" + toolName);
    if (!closed.isEmpty())
        QSKIP(qPrintable("runs the tools as another user, and " + closed + " is closed to other users"));
    LoopDisk stick;
    QVERIFY(stick.isValid());
    arguments.replaceInStrings("DEV", stick.device());
    // A fake sudo, first on PATH, that notes how it was called.
    QTemporaryDir folder(QDir::tempPath() + "/quillmere-sudo-XXXXXX");
    // The folder is opened to other users so that uid 65534 can run the fake sudo and it can write
    // its calls file.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                             QFile::WriteOther | QFile::ExeOther);
    // The fake sudo writes SUDO_ASKPASS and then each of its arguments, one per line, to
    // sudo.calls next to itself, and runs nothing.
    writeFile(folder.path() + "/sudo", "#!/bin/sh\nprintf '%s\\n' \"$SUDO_ASKPASS\" \"$@\" > \"$0.calls\"\n");
    QFile::setPermissions(folder.path() + "/sudo", QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther);
    QProcessEnvironment environment = stick.usbEnvironment();
    // disktools comes first, then the fake sudo, then the system folders, so any sudo the tools
    // call by name is the fake one.
    environment.insert("PATH", testFolder() + "/disktools:" + folder.path() + ":/usr/bin:/bin");
    environment.insert("LC_ALL", "de_DE.UTF-8");
    // SUDO_ASKPASS is removed unless the row sets it, so that the tool's own choice shows.
    environment.remove("SUDO_ASKPASS");
    if (!askpass.isEmpty())
        environment.insert("SUDO_ASKPASS", askpass);
    const QByteArray before = stick.head();
    // setpriv drops to uid and gid 65534 with no extra groups, so the tool runs as an ordinary
    // user.
    const Outcome run = runProgram("/usr/bin/setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                                                   testFolder() + "/disktools/" + toolName} +
                                                           arguments,
                                   environment);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QStringList calls = QString::fromUtf8(readFile(folder.path() + "/sudo.calls")).split('\n', Qt::SkipEmptyParts);
    // The folder one above disktools, with links resolved; its translations folder holds the
    // askpass files.
    const QString app = QFileInfo(testFolder() + "/disktools/diskutil").canonicalPath() + "/..";
    // An absolute prompt is expected exactly as given, a bare file name inside the application's
    // translations folder.
    QCOMPARE(calls.value(0), prompt.startsWith('/') ? prompt
                                                    : QFileInfo(app).canonicalFilePath() + "/translations/" + prompt);
    // The call continues with "--askpass", "--", the tool's own executable and the row's arguments
    // unchanged.
    QCOMPARE(calls.mid(1, 2), (QStringList{"--askpass", "--"}));
    QCOMPARE(QFileInfo(calls.value(3)).fileName(), toolName);
    QVERIFY(QFileInfo(calls.value(3)).isExecutable());
    QCOMPARE(calls.mid(4), arguments);
    // The fake sudo ran nothing, so the stick is untouched.
    QVERIFY(stick.head() == before);
}

void TestDiskToolsDevices::volumeBelongsToTheUserWhoCalledSudo()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    if (!QFileInfo("/usr/bin/setpriv").isExecutable())
        QSKIP("needs setpriv to run as another user");
    LoopDisk stick;
    QVERIFY(stick.isValid());
    QProcessEnvironment environment = stick.usbEnvironment();
    // A root run made to look as if sudo was called by uid 65534, named nobody.
    environment.insert("SUDO_UID", "65534");
    environment.insert("SUDO_GID", "65534");
    environment.insert("SUDO_USER", "nobody");
    const Outcome made =
        tool("diskutil", {"partitionDisk", stick.device(), "1", "MBR", "FAT32", "QM OWNER", "R"}, environment);
    QVERIFY2(made.status == 0, qPrintable(made.err));
    const QString mountPoint = mountPointOf(stick.device() + "s1", environment);
    // The volume is mounted under that user's folder in /media, named after the label.
    QVERIFY2(mountPoint.startsWith("/media/nobody/QM OWNER"), qPrintable(mountPoint));
    // The user writes the boot configuration and the image's files there.
    const Outcome written = runProgram("/usr/bin/setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                                                            "/bin/sh", "-c", "echo ok > \"$0/syslinux.cfg\"",
                                                            mountPoint});
    QVERIFY2(written.status == 0, qPrintable(written.err));
    QCOMPARE(readFile(mountPoint + "/syslinux.cfg"), QByteArray("ok\n"));
    // The file written as uid 65534 must belong to that user.
    QCOMPARE(QFileInfo(mountPoint + "/syslinux.cfg").ownerId(), uint(65534));
    QCOMPARE(tool("diskutil", {"unmountDisk", stick.device()}, environment).status, 0);
    // rmdir removes /media/nobody only if it is empty.
    QDir().rmdir("/media/nobody");
}

void TestDiskToolsDevices::imageMountAndUnmount()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    const QString image = "/usr/lib/grub-rescue/grub-rescue-cdrom.iso";
    if (!QFileInfo::exists(image))
        QSKIP("needs grub-rescue-pc");
    const Outcome mounted = tool("hdiutil", {"mount", image});
    QVERIFY2(mounted.status == 0, qPrintable(mounted.err));
    // As the Burn page reads it: the third tab-separated piece, white space removed.
    const QStringList pieces = mounted.out.split('\t');
    // Exactly three tab-separated pieces, the last of them the mount point.
    QCOMPARE(pieces.size(), 3);
    const QString mountPoint = QString(pieces[2]).remove(QRegularExpression("\\s"));
    QVERIFY(mountPoint.startsWith("/media/root/ISOIMAGE"));
    QVERIFY(isMountPoint(mountPoint));
    const QSet<QString> listed = listedFiles(image);
    // More than ten files, so that an empty or partial mount cannot match by chance.
    QVERIFY(listed.size() > 10);
    // The mounted tree holds exactly the files that 7z lists in the image.
    QCOMPARE(filesUnder(mountPoint), listed);
    // The Copy Disk page's "mount" reading finds it under the image's name.
    const QString table = tool("mount", {}).out;
    QVERIFY(table.contains(image + " on " + mountPoint + " ("));

    // Unmounting / is refused.
    QCOMPARE(tool("hdiutil", {"unmount", "/"}).status == 0, false);
    const Outcome unmounted = tool("hdiutil", {"unmount", mountPoint});
    QVERIFY2(unmounted.status == 0, qPrintable(unmounted.err));
    QVERIFY(!isMountPoint(mountPoint));
    // The mount folder itself is removed after unmounting.
    QVERIFY(!QFileInfo::exists(mountPoint));
    // Another unmount, even a forced one, fails on a folder that is no longer mounted.
    QVERIFY(tool("hdiutil", {"unmount", "-force", mountPoint}).status != 0);
}

void TestDiskToolsDevices::makeHybridWritesTheFolder()
{
    const QString source = freshDir("hybrid-source");
    // 24 MiB of data, while the check below needs at least three progress values.
    writeFile(source + "/big file.bin", QByteArray(24 * 1024 * 1024, 'x'));
    writeFile(source + "/sub folder/a long name that Joliet keeps.txt", "text");
    const QString output = freshDir("hybrid-out") + "/copy.iso";
    const Outcome made = tool("hdiutil", {"makehybrid", "-iso", "-joliet", "-debug", "-ov", "-o", output, source});
    QVERIFY2(made.status == 0, qPrintable(made.err));
    QList<double> fractions;
    // Each progress fraction in order; they must never fall, must start between 0 and 1 and must
    // end at exactly 1.
    for (const QString& line : made.out.split('\n')) {
        if (line.contains("DRStatusPercentCompleteKey:"))
            fractions << line.section("DRStatusPercentCompleteKey:", 1).trimmed().toDouble();
    }
    QVERIFY2(fractions.size() >= 3, qPrintable(made.out));
    QVERIFY(std::is_sorted(fractions.begin(), fractions.end()));
    QVERIFY(fractions.first() > 0 && fractions.first() < 1);
    QCOMPARE(fractions.last(), 1.0);
    // Exactly the two files, with the blank and the long name kept.
    QCOMPARE(listedFiles(output), (QSet<QString>{"big file.bin", "sub folder/a long name that Joliet keeps.txt"}));

    // Without -ov an existing image stays as it is.
    const QByteArray kept = sha(readFile(output));
    const Outcome refused = tool("hdiutil", {"makehybrid", "-iso", "-joliet", "-o", output, source});
    QVERIFY(refused.status != 0);
    QVERIFY(refused.err.contains("makehybrid failed"));
    QVERIFY(sha(readFile(output)) == kept);
    // Without a source (a disc that is not mounted) it fails.
    QVERIFY(tool("hdiutil", {"makehybrid", "-iso", "-joliet", "-debug", "-ov", "-o", output, ""}).status != 0);
}

void TestDiskToolsDevices::burnWritesTheStandInDrive()
{
    const QString image = "/usr/lib/ipxe/ipxe.iso";
    if (!QFileInfo::exists(image) || !QFileInfo("/usr/bin/xorriso").isExecutable())
        QSKIP("needs ipxe and xorriso");
    const QString drive = freshDir("burn") + "/disc.bin";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable names a plain file that drutil and hdiutil use as the optical drive.
    environment.insert("QUILLMERE_TEST_OPTICAL_DRIVE", drive);
    const QString status = tool("drutil", {"status"}, environment).out;
    // The status starts with drutil's column header and reports a DVD-R named by the file's path.
    QVERIFY(status.startsWith(" Vendor   Product           Rev \n"));
    QVERIFY2(status.contains(QRegularExpression("Type: DVD-R +Name: " + QRegularExpression::escape(drive) + "\n")),
             qPrintable(status));

    const Outcome burnt = tool("hdiutil", {"burn", "-device", drive, "-verbose", "-noverifyburn", image}, environment);
    QVERIFY2(burnt.status == 0, qPrintable(burnt.out + burnt.err));
    const QByteArray written = readFile(drive);
    const QByteArray original = readFile(image);
    // The drive file may be longer than the image but must start with it.
    QVERIFY(written.size() >= original.size());
    QVERIFY(written.left(original.size()) == original);
    QVERIFY(burnt.out.contains("DRStatusPercentCompleteKey: 1\n"));

    // Without -device the first drive with a disc; never a disk that is no optical drive.
    QCOMPARE(tool("hdiutil", {"burn", "-verbose", "-noverifyburn", image}, environment).status, 0);
    // /dev/zero is refused as not an optical drive.
    const Outcome refused = tool("hdiutil", {"burn", "-device", "/dev/zero", "-verbose", image}, environment);
    QVERIFY(refused.status != 0);
    QVERIFY2(refused.err.contains("not an optical drive"), qPrintable(refused.err));
    // A missing image fails the burn.
    QVERIFY(tool("hdiutil", {"burn", "-device", drive, "/no/such.iso"}, environment).status != 0);
}

void TestDiskToolsDevices::burnReadsTheDiscBack_data()
{
    QTest::addColumn<QString>("flaw");
    QTest::addColumn<bool>("verify");
    QTest::addColumn<QString>("failure");
    QTest::newRow("sound disc") << QString() << true << QString();
    // Byte 40,000 lies in block 19 of 2,048 bytes: 19 × 2,048 = 38,912 ≤ 40,000 < 40,960.
    QTest::newRow("one changed byte in sector 19")
        << "40000" << true << "differs from the image at byte 40000 (block 19 of 2048 bytes)";
    QTest::newRow("changed first byte") << "0" << true << "differs from the image at byte 0 (block 0 of 2048 bytes)";
    // What the read-back catches goes unseen without it.
    QTest::newRow("flawed, not verified") << "40000" << false << QString();
}

// The stand-in drive's disc keeps a changed byte after the burn, as a
// flawed disc returns it: only the read-back after the burn finds it.
void TestDiskToolsDevices::burnReadsTheDiscBack()
{
    QFETCH(QString, flaw);
    QFETCH(bool, verify);
    QFETCH(QString, failure);
    const QString image = "/usr/lib/ipxe/ipxe.iso";
    if (!QFileInfo::exists(image) || !QFileInfo("/usr/bin/xorriso").isExecutable())
        QSKIP("needs ipxe and xorriso");
    const QString drive = freshDir("burn-verify") + "/disc.bin";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLMERE_TEST_OPTICAL_DRIVE", drive);
    // Names the byte offset that the drive returns changed after the burn.
    if (!flaw.isEmpty())
        environment.insert("QUILLMERE_TEST_OPTICAL_FLAW", flaw);
    QStringList arguments{"burn", "-device", drive, "-verbose"};
    if (!verify)
        arguments << "-noverifyburn";
    // operator<< appends the image to arguments and passes the list on.
    const Outcome burnt = tool("hdiutil", arguments << image, environment);
    // The verifying state shows exactly when -noverifyburn was not given.
    QCOMPARE(burnt.out.contains("DRStatusStateKey: DRStatusStateVerifying\n"), verify);
    if (failure.isEmpty()) {
        QVERIFY2(burnt.status == 0, qPrintable(burnt.out + burnt.err));
        return;
    }
    QVERIFY(burnt.status != 0);
    // The error names the drive and then the first differing byte with its block.
    QVERIFY2(burnt.err.contains("hdiutil: burn failed - verification failed: " + drive + " " + failure),
             qPrintable(burnt.err));
    QVERIFY(!burnt.out.contains("Burn completed successfully"));
}

void TestDiskToolsDevices::discCopiedSectorBySector_data()
{
    QTest::addColumn<QString>("image"); // burned onto the stand-in first; empty: a blank disc
    QTest::addColumn<QString>("refusal");
    QTest::newRow("BIOS and UEFI boot entries") << "/usr/lib/ipxe/ipxe.iso" << QString();
    QTest::newRow("GRUB rescue disc") << "/usr/lib/grub-rescue/grub-rescue-cdrom.iso" << QString();
    QTest::newRow("blank disc") << QString() << "is blank";
}

// A disc of one data track is copied as its sectors: the copy is the
// image that was burned, boot catalog and boot images included.
void TestDiskToolsDevices::discCopiedSectorBySector()
{
    QFETCH(QString, image);
    QFETCH(QString, refusal);
    if (!image.isEmpty() && !QFileInfo::exists(image))
        QSKIP(qPrintable("needs " + image));
    const QString folder = freshDir("sector-copy");
    const QString drive = folder + "/disc.bin";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLMERE_TEST_OPTICAL_DRIVE", drive);
    // Burned without reading back, so that the copy can be compared with the image itself.
    if (!image.isEmpty())
        QCOMPARE(tool("hdiutil", {"burn", "-device", drive, "-noverifyburn", image}, environment).status, 0);
    // drutil reports one track only when a disc was burned.
    QCOMPARE(tool("drutil", {"status"}, environment).out.contains(QRegularExpression("Tracks: 1 \n")),
             !image.isEmpty());
    const QString copy = folder + "/copy.cdr";
    // -puppetstrings makes progress appear as PERCENT lines, the last of them at 100.
    const Outcome copied = tool("hdiutil", {"create", "-srcdevice", drive, "-format", "UDTO", "-ov", "-puppetstrings",
                                            "-o", copy},
                                environment);
    if (!refusal.isEmpty()) {
        QVERIFY(copied.status != 0);
        QVERIFY2(copied.err.contains(refusal), qPrintable(copied.err));
        return;
    }
    QVERIFY2(copied.status == 0, qPrintable(copied.err));
    QVERIFY(copied.out.contains("PERCENT:100.000000\n"));
    QVERIFY(readFile(copy) == readFile(image)); // the padding after the image is left out
    // The El Torito lines of xorriso's boot report, used to compare the boot entries of the copy
    // and of the disc.
    auto bootRecords = [](const QString& file) {
        return runProgram("/usr/bin/xorriso", {"-indev", file, "-report_el_torito", "plain"}).out
            .split('\n')
            .filter("El Torito");
    };
    // Both images in the rows are bootable, so the report must not be empty, and the copy's
    // entries must equal the disc's.
    QVERIFY(!bootRecords(copy).isEmpty());
    QCOMPARE(bootRecords(copy), bootRecords(drive));
}

void TestDiskToolsDevices::copyDiskSequenceOnTheStandIn()
{
    if (!m_Skip.isEmpty())
        QSKIP(qPrintable(m_Skip));
    const QString image = "/usr/lib/grub-rescue/grub-rescue-cdrom.iso";
    if (!QFileInfo::exists(image))
        QSKIP("needs grub-rescue-pc");
    const QString drive = freshDir("copy-disk") + "/disc.bin";
    // Copying the image into the drive file gives a disc that already holds data, which drutil
    // reports as a DVD-ROM.
    QVERIFY(QFile::copy(image, drive));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLMERE_TEST_OPTICAL_DRIVE", drive);
    QVERIFY(tool("drutil", {"status"}, environment).out.contains("Type: DVD-ROM              Name: " + drive));
    // The disc is mounted, as a desktop does with an inserted disc.
    QCOMPARE(tool("hdiutil", {"mount", drive}, environment).status, 0);
    // The Copy Disk page: the mount point from "mount", then makehybrid, then eject.
    QString mountPoint;
    // Lines of "mount" start with the drive's path; the mount point runs from the first slash
    // after that path up to the "(".
    for (const QString& line : tool("mount", {}, environment).out.split('\n')) {
        if (!line.startsWith(drive))
            continue;
        const int slash = line.indexOf('/', drive.size());
        mountPoint = line.mid(slash, line.indexOf('(', slash) - slash).trimmed();
    }
    QVERIFY(isMountPoint(mountPoint));
    const QString output = freshDir("copy-disk-out") + "/copy.iso";
    QCOMPARE(tool("hdiutil", {"makehybrid", "-iso", "-joliet", "-debug", "-ov", "-o", output, mountPoint},
                  environment).status,
             0);
    // The image rebuilt from the mounted disc holds the same files as the original.
    QCOMPARE(listedFiles(output), listedFiles(image));
    // Ejecting unmounts the disc, after which "mount" no longer lists the drive.
    const Outcome ejected = tool("hdiutil", {"eject", drive}, environment);
    QVERIFY2(ejected.status == 0, qPrintable(ejected.err));
    QVERIFY(!isMountPoint(mountPoint));
    QVERIFY(!tool("mount", {}, environment).out.contains(drive));
}

QUILLMERE_TEST_MAIN(TestDiskToolsDevices)
#include "tst_disktoolsdevices.moc"
