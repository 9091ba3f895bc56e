#include "burn/MountedImage.h"

#include "services/DiskTools.h"
#include "services/HdiutilOutput.h"
#include "services/ShortCommand.h"
#include "services/WimTool.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

// The entry of folder whose name is name in any case, empty if none.
QString entryIgnoringCase(const QString& folder, const QString& name)
{
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + "/" + entry;
    }
    return QString();
}

// The entry below folder named by the path components in any case.
QString entryAt(const QString& folder, const QStringList& components)
{
    QString path = folder;
    for (const QString& component : components) {
        path = entryIgnoringCase(path, component);
        if (path.isEmpty())
            break;
    }
    return path;
}

QString isolinuxConfigIn(const QString& root)
{
    if (QFileInfo(entryIgnoringCase(root, "isolinux.cfg")).isFile())
        return "/isolinux.cfg";
    if (QFileInfo(entryAt(root, {"isolinux", "isolinux.cfg"})).isFile())
        return "/isolinux/isolinux.cfg";
    return QString();
}

} // namespace

MountedImage::~MountedImage()
{
    release();
}

void MountedImage::inspect(const QString& iso)
{
    release();
    m_MountPoint.clear();
    m_BigWim = false;
    m_Tree = ImageKind::Tree();
    const ShortCommand::Result mounted = ShortCommand::runLine(DiskTools::mountImageCommand(iso));
    qDebug() << mounted.text();
    m_MountPoint = HdiutilOutput::mountPoint(mounted.text());
    if (m_MountPoint.isEmpty())
        return;
    m_Mounted = true;
    readContent();
    if (!m_BigWim)
        unmount(false);
}

void MountedImage::readContent()
{
    m_BigWim = WimTool::needsSplit(QFileInfo(wimPath()).size());
    m_Tree.bootManager = QFileInfo(entryIgnoringCase(m_MountPoint, "bootmgr")).isFile();
    m_Tree.isolinuxConfig = isolinuxConfigIn(m_MountPoint);
    const QString efiBoot = entryAt(m_MountPoint, {"EFI", "BOOT"});
    const QStringList loaders = efiBoot.isEmpty() ? QStringList()
                                                  : QDir(efiBoot).entryList({"BOOT*.EFI"}, QDir::Files | QDir::Hidden);
    m_Tree.efiLoader = !loaders.isEmpty();
    m_Tree.grub = QFileInfo(entryAt(m_MountPoint, {"boot", "grub"})).isDir();
}

void MountedImage::release()
{
    if (m_Mounted)
        unmount(true);
}

void MountedImage::unmount(bool force)
{
    ShortCommand::runLine(DiskTools::unmountCommand(m_MountPoint, force));
    m_Mounted = false;
}
