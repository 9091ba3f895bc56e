/*
 * Holds the image being edited and the working folder it is unpacked into. load makes a fresh
 * folder, hands back the old one for the caller to remove, extracts the boot image, and reads the
 * boot entries, labels and master boot record. saveArguments and hybridPlan later turn what was
 * read into the save's mkisofs arguments and isohybrid plan.
 */
#include "edit/LoadedImage.h"

#include "services/MasterBootRecord.h"
#include "services/Util.h"
#include "services/WorkFolder.h"

#include <QDir>

LoadedImage::LoadedImage() = default;
LoadedImage::~LoadedImage() = default;

QString LoadedImage::load(const QString& isoPath)
{
    // Each load unpacks into a folder of its own, so the removal of the old
    // one can never touch the files of the new extraction.
    auto folder = std::make_unique<WorkFolder>("edit");
    // The old folder is only released here and its path returned; removing it is the caller's
    // task.
    const QString left = releaseFolder();
    m_WorkFolder = std::move(folder);
    m_IsoPath = isoPath;
    QDir().mkpath(workFolder());
    Util::RemoveFile(bootImageFile());
    Util::BootExtract(m_IsoPath, bootImageFile());
    m_Boot.load(m_IsoPath);
    m_Volume = VolumeIdentity::read(m_IsoPath);
    m_HasBootRecord = MasterBootRecord::inFile(m_IsoPath);
    return left;
}

QString LoadedImage::releaseFolder()
{
    const QString folder = m_WorkFolder ? m_WorkFolder->pathWithoutSlash() : QString();
    m_WorkFolder.reset();
    return folder;
}

QString LoadedImage::workFolder() const
{
    return m_WorkFolder ? m_WorkFolder->path() + "image/" : QString();
}

QString LoadedImage::bootImageFile() const
{
    // boot.bin lies beside image/, not in it, so it is not among the files a save passes to
    // mkisofs as its source.
    return m_WorkFolder ? m_WorkFolder->path() + "boot.bin" : QString();
}

SaveArguments LoadedImage::saveArguments(bool allowLimitedSize, QStringList* problems) const
{
    // The boot layout resolves its entries against the working folder; the size flag and the
    // labels are set on top of its result.
    SaveArguments arguments = m_Boot.plan(workFolder(), m_IsoPath, bootImageFile(), problems);
    arguments.allowLimitedSize = allowLimitedSize;
    arguments.volume = m_Volume;
    return arguments;
}

HybridPlan LoadedImage::hybridPlan(const SaveArguments& arguments) const
{
    return HybridPlan::of(m_HasBootRecord, arguments, workFolder());
}
