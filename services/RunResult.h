#pragma once

#include <QCoreApplication>
#include <QString>

// How one run of an external tool ended, and the sentence that says so.
struct RunResult
{
    Q_DECLARE_TR_FUNCTIONS(RunResult)

public:
    QString tool;            // the program's file name ("7z", "mkisofs", "hdiutil")
    bool started = false;    // the tool was started
    bool crashed = false;    // it ended by a signal or crashed
    bool terminated = false; // the run was stopped (CRunCommandThread::terminate(), ToolRun::stop())
    int exitCode = -1;       // valid when started && !crashed
    QString errorString;     // the process error text when it could not start or failed

    bool succeeded() const { return started && !crashed && !terminated && exitCode == 0; }

    // One sentence for how the run ended: it could not be started (and
    // why), it was stopped, it crashed, or its exit code. toolReason, the
    // tool's own error line as its rule in services/ picks it, follows on
    // a line of its own; after exit code 0 the tool is named before it.
    QString describe(const QString& toolReason = QString()) const;
};
