#pragma once

#include "services/DiscImageLayout.h"
#include "services/ImageKind.h"

#include <QString>
#include <memory>

class AdminSession;
class BurnJob;
class MountedImage;
struct StartForecast;

// What a USB burn writes and where, settled before anything is erased.
struct UsbBurnPlan
{
    enum class Way { CopyFiles, DiskImage };

    QString iso;
    qint64 isoSize = 0;
    const MountedImage* image = nullptr;
    DiscImageLayout layout;
    ImageKind::Kind kind = ImageKind::NoBootRecord;
    Way way = Way::CopyFiles;
    QString drive;       // whole-disk device, e.g. /dev/disk2
    QString identity;    // the drive's "Disk Identity:" when it was listed (Linux)
    qint64 driveBytes = 0; // its size when it was chosen
    bool gpt = false;    // a GPT instead of an MBR table (copying only)
    QString personality; // file system for partitionDisk
    QString volume;      // volume name
    // The administrator's side of the burn (the disk tools' session for the
    // drive), started before the erase question; every step that needs
    // administrator rights goes to it.
    AdminSession* admin = nullptr;

    // The image, its size, its layout and its kind, from its file and from
    // the image as mounted for inspection.
    void setImage(const QString& isoPath, const MountedImage& mounted);
    // What the drive will start once written this plan's way.
    StartForecast forecast() const;
    // The job that writes the image this plan's way, ending with the drive
    // checked and handed back.
    std::unique_ptr<BurnJob> makeJob() const;
};
