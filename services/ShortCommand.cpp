/*
 * Runs a short external program synchronously in the tools' fixed-locale environment and returns
 * its output, its error output and how it ended. While it waits, non-input events keep flowing. A
 * whole command line can be split into program and arguments first. Result gives the output as
 * text through DiskInfoParser and picks the last line that says something.
 */
#include "services/ShortCommand.h"

#include "services/DiskInfoParser.h"
#include "services/ToolEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace {

QString lastLineOf(const QByteArray& bytes)
{
    const QStringList lines = QString::fromLocal8Bit(bytes).split('\n');
    for (int i = lines.size() - 1; i >= 0; --i) {
        if (!lines.at(i).trimmed().isEmpty())
            return lines.at(i).trimmed();
    }
    return QString();
}

} // namespace

QString ShortCommand::Result::text() const
{
    return DiskInfoParser::text(output);
}

QString ShortCommand::Result::lastLine() const
{
    // Error output wins: a tool that printed nothing to stderr gives its last non-blank stdout
    // line instead.
    const QString error = lastLineOf(errors);
    return error.isEmpty() ? lastLineOf(output) : error;
}

ShortCommand::Result ShortCommand::run(const QString& program, const QStringList& args, int timeoutMs)
{
    Result result;
    QProcess process;
    ToolEnvironment::apply(process);
    process.start(program, args, QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs)) {
        result.errors = process.errorString().toLocal8Bit();
        return result;
    }
    QElapsedTimer timer;
    timer.start();
    // Waits in 10 ms slices so the deadline, counted from the start, can be checked between them.
    // On timeout the process is killed and no output is kept.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(10)) {
        if (timer.elapsed() > timeoutMs) {
            process.kill();
            process.waitForFinished(1000);
            result.errors = "timed out";
            return result;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    result.finished = process.exitStatus() == QProcess::NormalExit;
    // A crashed run gets -1, so a crash never reads as exit code 0.
    result.exitCode = result.finished ? process.exitCode() : -1;
    return result;
}

ShortCommand::Result ShortCommand::runLine(const QString& commandLine, int timeoutMs)
{
    // An empty or blank command line returns an empty Result without starting anything.
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty())
        return Result();
    const QString program = parts.takeFirst();
    return run(program, parts, timeoutMs);
}
