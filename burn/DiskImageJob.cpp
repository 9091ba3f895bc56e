/*
 * Builds a two-step burn from its own copy of the plan: the image is written to the drive, then
 * the drive is read back as a verification step. Both steps send a command with the image's
 * absolute path to the plan's administrator session and turn its output lines into progress.
 */
#include "burn/DiskImageJob.h"

#include "services/HdiutilOutput.h"

#include <QCoreApplication>
#include <QFileInfo>

DiskImageJob::DiskImageJob(const UsbBurnPlan& plan, QObject* parent) : BurnJob(parent), m_Plan(plan)
{
    addStep(QCoreApplication::translate("CBurnDialog", "Writing the image to the USB drive"),
            QCoreApplication::translate("CBurnDialog", "Writing the image to the USB drive..."),
            [this] { return writeImage(); });
    addVerificationStep(QCoreApplication::translate("CBurnDialog", "Verifying the USB drive"),
                        QCoreApplication::translate("CBurnDialog", "Reading the USB drive back to check it..."),
                        [this] { return verifyImage(); });
}

bool DiskImageJob::writeImage()
{
    // The rate is restarted in each step, so speed and time left are measured from that step's own
    // start; the first progress signal resets the bar.
    m_Rate.start(m_Plan.isoSize);
    emit progress(0, QString());
    if (!runAdminStep(m_Plan.admin, {"writeimage", QFileInfo(m_Plan.iso).absoluteFilePath()},
                      [this](const QString& line) { readProgressLine(line); }))
        return false;
    syncDisks();
    return true;
}

// What was written read back from the drive past the system's cache and
// compared with the image; a difference is named by its byte.
bool DiskImageJob::verifyImage()
{
    m_Rate.start(m_Plan.isoSize);
    emit progress(0, QString());
    const bool same = runAdminStep(m_Plan.admin, {"verifyimage", QFileInfo(m_Plan.iso).absoluteFilePath()},
                                   [this](const QString& line) { readProgressLine(line); });
    // A read-back ended by Stop is reported as not verified, not as a failure of the burn.
    if (verificationStopped())
        return failAsNotVerified();
    return same;
}

void DiskImageJob::readProgressLine(const QString& line)
{
    const double fraction = HdiutilOutput::fractionComplete(line);
    // A fraction of 0.5 shows 50; lines carrying no fraction (zero or less) are skipped.
    if (fraction > 0)
        emit progress(int(fraction * 100), m_Rate.detail(fraction));
}
