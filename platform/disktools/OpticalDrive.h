#pragma once

#include <QString>
#include <QVector>

// One optical drive as "drutil status" shows it.
struct OpticalDrive
{
    QString vendor;
    QString product;
    QString revision;
    QString mediaType; // "DVD-R", "CD-ROM", ...; empty when no disc is in
    QString path;      // /dev/sr0, or the file that stands in for a drive
    // The disc's layout, where it holds one: a disc of one data track can
    // be read sector by sector as one image.
    int sessions = 0;
    int tracks = 0;
    bool dataTracksOnly = true;
};

// The texts about optical drives and their discs.
class OpticalTexts
{
public:
    // "drutil status": per drive the column header, the vendor, product and
    // revision line and the "Type: ... Name: DEVICE" line, followed by
    // "Sessions: S  Tracks: T" where the disc's layout is known; a drive
    // without a disc shows "Type: No Media Inserted" and no name.
    static QString driveStatus(const QVector<OpticalDrive>& drives);
    // The name of an MMC profile (the disc's current profile): 0x11 "DVD-R".
    static QString profileName(int profile);
    // What a drive can do, from /proc/sys/dev/cdrom/info:
    // "CD-ROM, CD-R, CD-RW, DVD-ROM, DVD-R, DVD-RAM".
    static QString driveTypes(const QByteArray& cdromInfo, const QString& driveName);
};
