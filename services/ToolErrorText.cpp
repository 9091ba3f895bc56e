/*
 * Builds the message for a failed run: RunResult::describe with a shortened list of the tool's
 * cleaned, non-empty error lines, plus a hint to check the install when the tool did not start.
 */
#include "services/ToolErrorText.h"

#include "services/ArchiveProgress.h"

QString ToolErrorText::Summary(const QStringList& errors, int shown)
{
    QStringList lines;
    for (const QString& error : errors) {
        const QString text = ArchiveProgress::displayText(error);
        if (!text.isEmpty())
            lines << text;
    }
    // With 7 non-empty lines and shown 5, five lines are kept and then "(and 2 more)" is added.
    const int more = lines.size() - shown;
    if (more > 0) {
        lines = lines.mid(0, shown);
        lines << tr("(and %n more)", "", more);
    }
    return lines.join("\n");
}

QString ToolErrorText::Of(const RunResult& run, const QStringList& errors)
{
    const QString text = run.describe(Summary(errors));
    if (run.started)
        return text;
    return text + "\n" + tr("Check that %1 is installed, then try again.").arg(run.tool);
}
