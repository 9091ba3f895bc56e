#pragma once

#include "burn/BurnJob.h"
#include "burn/TransferRate.h"
#include "burn/UsbBurnPlan.h"
#include "services/ArchiveProgress.h"

#include <QStringList>

// Writing by copying the files (the steps that need administrator rights
// on the burn's session: partition, unmount, bootable): the drive
// partitioned and formatted with
// one FAT volume, syslinux installed where a BIOS can start the image
// through it, its configuration, the image's content copied with 7-Zip,
// the loader of the image's UEFI boot image added where the image has no
// loader of its own in "/EFI/BOOT", and a Windows installation archive too
// large for FAT32 split; then every file compared with the image, and the
// files the burn wrote itself checked (Stop may end that comparison).
class UsbCopyJob : public BurnJob
{
    Q_OBJECT
public:
    explicit UsbCopyJob(const UsbBurnPlan& plan, QObject* parent = nullptr);

    // The mount point of the new volume, once formatted.
    QString mountPoint() const { return m_MountPoint; }
    // The progress of a line of the copy (7-Zip's "-bsp2" output): its
    // percentage and a detail of the entry and the rate; false when the
    // line reports none.
    static bool readProgress(const QString& line, const TransferRate& rate, int* percent, QString* detail);

private:
    bool partition();
    bool findVolume();
    bool unmountDrive();
    bool makeBootable();
    bool writeBootConfig();
    bool copyContent();
    bool addUefiLoader();
    bool splitWim();
    bool verifyCopy();
    void readCopyLine(const QString& line);

    UsbBurnPlan m_Plan;
    QString m_MountPoint;
    QStringList m_CopyErrors;
    ArchiveProgress::ErrorCollector m_CopyErrorCollector;
    TransferRate m_Rate;
    // What the burn put on the volume itself, for the comparison.
    QVector<ContentComparison::OwnFile> m_OwnFiles;
    QStringList m_OwnFolders;
};
