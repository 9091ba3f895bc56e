/*
 * Builds the boot step's paths and its quoted sudo command line, and reads back the last line with
 * text from the log that command writes.
 */
#include "services/BootStep.h"

#include "services/Util.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

QString BootStep::scriptPath()
{
    return Util::GetCurrentExePath() + "/mkbootable";
}

QString BootStep::translationsFolder()
{
    return QCoreApplication::applicationDirPath() + "/translations/";
}

QString BootStep::logPath()
{
    return Util::GetTempDir() + "/system.log";
}

QString BootStep::shellQuoted(const QString& text)
{
    // Closing the quote, writing an escaped quote and reopening it keeps the word whole: it's
    // becomes 'it'\''s'.
    return "'" + QString(text).replace("'", "'\\''") + "'";
}

QString BootStep::command(const QString& askpass, const QString& script, const QString& device,
                          const QString& mountPoint, const QString& log, const QString& identity)
{
    // With no identity the script gets no third argument at all, not an empty quoted one.
    const QString checked = identity.isEmpty() ? QString() : " " + shellQuoted(identity);
    // One arg() call: a value holding "%2" is not taken for a placeholder.
    return QString("SUDO_ASKPASS=%1 sudo --askpass %2 %3 %4%5 > %6 2>&1")
        .arg(shellQuoted(askpass), shellQuoted(script), shellQuoted(device), shellQuoted(mountPoint), checked,
             shellQuoted(log));
}

QString BootStep::lastLogLine()
{
    QFile log(logPath());
    if (!log.open(QIODevice::ReadOnly))
        return QString();
    // trimmed() below also drops a trailing carriage return; a missing or empty log gives an empty
    // string.
    const QStringList lines = QString::fromLocal8Bit(log.readAll()).split('\n');
    for (int i = lines.size() - 1; i >= 0; --i) {
        if (!lines.at(i).trimmed().isEmpty())
            return lines.at(i).trimmed();
    }
    return QString();
}
