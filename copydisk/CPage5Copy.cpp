// Copying the disc: the mount point of the chosen drive's disc from
// "mount", its track count from "drutil status", the copy job with its
// progress, and how a copy ends.
#include "copydisk/CPage5.h"

#include "services/DiskTools.h"
#include "services/HdiutilOutput.h"
#include "services/MountOutput.h"
#include "services/ToolErrorText.h"
#include "services/Util.h"
#include "widgets/CProgressDialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

namespace {
// The name that "hdiutil create" keeps for a copy of a disc's sectors.
const QString kSectorImageExtension = ".cdr";
} // namespace

void CPage5::OnStart()
{
    // One copy at a time; a click during the wait for the mount table
    // would start a second one.
    if (m_Copy.isRunning() || m_Starting)
        return;
    if (m_Form.dvdlist->currentIndex() < 0) {
        Util::ShowError(tr("Please select the iso file to save"));
        return;
    }
    const QString output = m_Form.lineEdit->text();
    if (output.isEmpty()) {
        Util::ShowError(tr("Please select the iso file to save."));
        return;
    }
    m_CurrentDevice = chosenDevice();
    m_Starting = true;
    const bool mounted = findMountPoint();
    const int tracks = mounted ? discTracks(m_CurrentDevice) : -1;
    m_Starting = false;
    if (!mounted) {
        Util::ShowError(tr("No disc is mounted in the drive %1. Insert a disc, wait until the system has "
                           "mounted it and try again.")
                            .arg(m_CurrentDevice));
        return;
    }
    startCopy(output, tracks);
}

bool CPage5::findMountPoint()
{
    m_MountPoint.clear();
    const DiskTools::ToolCall table = DiskTools::mountTable();
    ToolRun mountTable;
    const QStringList lines = mountTable.collect(table.program, table.args);
    for (const QString& line : lines)
        onMountPointLineOutput(line);
    return !m_MountPoint.isEmpty() && QFileInfo(m_MountPoint).isDir();
}

void CPage5::onMountPointLineOutput(QString line)
{
    const QString point = MountOutput::mountPoint(line, m_CurrentDevice);
    if (!point.isEmpty())
        m_MountPoint = point;
}

// Read at the start, not from the list: the disc may have changed since.
int CPage5::discTracks(const QString& device)
{
    const DiskTools::ToolCall status = DiskTools::driveStatus();
    ToolRun statusRun;
    return DriveListParser::discTracks(statusRun.collect(status.program, status.args), device);
}

bool CPage5::startCopy(const QString& output, int tracks)
{
    const DiscCopyJob::Way way = DiscCopyJob::wayFor(tracks);
    QString error;
    if (!m_Target.prepare(output, &error, way == DiscCopyJob::Way::Sectors ? kSectorImageExtension : ".iso")) {
        Util::ShowError(tr("The image cannot be written to the folder %1 (%2).")
                            .arg(QFileInfo(output).absolutePath(), error));
        return false;
    }
    m_ProgressDialog->show();
    m_Copy.start(way, m_CurrentDevice, m_MountPoint, &m_Target);
    return true;
}

void CPage5::onCopyStage(DiscCopyJob::Stage stage)
{
    if (stage == DiscCopyJob::Stage::Copying) {
        m_ProgressDialog->SetRange(0, HdiutilOutput::ProgressTop);
        m_ProgressDialog->SetValue(0);
        m_ProgressDialog->SetText(m_Copy.way() == DiscCopyJob::Way::Sectors
                                      ? tr("Reading the disc sector by sector...")
                                      : tr("Reading the disc's files...\nIts boot records are not kept."));
        // The copy itself cannot be stopped.
        m_ProgressDialog->DisableCancel();
    } else if (stage == DiscCopyJob::Stage::Checking) {
        // 7-Zip's listing of the image gives no progress of its own.
        m_ProgressDialog->SetRange(0, 0);
        m_ProgressDialog->SetText(tr("Checking the image against the disc..."));
        m_ProgressDialog->EnableCancel();
    }
}

void CPage5::OnReadLineOutput(QString line)
{
    const int value = m_Copy.progressValue(line);
    if (value >= 0)
        m_ProgressDialog->SetValue(value);
}

void CPage5::OnReadFinished()
{
    m_ProgressDialog->hide();
    endCopy();
}

void CPage5::endCopy()
{
    const DiscCopyJob::Outcome outcome = m_Copy.outcome();
    QString reason = m_Copy.reason();
    if (reason.isEmpty() && !m_Target.commit(&reason))
        reason = tr("The image could not be saved as %1 (%2).").arg(m_Target.outputPath(), reason);
    if (outcome == DiscCopyJob::Outcome::Failed || !reason.isEmpty()) {
        m_Target.discard();
        Util::ShowError(tr("The disc could not be copied:\n%1").arg(reason));
        return;
    }
    const QString folder = QFileInfo(m_Target.outputPath()).absolutePath();
    if (outcome == DiscCopyJob::Outcome::Unchecked) {
        Util::ShowOpen(tr("The image was saved as %1, but it was not checked against the disc: the check was "
                          "stopped.")
                           .arg(m_Target.outputPath()),
                       folder);
        return;
    }
    const QString kept = m_Copy.way() == DiscCopyJob::Way::Sectors
                             ? tr("The image holds the disc's sectors, its boot records included, and was checked "
                                  "against the disc.")
                             : tr("The image holds the disc's files and was checked against them. The disc has "
                                  "more than one track, so its boot records are not kept.");
    Util::ShowOpen(tr("Copy CD/DVD successfully!") + "\n" + kept, folder);
}

QString CPage5::failureReason(const ToolRun& run)
{
    return ToolErrorText::Of(run.result(), HdiutilOutput::failureLine(run.tail()));
}

// The page ends (the window closes, the program quits): nothing is kept.
void CPage5::StopCreate()
{
    if (!m_Copy.isRunning())
        return;
    m_Copy.cancel();
    m_Target.discard();
}

// Stop in the progress dialog: only the check can be stopped; the image
// is then kept, unchecked.
void CPage5::onStopPressed()
{
    m_Copy.stopCheck();
}
