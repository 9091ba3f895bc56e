/*
 * Speaks QMP as lines of JSON over the given device. open() reads the greeting and sends
 * qmp_capabilities, after which execute() can run commands. Bytes past the first newline stay in
 * m_Pending for the next read. Events read while waiting for an answer go to m_Events, where
 * waitForEvent() looks first.
 */
#include "QmpChannel.h"

#include <QDeadlineTimer>
#include <QJsonDocument>

bool QmpChannel::open(int timeoutMs)
{
    if (!nextMessage(timeoutMs).contains("QMP")) {
        m_Error = "QEMU sent no QMP greeting";
        return false;
    }
    return execute("qmp_capabilities");
}

bool QmpChannel::execute(const QString& command, const QJsonObject& arguments, int timeoutMs)
{
    QJsonObject request{{"execute", command}};
    if (!arguments.isEmpty())
        request["arguments"] = arguments;
    // Compact JSON keeps the request on one line.
    m_Channel->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + "\n");
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QJsonObject message = nextMessage(int(deadline.remainingTime()));
        // An empty object from a read that timed out matches none of these, so the loop goes on
        // until the deadline.
        if (message.contains("event")) {
            m_Events << message;
        } else if (message.contains("return")) {
            return true;
        } else if (message.contains("error")) {
            m_Error = command + ": " + message["error"].toObject()["desc"].toString();
            return false;
        }
    }
    m_Error = command + ": QEMU did not answer";
    return false;
}

bool QmpChannel::waitForEvent(const QString& name, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        for (int i = 0; i < m_Events.size(); ++i) {
            if (m_Events[i]["event"].toString() == name) {
                // Only the first match is taken, so two equal events answer two waits.
                m_Events.removeAt(i);
                return true;
            }
        }
        if (deadline.hasExpired())
            break;
        const QJsonObject message = nextMessage(int(deadline.remainingTime()));
        if (message.contains("event"))
            m_Events << message;
    }
    m_Error = "no " + name + " event";
    return false;
}

QJsonObject QmpChannel::nextMessage(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_Pending.contains('\n') && !deadline.hasExpired() && m_Channel->isOpen()) {
        // Waits in slices of at most 200 ms, so a deadline or a closed channel is noticed.
        if (m_Channel->bytesAvailable() > 0 || m_Channel->waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 200))))
            m_Pending += m_Channel->readAll();
    }
    const int end = m_Pending.indexOf('\n');
    if (end < 0)
        return QJsonObject();
    const QByteArray line = m_Pending.left(end);
    m_Pending.remove(0, end + 1);
    // A line that is not a JSON object gives an empty object.
    return QJsonDocument::fromJson(line).object();
}
