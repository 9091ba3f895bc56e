#include "platform/disktools/StandInFlaw.h"

#include <QFile>
#include <QFileInfo>

bool StandInFlaw::applyTo(const QString& standInFile, QString* error)
{
    bool number = false;
    const qint64 offset = qEnvironmentVariable(variable()).toLongLong(&number);
    // An unset, non-numeric or negative value asks for nothing and counts as success.
    if (!number || offset < 0)
        return true;
    QFile disc(standInFile);
    // Only an existing regular file that is not a link is opened; ExistingOnly keeps the open from
    // creating one.
    if (!QFileInfo(standInFile).isFile() || QFileInfo(standInFile).isSymLink() ||
        !disc.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || !disc.seek(offset)) {
        *error = standInFile + ": the flaw at byte " + QString::number(offset) + " cannot be made";
        return false;
    }
    char byte = 0;
    // Reading past the end fails getChar, so an offset beyond the file reports the file's error.
    if (!disc.getChar(&byte) || !disc.seek(offset) || !disc.putChar(char(~byte)) || !disc.flush()) {
        *error = standInFile + ": " + disc.errorString();
        return false;
    }
    return true;
}
