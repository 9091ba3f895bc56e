#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs the disk tools of the test folder (disktools/diskutil, hdiutil, ...,
// mkbootable) as the application does, and reads their answers.
namespace DiskToolsRun {

struct Outcome
{
    int status = -1;
    QString out;
    QString err;
};

Outcome program(const QString& path, const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                const QString& workingFolder = QString());
// disktools/NAME of the test folder.
Outcome tool(const QString& name, const QStringList& arguments,
             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
// The mount point as the application reads "diskutil info": the
// "Mount Point:" line from its first "/" on, trimmed.
QString mountPointOf(const QString& device, const QProcessEnvironment& environment);
// The "Disk Identity:" value of "diskutil info".
QString identityOf(const QString& device, const QProcessEnvironment& environment);
bool isMountPoint(const QString& folder);

} // namespace DiskToolsRun
