#pragma once

#include "services/RunResult.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the user is told of a failed run: how it ended, then the tool's own
// error lines (as its rule in services/ picks them: ArchiveProgress,
// MkisofsFailure, HdiutilOutput, IsohybridTool, ToolRun::errorLine),
// shortened to the first few.
class ToolErrorText
{
    Q_DECLARE_TR_FUNCTIONS(ToolErrorText)

public:
    // The first few lines without control characters, then how many more
    // there were; empty lines are left out.
    static QString Summary(const QStringList& errors, int shown = 5);
    // RunResult::describe() with the summary of the tool's lines; for a
    // tool that did not start, what to check.
    static QString Of(const RunResult& run, const QStringList& errors);
    // The same for a rule that gives its lines as one text.
    static QString Of(const RunResult& run, const QString& errors) { return Of(run, errors.split('\n')); }
};
