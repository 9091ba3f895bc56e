/*
 * Runs a disc copy as two steps chained by signals: start() launches the copying tool on
 * m_CopyRun, whose end arrives in onCopyEnded(); if the tool succeeded and the target holds a
 * written file, a new ContentVerifier compares the image with the mount point and reports to
 * onChecked(). Every finishing path goes through end(), which sets the stage back to Idle, records
 * outcome and reason, and emits finished(). cancel() also returns to Idle, but without emitting
 * finished(), so the page hears nothing more.
 */
#include "copydisk/DiscCopyJob.h"

#include "copydisk/CopyTarget.h"
#include "services/DiskTools.h"
#include "services/HdiutilOutput.h"
#include "services/ListingComparison.h"
#include "services/ToolErrorText.h"

DiscCopyJob::DiscCopyJob(QObject* parent) : QObject(parent)
{
    connect(&m_CopyRun, &ToolRun::standoutputline, this, &DiscCopyJob::standoutputline);
    connect(&m_CopyRun, &ToolRun::sigfinished, this, &DiscCopyJob::onCopyEnded);
}

void DiscCopyJob::start(Way way, const QString& device, const QString& mountPoint, const CopyTarget* target)
{
    m_Way = way;
    // The target is only pointed to, not owned: it must outlive the job, since onCopyEnded() reads
    // it again.
    m_Target = target;
    m_MountPoint = mountPoint;
    m_Reason.clear();
    m_Stage = Stage::Copying;
    emit stageStarted(m_Stage);
    // Both tools write to the target's write path, so prepare() must already have reserved it; the
    // sector copy reads the device, the rebuild reads the mounted folder.
    const DiskTools::ToolCall call = way == Way::Sectors ? DiskTools::copyDiscSectors(target->writePath(), device)
                                                         : DiskTools::makeHybrid(target->writePath(), mountPoint);
    m_CopyRun.start(call.program, call.args);
}

void DiscCopyJob::stopCheck()
{
    if (m_Stage == Stage::Checking)
        m_Checker->stop();
}

void DiscCopyJob::cancel()
{
    m_CopyRun.stop();
    m_Checker.reset(); // stops the check and waits for its thread
    m_Stage = Stage::Idle;
}

int DiscCopyJob::progressValue(const QString& line) const
{
    const double fraction =
        m_Way == Way::Sectors ? HdiutilOutput::puppetFraction(line) : HdiutilOutput::fractionComplete(line);
    // A fraction of zero counts as no progress, like a line without one. For example, 0.5 gives
    // half of ProgressTop, truncated to an int.
    return fraction > 0 ? int(fraction * HdiutilOutput::ProgressTop) : -1;
}

void DiscCopyJob::onCopyEnded()
{
    const RunResult result = m_CopyRun.result();
    if (!result.succeeded()) {
        end(Outcome::Failed, ToolErrorText::Of(result, HdiutilOutput::failureLine(m_CopyRun.tail())));
        return;
    }
    if (!m_Target->isWritten()) {
        end(Outcome::Failed, tr("hdiutil ended without writing the image."));
        return;
    }
    m_Stage = Stage::Checking;
    emit stageStarted(m_Stage);
    const QString image = m_Target->writePath();
    // Image path and mount point are captured by value, because the check runs on the verifier's
    // thread after this call returns.
    const QString disc = m_MountPoint;
    // Assigning a new verifier destroys any earlier one.
    m_Checker = std::make_unique<ContentVerifier>();
    connect(m_Checker.get(), &ContentVerifier::finished, this, &DiscCopyJob::onChecked);
    m_Checker->start([image, disc](const ContentComparison::Progress& progress) {
        return ListingComparison::run(image, disc, progress);
    });
}

void DiscCopyJob::onChecked(const ContentReport& report)
{
    if (report.stopped)
        end(Outcome::Unchecked);
    else if (!report.good())
        end(Outcome::Failed, tr("The image does not hold what the disc holds:\n%1").arg(report.describe()));
    else
        end(Outcome::Checked);
}

void DiscCopyJob::end(Outcome outcome, const QString& reason)
{
    m_Stage = Stage::Idle;
    m_Outcome = outcome;
    m_Reason = reason;
    emit finished();
}
