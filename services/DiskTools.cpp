/*
 * Builds the disk tools' invocations as plain values, in the three forms the header names, and
 * reads the reply of fatLabel. Nothing here starts a process. Values that end up inside one
 * command-line text go through commandLineArgument or inQuotes. Argument lists carry each value
 * unchanged.
 */
#include "services/DiskTools.h"

#include <algorithm>

namespace {
QString inQuotes(const QString& text)
{
    // Each double quote becomes three and the whole text is wrapped in quotes, even when it holds
    // no space. mountImageCommand quotes the image path this way.
    return "\"" + QString(text).replace("\"", "\"\"\"") + "\"";
}
} // namespace

QString DiskTools::commandLineArgument(const QString& argument)
{
    // "/dev/disk2" stays as it is; an argument holding any whitespace or a double quote is quoted.
    const bool plain = !argument.contains('"') &&
                       std::none_of(argument.begin(), argument.end(), [](QChar c) { return c.isSpace(); });
    return plain ? argument : inQuotes(argument);
}

QString DiskTools::firstPartition(const QString& device)
{
    // Only appends "s1"; it does not check that device names a whole disk.
    return device + "s1";
}

QString DiskTools::listCommand()
{
    return "diskutil list";
}

QString DiskTools::infoCommand(const QString& device)
{
    return "diskutil info " + commandLineArgument(device);
}

QString DiskTools::mountImageCommand(const QString& imagePath)
{
    return "hdiutil mount " + inQuotes(imagePath);
}

QString DiskTools::unmountCommand(const QString& mountPoint, bool force)
{
    return QString(force ? "hdiutil unmount -force " : "hdiutil unmount ") + commandLineArgument(mountPoint);
}

DiskTools::ToolCall DiskTools::partitionDisk(const QString& device, const QString& personality,
                                             const QString& volumeName, const QString& identity, bool gpt)
{
    QStringList args{"partitionDisk"};
    if (!identity.isEmpty())
        args << "-identity" << identity;
    // The list comes out as partitionDisk [-identity ID] DEVICE 1 GPT|MBR PERSONALITY NAME R. An
    // empty identity drops the pair.
    return {"diskutil", args << device << "1" << (gpt ? "GPT" : "MBR") << personality << volumeName << "R"};
}

DiskTools::ToolCall DiskTools::writeImage(const QString& device, const QString& imagePath, const QString& identity)
{
    QStringList args{"writeImage"};
    if (!identity.isEmpty())
        args << "-identity" << identity;
    return {"diskutil", args << device << imagePath};
}

DiskTools::ToolCall DiskTools::verifyImage(const QString& device, const QString& imagePath, const QString& identity)
{
    QStringList args{"verifyImage"};
    if (!identity.isEmpty())
        args << "-identity" << identity;
    return {"diskutil", args << device << imagePath};
}

DiskTools::ToolCall DiskTools::driveStatus()
{
    return {"drutil", {"status"}};
}

DiskTools::ToolCall DiskTools::burn(const QString& imagePath, const QString& device)
{
    QStringList args{"burn"};
    // An empty device leaves out the -device pair; the image path always comes last.
    if (!device.isEmpty())
        args << "-device" << device;
    args << "-verbose" << imagePath;
    return {"hdiutil", args};
}

DiskTools::ToolCall DiskTools::makeHybrid(const QString& outputPath, const QString& sourceFolder)
{
    return {"hdiutil", {"makehybrid", "-iso", "-joliet", "-debug", "-ov", "-o", outputPath, sourceFolder}};
}

DiskTools::ToolCall DiskTools::copyDiscSectors(const QString& outputPath, const QString& device)
{
    return {"hdiutil", {"create", "-srcdevice", device, "-format", "UDTO", "-ov", "-puppetstrings", "-o", outputPath}};
}

DiskTools::ToolCall DiskTools::eject(const QString& device)
{
    return {"hdiutil", {"eject", device}};
}

DiskTools::ToolCall DiskTools::ejectDisk(const QString& device)
{
    return {"diskutil", {"eject", device}};
}

DiskTools::ToolCall DiskTools::mountTable()
{
    return {"mount", {}};
}

DiskTools::ShellCall DiskTools::unmountDisk(const QString& device, const QString& identity)
{
    // The trailing space separates the identity part from the device. Both values are quoted where
    // needed, because the arguments travel as one text.
    const QString checked = identity.isEmpty() ? QString() : "-identity " + commandLineArgument(identity) + " ";
    return {"diskutil", "unmountDisk " + checked + commandLineArgument(device)};
}

DiskTools::ShellCall DiskTools::sync()
{
    return {"sync", QString()};
}

DiskTools::ToolCall DiskTools::fatLabel(const QString& name)
{
    return {"diskutil", {"fatLabel", name}};
}

DiskTools::LabelReport DiskTools::readFatLabel(const QString& output)
{
    static const QString labelKey = "FAT label: ";
    static const QString notHeldKey = "Not held: ";
    LabelReport report;
    // Each matching line overwrites its field, so the last one wins. A line must start with its
    // key, and a key that never appears leaves its field empty.
    for (const QString& line : output.split('\n')) {
        if (line.startsWith(labelKey))
            report.label = line.mid(labelKey.size());
        else if (line.startsWith(notHeldKey))
            report.notHeld = line.mid(notHeldKey.size());
    }
    return report;
}
