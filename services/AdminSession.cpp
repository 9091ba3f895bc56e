/*
 * Runs the session as a child process and talks to it line by line. Steps go out as tab-joined
 * lines on its standard input. The merged output comes back through readLines(), which sets the
 * ready flag, records a step's end and status, or passes the line on. start() must report Ready
 * before run() sends anything. Each wait lets events run until a flag or the process's end.
 */
#include "services/AdminSession.h"

#include "services/EventWait.h"

namespace {

const char kReady[] = "quillmere-session: ready";
const char kDone[] = "quillmere-session: done ";
const char kRefused[] = "quillmere-session: refused";
// One day in milliseconds, so a wait ends in practice only on its flag or on the process's exit.
const int kNoLimit = 24 * 60 * 60 * 1000;
const int kExitWaitMs = 60000;

} // namespace

AdminSession::AdminSession(QObject* parent) : QObject(parent)
{
    m_Process.setProcessChannelMode(QProcess::MergedChannels);
    connect(&m_Process, &QProcess::readyRead, this, &AdminSession::readLines);
}

AdminSession::~AdminSession()
{
    finish();
}

bool AdminSession::isRunning() const
{
    return m_Process.state() != QProcess::NotRunning;
}

void AdminSession::readLines()
{
    m_Pending += m_Process.readAll();
    // A trailing piece without its newline stays in m_Pending until the rest arrives.
    for (int end = m_Pending.indexOf('\n'); end >= 0; end = m_Pending.indexOf('\n')) {
        const QString line = QString::fromUtf8(m_Pending.left(end)).trimmed();
        m_Pending.remove(0, end + 1);
        if (line.startsWith(kReady)) {
            m_Ready = true;
        } else if (line.startsWith(kDone)) {
            // Example: "quillmere-session: done 3" gives status 3.
            m_StepStatus = line.mid(int(qstrlen(kDone))).toInt();
            m_StepEnded = true;
        } else if (!line.isEmpty()) {
            m_LastLine = line;
            emit stepLine(line);
        }
    }
}

AdminSession::Start AdminSession::start(const QString& program, const QStringList& arguments)
{
    m_Process.start(program, arguments);
    EventWait::upTo(kNoLimit, [this] { return m_Ready || !isRunning(); }, &m_Process, &QProcess::readyRead);
    if (m_Ready)
        return Start::Ready;
    m_Process.waitForFinished(kExitWaitMs);
    // Picks up output still unread after the exit, so that a refusal line is seen.
    readLines();
    return m_LastLine.startsWith(kRefused) ? Start::Refused : Start::NotAllowed;
}

AdminSession::Step AdminSession::run(const QStringList& command)
{
    Step step;
    if (!m_Ready || !isRunning()) {
        step.lastLine = tr("The administrator's side of the burn has ended.");
        return step;
    }
    // Reset before writing, so that the previous step's end cannot end this wait.
    m_StepEnded = false;
    m_LastLine.clear();
    m_Process.write((command.join('\t') + "\n").toUtf8());
    EventWait::upTo(kNoLimit, [this] { return m_StepEnded || !isRunning(); }, &m_Process, &QProcess::readyRead);
    step.done = m_StepEnded && m_StepStatus == 0;
    step.lastLine = m_LastLine;
    return step;
}

void AdminSession::stopStep()
{
    if (isRunning() && !m_StepEnded)
        m_Process.write("stop\n");
}

void AdminSession::finish()
{
    if (!isRunning())
        return;
    m_Process.closeWriteChannel();
    // Closing input lets the session end by itself; it is killed only after a minute.
    if (!m_Process.waitForFinished(kExitWaitMs))
        m_Process.kill();
}
