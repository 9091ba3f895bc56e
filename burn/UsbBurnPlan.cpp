/*
 * Fills a plan from an image and turns it into the job of the chosen way, so that the forecast and
 * the job read the same layout and kind.
 */
#include "burn/UsbBurnPlan.h"

#include "burn/DiskImageJob.h"
#include "burn/MountedImage.h"
#include "burn/StartForecast.h"
#include "burn/UsbCopyJob.h"

#include <QFileInfo>

void UsbBurnPlan::setImage(const QString& isoPath, const MountedImage& mounted)
{
    iso = isoPath;
    isoSize = QFileInfo(isoPath).size();
    image = &mounted;
    layout = DiscImageLayout::read(isoPath);
    kind = ImageKind::classify(layout, mounted.tree());
}

StartForecast UsbBurnPlan::forecast() const
{
    if (way == Way::DiskImage)
        return StartForecast::forDiskImage(layout);
    // Copying reads image, so setImage must have run first.
    return StartForecast::forCopy(kind, layout, image->tree());
}

std::unique_ptr<BurnJob> UsbBurnPlan::makeJob() const
{
    std::unique_ptr<BurnJob> job;
    if (way == Way::DiskImage)
        job = std::make_unique<DiskImageJob>(*this);
    else
        job = std::make_unique<UsbCopyJob>(*this);
    // Both ways get the drive check and the hand-back after their own steps.
    job->addDriveCheck(drive, driveBytes, identity);
    job->addHandBack(admin);
    return job;
}
