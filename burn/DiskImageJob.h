#pragma once

#include "burn/BurnJob.h"
#include "burn/TransferRate.h"
#include "burn/UsbBurnPlan.h"

// Writing as a disk image: the image byte for byte over the whole drive by
// the burn's administrator session ("writeimage", as "diskutil writeImage":
// the drive opened for itself alone, large aligned blocks, flushed, its
// partition table read again), with the rate and the time left while it
// writes; then the drive read back past the cache and compared with the
// image (the session's "verifyimage", as "diskutil verifyImage"), which
// Stop may end.
class DiskImageJob : public BurnJob
{
    Q_OBJECT
public:
    explicit DiskImageJob(const UsbBurnPlan& plan, QObject* parent = nullptr);

private:
    bool writeImage();
    bool verifyImage();
    void readProgressLine(const QString& line);

    UsbBurnPlan m_Plan;
    TransferRate m_Rate;
};
