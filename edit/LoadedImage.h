#pragma once

#include "edit/BootLayout.h"
#include "edit/HybridPlan.h"
#include "edit/VolumeIdentity.h"

#include <QString>
#include <QStringList>
#include <memory>

class WorkFolder;

// The image the Edit page works on: where it lies, the working folder of its
// own it is unpacked into, and what was read from it when it was loaded (its
// boot entries and catalog, its labels, whether it carries a master boot
// record), which a save of it takes over.
class LoadedImage
{
public:
    LoadedImage();
    ~LoadedImage();

    // Reads the image at isoPath, makes a new working folder for it and
    // writes its initial boot image to bootImageFile(). Returns the folder of
    // the image loaded before (without a trailing "/") for removal, or empty.
    QString load(const QString& isoPath);
    // The working folder is given up: returned for removal, or empty.
    QString releaseFolder();

    QString isoPath() const { return m_IsoPath; }
    // Where the image is unpacked, with a trailing "/"; empty before the
    // first load and after releaseFolder().
    QString workFolder() const;
    QString bootImageFile() const;
    BootLayout& boot() { return m_Boot; }
    const BootLayout& boot() const { return m_Boot; }

    // The mkisofs arguments of a save of the working folder (problems met
    // while the boot entries are resolved go to problems), and whether
    // isohybrid follows mkisofs for them.
    SaveArguments saveArguments(bool allowLimitedSize, QStringList* problems) const;
    HybridPlan hybridPlan(const SaveArguments& arguments) const;

private:
    QString m_IsoPath;
    std::unique_ptr<WorkFolder> m_WorkFolder;
    BootLayout m_Boot;
    VolumeIdentity m_Volume;
    bool m_HasBootRecord = false; // the image has a master boot record
};
