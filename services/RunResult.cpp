/*
 * Turns how a run ended into one sentence for the user, checking in order: not started, stopped,
 * crashed, nonzero exit code, and then adding the tool's own reason or leading into it.
 */
#include "services/RunResult.h"

QString RunResult::describe(const QString& toolReason) const
{
    const QString name = tool.isEmpty() ? tr("The tool") : tool;
    if (!started)
        return tr("%1 could not be started (%2).").arg(name, errorString);
    QString ending;
    if (terminated)
        ending = tr("%1 was stopped.").arg(name);
    else if (crashed)
        ending = tr("%1 ended unexpectedly.").arg(name);
    else if (exitCode != 0)
        ending = tr("%1 ended with exit code %2.").arg(name).arg(exitCode);
    if (toolReason.isEmpty())
        return ending.isEmpty() ? tr("%1 ended without an error.").arg(name) : ending;
    // With exit code 0 and a reason, the reason is shown as the tool's report, for example
    // "mkisofs reported: ...".
    if (ending.isEmpty())
        return tr("%1 reported: %2").arg(name, toolReason);
    return ending + "\n" + toolReason;
}
