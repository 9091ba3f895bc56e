// The Edit page's changes to the loaded image: Add, Export, Rename, Delete.
#include "edit/CPage4.h"

#include "services/EventWait.h"
#include "services/FolderLoopGuard.h"
#include "edit/SubtreePaths.h"
#include "edit/WorkPath.h"
#include "services/ArchiveTool.h"
#include "services/CFileCopy.h"
#include "services/Util.h"
#include "widgets/CInputDialog.h"
#include "widgets/FolderView.h"
#include "widgets/CProgressDialog.h"
#include "widgets/FileFailureText.h"

#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Builds an Item for a file or folder on disk that is to appear at imagePath. The absolute
// m_SrcPath marks it as added rather than taken from the image, which refuseUnhandled and
// takesFromImage rely on.
Item entryFor(const QString& path, const QString& imagePath)
{
    const QFileInfo info(path);
    Item entry;
    entry.m_Path = imagePath;
    entry.m_SrcPath = info.absoluteFilePath();
    entry.m_IsDir = info.isDir();
    // Folders carry no size text, so their Size column stays blank.
    entry.m_Size = info.isDir() ? QString() : QString::number(info.size());
    entry.m_Time = Util::QT2String(info.lastModified());
    return entry;
}

} // namespace

// Returns true, after telling the user, when the entry must not be touched: first the checks of
// refuseUnhandled, then a path that WorkPath::staysInside rejects.
bool CPage4::refuseOutsidePath(const Item* entry)
{
    if (refuseUnhandled(entry))
        return true;
    if (WorkPath::staysInside(entry->m_Path))
        return false;
    Util::ShowError(tr("The entry \"%1\" has a path that leads out of the image's folder, so it cannot be "
                       "changed or copied. Please load the image again or choose other entries.")
                        .arg(entry->m_Path));
    return true;
}

// An entry of the image whose name on screen is not its name on disk
// cannot be acted on: the change would reach no file, or another one.
// Before the image is unpacked, a listed name may not be the unpacked one
// (ArchiveTool::listedNameMayDiffer), which only the unpacked files tell.
bool CPage4::refuseUnhandled(const Item* entry)
{
    // Entries added from disk have their own source file, so none of the checks below apply to
    // them.
    if (!entry->m_SrcPath.isEmpty())
        return false;
    if (!entry->CanBeHandled()) {
        Util::ShowError(tr("The name of \"%1\" in the image is not a name this computer can give a file, "
                           "so this entry cannot be changed or copied; the saved image keeps it as it is.")
                            .arg(FolderView::ShownName(*entry)));
        return true;
    }
    if (isExtracting() && ArchiveTool::listedNameMayDiffer(entry->m_Path)) {
        Util::ShowError(tr("\"%1\" can be changed once the image has been unpacked. Please wait until "
                           "the unpacking has ended, then try again.")
                            .arg(entry->GetName()));
        return true;
    }
    return false;
}

// Adds one table row for an entry just added: name with check box, size, type and time, in columns
// 0 to 3.
void CPage4::appendAddedRow(const Item& entry)
{
    const QString name = entry.GetName();
    const int row = m_List->rowCount();
    m_List->insertRow(row);
    auto* nameCell = entry.m_IsDir ? new QTableWidgetItem(FolderView::FolderIcon(), name)
                                   : new QTableWidgetItem(Util::GetExtensionIcon(name), name);
    nameCell->setCheckState(Qt::Unchecked);
    if (entry.m_IsDir)
        nameCell->setData(Qt::UserRole, 1);
    // The row keeps the tree's own Item, found again by path, because entry is the caller's local
    // copy.
    nameCell->setData(EntryRole, Item::ToVariant(m_Tree.GetItem(entry.m_Path)));
    m_List->setItem(row, 0, nameCell);
    m_List->setItem(row, 1, new QTableWidgetItem(entry.m_IsDir ? QString()
                                                               : Util::SizeToString(entry.m_Size.toLongLong())));
    m_List->setItem(row, 2, new QTableWidgetItem(entry.m_IsDir ? tr("Folder") : Util::GetExtensionString(name)));
    m_List->setItem(row, 3, new QTableWidgetItem(entry.m_Time));
}

// Adds the chosen files and folders to the folder now shown, each to the tree, the table and the
// copier's queue.
void CPage4::OnAdd()
{
    if (!m_CurrentItem)
        return;
    const QStringList paths = Util::GetDirsAndFilesDialog(this);
    if (paths.isEmpty())
        return;
    // Tree paths have no leading "/". With the root shown (path "") the prefix becomes "". With
    // "docs" shown it becomes "docs/", so a chosen "a.txt" goes to "docs/a.txt".
    QString prefix = m_CurrentItem->m_Path + "/";
    if (prefix.startsWith('/'))
        prefix.remove(0, 1);
    QTreeWidgetItem* folderNode = treeItemOf(m_CurrentItem);
    Util::SetCursorBusy();
    for (const QString& path : paths) {
        const Item entry = entryFor(path, prefix + QFileInfo(path).fileName());
        // An entry whose path would leave the working folder, or that the tree does not take, is
        // skipped with nothing queued.
        if (!WorkPath::staysInside(entry.m_Path) || !m_Tree.AddItem(entry))
            continue;
        m_Modified = true;
        appendAddedRow(entry);
        if (entry.m_IsDir) {
            auto* node = new QTreeWidgetItem(QStringList(entry.GetName()));
            node->setIcon(0, FolderView::FolderIcon());
            node->setData(0, Qt::UserRole, Item::ToVariant(m_Tree.GetItem(entry.m_Path)));
            if (folderNode)
                folderNode->addChild(node);
            // Each added folder gets its own guard, entered with the folder itself, so that a link
            // back to it is caught.
            FolderLoopGuard guard;
            if (guard.enter(entry.m_SrcPath))
                AddSubDir(m_Tree.GetItem(entry.m_Path), entry.m_SrcPath, node, guard);
            // A folder is copied into the shown folder's working copy, where it keeps its name; a
            // file below is given its full destination path.
            AddFileOpTasks(entry.m_SrcPath, workFolder() + prefix, CFileCopy::Copy);
        } else {
            AddFileOpTasks(entry.m_SrcPath, workFolder() + entry.m_Path, CFileCopy::Copy);
        }
    }
    fitNameColumn();
    Util::RestoreCursor();
}

// A linked folder that leads back to a folder being added is left out, as
// the copier leaves it out.
void CPage4::AddSubDir(Item* parent, QString dirPath, QTreeWidgetItem* parentTreeItem, FolderLoopGuard& guard)
{
    // Does nothing for a null parent or tree row, or when dirPath is not a folder. Otherwise it
    // appends each listed entry to parent and recurses into subfolders.
    if (!parent || !parentTreeItem || !QFileInfo(dirPath).isDir())
        return;
    const QFileInfoList entries = QDir(dirPath).entryInfoList(QDir::Filters(0x6007));
    for (const QFileInfo& info : entries) {
        // guard.enter fails for a folder already on the way down, so such a folder is not listed.
        if (info.isDir() && !guard.enter(info.absoluteFilePath()))
            continue;
        Item* child = parent->m_Children.append(entryFor(info.absoluteFilePath(),
                                                         parent->m_Path + "/" + info.fileName()));
        if (!child->m_IsDir)
            continue;
        // The folder's tree row is made before its own entries are read. leave balances the enter
        // above, which only folders reach.
        AddSubDir(child, info.absoluteFilePath(), FolderView::AddFolderRow(child, nullptr, parentTreeItem), guard);
        guard.leave();
    }
}

// Blocks while the unpacking runs, showing its percentage. Returns false once StopCreate has set
// m_bStop, and true otherwise.
bool CPage4::waitForExtraction()
{
    if (!isExtracting())
        return !m_bStop;
    m_ProgressDialog->SetText(tr("Extracting iso..."));
    m_ProgressDialog->SetRange(0, 100);
    m_ProgressDialog->show();
    // Wakes at least every 200 ms to repaint, or sooner when the unpacking ends or a stop is
    // asked.
    while (isExtracting() && !m_bStop) {
        m_ProgressDialog->SetValue(m_ExtractProgress);
        EventWait::upTo(200, [this] { return !isExtracting() || m_bStop; });
    }
    return !m_bStop;
}

// Blocks until the copier's queue is done or a stop is asked; returns false only on a stop.
bool CPage4::waitForCopier()
{
    const qint64 total = m_FileCopy->GetLeftTaskBytes();
    if (total > 0) {
        m_ProgressDialog->SetText(tr("Copy files and directories..."));
        // The bar counts KiB against the bytes left at the start. With 3145728 bytes queued the
        // range is 0 to 3072; with 1048576 bytes left the bar shows 2048.
        m_ProgressDialog->SetRange(0, int(total / 1024));
    }
    // Removals and renames carry no bytes: the queue is done when the
    // copier is idle, not when no bytes are left.
    while (!m_bStop && (m_FileCopy->GetLeftTaskBytes() > 0 || m_FileCopy->IsBusy())) {
        const qint64 left = qMax<qint64>(0, m_FileCopy->GetLeftTaskBytes());
        if (total > 0)
            m_ProgressDialog->SetValue(int((total - left) / 1024));
        // Wakes on the copier's Drained signal or after 100 ms, whichever comes first.
        EventWait::upTo(100, [this] { return m_bStop || !m_FileCopy->IsBusy(); }, m_FileCopy,
                        &CFileCopy::Drained);
        qDebug() << "CPage4::OnCreate" << total << left;
    }
    return !m_bStop;
}

// True when any entry comes from the image (it has no source path on disk) and so exists only as
// an unpacked copy in the working folder.
bool CPage4::takesFromImage(const QList<Item*>& entries)
{
    for (const Item* entry : entries) {
        if (entry->m_SrcPath.isEmpty())
            return true;
    }
    return false;
}

// Copies the checked entries to a folder the user chooses, taking working copies for entries of
// the image and their own files for added entries.
void CPage4::OnExport()
{
    const QList<Item*> entries = checkedEntries();
    if (entries.isEmpty()) {
        Util::ShowError(tr("Please select files or folders in the list first."));
        return;
    }
    for (const Item* entry : entries) {
        // Added entries are copied from their own files, so only entries of the image are checked
        // here.
        if (entry->m_SrcPath.isEmpty() && refuseOutsidePath(entry))
            return;
    }
    // Checked before the folder dialog, so that no folder is asked for an export that cannot be
    // made; the check is repeated after the wait below.
    if (!isExtracting() && m_ExtractFailed && takesFromImage(entries)) {
        Util::ShowError(tr("The image was not unpacked completely, so exported files could be missing or "
                           "incomplete. Please load the image again."));
        return;
    }
    const QString target = Util::GetDirDialog(this);
    if (target.isEmpty())
        return;
    m_bStop = false;
    // Renames and removals queued earlier must be done before copying out.
    bool ready = waitForExtraction();
    // An extraction that failed meanwhile has shown why; the working copies
    // of the image's entries lack files.
    if (m_ExtractFailed && takesFromImage(entries))
        ready = false;
    if (ready) {
        m_ProgressDialog->show();
        ready = waitForCopier();
    }
    if (!ready) {
        m_ProgressDialog->hide();
        return;
    }
    // Marks the copies below as the export's own, which StopCreate may drop.
    m_Exporting = true;
    // Failures up to this count belong to earlier changes; only those from this index on are taken
    // below.
    const int earlierFailures = m_FileCopy->FailureCount();
    for (const Item* entry : entries) {
        const QString source = entry->m_SrcPath.isEmpty() ? workFolder() + entry->m_Path : entry->m_SrcPath;
        // A folder is copied into the target, where it keeps its name; a file goes to target/name.
        m_FileCopy->AddTask(source, entry->m_IsDir ? target : target + "/" + QFileInfo(source).fileName(),
                            CFileCopy::Copy);
    }
    const bool copied = waitForCopier();
    m_Exporting = false;
    m_ProgressDialog->hide();
    // The export's own failures; those of the image's changes stay for Save.
    const QList<CFileCopy::Failure> failures = m_FileCopy->TakeFailures(earlierFailures);
    if (!copied)
        return;
    if (!failures.isEmpty()) {
        Util::ShowError(tr("The export did not complete.") + "\n" + FileFailureText::describe(failures.first().report));
        return;
    }
    qDebug() << "file copy finished!!!";
    Util::ShowOpen(tr("Export Successfully !"), target);
}

// Renames only the first checked entry, in the tree, the table and the boot layout, and through
// the queue in the working folder.
void CPage4::OnRename()
{
    const QList<Item*> entries = checkedEntries();
    if (entries.isEmpty()) {
        Util::ShowError(tr("Please select one row in the table list first"));
        return;
    }
    Item* entry = entries.first();
    if (refuseOutsidePath(entry))
        return;
    const QString oldName = entry->GetName();
    CInputDialog dialog(this);
    dialog.SetInput(oldName);
    if (dialog.exec() != 1)
        return;
    const QString name = dialog.GetInput();
    if (name.isEmpty() || name == oldName)
        return;
    if (!WorkPath::isValidName(name)) {
        Util::ShowError(tr("\"%1\" cannot be used as a name: a name must not hold \"/\" or \"\\\" and "
                           "must not be \".\" or \"..\". Please type another name.")
                            .arg(name));
        return;
    }
    Item* parent = entry->Parent();
    // The new path replaces the last name of the old one: "docs/a.txt" renamed to "b.txt" gives
    // "docs/b.txt".
    const QString newPath = entry->m_Path.left(entry->m_Path.size() - oldName.size()) + name;
    // A name already used in the same folder is refused before anything changes.
    if (parent && parent->m_Children.findByPath(newPath)) {
        Util::ShowError(tr("This folder already holds an entry named \"%1\". Please type another name.").arg(name));
        return;
    }
    const QString oldPath = entry->m_Path;
    entry->Rename(name);
    // The entry takes its new name first; then the paths below it follow, and then the boot layout
    // moves from the old path to the new.
    SubtreePaths::follow(entry);
    m_Image.boot().followRename(oldPath, entry->m_Path);
    m_Modified = true;
    // The queued rename moves the working copy, so it needs the old path saved before the rename.
    AddFileOpTasks(workFolder() + oldPath, workFolder() + entry->m_Path, CFileCopy::Rename);
    // Every table row showing this entry takes the new name, and a folder's tree row does too.
    for (int row = 0; row < m_List->rowCount(); ++row) {
        if (Item::FromVariant(m_List->item(row, 0)->data(EntryRole)) == entry)
            m_List->item(row, 0)->setText(name);
    }
    if (QTreeWidgetItem* node = entry->m_IsDir ? treeItemOf(entry) : nullptr)
        node->setText(0, name);
    fitNameColumn();
}

// Deleting the file behind a boot entry takes the entry out of the saved
// image: for each such file the user is told what stops working and
// decides; one No keeps everything.
bool CPage4::confirmBootDelete(const QList<Item*>& entries)
{
    // Asks once for each entry that has at least one boot entry behind it; other entries pass
    // without a question.
    for (const Item* entry : entries) {
        bool bios = false;
        bool uefi = false;
        for (const BootLayout::Entry& boot : m_Image.boot().entriesBehind(entry->m_Path))
            (boot.boot.platform == 0xEF ? uefi : bios) = true;
        if (!bios && !uefi)
            continue;
        const QString name = entry->GetName();
        const QString text =
            bios && uefi ? tr("\"%1\" starts the image on BIOS and UEFI computers: without it the saved image will "
                              "not start on them. Delete it anyway?").arg(name)
            : uefi       ? tr("\"%1\" starts the image on UEFI computers: without it the saved image will not start "
                              "on them. Delete it anyway?").arg(name)
                         : tr("\"%1\" starts the image on BIOS computers and from a CD or DVD: without it the saved "
                              "image will not start there. Delete it anyway?").arg(name);
        // Any answer but Accepted returns false, so nothing at all is deleted.
        if (Util::ShowChoose(":/nwu/commdialogbg", text) != QDialog::Accepted)
            return false;
    }
    return true;
}

// Deletes the checked entries from the folder shown. Every check and question comes before the
// first change, so a refusal leaves all entries in place.
void CPage4::OnDelete()
{
    const QList<Item*> entries = checkedEntries();
    if (entries.isEmpty()) {
        Util::ShowError(tr("Please select one row in the table list first"));
        return;
    }
    for (const Item* entry : entries) {
        if (refuseOutsidePath(entry))
            return;
    }
    if (!confirmBootDelete(entries))
        return;
    m_Modified = true;
    // Each entry leaves the boot layout, gets a queued delete of its working copy, loses its tree
    // row if it is a folder, and is removed from the shown folder.
    for (int i = entries.size() - 1; i >= 0; --i) {
        Item* entry = entries.at(i);
        m_Image.boot().forget(entry->m_Path);
        AddFileOpTasks(workFolder() + entry->m_Path, QString(), CFileCopy::Delete);
        if (entry->m_IsDir)
            delete treeItemOf(entry);
        m_CurrentItem->m_Children.remove(entry);
    }
    // The table is rebuilt from the tree rather than row by row.
    RefreshTable();
}

void CPage4::OnNew() {}
