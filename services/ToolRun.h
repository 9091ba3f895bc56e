#pragma once

#include "services/RunResult.h"

#include <QObject>
#include <QStringList>
#include <functional>

class CRunCommandThread;

// A page's handle on the runs of one tool: the page keeps it by value and
// connects to it once; each start() makes a fresh CRunCommandThread, and
// only the current run's lines and end come through. A run that is stopped
// or replaced sends nothing more, and its runner is released once its
// thread has ended, also when the handle goes first.
//
//   connect(&m_ExtractRun, &ToolRun::standoutputline, this, &Page::OnExtractOutput);
//   connect(&m_ExtractRun, &ToolRun::sigfinished, this, &Page::OnExtractFinished);
//   m_ExtractRun.start(ArchiveTool::program(), arguments);
//   ... in OnExtractFinished(): m_ExtractRun.result(), m_ExtractRun.tail()
//
// standoutputline() and sigfinished() come in the interface thread, in the
// order the runner delivers them (CRunCommandThread states the line rule).
// When sigfinished() comes the run is over: isRunning() is false and a
// handler may start the next run.
class ToolRun : public QObject
{
    Q_OBJECT
public:
    // How many of the last lines tail() keeps unless told otherwise.
    static constexpr int DefaultTailLines = 50;

    explicit ToolRun(QObject* parent = nullptr);
    // Stops a run that is still going.
    ~ToolRun() override;

    // Later runs hand on the output's bytes through standoutputbytes()
    // instead of lines (CRunCommandThread::m_bRawOutput); tail() stays empty.
    void setRawOutput(bool raw) { m_RawOutput = raw; }
    // Later runs put lines together here from the output's bytes, ending
    // them at a line feed or a carriage return, so that a line the tool
    // wrote in several pieces comes through whole (the runner ends a line
    // where a read ends). Lines come trimmed; empty ones are dropped.
    void setWholeLines(bool whole) { m_WholeLines = whole; }
    // The folder later runs start in; empty keeps the program's own.
    void setWorkingDirectory(const QString& folder) { m_WorkingDirectory = folder; }
    void setTailLines(int lines) { m_TailLines = qMax(1, lines); }

    // Starts a run of program with args (no quoting, no splitting); a run
    // still going is stopped first.
    void start(const QString& program, const QStringList& args);
    // Starts a run and returns once it has ended, every line and
    // sigfinished() delivered; the interface stays live meanwhile. A stop()
    // during the wait ends it with a stopped result.
    RunResult run(const QString& program, const QStringList& args);
    // As run(), without line signals: the whole output, split at line feeds
    // (CRunCommandThread's collect mode).
    QStringList collect(const QString& program, const QStringList& args, RunResult* result = nullptr);

    // Ends the tool (killing it after a short grace) and waits for that;
    // nothing more of the run comes through. Nothing happens without a run.
    void stop();
    // As stop(), without waiting: afterEnd, when given, is called from the
    // event loop once the tool has ended (at once when no run was going).
    void stopLater(const std::function<void()>& afterEnd = {});

    bool isRunning() const { return m_Runner != nullptr; }
    // How the last run ended (a stopped run included); empty before.
    RunResult result() const { return m_Result; }
    // The last lines of the current or last run, oldest first.
    QStringList tail() const { return m_Tail; }
    // The line of the tail that says what went wrong, for a tool without a
    // rule of its own in services/ (errorLineOf).
    QString errorLine() const { return errorLineOf(m_Tail); }
    // The last line that begins as an error, else the last that mentions
    // one, else the last line; backspace redraws taken apart and blanks
    // around the line removed. Empty when no line has text.
    static QString errorLineOf(const QStringList& lines);

signals:
    void standoutputline(const QString& line);
    void standoutputbytes(const QByteArray& bytes);
    void sigfinished();

private:
    void onLine(const QString& line);
    void onBytes(const QByteArray& bytes);
    void takeWholeLine(const QByteArray& bytes);
    void onFinished();
    CRunCommandThread* detach();
    void waitForEnd();

    CRunCommandThread* m_Runner = nullptr;
    RunResult m_Result;
    QStringList m_Tail;
    QStringList m_Collected;
    QByteArray m_Unended; // whole-lines mode: the line still being written
    QString m_WorkingDirectory;
    int m_TailLines = DefaultTailLines;
    bool m_RawOutput = false;
    bool m_WholeLines = false;
    bool m_Collect = false;
};
