/*
 * Runs programs synchronously and reads "diskutil info" answers. program waits up to two minutes
 * and gives status -1 when the process did not exit normally. tool resolves names inside disktools
 * beside the test executable. The info helpers pick one labelled value.
 */
#include "DiskToolsRun.h"

#include "TestSupport.h"

#include "services/Util.h"

#include <QProcess>

namespace {

QString infoValue(const QString& device, const QString& label, const QProcessEnvironment& environment)
{
    // Runs "diskutil info" afresh for each label asked. The first line whose trimmed text begins
    // with "label:" wins, and its value keeps any later colons.
    for (const QString& line : DiskToolsRun::tool("diskutil", {"info", device}, environment).out.split('\n')) {
        if (line.trimmed().startsWith(label + ":"))
            return line.section(':', 1, -1).trimmed();
    }
    return QString();
}

} // namespace

namespace DiskToolsRun {

Outcome program(const QString& path, const QStringList& arguments, const QProcessEnvironment& environment,
                const QString& workingFolder)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(path, arguments);
    process.waitForFinished(120000);
    Outcome outcome;
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

Outcome tool(const QString& name, const QStringList& arguments, const QProcessEnvironment& environment)
{
    return program(Util::GetCurrentExePath() + "/disktools/" + name, arguments, environment);
}

QString mountPointOf(const QString& device, const QProcessEnvironment& environment)
{
    const QString point = infoValue(device, "Mount Point", environment);
    return point.mid(point.indexOf('/'));
}

QString identityOf(const QString& device, const QProcessEnvironment& environment)
{
    return infoValue(device, "Disk Identity", environment);
}

bool isMountPoint(const QString& folder)
{
    // /proc/self/mounts writes blanks as \040 and separates fields by blanks, so "/mnt/my disc" is
    // searched as " /mnt/my\040disc ". The outer blanks keep a folder from matching a longer path.
    const QByteArray escaped = QByteArray(" ") + folder.toUtf8().replace(" ", "\\040") + " ";
    return TestSupport::readFile("/proc/self/mounts").contains(escaped);
}

} // namespace DiskToolsRun
