/*
 * Wraps the platform file dialogs and the CommDialog messages used across the program. Each file
 * and folder chooser starts in LastDialogFolder. Through remembered(), it stores the folder of the
 * first choice for the next chooser. The message helpers each build a CommDialog, set its text,
 * grow it to fit and run it modally.
 */
#include "services/Util.h"

#include "widgets/CFileDialog.h"
#include "widgets/CommDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QString& lastFolder()
{
    // One folder, shared by every chooser for the whole run.
    static QString folder;
    return folder;
}

// Remembers the folder of a choice (a chosen folder is itself the folder
// to come back to) and hands the choice on.
QString remembered(const QString& chosen, bool isFolder = false)
{
    // A cancelled chooser's empty result leaves the folder unchanged. For "/data/disk.iso" the
    // folder becomes "/data".
    if (!chosen.isEmpty())
        lastFolder() = isFolder ? chosen : QFileInfo(chosen).absolutePath();
    return chosen;
}

// The image filter also matches ".iso" in small letters: names are
// compared with their letter case on Linux.
QString imageFilter(QString filter)
{
    // Only the exact text "(*.ISO)" is widened: "Images (*.ISO)" becomes "Images (*.iso *.ISO)".
    return filter.replace("(*.ISO)", "(*.iso *.ISO)");
}

} // namespace

QString Util::LastDialogFolder()
{
    // Falls back to the home folder when the remembered path is not an existing folder.
    return QFileInfo(lastFolder()).isDir() ? lastFolder() : QDir::homePath();
}

QString Util::GetOpenFileDialog(QWidget* parent, const QString& filter)
{
    const QString all = QObject::tr("All Files (*)");
    // The dialog opens with All Files as its chosen filter.
    QString selected = all;
    return remembered(QFileDialog::getOpenFileName(parent, QObject::tr("Open File"), LastDialogFolder(),
                                                   all + ";;" + imageFilter(filter), &selected,
                                                   QFileDialog::ReadOnly));
}

QStringList Util::GetOpenFilesDialog(QWidget* parent)
{
    // "*" rather than "*.*": files without an extension must be choosable.
    const QStringList files = QFileDialog::getOpenFileNames(parent, QObject::tr("Open Files"), LastDialogFolder(),
                                                            QObject::tr("Any Files(*)"), nullptr,
                                                            QFileDialog::ReadOnly);
    // Only the first file's folder is remembered.
    remembered(files.value(0));
    return files;
}

QString Util::GetDirDialog(QWidget* parent)
{
    return remembered(QFileDialog::getExistingDirectory(parent, QObject::tr("Open Folder"), LastDialogFolder(),
                                                        QFileDialog::ShowDirsOnly),
                      true);
}

static QStringList chooseWithFileDialog(QWidget* parent, bool withFiles)
{
    CFileDialog dialog(parent, withFiles);
    dialog.setDirectory(Util::LastDialogFolder());
    // Cancelling returns an empty list and keeps the remembered folder.
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    const QStringList chosen = dialog.selectedFiles();
    remembered(chosen.value(0));
    return chosen;
}

QStringList Util::GetDirsDialog(QWidget* parent)
{
    return chooseWithFileDialog(parent, false);
}

QStringList Util::GetDirsAndFilesDialog(QWidget* parent)
{
    return chooseWithFileDialog(parent, true);
}

QString Util::GetSaveDialog(QWidget* parent, const QString& filter)
{
    QFileDialog dialog(parent, QObject::tr("Save File"), LastDialogFolder(), imageFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets ".iso".
    dialog.setDefaultSuffix("iso");
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return remembered(dialog.selectedFiles().value(0));
}

void Util::ShowError(const QString& text)
{
    CommDialog dialog;
    dialog.SetAllowWarp();
    dialog.SetText(text);
    // GrowToText comes after SetText, since it measures the text already set.
    dialog.GrowToText();
    // With NO hidden, the error offers only OK and the close button.
    dialog.SetCancelHidden();
    dialog.exec();
}

void Util::ShowOpen(const QString& text, const QString& folder)
{
    CommDialog dialog;
    dialog.SetAllowWarp();
    dialog.SetText(text);
    dialog.GrowToText();
    // SetOpen turns the NO button into one that opens the given folder.
    dialog.SetOpen(folder);
    dialog.exec();
}

int Util::ShowChoose(const QString& image, const QString& text)
{
    CommDialog dialog;
    dialog.SetAllowWarp();
    dialog.SetBackGround(image);
    dialog.SetText(text);
    dialog.GrowToText();
    // The caller gets exec's result to tell which button ended the question.
    return dialog.exec();
}
