#include "services/ArchiveTool.h"

#include "services/Util.h"

#include <QRegularExpression>

#include <algorithm>

bool ArchiveTool::isBootPseudoEntry(const QString& path)
{
    const QString folder = bootPseudoFolder();
    return path == folder || path.startsWith(folder + "/");
}

QString ArchiveTool::program()
{
    return Util::GetCurrentExePath() + "/7z/7z";
}

// Every command takes "-spd", so that 7z reads the names it is given (the
// image's path and the entries to extract) literally rather than as
// wildcards, and "--" before the image, which may begin with "-" or "@".
QStringList ArchiveTool::listArgs(const QString& iso)
{
    return {"l", "-spd", "--", iso};
}

QStringList ArchiveTool::listArgsUtf8(const QString& iso)
{
    return {"-scsUTF-8", "l", "-spd", "--", iso};
}

// No "-o": 7z puts the image's name in place of a "*" in the output
// folder, so it writes into its working folder instead. "-ir-" takes the
// names from the list file, each matched from the image's top only.
QStringList ArchiveTool::extractArgs(const QString& iso, const QString& listFile, const QString& excludeFile)
{
    QStringList args{"x", "-y", "-bb3", "-bsp2", "-spd", "-scsUTF-8", "-ir-@" + listFile};
    if (!excludeFile.isEmpty())
        args << "-xr-@" + excludeFile;
    return args << "--" << iso;
}

bool ArchiveTool::canListLiterally(const QString& path)
{
    return !path.isEmpty() && !path.contains('\n') && !path.contains('\r') && !path.contains(QChar(0));
}

// 7z trims blanks around each line and then takes off one pair of quotes
// around it, so a quoted name keeps its blanks and its own quotes.
QByteArray ArchiveTool::listFileText(const QStringList& paths)
{
    QByteArray text;
    for (const QString& path : paths)
        text += '"' + path.toUtf8() + "\"\n";
    return text;
}

QStringList ArchiveTool::unpackAllArgs(const QString& workFolder, const QString& iso)
{
    return {"x", "-y", "-bb3", "-bsp2", "-spd", "-o" + workFolder, "--", iso};
}

namespace {

// The names a copy onto a drive leaves out wherever they are in the image.
QStringList namesLeftOutOfDriveCopy(bool excludeWim)
{
    return excludeWim ? QStringList{"install.wim"} : QStringList();
}

} // namespace

QStringList ArchiveTool::unpackToDriveArgs(const QString& mountPoint, const QString& iso, bool excludeWim,
                                           bool bootRecord)
{
    QStringList args{"x", "-bsp2", "-spd"};
    for (const QString& name : namesLeftOutOfDriveCopy(excludeWim))
        args << "-xr!" + name;
    if (bootRecord)
        args << "-x!" + QString(kBootPseudoFolder);
    args << "-y" << "-o" + mountPoint + "/" << "--" << iso;
    return args;
}

bool ArchiveTool::leftOutOfDriveCopy(const QString& path, bool excludeWim, bool bootRecord)
{
    const QString pseudo = kBootPseudoFolder;
    if (bootRecord && (path == pseudo || path.startsWith(pseudo + "/")))
        return true;
    const QString name = path.mid(path.lastIndexOf('/') + 1);
    return namesLeftOutOfDriveCopy(excludeWim).contains(name);
}

QStringList ArchiveTool::technicalListArgs(const QString& iso)
{
    return {"l", "-slt", "-scsUTF-8", "-spd", "--", iso};
}

QStringList ArchiveTool::streamArgs(const QString& iso, const QString& listFile)
{
    return {"x", "-so", "-spd", "-scsUTF-8", "-ir-@" + listFile, "--", iso};
}

QStringList ArchiveTool::redrawParts(const QString& line)
{
    QStringList parts;
    const QStringList pieces = line.split('\b', Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        if (!piece.trimmed().isEmpty())
            parts << piece;
    }
    return parts;
}

// 7z ends an extraction with 0 when every entry was written, also when it
// warns about the image itself (data after its end, measured with 7-Zip
// 26.02); 1 means non-fatal errors, after which entries may be missing,
// and 2 or more a failure. So only 0 counts: accepting 1 could announce an
// incomplete extraction, or save an image that lacks files, as a success.
bool ArchiveTool::extractionSucceeded(const RunResult& run, const QStringList& errorLines)
{
    return run.succeeded() && errorLines.isEmpty();
}

// 7z gives each entry the Rock Ridge mode of the image after writing it.
// A FAT volume holds no modes: the kernel's vfat refuses the change
// ("errno=1", EPERM, unless mounted with "quiet"), fusefat does not
// implement it ("errno=38", ENOSYS; EOPNOTSUPP, 95, elsewhere). The entry
// is written all the same; 7z counts it as an error and ends with 2.
bool ArchiveTool::isModeError(const QString& errorLine)
{
    // Only the refusals; an input/output error (a stick pulled out) or a
    // full volume is a failure whatever 7z was doing.
    static const QRegularExpression refused("^ERROR: Cannot set file attribute : errno=(1|38|95) : ");
    return refused.match(errorLine).hasMatch();
}

bool ArchiveTool::driveCopySucceeded(const RunResult& run, const QStringList& errorLines)
{
    const bool onlyModeErrors = std::all_of(errorLines.begin(), errorLines.end(), isModeError);
    if (!run.started || run.crashed || run.terminated || !onlyModeErrors)
        return false;
    return run.exitCode == 0 || (run.exitCode == kExitErrors && !errorLines.isEmpty());
}
