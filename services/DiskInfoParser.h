#pragma once

#include <QByteArray>
#include <QString>

// Reads the output of "diskutil info DEVICE".
class DiskInfoParser
{
public:
    // The tool's standard output as text: Latin-1 up to the first zero byte.
    static QString text(const QByteArray& output);
    // The exact byte count of the "Disk Size:" line, 0 when there is none.
    static qint64 diskSize(const QString& info);
    // The size as the "Disk Size:" line shows it to people ("15.7 GB"),
    // empty when there is none.
    static QString sizeText(const QString& info);
    // The "Device / Media Name:" of a whole disk (vendor and model), empty
    // when there is none.
    static QString mediaName(const QString& info);
    // The path of the "Mount Point:" line, empty when the device has none.
    static QString mountPoint(const QString& info);
    // The "Disk Identity:" value (the Linux disk tools print it for a
    // whole disk): what the writing steps take to be sure they write the
    // disk that was listed. Empty when there is none.
    static QString diskIdentity(const QString& info);

    // An "Optical Drive Type:" line anywhere.
    static bool isOptical(const QString& info);
    // A "Protocol:" line that names USB.
    static bool isUsb(const QString& info);
    // A "Removable Media:" line whose value says Removable (not Fixed).
    static bool isRemovable(const QString& info);
    // A disk that may be erased as a USB drive: USB, removable, not optical.
    static bool isRemovableUsb(const QString& info);
};
