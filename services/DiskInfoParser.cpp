/*
 * Pulls single values out of the text that diskutil info prints. Each reader splits that text on
 * newlines and takes the first line that carries its label. A missing label gives 0, an empty
 * string or false rather than an error. text() turns the raw output into the QString the other
 * readers take.
 */
#include "services/DiskInfoParser.h"

#include <QStringList>

QString DiskInfoParser::text(const QByteArray& output)
{
    // A zero byte ends the text; when there is none, every byte is kept.
    const int zero = output.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? output : output.left(zero));
}

qint64 DiskInfoParser::diskSize(const QString& info)
{
    const QString bytesEnd = " Bytes)";
    for (const QString& line : info.split('\n')) {
        if (!line.contains("Disk Size:") || !line.contains(bytesEnd))
            continue;
        // For "Disk Size: 15.7 GB (15728640000 Bytes)" the last '(' before " Bytes)" opens the
        // number, so mid() yields 15728640000; a value that is not a number gives 0 from
        // toLongLong.
        const int end = line.indexOf(bytesEnd);
        const int open = line.lastIndexOf('(', end);
        if (open <= 0)
            return 0;
        return line.mid(open + 1, end - open - 1).trimmed().toLongLong();
    }
    return 0;
}

namespace {

// The value of the first "LABEL:" line, trimmed; empty when none.
QString valueOf(const QString& info, const QString& label)
{
    for (const QString& line : info.split('\n')) {
        const int at = line.indexOf(label + ":");
        if (at >= 0)
            return line.mid(at + label.size() + 1).trimmed();
    }
    return QString();
}

} // namespace

QString DiskInfoParser::sizeText(const QString& info)
{
    const QString value = valueOf(info, "Disk Size");
    // "15.7 GB (15728640000 Bytes)" is cut at " (" to "15.7 GB"; a value without " (" is returned
    // whole.
    const int open = value.indexOf(" (");
    return open < 0 ? value : value.left(open);
}

QString DiskInfoParser::mediaName(const QString& info)
{
    return valueOf(info, "Device / Media Name");
}

QString DiskInfoParser::mountPoint(const QString& info)
{
    for (const QString& line : info.split('\n')) {
        if (!line.contains("Mount Point:"))
            continue;
        // A Mount Point line without a slash holds no path, so it is passed over and the search
        // goes on.
        const int slash = line.indexOf('/');
        if (slash > 0)
            return line.mid(slash).trimmed();
    }
    return QString();
}

QString DiskInfoParser::diskIdentity(const QString& info)
{
    for (const QString& line : info.split('\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith("Disk Identity:"))
            return trimmed.mid(int(qstrlen("Disk Identity:"))).trimmed();
    }
    return QString();
}

bool DiskInfoParser::isOptical(const QString& info)
{
    return info.contains("Optical Drive Type:");
}

bool DiskInfoParser::isUsb(const QString& info)
{
    for (const QString& line : info.split('\n')) {
        if (line.contains("Protocol:") && line.contains("USB"))
            return true;
    }
    return false;
}

bool DiskInfoParser::isRemovable(const QString& info)
{
    const QString key = "Removable Media:";
    for (const QString& line : info.split('\n')) {
        const int at = line.indexOf(key);
        // The search starts past the key's own "Removable", so only the value counts: "Removable
        // Media: Removable" gives true, "Removable Media: Fixed" gives false.
        if (at >= 0 && line.indexOf("Removable", at + 1) > at)
            return true;
    }
    return false;
}

bool DiskInfoParser::isRemovableUsb(const QString& info)
{
    return !isOptical(info) && isUsb(info) && isRemovable(info);
}
