#pragma once

#include <QString>
#include <QStringList>

// The system's disk tools (diskutil, hdiutil, drutil, mount, sync), started
// by their bare names so that the search path finds them. Each invocation
// comes in the form its caller starts it in:
//   ToolCall      program and argument list, for CRunCommandThread
//   command line  one text, for CRunCommandThread without arguments or a
//                 QProcess started directly; split by QProcess::splitCommand
//   ShellCall     program and argument text, for Util::callexternapp
class DiskTools
{
public:
    struct ToolCall
    {
        QString program;
        QStringList args;
        bool operator==(const ToolCall& other) const { return program == other.program && args == other.args; }
    };
    struct ShellCall
    {
        QString program;
        QString arguments;
        bool operator==(const ShellCall& other) const
        {
            return program == other.program && arguments == other.arguments;
        }
    };

    // Command lines.
    static QString listCommand();                                  // diskutil list
    static QString infoCommand(const QString& device);             // diskutil info DEVICE
    static QString mountImageCommand(const QString& imagePath);    // hdiutil mount "IMAGE"
    static QString unmountCommand(const QString& mountPoint, bool force); // hdiutil unmount [-force] POINT

    // Argument lists.
    // One FAT partition over the whole disk, in an MBR table or (gpt) a GPT.
    // With identity (the "Disk Identity:" of the listing) the tool writes
    // only the disk that was listed: "partitionDisk -identity ID DEVICE ...".
    static ToolCall partitionDisk(const QString& device, const QString& personality, const QString& volumeName,
                                  const QString& identity = QString(), bool gpt = false);
    // The image byte for byte over the whole disk (only the disk listed with
    // identity, as above), with progress as "DRStatusPercentCompleteKey: F"
    // lines (HdiutilOutput reads them).
    static ToolCall writeImage(const QString& device, const QString& imagePath, const QString& identity = QString());
    // The image's length read back from the disk past the cache and
    // compared (only the disk listed with identity), with progress lines as
    // writeImage's; a difference is named by its byte in the failure line.
    static ToolCall verifyImage(const QString& device, const QString& imagePath, const QString& identity = QString());
    static ToolCall driveStatus();                                 // drutil status
    // hdiutil burn [-device DEVICE] -verbose IMAGE: the drive is named
    // whenever it is known. The tool reads the disc back and compares it
    // with the image before it reports success.
    static ToolCall burn(const QString& imagePath, const QString& device = QString());
    static ToolCall makeHybrid(const QString& outputPath, const QString& sourceFolder);
    // hdiutil create -srcdevice DEVICE -format UDTO -ov -puppetstrings -o
    // OUTPUT: the disc's sectors as they are (a disc of one data track),
    // progress as "PERCENT:" lines. The tool names the file OUTPUT when it
    // ends in ".cdr" and adds that extension otherwise.
    static ToolCall copyDiscSectors(const QString& outputPath, const QString& device);
    static ToolCall eject(const QString& device);
    // diskutil eject DEVICE: a USB drive unmounted and powered off as the
    // user (never asking for rights).
    static ToolCall ejectDisk(const QString& device);
    static ToolCall mountTable();                                  // mount, collected at the end
    // diskutil fatLabel NAME: the label partitionDisk writes on a FAT
    // volume for NAME; the disk-tools layer alone knows the rule.
    static ToolCall fatLabel(const QString& name);
    struct LabelReport
    {
        QString label;   // empty: the tool gave none
        QString notHeld; // the characters that became "_"
    };
    static LabelReport readFatLabel(const QString& output);

    // Short calls through Util::callexternapp.
    static ShellCall unmountDisk(const QString& device, const QString& identity = QString());
    static ShellCall sync();

    // The first partition of a whole disk ("/dev/disk2" gives "/dev/disk2s1").
    static QString firstPartition(const QString& device);

    // One argument of a command line: unchanged when it needs no quotes,
    // otherwise in double quotes with its own double quotes tripled, so
    // that QProcess::splitCommand gives it back whole.
    static QString commandLineArgument(const QString& argument);
};
