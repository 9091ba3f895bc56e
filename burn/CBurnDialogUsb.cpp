// The USB burn: the checks before anything is erased (the drive, its room,
// the one question for administrator rights, the erase question that names
// the drive and says what it will start), then the job of the chosen way of
// writing, with its progress and its outcome, and the drive handed back.
// The steps that need administrator rights go to one session of the disk
// tools (AdminSession), started before anything is erased.
#include "burn/CBurnDialog.h"

#include "burn/LabelPreview.h"

#include "burn/BurnNotice.h"
#include "burn/BurnOptions.h"
#include "burn/StartForecast.h"
#include "burn/UsbBurnPlan.h"
#include "burn/UsbCopyJob.h"
#include "services/AdminCommand.h"
#include "services/AdminSession.h"
#include "services/DiskInfoParser.h"
#include "services/InterfaceLanguages.h"
#include "services/ToolErrorText.h"
#include "services/Util.h"
#include "widgets/CMyComboBox.h"
#include "widgets/CProgressDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <memory>

Q_LOGGING_CATEGORY(lcBurn, "quillmere.burn")

void CBurnDialog::burnUsb(UsbBurnPlan& plan)
{
    if (!checkUsbTarget(plan))
        return;
    const StartForecast forecast = plan.forecast();
    const std::unique_ptr<BurnJob> job = plan.makeJob();
    const bool done = runJob(*job);
    m_Admin.reset(); // whatever is left mounted of the drive is unmounted
    if (job->result().notVerified) {
        m_Burning = false;
        Util::ShowError(job->result().toolLine);
        emit burnEnded(false);
        return;
    }
    const bool copied = plan.way == UsbBurnPlan::Way::CopyFiles;
    const bool hasBootRecord = plan.kind != ImageKind::NoBootRecord;
    QStringList outcome{tr("Burning Successfully..."), forecast.sentence(hasBootRecord, copied)};
    if (copied && ImageKind::prefersDiskImage(plan.kind))
        outcome << tr("This image is made to be written as a disk image.");
    outcome << tr("You can remove the USB drive now.");
    endBurn(done, outcome.join("\n"));
}

bool CBurnDialog::runJob(BurnJob& job)
{
    m_ProgressDialog->show();
    m_ProgressDialog->DisableCancel();
    m_ProgressDialog->SetRange(0, 0);
    m_ProgressDialog->SetValue(0);
    connect(&job, &BurnJob::stepStarted, this, [this](const QString& text) {
        m_ProgressText = text;
        m_ProgressDialog->SetText(text);
        m_ProgressDialog->SetRange(0, 0);
    });
    connect(&job, &BurnJob::progress, this, &CBurnDialog::showProgress);
    // Stop is offered only while the drive is read back.
    connect(&job, &BurnJob::verificationStarted, m_ProgressDialog, &CProgressDialog::EnableCancel);
    const QMetaObject::Connection stop = connect(m_ProgressDialog, &CProgressDialog::SigCancel, &job, &BurnJob::stop);
    const bool done = job.run();
    disconnect(stop);
    m_ProgressDialog->DisableCancel();
    m_ProgressDialog->hide();
    if (!done)
        fail(job.result().failedStep, job.result().toolLine);
    return done;
}

void CBurnDialog::showProgress(int percent, const QString& detail)
{
    if (percent < 0) {
        m_ProgressDialog->SetRange(0, 0);
        return;
    }
    m_ProgressDialog->SetRange(0, 100);
    m_ProgressDialog->SetValue(percent);
    m_ProgressDialog->SetText(detail.isEmpty() ? m_ProgressText : m_ProgressText + "\n" + detail);
}

// The checks before anything is written; false ends the burn.
bool CBurnDialog::checkUsbTarget(UsbBurnPlan& plan)
{
    plan.drive = m_Form.usblist->currentData().toString(); // the entry's device
    plan.identity = m_ListedIdentity.value(plan.drive);
    if (plan.drive.isEmpty()) {
        BurnNotice::show(this, ":/nwu/insert_usb", tr("Please insert your USB drive to computer"));
        return false;
    }
    const qint64 driveSize = Util::DiskSpaceTotal(plan.drive);
    plan.driveBytes = driveSize;
    if (!BurnOptions::fitsOnDrive(driveSize, plan.isoSize)) {
        BurnNotice::show(this, ":/nwu/insufficient_space",
                         tr("Insufficient space on disk, please change a large-capacity USB or CD/DVD."));
        return false;
    }
    plan.way = m_Form.writelist->currentIndex() == 1 ? UsbBurnPlan::Way::DiskImage : UsbBurnPlan::Way::CopyFiles;
    // GPT: one FAT32 basic-data partition, which UEFI starts from and
    // syslinux's GPT boot code starts with a BIOS.
    plan.gpt = m_Form.ptlist->currentIndex() == 1;
    plan.personality = BurnOptions::personality(m_Form.sysfilelist->currentText().trimmed(), driveSize);
    plan.volume = m_LabelPreview->labelToWrite();
    if (!authorize(plan))
        return false;
    plan.admin = m_Admin.get();
    if (!confirmErase(plan, plan.forecast())) {
        m_Admin.reset();
        return false;
    }
    BurnJob::syncDisks();
    if (!isStillListedDrive(plan.drive)) {
        m_Admin.reset();
        fail(tr("Checking the USB drive"),
             tr("%1 is no longer the drive that was listed. Nothing was erased.").arg(plan.drive));
        showFailure();
        rebuildUsbList(); // what is there now
        return false;
    }
    return true;
}

// The one question of a burn: the session of the disk tools that does every
// step needing administrator rights, started before the erase question.
// false (after saying so) when it was not allowed or could not start.
bool CBurnDialog::authorize(const UsbBurnPlan& plan)
{
    QStringList args;
    getParameterlist(args, plan.drive, plan.identity);
    if (args.isEmpty()) {
        Util::ShowError(tr("Neither pkexec nor sudo is installed, so Quillmere cannot ask for the right to write "
                           "to the USB drive. Nothing was changed."));
        return false;
    }
    m_Admin = std::make_unique<AdminSession>();
    connect(m_Admin.get(), &AdminSession::stepLine, this,
            [](const QString& line) { Util::WriteLog("CBurnDialog administrator session: " + line); });
    const AdminSession::Start start = m_Admin->start("/bin/bash", args);
    if (start == AdminSession::Start::Ready)
        return true;
    const QString line = m_Admin->failureLine();
    m_Admin.reset();
    Util::WriteLog("CBurnDialog administrator session: " + line);
    if (start == AdminSession::Start::Refused) {
        fail(tr("Checking the USB drive"),
             tr("%1 is no longer the drive that was listed. Nothing was erased.").arg(plan.drive));
        showFailure();
        rebuildUsbList();
        return false;
    }
    QString text = tr("Quillmere was not allowed to write to the USB drive. Nothing was changed.");
    if (!AdminCommand::userIsAdministrator())
        text += "\n" + tr("Only an administrator can allow it (%1). Ask one of them to enter their password "
                          "when you burn, or to add you to the group sudo.")
                           .arg(AdminCommand::administrators().join(", "));
    Util::ShowError(text);
    return false;
}

bool CBurnDialog::confirmErase(const UsbBurnPlan& plan, const StartForecast& forecast)
{
    QStringList lines{driveDescription(plan.drive),
                      tr("Your USB drive will be formatted and all data in it will be deleted! Do you want to "
                         "continue?"),
                      forecast.sentence(plan.kind != ImageKind::NoBootRecord)};
    if (plan.way == UsbBurnPlan::Way::CopyFiles && ImageKind::prefersDiskImage(plan.kind))
        lines << tr("This image is made to be written as a disk image.");
    return Util::ShowChoose(":/nwu/format_usb", lines.join("\n")) == 1;
}

// The drive as a person knows it: "SanDisk Cruzer Blade, 16.0 GB (/dev/sdb)".
QString CBurnDialog::driveDescription(const QString& drive) const
{
    const QString info = Util::DiskInfo(drive);
    QStringList known;
    for (const QString& part : {DiskInfoParser::mediaName(info), DiskInfoParser::sizeText(info)}) {
        if (!part.isEmpty())
            known << part;
    }
    return known.isEmpty() ? drive : known.join(", ") + " (" + drive + ")";
}

// Just before erasing: the device must still be the removable USB disk of
// the size (and, where the tools say it, the identity) it had when the
// list offered it. The tools check the identity again as they write.
bool CBurnDialog::isStillListedDrive(const QString& drive)
{
    return m_ListedUsb.contains(drive) &&
           BurnJob::isDriveThere(drive, m_ListedUsb.value(drive), m_ListedIdentity.value(drive));
}

bool CBurnDialog::fail(const QString& step, const RunResult& result, const QStringList& toolLines)
{
    return fail(step, ToolErrorText::Of(result, toolLines));
}

bool CBurnDialog::fail(const QString& step, const QString& toolLine)
{
    m_FailedStep = step;
    m_FailureLine = toolLine;
    Util::WriteLog("CBurnDialog failed: " + step + ": " + toolLine);
    return false;
}

void CBurnDialog::onUSBBurnOutput(QString line)
{
    qCDebug(lcBurn) << "CBurnDialog::onUSBBurnOutput" << line;
    int percent = 0;
    QString detail;
    if (!UsbCopyJob::readProgress(line, m_CopyRate, &percent, &detail))
        return;
    m_ProgressText = tr("Burning the USB disk...");
    showProgress(percent, detail);
}

void CBurnDialog::getParameterlist(QStringList& qstrlist, QString usbdrive, QString identity, AdminCommand::Way way)
{
    const QDir translations(QCoreApplication::applicationDirPath() + "/translations/");
    qDebug() << "start golbal langue***" << golbalLangue;
    qDebug() << "translations path ***" << translations.path();
    qDebug() << "helper" << AdminCommand::helperPath();
    QString askpass = InterfaceLanguages::askpassScript(golbalLangue);
    if (!translations.exists(askpass))
        askpass = "askpass.js";
    const QString command =
        AdminCommand::sessionCommand(way, translations.absoluteFilePath(askpass), usbdrive, identity);
    if (!command.isEmpty())
        qstrlist << "-c" << command;
}
