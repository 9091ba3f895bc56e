#pragma once

#include "services/ImageKind.h"
#include "services/TechnicalListing.h"

#include <QString>

// What a burn needs to know of an image, read from 7-Zip's listing of it as
// the user: the size of its Windows installation archive, whether it
// starts a Windows boot manager, the isolinux configuration it boots with
// otherwise, its own UEFI loader and a GRUB folder. An archive too big for
// FAT32 is split from the image mounted with "hdiutil mount"; the object
// unmounts it at the latest when it dies.
class MountedImage
{
public:
    MountedImage() = default;
    ~MountedImage();
    MountedImage(const MountedImage&) = delete;
    MountedImage& operator=(const MountedImage&) = delete;

    // Reads the image's listing; mounts the image only for a big WIM.
    void inspect(const QString& iso);
    // Unmounts the image if it is still mounted.
    void release();

    QString mountPoint() const { return m_MountPoint; }
    bool bigWim() const { return m_BigWim; }
    bool isMounted() const { return m_Mounted; }
    QString wimPath() const { return m_MountPoint + "/sources/install.wim"; }
    bool hasBootManager() const { return m_Tree.bootManager; }
    // The image's isolinux configuration ("/isolinux.cfg" or
    // "/isolinux/isolinux.cfg"), empty when it has none.
    QString isolinuxConfig() const { return m_Tree.isolinuxConfig; }
    // What its file tree says about how it starts.
    const ImageKind::Tree& tree() const { return m_Tree; }

private:
    void readTree(const TechnicalListing::Listing& listing);
    void mount(const QString& iso);
    void unmount(bool force);

    QString m_MountPoint;
    bool m_Mounted = false;
    bool m_BigWim = false;
    ImageKind::Tree m_Tree;
};
