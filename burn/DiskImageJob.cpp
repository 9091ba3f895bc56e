#include "burn/DiskImageJob.h"

#include "services/DiskTools.h"
#include "services/HdiutilOutput.h"

#include <QCoreApplication>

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
    const DiskTools::ToolCall call = DiskTools::writeImage(m_Plan.drive, m_Plan.iso, m_Plan.identity);
    m_Rate.start(m_Plan.isoSize);
    emit progress(0, QString());
    QString message;
    const RunResult result =
        runTool(call.program, call.args, &message, [this](const QString& line) { readProgressLine(line); });
    if (!result.succeeded())
        return fail(result, {message});
    syncDisks();
    return true;
}

// What was written read back from the drive past the system's cache and
// compared with the image; a difference is named by its byte.
bool DiskImageJob::verifyImage()
{
    const DiskTools::ToolCall call = DiskTools::verifyImage(m_Plan.drive, m_Plan.iso, m_Plan.identity);
    m_Rate.start(m_Plan.isoSize);
    emit progress(0, QString());
    QString message;
    const RunResult result =
        runTool(call.program, call.args, &message, [this](const QString& line) { readProgressLine(line); });
    if (verificationStopped())
        return failAsNotVerified();
    if (!result.succeeded())
        return fail(result, {message});
    return true;
}

void DiskImageJob::readProgressLine(const QString& line)
{
    const double fraction = HdiutilOutput::fractionComplete(line);
    if (fraction > 0)
        emit progress(int(fraction * 100), m_Rate.detail(fraction));
}
