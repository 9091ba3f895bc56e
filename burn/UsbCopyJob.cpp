/*
 * Carries out the file-copy way of a USB burn as steps that the constructor registers with
 * BurnJob; each returns false through fail() to end the burn. The steps share m_MountPoint, found
 * after formatting and written below by every later step, and m_OwnFiles and m_OwnFolders, filled
 * by the steps that write files themselves so that verifyCopy can tell them from the image's
 * content. Each line of 7-Zip's output feeds both an error collector and the progress line with
 * its rate. Which optional steps run is settled once, from the plan, by the StartForecast rules
 * the user was shown.
 */
#include "burn/UsbCopyJob.h"

#include "burn/MountedImage.h"
#include "burn/StartForecast.h"
#include "burn/SyslinuxConfig.h"
#include "services/ArchiveProgress.h"
#include "services/ArchiveTool.h"
#include "services/DiskTools.h"
#include "services/EfiBootImage.h"
#include "services/Util.h"
#include "services/WimTool.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

UsbCopyJob::UsbCopyJob(const UsbBurnPlan& plan, QObject* parent) : BurnJob(parent), m_Plan(plan)
{
    const QString formatting = QCoreApplication::translate("CBurnDialog", "Formatting the USB drive");
    addStep(formatting, QCoreApplication::translate("CBurnDialog", "The USB disk is under formating..."),
            [this] { return partition(); });
    // Shares the formatting caption and has no message of its own, so the display stays on
    // formatting.
    addStep(formatting, QString(), [this] { return findVolume(); });
    // The syslinux steps go together and in this order: the volume is unmounted for installing,
    // made bootable (which checks that it came back), then configured.
    if (StartForecast::copyNeedsSyslinux(plan.kind, plan.image->tree())) {
        addStep(QCoreApplication::translate("CBurnDialog", "Unmounting the USB drive"),
                QCoreApplication::translate("CBurnDialog", "make usb drive bootable..."),
                [this] { return unmountDrive(); });
        addStep(QCoreApplication::translate("CBurnDialog", "Making the USB drive bootable"), QString(),
                [this] { return makeBootable(); });
        addStep(QCoreApplication::translate("CBurnDialog", "Writing the boot configuration"), QString(),
                [this] { return writeBootConfig(); });
    }
    addStep(QCoreApplication::translate("CBurnDialog", "Copying the content of the image"),
            QCoreApplication::translate("CBurnDialog", "Burning the USB disk..."), [this] { return copyContent(); });
    // Only when the image has no loader of its own, and after the copy, so its files are written
    // into the copied tree.
    if (StartForecast::copyAddsUefiLoader(plan.layout, plan.image->tree()))
        addStep(QCoreApplication::translate("CBurnDialog", "Adding the UEFI loader of the image"),
                QCoreApplication::translate("CBurnDialog", "Adding the UEFI loader of the image..."),
                [this] { return addUefiLoader(); });
    // The copy and the comparison are given the same bigWim flag, so the archive left out of the
    // copy is not expected on the volume; its parts are checked here.
    if (plan.image->bigWim())
        addStep(QCoreApplication::translate("CBurnDialog", "Splitting install.wim"),
                QCoreApplication::translate("CBurnDialog", "Process the wim file larger than 4 GB..."),
                [this] { return splitWim(); });
    addVerificationStep(QCoreApplication::translate("CBurnDialog", "Verifying the USB drive"),
                        QCoreApplication::translate("CBurnDialog", "Checking the files on the USB drive..."),
                        [this] { return verifyCopy(); });
}

bool UsbCopyJob::partition()
{
    return runAdminStep(m_Plan.admin, {"partition", m_Plan.gpt ? "GPT" : "MBR", m_Plan.personality, m_Plan.volume});
}

bool UsbCopyJob::findVolume()
{
    // Every later step writes below this mount point, so an empty or missing one ends the burn
    // here.
    const QString partition = DiskTools::firstPartition(m_Plan.drive);
    m_MountPoint = Util::GetMountPoint(partition);
    if (m_MountPoint.isEmpty() || !QFileInfo(m_MountPoint).isDir())
        return fail(QCoreApplication::translate("CBurnDialog", "The new volume %1 was not mounted.").arg(partition));
    return true;
}

bool UsbCopyJob::unmountDrive()
{
    return runAdminStep(m_Plan.admin, {"unmount"});
}

bool UsbCopyJob::makeBootable()
{
    if (!runAdminStep(m_Plan.admin, {"bootable", m_MountPoint}))
        return false;
    // syslinux's folder and loader are its own; the loader is patched as
    // it is installed, so only its being there is checked.
    m_OwnFolders << "syslinux";
    m_OwnFiles << ContentComparison::OwnFile{"syslinux/ldlinux.sys", QByteArray(), QString(), true};
    // The volume has to be back at the same mount point, because the later steps keep using the
    // one findVolume found.
    if (Util::GetMountPoint(DiskTools::firstPartition(m_Plan.drive)) != m_MountPoint ||
        !QFileInfo(m_MountPoint).isDir())
        return fail(
            QCoreApplication::translate("CBurnDialog", "The volume was not mounted again at %1.").arg(m_MountPoint));
    syncDisks();
    syncDisks();
    return true;
}

bool UsbCopyJob::writeBootConfig()
{
    const QString path = m_MountPoint + "/syslinux.cfg";
    const QStringList lines =
        SyslinuxConfig::forImage(m_Plan.image->hasBootManager(), m_Plan.image->isolinuxConfig());
    if (!Util::WriteMulLinesToFile(lines, path))
        return fail(path);
    // The comparison expects exactly the lines joined with newlines plus a final one: {"a", "b"}
    // is expected as "a\nb\n".
    m_OwnFiles << ContentComparison::OwnFile{"syslinux.cfg", (lines.join('\n') + '\n').toUtf8(), QString(), false};
    syncDisks();
    return true;
}

bool UsbCopyJob::copyContent()
{
    const QStringList args = ArchiveTool::unpackToDriveArgs(m_MountPoint, m_Plan.iso, m_Plan.image->bigWim(),
                                                            m_Plan.layout.hasBootRecord());
    // Errors and collector start empty at each run of this step.
    m_CopyErrors.clear();
    m_CopyErrorCollector = ArchiveProgress::ErrorCollector();
    // Started with the image's size, since 7-Zip's percentage is read as the share of the whole
    // image.
    m_Rate.start(m_Plan.isoSize);
    emit progress(0, QString());
    QString message;
    const RunResult result =
        runTool(ArchiveTool::program(), args, &message, [this](const QString& line) { readCopyLine(line); });
    // Mode errors are dropped from what the user sees; when nothing else remains, the tool's own
    // message is shown instead.
    if (!ArchiveTool::driveCopySucceeded(result, m_CopyErrors)) {
        QStringList realErrors = m_CopyErrors;
        realErrors.erase(std::remove_if(realErrors.begin(), realErrors.end(), ArchiveTool::isModeError),
                         realErrors.end());
        return fail(result, realErrors.isEmpty() ? QStringList{message} : realErrors);
    }
    syncDisks();
    return true;
}

void UsbCopyJob::readCopyLine(const QString& line)
{
    // Every line goes to the error collector, whether or not it also reports progress.
    m_CopyErrorCollector.read(line, &m_CopyErrors);
    int percent = 0;
    QString detail;
    if (readProgress(line, m_Rate, &percent, &detail))
        emit progress(percent, detail);
}

bool UsbCopyJob::readProgress(const QString& line, const TransferRate& rate, int* percent, QString* detail)
{
    ArchiveProgress::Report report;
    if (!ArchiveProgress::lastReport(line, &report))
        return false;
    QStringList parts;
    // The entry and the rate are joined by two spaces, each left out when empty, as in
    // "sources/boot.wim  12.5 MB/s, 1:20 left".
    if (!report.entry.isEmpty())
        parts << report.entry;
    const QString rateText = rate.detail(report.percent / 100.0);
    if (!rateText.isEmpty())
        parts << rateText;
    *percent = report.percent;
    *detail = parts.join("  ");
    return true;
}

// The UEFI boot image's "/EFI/BOOT" files go to the volume's "/EFI/BOOT".
bool UsbCopyJob::addUefiLoader()
{
    // The boot image and its unpacked files live in a temporary folder that goes away with work,
    // on success or failure.
    QTemporaryDir work(Util::GetTempDir() + "/efi-XXXXXX");
    const QString bootImage = work.path() + "/efi.img";
    if (!work.isValid() || !EfiBootImage::extract(m_Plan.iso, m_Plan.layout.uefiBootEntry, bootImage))
        return fail(QCoreApplication::translate("CBurnDialog", "The image's UEFI boot image cannot be read."));
    const QString unpacked = work.path() + "/unpacked";
    if (!QDir().mkpath(unpacked))
        return fail(unpacked);
    QString message;
    const RunResult result =
        runTool(EfiBootImage::program(), EfiBootImage::copyLoaderArgs(bootImage, unpacked), &message);
    if (!result.succeeded())
        return fail(result, {message});
    // Exactly one folder is expected; its files keep their subpaths below the volume's EFI/BOOT,
    // so source/x/a.efi becomes EFI/BOOT/x/a.efi.
    const QStringList folders = QDir(unpacked).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (folders.size() != 1)
        return fail(
            QCoreApplication::translate("CBurnDialog", "The image's UEFI boot image holds no /EFI/BOOT folder."));
    const QString source = unpacked + "/" + folders.first();
    const QString target = m_MountPoint + "/EFI/BOOT";
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = target + "/" + QDir(source).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(copy).path()) || !Util::FileCopy(file, copy))
            return fail(copy);
        // Each source file is read back so that the comparison expects the copy's exact bytes.
        QFile loader(file);
        if (!loader.open(QIODevice::ReadOnly))
            return fail(file);
        m_OwnFiles << ContentComparison::OwnFile{"EFI/BOOT/" + QDir(source).relativeFilePath(file), loader.readAll(),
                                                 QString(), false};
    }
    syncDisks();
    return true;
}

bool UsbCopyJob::splitWim()
{
    const QString firstPart = m_MountPoint + "/sources/install.swm";
    // The split reads no progress lines, so the progress is set to -1 before it runs.
    emit progress(-1, QString());
    QString message;
    const RunResult result =
        runTool(WimTool::program(), WimTool::splitArgs(m_Plan.image->wimPath(), firstPart), &message);
    // A run that reports success but leaves no first part still fails.
    if (!result.succeeded() || !QFileInfo(firstPart).isFile())
        return fail(result, {message});
    // Every install*.swm part is recorded as an own file checked only for being there, as
    // ldlinux.sys is.
    const QStringList parts = QDir(m_MountPoint + "/sources").entryList({"install*.swm"}, QDir::Files);
    for (const QString& part : parts)
        m_OwnFiles << ContentComparison::OwnFile{"sources/" + part, QByteArray(), QString(), true};
    syncDisks();
    return true;
}

// Every file of the image read from the image (7-Zip's stream, not a
// second unpacking) and compared with the volume; what the copy leaves out
// on purpose, and the files the burn wrote itself, as they must be.
bool UsbCopyJob::verifyCopy()
{
    ContentComparison::Setup setup;
    setup.image = m_Plan.iso;
    setup.folder = m_MountPoint;
    const bool bigWim = m_Plan.image->bigWim();
    const bool bootRecord = m_Plan.layout.hasBootRecord();
    // The flags are captured by value, so the predicate does not read the plan while the
    // comparison runs.
    setup.leftOut = [bigWim, bootRecord](const QString& path) {
        return ArchiveTool::leftOutOfDriveCopy(path, bigWim, bootRecord);
    };
    setup.ownFiles = m_OwnFiles;
    setup.ownFolders = m_OwnFolders;
    // Some FAT drivers (FUSE's) list the volume's label as an entry of its
    // root; it is the volume's own, not a stray file.
    if (!m_Plan.volume.isEmpty())
        setup.ownFolders << m_Plan.volume;
    // Its own timer, so the rate counts from the comparison's start, not from the copy's.
    QElapsedTimer elapsed;
    elapsed.start();
    emit progress(0, QString());
    const ContentReport report =
        checkContent(setup, [this, &elapsed](qint64 done, qint64 total, const QString& path) {
            // A zero total would divide by zero, so such reports are skipped.
            if (total <= 0)
                return;
            const double fraction = double(done) / double(total);
            const QString rate = TransferRate::detail(total, fraction, elapsed.elapsed());
            emit progress(int(fraction * 100), rate.isEmpty() ? path : path + "  " + rate);
        });
    // Checked before the report, so a comparison ended by Stop ends as not verified rather than as
    // a list of mismatches.
    if (verificationStopped())
        return failAsNotVerified();
    if (!report.good())
        return fail(report.describe(2));
    return true;
}
