/*
 * Builds an ISO image from files and folders that the user collects. Each addition or removal
 * updates the model m_Tree, the list rows and m_StagingLog; while m_Staged is set, it also queues
 * copies or deletions on CFileCopy, so that the staging folder mirrors the collection. OnCreate
 * checks the collection, restages it when it was dropped, waits for the copier to drain and then
 * runs mkisofs into a partial file from m_Image, which is moved to the output only on success.
 * m_Waiting and m_StopRequested tie the staging wait to Stop, Create and closing; dropStaging()
 * clears the queue and deletes the work folder.
 */
#include "create/CPage3.h"

#include "create/CollectionRows.h"
#include "create/CreateChecks.h"
#include "services/MkisofsFailure.h"
#include "services/MkisofsProgress.h"
#include "services/ToolErrorText.h"
#include "services/CFileCopy.h"
#include "services/EventWait.h"
#include "services/FolderLoopGuard.h"
#include "services/HalfWritten.h"
#include "services/Util.h"
#include "widgets/CImageButton.h"
#include "widgets/CMyTreeWidget.h"
#include "widgets/CProgressDialog.h"
#include "widgets/FileFailureText.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>

#include <cstdio>

CPage3::CPage3(QWidget* parent)
    : ImageDialog(parent)
{
    SetBackGround(":/nwu/page3");
    m_Form.setupUi(this);
    // Folders of earlier pages and runs that no live page holds any more.
    WorkFolder::removeStale();
    // Collection paths are appended to m_StageDir directly, as in addFile and OnRemove.
    m_StageDir = m_WorkFolder.path();
    m_FileCopy = new CFileCopy(this);
    m_ProgressDialog = new CProgressDialog(this);
    m_Menu = new QMenu(this);
    connectForm();
    updateUI();
    retranslateForm();
}

CPage3::~CPage3()
{
    // A running mkisofs is stopped and its partial image discarded first. m_StopRequested then
    // makes any staging wait still on the stack leave its loop, and the copier is stopped and
    // waited for before the page goes away.
    if (m_CreateRun.isRunning())
        endRun();
    m_StopRequested = true;
    m_FileCopy->stop();
    m_FileCopy->wait();
}

void CPage3::del(QTreeWidgetItem* row)
{
    CollectionRows::del(row);
}

void CPage3::connectForm()
{
    // qOverload<> picks the clicked signal of CImageButton that takes no arguments.
    connect(m_Form.addfile, qOverload<>(&CImageButton::clicked), this, &CPage3::OnAddFile);
    connect(m_Form.adddir, qOverload<>(&CImageButton::clicked), this, &CPage3::OnAddDir);
    connect(m_Form.remove, qOverload<>(&CImageButton::clicked), this, &CPage3::OnRemove);
    connect(m_Form.create, qOverload<>(&CImageButton::clicked), this, &CPage3::OnCreate);
    connect(m_Form.back, qOverload<>(&CImageButton::clicked), this, &CPage3::close);
    connect(m_ProgressDialog, &CProgressDialog::SigCancel, this, &CPage3::StopCreate);
    connect(&m_CreateRun, &ToolRun::standoutputline, this, &CPage3::OnCreateOutput);
    connect(&m_CreateRun, &ToolRun::sigfinished, this, &CPage3::OnCreateFinished);
    connect(m_Form.list, &QTreeWidget::pressed, this, &CPage3::OnTreeClicked);
    connect(m_Form.list, &QTreeWidget::customContextMenuRequested, this, &CPage3::OnListContextMenuRequest);
}

void CPage3::updateUI()
{
    // White captions: style 10 on the small tool buttons, 3 on the large ones.
    m_Form.addfile->SetBackGround(":/nwu/addfile1", ":/nwu/addfile2", ":/nwu/addfile3", QString(),
                                  tr("Add Files..."), QString(), 10);
    m_Form.adddir->SetBackGround(":/nwu/adddir1", ":/nwu/adddir2", ":/nwu/adddir3", QString(), tr("Add Folder..."),
                                 QString(), 10);
    m_Form.remove->SetBackGround(":/nwu/Remove1", ":/nwu/Remove2", ":/nwu/Remove3", QString(), tr("Remove"),
                                 QString(), 10);
    m_Form.create->SetBackGround(":/nwu/Create-IOS1", ":/nwu/Create-IOS2", ":/nwu/Create-IOS3", QString(),
                                 tr("Create ISO"), QString(), 3);
    m_Form.back->SetBackGround(":/nwu/Back1", ":/nwu/Back2", ":/nwu/Back3", QString(), tr("Back"), QString(), 3);
    m_Form.list->setHeaderLabels({tr("File Name"), tr("File Path"), tr(" Size"), tr("Type"), tr("Time")});
    buildMenu();
}

void CPage3::buildMenu()
{
    m_Menu->clear();
    m_Menu->addAction(tr("Add Files(&F)"), this, &CPage3::OnAddFile);
    m_Menu->addAction(tr("Add Dirs(&D)"), this, &CPage3::OnAddDir);
    m_Menu->addSeparator();
    m_Menu->addAction(tr("Remove(&R)"), this, &CPage3::OnRemove);
}

void CPage3::retranslateForm()
{
    m_Form.filebackup->setText(tr("File & Folder Backup"));
    m_Form.filebackup->adjustSize();
    m_Form.backtype->setText(tr("Backup Type:"));
    m_Form.backtype->adjustSize();
    m_Form.jolet->setText(tr("ISO9660 Jolet"));
    m_Form.iso9600->setText(tr("ISO9660"));
    m_Form.udf->setText(tr("UDF ISO"));
    for (QRadioButton* radio : {m_Form.jolet, m_Form.iso9600, m_Form.udf})
        radio->adjustSize();
    m_Form.label_2->setText(tr("Max Size : 5 GB"));
    // An empty collection shows a fixed caption; otherwise the total is worked out from the tree.
    if (CreateChecks::isEmpty(m_Tree))
        m_Form.totalsize->setText(tr("Total Size : 0 KB"));
    else
        RefreshTotalSize();
    m_Form.placeSizeLabels();
}

void CPage3::changeEvent(QEvent* qe)
{
    if (qe->type() == QEvent::LanguageChange) {
        // Button captions and the menu are rebuilt as well as the labels, before the base class
        // sees the event.
        updateUI();
        retranslateForm();
    }
    ImageDialog::changeEvent(qe);
}

QTreeWidgetItem* CPage3::selectedRow() const
{
    const QList<QTreeWidgetItem*> rows = m_Form.list->selectedItems();
    // Only the first selected row counts; with no selection the null is passed on to
    // destinationPrefix and destinationRow as it is.
    return rows.isEmpty() ? nullptr : rows.first();
}

void CPage3::OnAddFile()
{
    const QStringList files = Util::GetOpenFilesDialog(this);
    if (files.isEmpty())
        return;
    QTreeWidgetItem* selected = selectedRow();
    const QString prefix = CollectionRows::destinationPrefix(selected);
    QTreeWidgetItem* destination = CollectionRows::destinationRow(selected);
    Util::SetCursorBusy();
    for (const QString& file : files)
        addFile(file, prefix, destination);
    RefreshTotalSize();
    Util::RestoreCursor();
}

void CPage3::addFile(const QString& file, const QString& prefix, QTreeWidgetItem* destination)
{
    const QFileInfo info(file);
    // Anything but a regular file is skipped.
    if (!info.isFile())
        return;
    Item item;
    item.m_SrcPath = info.absoluteFilePath();
    item.m_Path = prefix + info.fileName();
    item.m_IsDir = false;
    item.m_Size = QString::number(info.size());
    item.m_Time = Util::QT2String(info.lastModified());
    // AddItem fails for a path already collected; then no row, log entry or copy is made.
    if (!m_Tree.AddItem(item))
        return; // already collected
    CollectionRows::addFileRow(item, destination, m_Form.list);
    // The log keeps every addition so that restage() can replay it later; the third argument is
    // the copy target below the stage folder, here the file's own path.
    m_StagingLog.copied(item.m_Path, item.m_SrcPath, item.m_Path);
    // While staging is dropped no copy is queued; the replay in restage() makes it up.
    if (m_Staged)
        m_FileCopy->AddTask(item.m_SrcPath, m_StageDir + item.m_Path, CFileCopy::Copy);
}

void CPage3::OnAddDir()
{
    const QStringList dirs = Util::GetDirsDialog(this);
    if (dirs.isEmpty())
        return;
    QTreeWidgetItem* selected = selectedRow();
    const QString prefix = CollectionRows::destinationPrefix(selected);
    QTreeWidgetItem* destination = CollectionRows::destinationRow(selected);
    Util::SetCursorBusy();
    for (const QString& dir : dirs)
        addDir(dir, prefix, destination);
    RefreshTotalSize();
    Util::RestoreCursor();
}

void CPage3::addDir(const QString& dir, const QString& prefix, QTreeWidgetItem* destination)
{
    const QFileInfo info(dir);
    // A root such as "/" has an empty fileName() and would give no name in the image, so it is
    // skipped.
    if (!info.isDir() || info.fileName().isEmpty())
        return;
    Item item;
    item.m_SrcPath = info.absoluteFilePath();
    item.m_Path = prefix + info.fileName();
    item.m_IsDir = true;
    item.m_Time = Util::QT2String(info.lastModified());
    if (!m_Tree.AddItem(item))
        return;
    QTreeWidgetItem* row = CollectionRows::addFolderRow(item, destination, m_Form.list);
    // A fresh guard per added folder, entered with the top folder, so that links leading back into
    // it are left out.
    FolderLoopGuard guard;
    if (guard.enter(item.m_SrcPath))
        InnerAddDir(m_Tree.GetItem(item.m_Path), item.m_SrcPath, row, nullptr, guard);
    // For a folder the copy target is the prefix it is copied into, matching the task queued
    // below.
    m_StagingLog.copied(item.m_Path, item.m_SrcPath, prefix);
    if (m_Staged)
        m_FileCopy->AddTask(item.m_SrcPath, QDir::cleanPath(m_StageDir + prefix), CFileCopy::Copy);
}

// A linked folder is collected with what it holds, unless it leads back to
// a folder being collected (the copier leaves such a link out as well).
void CPage3::InnerAddDir(Item* parent, QString dirPath, QTreeWidgetItem* parentRow, QTreeWidget* widget,
                         FolderLoopGuard& guard)
{
    const QFileInfoList entries = QDir(dirPath).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        // enter() fails for a folder already on the path being walked, such as a link back to an
        // ancestor; that entry is skipped with all it holds. Each successful enter() is balanced
        // by the leave() after the recursion.
        if (entry.isDir() && !guard.enter(entry.absoluteFilePath()))
            continue;
        Item child;
        child.m_SrcPath = entry.absoluteFilePath();
        child.m_IsDir = entry.isDir();
        child.m_Path = parent->m_Path + "/" + entry.fileName();
        child.m_Size = QString::number(entry.size());
        child.m_Time = Util::QT2String(entry.lastModified());
        // append() returns the stored child, which the rows and the recursion then use.
        Item* added = parent->m_Children.append(child);
        if (!added->m_IsDir) {
            CollectionRows::addFileRow(*added, parentRow, widget);
            continue;
        }
        QTreeWidgetItem* row = CollectionRows::addFolderRow(*added, parentRow, widget);
        // Deeper rows hang from their parent row, so no widget is passed.
        InnerAddDir(added, added->m_SrcPath, row, nullptr, guard);
        guard.leave();
    }
}

void CPage3::OnRemove()
{
    QTreeWidgetItem* row = selectedRow();
    if (!row)
        return;
    const QString path = CollectionRows::pathOf(row);
    Item* item = m_Tree.GetItem(path);
    if (!item)
        return;
    // Withdraw the item's own copy if it has not started; the removal below
    // follows any copy already under way.
    const QString copyTarget = item->m_IsDir ? QDir::cleanPath(m_StageDir + item->GetRelPath()) : m_StageDir + path;
    m_StagingLog.removed(path);
    if (m_Staged) {
        m_FileCopy->RemoveTask(item->m_SrcPath, copyTarget);
        // The delete task is queued after any copy already under way, so what that copy writes is
        // removed too.
        m_FileCopy->AddTask(m_StageDir + path, QString(), CFileCopy::Delete);
    }
    del(row);
    // The row goes first, then the model item; item is not used afterwards.
    m_Tree.RemoveItem(path);
    RefreshTotalSize();
}

void CPage3::RefreshTotalSize()
{
    const qint64 total = m_Tree.TotalSize();
    m_Form.totalsize->setText(tr("Total Size: ") + Util::SizeToString(total));
    m_Form.totalsize->adjustSize();
    m_Form.progressBar->setValue(gaugeValue(total));
}

int CPage3::gaugeValue(qint64 total)
{
    // 5 << 30 is 5368709120 bytes, the 5 GB of the caption. For example, a total of 2684354560
    // gives 50; any total at or above the top gives 100.
    const qint64 gaugeTop = qint64(5) << 30;
    return total * 100 < gaugeTop * 100 ? int(total * 100 / gaugeTop) : 100;
}

void CPage3::OnTreeClicked(QModelIndex index)
{
    // A press on empty space gives an invalid index; clearing the selection makes selectedRow()
    // return null for the next add or remove.
    if (!index.isValid())
        m_Form.list->clearSelection();
}

void CPage3::OnListContextMenuRequest(QPoint)
{
    m_Menu->popup(QCursor::pos());
}

bool CPage3::selectedType(MkisofsArgs::ImageType* type) const
{
    // With no button checked, false is returned and *type is left unset.
    if (m_Form.jolet->isChecked())
        *type = MkisofsArgs::ImageType::Joliet;
    else if (m_Form.iso9600->isChecked())
        *type = MkisofsArgs::ImageType::Iso9660;
    else if (m_Form.udf->isChecked())
        *type = MkisofsArgs::ImageType::Udf;
    else
        return false;
    return true;
}

bool CPage3::checkBeforeCreate(MkisofsArgs::ImageType* type)
{
    // Checks run in order: empty collection, type, a large file unless UDF, working folder. *type
    // holds a value only once the second check has passed.
    if (CreateChecks::isEmpty(m_Tree)) {
        Util::ShowError(tr("Please add files or folders first!"));
        return false;
    }
    if (!selectedType(type)) {
        Util::ShowError(tr("Please select one type"));
        return false;
    }
    // The 4 GB limit applies to both Joliet and plain ISO9660.
    if (*type != MkisofsArgs::ImageType::Udf && CreateChecks::holdsLargeFile(m_Tree)) {
        Util::ShowError(tr("The collection holds a file of 4 GB or more, which an ISO9660 image cannot hold. "
                           "Choose UDF ISO as the backup type, or remove that file."));
        return false;
    }
    if (!m_WorkFolder.isValid()) {
        Util::ShowError(tr("The working folder below %1 could not be made. Check that this folder is "
                           "writable and that the disk has free space, then open the page again.")
                            .arg(WorkFolder::baseFolder()));
        return false;
    }
    return true;
}

// Names that even Joliet's long form cuts short are named before the
// image is made; the user decides whether to go on.
bool CPage3::acceptShortenedNames()
{
    const QStringList paths = CreateChecks::longJolietNames(m_Tree);
    if (paths.isEmpty())
        return true;
    // For example, five long names show two, each cut to 24 characters plus an ellipsis, followed
    // by "(and 3 more)".
    const int shown = 2;
    QStringList names;
    for (const QString& path : paths.mid(0, shown))
        names << "\"" + QFileInfo(path).fileName().left(24) + "…\"";
    QString list = names.join(", ");
    if (paths.size() > shown)
        list += " " + tr("(and %n more)", "", paths.size() - shown);
    const QString text = tr("Windows shows names of at most %1 characters; these will be shortened there: %2. "
                            "Create the image anyway?")
                             .arg(MkisofsArgs::JolietNameLimit)
                             .arg(list);
    return Util::ShowChoose(":/nwu/commdialogbg", text) == QDialog::Accepted;
}

void CPage3::OnCreate()
{
    // Set during the staging wait, where events still arrive; a second click then would start a
    // second creation.
    if (m_Waiting)
        return;
    MkisofsArgs::ImageType type;
    if (!checkBeforeCreate(&type))
        return;
    if (type == MkisofsArgs::ImageType::Joliet && !acceptShortenedNames())
        return;
    const QString output = Util::GetSaveDialog(this, "ISO Files(*.ISO)");
    if (output.isEmpty())
        return;
    m_ProgressDialog->show();
    m_OutputPath = output;
    // The log is replayed only when staging was dropped; otherwise the queued copies already
    // mirror the collection.
    restage();
    if (!waitForStaging()) {
        m_ProgressDialog->hide();
        return; // stopped (no message) or staging failed (told)
    }
    startCreation(type);
}

// Waits, with the interface live, until the copier has mirrored the whole
// collection into the staging folder. False when Stop was pressed or a
// copy failed (the user is told which).
bool CPage3::waitForStaging()
{
    m_Waiting = true;
    m_StopRequested = false;
    // Read once, before the loop. The range is in KiB so that it fits an int; for example, 3 GiB
    // left gives a range of 3145728.
    const qint64 total = m_FileCopy->GetLeftTaskBytes();
    if (m_FileCopy->IsBusy()) {
        m_ProgressDialog->SetText(tr("Copy files and folders..."));
        m_ProgressDialog->SetRange(0, int(qMax<qint64>(total, 0) / 1024));
        m_ProgressDialog->SetValue(0);
        Util::WriteLog(QString("CPage3::OnCreate total %1").arg(total));
    }
    // The byte count is only for the display: another page's copy can move
    // it, so the end of the wait is the copier's own empty queue.
    while (m_FileCopy->IsBusy() && !m_StopRequested) {
        const qint64 left = m_FileCopy->GetLeftTaskBytes();
        // qBound keeps the value between 0 and total when tasks of another page move the count.
        m_ProgressDialog->SetValue(int(qBound<qint64>(0, total - left, total) / 1024));
        // Wakes on the copier's Drained signal or when the limit of 100 runs out, so the bar and
        // Stop are looked at at least that often.
        EventWait::upTo(100, [this] { return !m_FileCopy->IsBusy() || m_StopRequested; }, m_FileCopy,
                        &CFileCopy::Drained);
        Util::WriteLog(QString("CPage3::OnCreate total %1 left %2").arg(total).arg(left));
    }
    m_Waiting = false;
    // stagingFailed() is reached only when the wait was not stopped; after a stop, failures stay
    // with the copier until its next TakeFailures().
    return !m_StopRequested && !stagingFailed();
}

bool CPage3::stagingFailed()
{
    // Taking the failures empties the copier's list, so each one is reported once.
    const QList<CFileCopy::Failure> failures = m_FileCopy->TakeFailures();
    if (failures.isEmpty())
        return false;
    // The next Create stages the whole collection again.
    dropStaging();
    m_ProgressDialog->hide();
    Util::ShowError(tr("The ISO image was not created: the collection could not be copied completely.") + "\n" +
                    FileFailureText::describe(failures.first().report));
    return true;
}

void CPage3::startCreation(MkisofsArgs::ImageType type)
{
    m_ProgressDialog->SetText(tr("Creating ISO file..."));
    m_ProgressDialog->SetRange(0, MkisofsProgress::Top);
    m_ProgressDialog->SetValue(0);
    // The large flag is set only for UDF holding a file of 4 GB or more.
    const bool large = type == MkisofsArgs::ImageType::Udf && CreateChecks::holdsLargeFile(m_Tree);
    if (m_CreateRun.isRunning())
        endRun();
    // mkisofs writes beside the chosen file, into a file made here; a file
    // already at the output is replaced only by a complete image.
    QString error;
    if (!m_Image.create(m_OutputPath, &error)) {
        m_ProgressDialog->hide();
        // Staging is dropped here as well, so the next Create starts from a full replay.
        dropStaging();
        reportFailure(QDir::toNativeSeparators(m_OutputPath) + ": " + error);
        return;
    }
    const QString partial = m_Image.path();
    const QStringList args = MkisofsArgs::build(type, partial, m_WorkFolder.pathWithoutSlash(), large);
    m_LastArguments = args;
    // The partial file stays tracked as half written until it is placed or discarded.
    HalfWritten::track(partial);
    Util::WriteLog("CPage3::OnCreate " + MkisofsArgs::program() + " " + args.join(' '));
    m_CreateRun.start(MkisofsArgs::program(), args);
}

void CPage3::OnCreateOutput(QString line)
{
    // Lines without progress give an empty optional and leave the bar as it is.
    if (const std::optional<int> value = MkisofsProgress::value(line))
        m_ProgressDialog->SetValue(*value);
    Util::WriteLog("CPage3::OnCreateOutput " + line);
}

// Ends the running creation at once: no message follows.
void CPage3::endRun()
{
    m_CreateRun.stop();
    discardImage();
}

void CPage3::discardImage()
{
    HalfWritten::release(m_Image.path());
    m_Image.discard();
}

bool CPage3::putImageInPlace()
{
    const QString partial = m_Image.path();
    const bool placed = m_Image.placeAt(m_OutputPath);
    // The tracking is released only when the image is placed; otherwise discardImage() in
    // OnCreateFinished releases it and removes the file.
    if (placed)
        HalfWritten::release(partial);
    return placed;
}

void CPage3::OnCreateFinished()
{
    const RunResult result = m_CreateRun.result();
    m_ProgressDialog->hide();
    if (result.succeeded() && putImageInPlace()) {
        // The image holds the collection now: its staging copy is not kept
        // for a second creation that may never come.
        dropStaging();
        Util::ShowOpen(tr("Create ISO successfully!"), QFileInfo(m_OutputPath).absolutePath());
        return;
    }
    discardImage();
    reportFailure(ToolErrorText::Of(result, MkisofsFailure::errorLine(m_CreateRun.tail())));
}

void CPage3::reportFailure(const QString& why)
{
    QString text = tr("The ISO image could not be created.");
    if (!why.isEmpty())
        text += "\n" + why;
    text += "\n" + tr("Check that the output folder is writable and has enough free space, then try again.");
    Util::ShowError(text);
}

void CPage3::dropStaging()
{
    if (!m_Staged)
        return;
    // Cleared first, so a second call does nothing. The queue is emptied before the Delete task,
    // which removes the whole work folder.
    m_Staged = false;
    m_FileCopy->ClearAllTasks();
    m_FileCopy->AddTask(m_WorkFolder.pathWithoutSlash(), QString(), CFileCopy::Delete);
}

// Fills the staging folder again from the collection's sources, as they
// were added and removed.
void CPage3::restage()
{
    if (m_Staged)
        return;
    // Set before the replay, so additions made from now on queue their own copies.
    m_Staged = true;
    m_StagingLog.replay(*m_FileCopy, m_StageDir);
}

void CPage3::closeEvent(QCloseEvent* event)
{
    // A page left with Back is never shown again.
    if (!m_CreateRun.isRunning() && !m_Waiting)
        dropStaging();
    ImageDialog::closeEvent(event);
}

void CPage3::StopCreate()
{
    // A stop during the staging wait only sets the flag; the loop leaves at its next wake.
    if (m_Waiting)
        m_StopRequested = true;
    if (m_CreateRun.isRunning())
        endRun();
    m_ProgressDialog->hide();
}
