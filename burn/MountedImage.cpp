/*
 * Works out how an image boots from a listing read without mounting it. readTree() records a
 * Windows boot manager, an isolinux configuration, a UEFI loader and a grub folder. The image is
 * mounted only when sources/install.wim is large enough to need splitting, and m_Mounted then
 * tells release() to unmount it. The destructor and each new inspect() call release() first, so
 * one object holds one mount at most.
 */
#include "burn/MountedImage.h"

#include "services/ContentComparison.h"
#include "services/DiskTools.h"
#include "services/HdiutilOutput.h"
#include "services/ShortCommand.h"
#include "services/WimTool.h"

#include <QDebug>

namespace {

// The entry of the listing at path ("/"-separated, any letter case), or
// nullptr.
const TechnicalListing::Entry* entryAt(const TechnicalListing::Listing& listing, const QString& path)
{
    for (const TechnicalListing::Entry& entry : listing.entries) {
        // The whole path is compared without regard to letter case, and the first match wins.
        if (entry.path.compare(path, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

bool isFileAt(const TechnicalListing::Listing& listing, const QString& path)
{
    const TechnicalListing::Entry* entry = entryAt(listing, path);
    // Links are excluded, so a link that merely carries a boot file's name does not count as that
    // file.
    return entry && !entry->folder && !entry->link;
}

bool isFolderAt(const TechnicalListing::Listing& listing, const QString& path)
{
    const TechnicalListing::Entry* entry = entryAt(listing, path);
    return entry && entry->folder;
}

// A UEFI loader "EFI/BOOT/BOOT*.EFI" (any letter case).
bool hasEfiLoader(const TechnicalListing::Listing& listing)
{
    for (const TechnicalListing::Entry& entry : listing.entries) {
        // "EFI/BOOT/BOOTX64.EFI" splits into the folder "EFI/BOOT" and the name "BOOTX64.EFI"; an
        // entry at the top gives an empty folder.
        const QString folder = entry.path.section('/', 0, -2);
        const QString name = entry.path.section('/', -1);
        if (!entry.folder && folder.compare("EFI/BOOT", Qt::CaseInsensitive) == 0 &&
            name.startsWith("BOOT", Qt::CaseInsensitive) && name.endsWith(".EFI", Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

MountedImage::~MountedImage()
{
    release();
}

// The image is read as the user (7-Zip's listing): choosing an image asks
// for no rights. Only an installation archive too big for FAT32 makes the
// image mounted, for the archive to be split from it.
void MountedImage::inspect(const QString& iso)
{
    release();
    // Everything is cleared before listing, so an image that cannot be listed leaves an empty tree
    // and no mount.
    m_MountPoint.clear();
    m_BigWim = false;
    m_Tree = ImageKind::Tree();
    TechnicalListing::Listing listing;
    QString error;
    if (!ContentComparison::listImage(iso, ContentComparison::Progress(), &listing, &error)) {
        qDebug() << "the image could not be listed:" << error;
        return;
    }
    readTree(listing);
    const TechnicalListing::Entry* wim = entryAt(listing, "sources/install.wim");
    m_BigWim = wim && WimTool::needsSplit(wim->size);
    if (m_BigWim)
        mount(iso);
}

void MountedImage::readTree(const TechnicalListing::Listing& listing)
{
    m_Tree.bootManager = isFileAt(listing, "bootmgr");
    // The configuration at the root is taken before the one in isolinux/.
    if (isFileAt(listing, "isolinux.cfg"))
        m_Tree.isolinuxConfig = "/isolinux.cfg";
    else if (isFileAt(listing, "isolinux/isolinux.cfg"))
        m_Tree.isolinuxConfig = "/isolinux/isolinux.cfg";
    m_Tree.efiLoader = hasEfiLoader(listing);
    m_Tree.grub = isFolderAt(listing, "boot/grub");
}

void MountedImage::mount(const QString& iso)
{
    const ShortCommand::Result mounted = ShortCommand::runLine(DiskTools::mountImageCommand(iso));
    qDebug() << mounted.text();
    m_MountPoint = HdiutilOutput::mountPoint(mounted.text());
    // The image counts as mounted only when a mount point could be read from the tool's output.
    m_Mounted = !m_MountPoint.isEmpty();
}

void MountedImage::release()
{
    if (m_Mounted)
        unmount(true);
}

void MountedImage::unmount(bool force)
{
    ShortCommand::runLine(DiskTools::unmountCommand(m_MountPoint, force));
    // m_Mounted falls to false whatever the command returned, so a later release() does nothing.
    m_Mounted = false;
}
