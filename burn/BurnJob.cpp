/*
 * Runs a burn as an ordered list of named steps: callers queue work with addStep or
 * addVerificationStep, then run() calls each in turn and stops at the first that returns false,
 * recording its name and tool line in m_Result. Steps report failure through fail(), which stores
 * the message and returns false so a step can end with "return fail(...)". While a verification
 * step runs, stop() reaches whichever of the tool run, content verifier or admin step is active,
 * through pointers set only for the length of those calls.
 */
#include "burn/BurnJob.h"

#include "services/AdminSession.h"
#include "services/ContentVerifier.h"
#include "services/DiskInfoParser.h"
#include "services/DiskTools.h"
#include "services/ToolErrorText.h"
#include "services/Util.h"

#include <QCoreApplication>
#include <QEventLoop>

BurnJob::BurnJob(QObject* parent) : QObject(parent)
{
    m_Run.setWholeLines(true);
}

RunResult BurnJob::runTool(const QString& program, const QStringList& args, QString* message,
                           const LineHandler& onLine)
{
    QMetaObject::Connection lines;
    // The handler is connected only for this run and disconnected afterwards, so later runs do not
    // feed lines to it.
    if (onLine)
        lines = connect(&m_Run, &ToolRun::standoutputline, this, onLine);
    const RunResult result = m_Run.run(program, args);
    disconnect(lines);
    if (message)
        *message = m_Run.errorLine();
    return result;
}

bool BurnJob::runAdminStep(AdminSession* admin, const QStringList& command, const LineHandler& onLine)
{
    QMetaObject::Connection lines;
    if (onLine)
        lines = connect(admin, &AdminSession::stepLine, this, onLine);
    // Set only while the admin step runs, so stop() can interrupt it and never touches a finished
    // one.
    m_AdminStep = admin;
    const AdminSession::Step step = admin->run(command);
    m_AdminStep = nullptr;
    disconnect(lines);
    // On failure fail() records the step's last line and returns false.
    return step.done || fail(step.lastLine);
}

void BurnJob::addStep(const QString& name, const QString& text, const Work& work)
{
    m_Steps.append({name, text, work, false});
}

void BurnJob::addVerificationStep(const QString& name, const QString& text, const Work& work)
{
    m_Steps.append({name, text, work, true});
}

void BurnJob::stop()
{
    // Acts only during a verification step and once per step; run() clears m_StopAsked before each
    // step.
    if (!m_Verifying || m_StopAsked)
        return;
    m_StopAsked = true;
    m_Run.stop();
    if (m_Verifier)
        m_Verifier->stop();
    if (m_AdminStep)
        m_AdminStep->stopStep();
}

ContentReport BurnJob::checkContent(const ContentComparison::Setup& setup, const ContentProgress& onProgress)
{
    ContentVerifier verifier;
    ContentReport report;
    QEventLoop loop;
    connect(&verifier, &ContentVerifier::progress, this, onProgress);
    connect(&verifier, &ContentVerifier::finished, &loop, [&](const ContentReport& found) {
        report = found;
        loop.quit();
    });
    // If the verifier does not start, the empty default report is returned and m_Verifier is never
    // set.
    if (!verifier.start(setup))
        return report;
    m_Verifier = &verifier;
    // A stop asked before the verifier was registered is passed on now; otherwise it would be lost
    // and the comparison would run to its end.
    if (m_StopAsked)
        verifier.stop();
    loop.exec();
    m_Verifier = nullptr;
    return report;
}

bool BurnJob::failAsNotVerified()
{
    m_Result.notVerified = true;
    return fail(QCoreApplication::translate(
        "CBurnDialog", "The USB drive was written, but it was not verified: the comparison with the image was stopped."));
}

QStringList BurnJob::stepNames() const
{
    QStringList names;
    for (const Step& step : m_Steps)
        names << step.name;
    return names;
}

bool BurnJob::run()
{
    m_Result = Result();
    for (const Step& step : m_Steps) {
        // Reset per step, so a step's failure state starts clean and stop() only acts within a
        // verification step.
        m_FailureSet = false;
        m_Verifying = step.verification;
        m_StopAsked = false;
        if (m_Verifying)
            emit verificationStarted();
        if (!step.text.isEmpty())
            emit stepStarted(step.text);
        const bool done = step.work();
        m_Verifying = false;
        if (done)
            continue;
        m_Result.failedStep = step.name;
        // A step that failed without calling fail() gets an empty tool line rather than one left
        // by an earlier step.
        if (!m_FailureSet)
            m_Result.toolLine.clear();
        Util::WriteLog("Burn failed: " + step.name + ": " + m_Result.toolLine);
        return false;
    }
    m_Result.succeeded = true;
    return true;
}

bool BurnJob::fail(const RunResult& run, const QStringList& toolLines)
{
    return fail(ToolErrorText::Of(run, toolLines));
}

bool BurnJob::fail(const QString& toolLine)
{
    m_Result.toolLine = toolLine;
    m_FailureSet = true;
    return false;
}

void BurnJob::syncDisks()
{
    const DiskTools::ShellCall sync = DiskTools::sync();
    Util::callexternapp(sync.program, sync.arguments);
}

bool BurnJob::isDriveThere(const QString& drive, qint64 bytes, const QString& identity)
{
    const QString info = Util::DiskInfo(drive);
    return DiskInfoParser::isRemovableUsb(info) && DiskInfoParser::diskSize(info) == bytes &&
           DiskInfoParser::diskIdentity(info) == identity;
}

void BurnJob::addDriveCheck(const QString& drive, qint64 bytes, const QString& identity)
{
    // The empty text means stepStarted is not emitted; the disks are synced first, then the drive
    // must still be a removable USB disk of the same size and identity.
    addStep(QCoreApplication::translate("CBurnDialog", "Checking the USB drive"), QString(), [=] {
        syncDisks();
        if (isDriveThere(drive, bytes, identity))
            return true;
        return fail(QCoreApplication::translate("CBurnDialog",
                                                "%1 was removed before everything was written to it.")
                        .arg(drive));
    });
}

void BurnJob::addHandBack(AdminSession* admin)
{
    addStep(QCoreApplication::translate("CBurnDialog", "Unmounting the USB drive"),
            QCoreApplication::translate("CBurnDialog", "Writing the last data to the USB drive..."),
            [=] { return runAdminStep(admin, {"handback"}); });
}
