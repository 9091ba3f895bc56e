#pragma once

#include "services/RunResult.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The archive program (7z) that lists and unpacks images: where it lies
// and the argument lists the pages run it with, through CRunCommandThread.
class ArchiveTool
{
public:
    // The folder 7z adds to the listing of an image with a boot record,
    // holding its boot images ("[BOOT]/Boot-NoEmul.img"); not in the image's tree.
    static constexpr const char* kBootPseudoFolder = "[BOOT]";
    // 7z's exit code when some entries failed.
    static constexpr int kExitErrors = 2;

    // The application folder followed by "/7z/7z"; nowhere else is searched.
    static QString program();

    // 7z shows an image's El Torito boot images in a pseudo folder of this
    // name at the image's top, in its listing and when it unpacks the whole
    // image; it is no folder of the image.
    static QString bootPseudoFolder() { return QStringLiteral("[BOOT]"); }
    // Whether a listed path is that folder or lies in it ("[BOOT]/Boot-NoEmul.img").
    static bool isBootPseudoEntry(const QString& path);
    // 7z lists a line feed in a name as "_" but unpacks it as it is: a
    // listed name (or path) that holds "_" may name no unpacked file.
    static bool listedNameMayDiffer(QStringView listedName) { return listedName.contains(QLatin1Char('_')); }

    // The listing table (Extract).
    static QStringList listArgs(const QString& iso);
    // The listing table with names in UTF-8 (Edit).
    static QStringList listArgsUtf8(const QString& iso);
    // The entries named in listFile (paths inside the image, as
    // listFileText writes them) into the tool's working folder, which the
    // runner sets, with progress lines. Each path matches itself only: no
    // wildcards, no same-named entries deeper in the image. The entries
    // named in excludeFile, when given, are left out (also inside the
    // folders that listFile names).
    static QStringList extractArgs(const QString& iso, const QString& listFile,
                                   const QString& excludeFile = QString());
    // The list file for extractArgs, in UTF-8.
    static QByteArray listFileText(const QStringList& paths);
    // Whether a list file can name the path: 7z ends a name at a line feed
    // and drops carriage returns.
    static bool canListLiterally(const QString& path);
    // The whole image into a working folder, with progress lines.
    static QStringList unpackAllArgs(const QString& workFolder, const QString& iso);
    // The whole image onto a USB drive's volume; excludeWim leaves out
    // install.wim (split separately when it is too large for FAT32);
    // bootRecord (the image has an El Torito boot record) leaves out the
    // pseudo folder in which 7z shows the boot images.
    static QStringList unpackToDriveArgs(const QString& mountPoint, const QString& iso, bool excludeWim,
                                         bool bootRecord = false);

    // The technical listing ("l -slt", names in UTF-8): one block of
    // "Key = value" lines per entry (TechnicalListing reads it).
    static QStringList technicalListArgs(const QString& iso);
    // The content of the files named in listFile (as listFileText writes
    // them) to standard output, one after the other in the image's order
    // and nothing else there; messages go to standard error.
    static QStringList streamArgs(const QString& iso, const QString& listFile);
    // Whether unpackToDriveArgs leaves the image's entry at path out.
    static bool leftOutOfDriveCopy(const QString& path, bool excludeWim, bool bootRecord = false);

    // 7z redraws its "-bsp2" progress with backspaces and blanks, so one
    // delivered line can hold several redraws (and text that followed
    // them, such as "--"). Returns the line cut at every run of
    // backspaces, blank parts left out: each part reads like a line of its
    // own, e.g. " 71% 3 - sub/huge.bin".
    static QStringList redrawParts(const QString& line);

    // Whether an extraction wrote every entry: the tool ran to its end
    // with exit code 0 and reported no error (errorLines as
    // ArchiveProgress::errorLines collects them).
    static bool extractionSucceeded(const RunResult& run, const QStringList& errorLines);
    // An error line that only says a Unix mode could not be set.
    static bool isModeError(const QString& errorLine);
    // Whether a copy onto a FAT volume wrote every entry: as
    // extractionSucceeded, except that modes the volume cannot hold are
    // no failure (7z then ends with kExitErrors).
    static bool driveCopySucceeded(const RunResult& run, const QStringList& errorLines);
};
