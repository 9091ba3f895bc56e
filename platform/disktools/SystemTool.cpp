/*
 * Starts system programs from a fixed list of folders and collects what they print. run waits for
 * the program and gathers output, errors and exit status. runHanding does the same while one
 * descriptor survives exec in the child. follow merges both streams and passes each line to a
 * callback as it arrives. replaceProcess execs in place of this process. Every started program
 * gets LC_ALL=C.UTF-8 and no LANGUAGE, and a program not found yields a ToolRun with started
 * false.
 */
#include "platform/disktools/SystemTool.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// Searched in this order: the first executable regular file wins, so /usr/sbin comes before /bin.
const char* const kFolders[] = {"/usr/sbin", "/usr/bin", "/sbin", "/bin"};

// The tools' words are read (and their errors passed on) in one language,
// whatever the user's; names stay UTF-8.
void readInFixedLanguage(QProcess& process)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    environment.remove("LANGUAGE");
    process.setProcessEnvironment(environment);
}

// The end of the first line: its line feed or carriage return; -1 when
// no line is complete.
int lineEnd(const QByteArray& text)
{
    // When only one kind is present the other is -1 and qMax picks the found one; in "a\rb\n" the
    // end is 1.
    const int feed = text.indexOf('\n');
    const int ret = text.indexOf('\r');
    if (feed < 0 || ret < 0)
        return qMax(feed, ret);
    return qMin(feed, ret);
}

// A process whose child keeps one descriptor open across exec: the flag
// is cleared in the child only, after fork, so no other program started
// meanwhile inherits it.
class HandingProcess : public QProcess
{
public:
    explicit HandingProcess(int descriptor) : m_Descriptor(descriptor) {}

protected:
    // Runs in the child between fork and exec, so only this child loses FD_CLOEXEC on the
    // descriptor.
    void setupChildProcess() override
    {
        if (m_Descriptor >= 0)
            fcntl(m_Descriptor, F_SETFD, fcntl(m_Descriptor, F_GETFD) & ~FD_CLOEXEC);
    }

private:
    int m_Descriptor;
};

ToolRun finished(QProcess& process, ToolRun run)
{
    // No timeout. Output read here is appended to what follow already collected. A crash gives
    // exit code -1.
    process.waitForFinished(-1);
    run.output += process.readAllStandardOutput();
    run.errors += process.readAllStandardError();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

} // namespace

QString ToolRun::failureText() const
{
    if (!started)
        return "could not be started";
    // Errors are preferred to output, and output to the exit status.
    const QString errorText = QString::fromUtf8(errors).trimmed();
    if (!errorText.isEmpty())
        return errorText;
    const QString outputText = QString::fromUtf8(output).trimmed();
    if (!outputText.isEmpty())
        return outputText;
    return exitCode < 0 ? QString("was killed") : QString("ended with status %1").arg(exitCode);
}

QString SystemTool::path(const QString& name)
{
    for (const char* folder : kFolders) {
        const QFileInfo candidate(QString(folder) + "/" + name);
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.filePath();
    }
    return QString();
}

ToolRun SystemTool::run(const QString& name, const QStringList& arguments, const QByteArray& input)
{
    return runHanding(-1, name, arguments, input);
}

ToolRun SystemTool::runHanding(int descriptor, const QString& name, const QStringList& arguments,
                               const QByteArray& input)
{
    ToolRun run;
    const QString program = path(name);
    if (program.isEmpty())
        return run;
    HandingProcess process(descriptor);
    readInFixedLanguage(process);
    process.start(program, arguments);
    run.started = process.waitForStarted(-1);
    if (!run.started)
        return run;
    // The write channel is closed even without input, so a program reading standard input sees its
    // end instead of waiting.
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    return finished(process, run);
}

ToolRun SystemTool::follow(const QString& name, const QStringList& arguments,
                           const std::function<void(const QString&)>& onLine)
{
    ToolRun run;
    const QString program = path(name);
    if (program.isEmpty())
        return run;
    QProcess process;
    readInFixedLanguage(process);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // ReadOnly opens no standard input for the program.
    process.start(program, arguments, QIODevice::ReadOnly);
    run.started = process.waitForStarted(-1);
    if (!run.started)
        return run;
    QByteArray pending;
    // Each line goes to onLine without its end, while output keeps the end. A "\r\n" pair
    // therefore hands over an empty line after the text.
    auto deliver = [&](bool all) {
        pending += process.readAll();
        for (int end = lineEnd(pending); end >= 0; end = lineEnd(pending)) {
            const QByteArray line = pending.left(end);
            run.output += pending.left(end + 1);
            pending.remove(0, end + 1);
            onLine(QString::fromUtf8(line));
        }
        // Text still pending without a line end is delivered only on the final call.
        if (all && !pending.isEmpty()) {
            run.output += pending;
            onLine(QString::fromUtf8(pending));
            pending.clear();
        }
    };
    while (process.state() != QProcess::NotRunning) {
        // Waits at most 200 ms, so the loop notices the end of the process even when nothing is
        // printed.
        process.waitForReadyRead(200);
        deliver(false);
    }
    // Collects whatever arrived between the last wait and the end of the process.
    deliver(true);
    return finished(process, run);
}

QString SystemTool::replaceProcess(const QString& programPath, const QStringList& arguments)
{
    // words owns the bytes, so the pointers in argv stay valid until execv.
    QList<QByteArray> words{QFile::encodeName(programPath)};
    for (const QString& argument : arguments)
        words << argument.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv failed; errno still holds its reason.
    return QString::fromLocal8Bit(strerror(errno));
}
