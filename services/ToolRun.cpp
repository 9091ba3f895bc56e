#include "services/ToolRun.h"

#include "services/ArchiveTool.h"
#include "services/CRunCommandThread.h"
#include "services/EventWait.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

namespace {
// How long one round of a synchronous wait may sleep; the end of the run
// ends it sooner.
const int kWaitSliceMs = 1000;
} // namespace

ToolRun::ToolRun(QObject* parent) : QObject(parent) {}

ToolRun::~ToolRun()
{
    stop();
}

void ToolRun::start(const QString& program, const QStringList& args)
{
    stop();
    m_Tail.clear();
    m_Collected.clear();
    m_Unended.clear();
    m_Result = RunResult();
    auto* runner = new CRunCommandThread;
    runner->m_bRawOutput = m_RawOutput || m_WholeLines;
    runner->m_bCollectOutput = m_Collect;
    runner->SetWorkingDirectory(m_WorkingDirectory);
    runner->SetRunCmd(program, args);
    // The runner raises its signals in the interface thread: the calls are direct.
    connect(runner, &CRunCommandThread::standoutputline, this, &ToolRun::onLine);
    connect(runner, &CRunCommandThread::standoutputbytes, this, &ToolRun::onBytes);
    connect(runner, &CRunCommandThread::sigfinished, this, &ToolRun::onFinished);
    m_Runner = runner;
    runner->start(QThread::InheritPriority);
}

RunResult ToolRun::run(const QString& program, const QStringList& args)
{
    start(program, args);
    waitForEnd();
    return m_Result;
}

QStringList ToolRun::collect(const QString& program, const QStringList& args, RunResult* result)
{
    m_Collect = true;
    start(program, args);
    m_Collect = false;
    waitForEnd();
    if (result)
        *result = m_Result;
    return m_Collected;
}

// A handler of the run's lines may close and delete the page that owns
// this handle: the wait then ends without touching it.
void ToolRun::waitForEnd()
{
    const CRunCommandThread* runner = m_Runner;
    QPointer<ToolRun> self(this);
    const auto ended = [self, runner] { return !self || self->m_Runner != runner; };
    while (!ended())
        EventWait::upTo(kWaitSliceMs, ended);
}

void ToolRun::stop()
{
    CRunCommandThread* runner = detach();
    if (!runner)
        return;
    runner->terminate();
    m_Result = runner->result();
    // Also a run whose end was still on its way: the page asked for a stop.
    m_Result.terminated = true;
    runner->release();
}

void ToolRun::stopLater(const std::function<void()>& afterEnd)
{
    CRunCommandThread* runner = detach();
    if (!runner) {
        if (afterEnd)
            afterEnd();
        return;
    }
    m_Result.terminated = true;
    if (!afterEnd) {
        runner->terminateLater();
        runner->release();
        return;
    }
    // finished() may have been raised already, or come while this runs:
    // afterEnd is called once either way.
    auto called = std::make_shared<bool>(false);
    const auto once = [afterEnd, called] {
        if (*called)
            return;
        *called = true;
        afterEnd();
    };
    connect(runner, &QThread::finished, QCoreApplication::instance(), once, Qt::QueuedConnection);
    const bool running = runner->isRunning();
    runner->terminateLater();
    runner->release();
    if (!running)
        once();
}

CRunCommandThread* ToolRun::detach()
{
    CRunCommandThread* runner = m_Runner;
    m_Runner = nullptr;
    if (runner)
        runner->disconnect(this);
    return runner;
}

void ToolRun::onLine(const QString& line)
{
    m_Tail.append(line);
    while (m_Tail.size() > m_TailLines)
        m_Tail.removeFirst();
    emit standoutputline(line);
}

namespace {

// Where the first line of text ends (a line feed or a carriage return); -1
// while it goes on.
int lineEnd(const QByteArray& text)
{
    const int feed = text.indexOf('\n');
    const int carriage = text.indexOf('\r');
    if (feed < 0 || carriage < 0)
        return qMax(feed, carriage);
    return qMin(feed, carriage);
}

} // namespace

void ToolRun::onBytes(const QByteArray& bytes)
{
    if (!m_WholeLines) {
        emit standoutputbytes(bytes);
        return;
    }
    m_Unended += bytes;
    int end = 0;
    while ((end = lineEnd(m_Unended)) >= 0) {
        const QByteArray line = m_Unended.left(end);
        m_Unended.remove(0, end + 1);
        takeWholeLine(line);
    }
}

void ToolRun::takeWholeLine(const QByteArray& bytes)
{
    const QString line = QString::fromUtf8(bytes).trimmed();
    if (!line.isEmpty())
        onLine(line);
}

void ToolRun::onFinished()
{
    CRunCommandThread* runner = detach();
    if (!runner)
        return;
    // The runner hands on all output before its end: what is left is the
    // last line, written without a line end.
    takeWholeLine(m_Unended);
    m_Unended.clear();
    m_Result = runner->result();
    if (runner->m_bCollectOutput)
        m_Collected = runner->m_OutputLines;
    runner->release();
    emit sigfinished();
}

namespace {

bool startsAsError(const QString& line)
{
    return line.startsWith("error", Qt::CaseInsensitive) || line.startsWith("[error", Qt::CaseInsensitive);
}

bool mentionsError(const QString& line)
{
    return line.contains("error", Qt::CaseInsensitive);
}

bool hasText(const QString& line)
{
    return !line.isEmpty();
}

} // namespace

// Tools end with a summary ("Archives with Errors: 1"): a line that begins
// as an error message says more than one that mentions errors.
QString ToolRun::errorLineOf(const QStringList& lines)
{
    QStringList parts;
    for (const QString& line : lines) {
        for (const QString& part : ArchiveTool::redrawParts(line))
            parts << part.trimmed();
    }
    for (auto wanted : {startsAsError, mentionsError, hasText}) {
        for (int i = parts.size() - 1; i >= 0; --i) {
            if (wanted(parts.at(i)))
                return parts.at(i);
        }
    }
    return QString();
}
