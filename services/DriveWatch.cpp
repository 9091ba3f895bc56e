/*
 * Checks the block-device folder every LookMs milliseconds and emits changed() only when the
 * device names or sizes differ from the last look.
 */
#include "services/DriveWatch.h"

#include <QDir>
#include <QFile>

DriveWatch::DriveWatch(QObject* parent, const QString& folder) : QObject(parent), m_Folder(folder)
{
    // When the folder is missing, the timer never starts and changed() is never emitted.
    if (!QDir(m_Folder).exists())
        return;
    // Taking the state now keeps the first look from reporting a change.
    m_Seen = state();
    connect(&m_Timer, &QTimer::timeout, this, &DriveWatch::look);
    m_Timer.start(LookMs);
}

// Each device with its size in sectors ("sda 30031872"), one a line.
QString DriveWatch::state() const
{
    QString text;
    const QStringList names = QDir(m_Folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        QFile size(m_Folder + "/" + name + "/size");
        // An unreadable size file leaves the size blank. Sorted names keep the text the same while
        // nothing changes.
        const QByteArray sectors = size.open(QIODevice::ReadOnly) ? size.readAll().trimmed() : QByteArray();
        text += name + " " + QString::fromLatin1(sectors) + "\n";
    }
    return text;
}

void DriveWatch::look()
{
    const QString now = state();
    if (now == m_Seen)
        return;
    m_Seen = now;
    emit changed();
}
