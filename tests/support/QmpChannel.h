#pragma once

#include <QJsonObject>
#include <QIODevice>
#include <QString>

// QEMU's machine protocol (QMP) on a channel to QEMU (its standard output
// and input with "-qmp stdio"): one command at a time, each answered
// before the next; events that arrive meanwhile are kept for waitForEvent().
//
//   QmpChannel qmp(&qemuProcess);
//   qmp.open(10000);
//   qmp.execute("device_del", {{"id", "stick"}});
//   qmp.waitForEvent("DEVICE_DELETED", 10000);
class QmpChannel
{
public:
    explicit QmpChannel(QIODevice* channel) : m_Channel(channel) {}
    // Reads QEMU's greeting and leaves the negotiation mode.
    bool open(int timeoutMs);
    // Runs a command; true when QEMU answered "return". error() then says
    // what QEMU answered otherwise.
    bool execute(const QString& command, const QJsonObject& arguments = QJsonObject(), int timeoutMs = 10000);
    // Waits for an event by name (one that came already counts) and takes it.
    bool waitForEvent(const QString& name, int timeoutMs);
    QString error() const { return m_Error; }

private:
    // The next message QEMU sends, or an empty object after timeoutMs.
    QJsonObject nextMessage(int timeoutMs);

    QIODevice* m_Channel;
    QByteArray m_Pending;
    QList<QJsonObject> m_Events;
    QString m_Error;
};
