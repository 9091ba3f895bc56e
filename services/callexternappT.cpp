/*
 * Runs one external command line to completion and keeps its standard output and exit code for
 * later reading. run() splits and starts the command, blocks until it ends, logs the output, then
 * stores both values under m_Mutex. result() and exitCode() take the same mutex, so a reader gets
 * both values from one finished run.
 */
#include "services/callexternappT.h"

#include "services/ToolEnvironment.h"
#include "services/Util.h"

#include <QDebug>
#include <QProcess>

callexternappT::callexternappT(const QString& program, const QString& arguments)
    : m_Program(program), m_Arguments(arguments)
{
}

void callexternappT::run()
{
    // splitCommand honours quotes, so an argument holding spaces must be quoted inside
    // m_Arguments. An empty line returns at once and leaves the stored result and exit code as
    // they were.
    QStringList parts = QProcess::splitCommand(m_Program + " " + m_Arguments);
    if (parts.isEmpty())
        return;
    QProcess process;
    ToolEnvironment::apply(process);
    const QString program = parts.takeFirst();
    process.start(program, parts, QIODevice::ReadOnly);
    // Stays -1 when the program never starts or ends by a crash.
    int exitCode = -1;
    if (process.waitForStarted(-1)) {
        process.waitForFinished(-1);
        if (process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit)
            exitCode = process.exitCode();
    }
    QByteArray output = process.readAllStandardOutput();
    // Output is cut at the first NUL byte, so "ok\0junk" yields "ok".
    const int zero = output.indexOf('\0');
    if (zero >= 0)
        output.truncate(zero);
    const QString result = QString::fromLatin1(output);
    qDebug() << "callexternapp" << m_Program << m_Arguments << result;
    Util::WriteLog(m_Program + " " + m_Arguments + " result:" + result);
    std::lock_guard<std::mutex> locker(m_Mutex);
    m_Result = result;
    m_ExitCode = exitCode;
}

QString callexternappT::result() const
{
    std::lock_guard<std::mutex> locker(m_Mutex);
    return m_Result;
}

int callexternappT::exitCode() const
{
    std::lock_guard<std::mutex> locker(m_Mutex);
    return m_ExitCode;
}
