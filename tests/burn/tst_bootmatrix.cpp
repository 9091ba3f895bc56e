// Every kind of image, written to a loop-device stick in each way the Burn
// page offers, started in QEMU with a BIOS and with UEFI: each row says
// whether the stick starts, and the row fails either way it goes wrong. The
// forecast the page shows must say the same. A row also checks that the
// stick holds what the job wrote, so a blank disk fails every row
// (QUILLMERE_BOOT_MATRIX_BLANK=1 boots blank disks in place of the sticks).
// Needs root, loop devices, FUSE, QEMU with OVMF and grub-mkrescue; skips
// where they are missing. The boots run side by side.
#include "support/TestSupport.h"

#include "burn/BurnJob.h"
#include "burn/MountedImage.h"
#include "burn/StartForecast.h"
#include "burn/UsbBurnPlan.h"
#include "services/AdminCommand.h"
#include "services/AdminSession.h"
#include "services/DiskInfoParser.h"
#include "services/Util.h"
#include "shell/Startup.h"
#include "support/BurnImages.h"
#include "support/LoopDisk.h"
#include "support/QemuBoots.h"

#include <QElapsedTimer>
#include <QRegularExpression>

using namespace TestSupport;
using Way = UsbBurnPlan::Way;
using QemuBoots::Firmware;

namespace {

const char kIpxeMarker[] = "iPXE initialising devices";
const char kGrubRescueMarker[] = "GNU GRUB";
const qint64 kStickBytes = qint64(96) << 20;
const int kBootTimeoutMs = 150000;

struct Row
{
    QString name;
    QString image; // path, made on first use
    Way way;
    bool gpt;
    bool bios;       // expected to start with a BIOS
    bool uefi;       // expected to start with UEFI
    QString biosMarker;
    QString uefiMarker;
    QString keptFile; // a file of the image the copied volume holds
};

struct Made
{
    QString stick;      // the stick's bytes, kept after its loop device went
    QString failure;    // why it could not be made
    StartForecast forecast;
    bool holdsImage = false;
};

// The first partition's start in bytes, from sfdisk's dump of the disk.
qint64 firstPartitionStart(const QString& disk)
{
    const QString dump = QString::fromUtf8(runTool("sfdisk", {"--dump", disk}));
    const QRegularExpressionMatch match = QRegularExpression(": start= *(\\d+),").match(dump);
    return match.hasMatch() ? match.captured(1).toLongLong() * 512 : -1;
}

bool volumeHolds(const QString& disk, const QString& file)
{
    const qint64 start = firstPartitionStart(disk);
    int exitCode = -1;
    runTool("mdir", {"-b", "-i", disk + "@@" + QString::number(start), "::/" + file}, &exitCode);
    return start > 0 && exitCode == 0;
}

bool startsWithImage(const QString& disk, const QString& image)
{
    QFile stick(disk);
    QFile file(image);
    if (!stick.open(QIODevice::ReadOnly) || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(1 << 20);
    return stick.read(start.size()) == start;
}

} // namespace

class TestBootMatrix : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void stickStartsAsExpected_data();
    void stickStartsAsExpected();

private:
    Made makeStick(const Row& row);
    QVector<Row> m_Rows;
    QHash<QString, Made> m_Made;
    QHash<QString, QemuBoots::Outcome> m_Boots; // by row name and firmware
    QString m_Skip;
};

void TestBootMatrix::initTestCase()
{
    const QStringList reasons{LoopDisk::missingReason(), QemuBoots::missingReason(true), BurnImages::missingTools()};
    for (const QString& reason : reasons) {
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
    }
    Startup::putDiskToolsOnPath(Util::GetCurrentExePath());
    const QString windows = BurnImages::cachedWindowsLikeImage();
    const QString grub = BurnImages::grubImage();
    const QString data = BurnImages::dataImage();
    QVERIFY(!windows.isEmpty() && !grub.isEmpty() && !data.isEmpty());
    const QString ipxe = BurnImages::kIpxeIso;
    const QString rescue = BurnImages::kGrubRescueIso;
    const QString bootmgr = BurnImages::kBootMarker;
    const QString grubMark = BurnImages::kGrubMarker;
    // name, image, way, GPT, starts with a BIOS, with UEFI, markers, a file the copy holds
    m_Rows = {
        {"Windows-like, copy", windows, Way::CopyFiles, false, true, true, bootmgr, kIpxeMarker, "bootmgr"},
        {"Windows-like, copy, GPT", windows, Way::CopyFiles, true, true, true, bootmgr, kIpxeMarker, "bootmgr"},
        {"Windows-like, disk image", windows, Way::DiskImage, false, false, false, bootmgr, kIpxeMarker, ""},
        {"iPXE, copy", ipxe, Way::CopyFiles, false, true, true, kIpxeMarker, kIpxeMarker, "ipxe.krn"},
        {"iPXE, disk image", ipxe, Way::DiskImage, false, true, true, kIpxeMarker, kIpxeMarker, ""},
        {"GRUB rescue, copy", rescue, Way::CopyFiles, false, false, false, kGrubRescueMarker, kGrubRescueMarker,
         "boot/grub/grub.cfg"},
        {"GRUB rescue, disk image", rescue, Way::DiskImage, false, true, false, kGrubRescueMarker,
         kGrubRescueMarker, ""},
        {"grub-mkrescue, copy", grub, Way::CopyFiles, false, false, false, grubMark, grubMark, "boot/grub/grub.cfg"},
        {"grub-mkrescue, disk image", grub, Way::DiskImage, false, true, true, grubMark, grubMark, ""},
        {"data, copy", data, Way::CopyFiles, false, false, false, bootmgr, kIpxeMarker, "notes/read me.txt"},
        {"data, disk image", data, Way::DiskImage, false, false, false, bootmgr, kIpxeMarker, ""},
    };
    // Each stick boots while the next one is made.
    QElapsedTimer timer;
    timer.start();
    const bool blank = qEnvironmentVariableIntValue("QUILLMERE_BOOT_MATRIX_BLANK") == 1;
    QemuBoots::Pool pool(QemuBoots::kParallel, kBootTimeoutMs);
    QHash<QString, int> boots;
    for (const Row& row : m_Rows) {
        Made made = makeStick(row);
        if (blank && made.failure.isEmpty()) {
            QFile::remove(made.stick);
            QFile file(made.stick);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(kStickBytes));
        }
        if (made.failure.isEmpty()) {
            made.holdsImage = row.way == Way::DiskImage ? startsWithImage(made.stick, row.image)
                                                        : volumeHolds(made.stick, row.keptFile);
            boots.insert(row.name + " BIOS", pool.add({made.stick, Firmware::Bios, row.biosMarker}));
            boots.insert(row.name + " UEFI", pool.add({made.stick, Firmware::Uefi, row.uefiMarker}));
        }
        m_Made.insert(row.name, made);
    }
    qInfo("%d sticks made in %lld s", int(m_Rows.size()), timer.elapsed() / 1000);
    pool.waitAll();
    for (auto it = boots.cbegin(); it != boots.cend(); ++it) {
        const QemuBoots::Outcome outcome = pool.outcome(it.value());
        m_Boots.insert(it.key(), outcome);
        qInfo("%s: %s after %lld s (%s)", qPrintable(it.key()), outcome.started ? "started" : "did not start",
              outcome.ms / 1000, qPrintable(outcome.why));
    }
    qInfo("%d boots, %d at a time, all done after %lld s", int(boots.size()), QemuBoots::kParallel,
          timer.elapsed() / 1000);
}

Made TestBootMatrix::makeStick(const Row& row)
{
    Made made;
    LoopDisk stick(kStickBytes);
    if (!stick.isValid()) {
        made.failure = "no loop device";
        return made;
    }
    qputenv("QUILLMERE_TEST_USB_DISK", stick.device().toUtf8());
    MountedImage image;
    image.inspect(row.image);
    UsbBurnPlan plan;
    plan.setImage(row.image, image);
    plan.way = row.way;
    plan.drive = stick.device();
    plan.driveBytes = kStickBytes;
    plan.identity = DiskInfoParser::diskIdentity(Util::DiskInfo(stick.device()));
    plan.gpt = row.gpt;
    plan.personality = "FAT32";
    plan.volume = "QMMATRIX";
    made.forecast = plan.forecast();
    // As root the session starts without a question, as the page starts it.
    AdminSession admin;
    if (admin.start("/bin/bash", {"-c", AdminCommand::sessionCommand(AdminCommand::available(), QString(),
                                                                     plan.drive, plan.identity)}) !=
        AdminSession::Start::Ready) {
        made.failure = "the disk tools' session did not start: " + admin.failureLine();
        return made;
    }
    plan.admin = &admin;
    const std::unique_ptr<BurnJob> job = plan.makeJob();
    if (!job->run()) {
        made.failure = job->result().failedStep + ": " + job->result().toolLine;
        return made;
    }
    image.release();
    stick.unmountAll();
    runTool("sync", {});
    static const QString folder = freshDir("matrix-sticks");
    made.stick = folder + "/" + QString(row.name).replace(QRegularExpression("[^A-Za-z]+"), "-");
    runTool("cp", {"--sparse=always", stick.imagePath(), made.stick});
    return made;
}

void TestBootMatrix::stickStartsAsExpected_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("uefi");
    QTest::addColumn<bool>("expected");
    for (const Row& row : m_Rows) {
        QTest::newRow(qPrintable(row.name + ", BIOS")) << row.name << false << row.bios;
        QTest::newRow(qPrintable(row.name + ", UEFI")) << row.name << true << row.uefi;
    }
}

void TestBootMatrix::stickStartsAsExpected()
{
    QFETCH(QString, name);
    QFETCH(bool, uefi);
    QFETCH(bool, expected);
    const Made made = m_Made.value(name);
    QVERIFY2(made.failure.isEmpty(), qPrintable(made.failure));
    QVERIFY2(made.holdsImage, "the stick does not hold what the job wrote");
    const QemuBoots::Outcome boot = m_Boots.value(name + (uefi ? " UEFI" : " BIOS"));
    QVERIFY2(boot.started == expected,
             qPrintable(QString("%1 (%2); serial: %3").arg(boot.started ? "started" : "did not start", boot.why,
                                                            boot.serial.right(600))));
    QCOMPARE(uefi ? made.forecast.uefi : made.forecast.bios, expected);
}

QUILLMERE_TEST_MAIN(TestBootMatrix)
#include "tst_bootmatrix.moc"
