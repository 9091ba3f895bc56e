// Saving the edited image: wait for the unpacking and the copier, then let
// SaveChain write the image with every boot entry of the loaded image.
#include "edit/CPage4.h"

#include "services/MkisofsArgs.h"
#include "services/MkisofsProgress.h"
#include "services/CFileCopy.h"
#include "services/Util.h"
#include "widgets/CProgressDialog.h"
#include "widgets/FileFailureText.h"

#include <QDebug>
#include <QFileInfo>

void CPage4::OnSave()
{
    if (m_Image.isoPath().isEmpty()) {
        Util::ShowError(tr("Please load an ISO image first: Save writes a new image of the loaded one."));
        return;
    }
    if (m_Tree.m_Root.m_Children.isEmpty()) {
        Util::ShowError(tr("Please add files or folders first!"));
        return;
    }
    if (isSaving())
        return;
    if (m_ExtractFailed) {
        Util::ShowError(tr("The image was not unpacked completely, so a saved copy would lack files. "
                           "Please load the image again."));
        return;
    }
    const QString output = Util::GetSaveDialog(this, "ISO Files(*.ISO)");
    if (output.isEmpty())
        return;
    if (QFileInfo(output).absoluteFilePath() == QFileInfo(m_Image.isoPath()).absoluteFilePath() && isExtracting()) {
        Util::ShowError(tr("The loaded image is still being unpacked and cannot be overwritten yet. "
                           "Please choose another file name."));
        return;
    }
    m_bStop = false;
    m_ProgressDialog->SetText(tr("Extracting iso..."));
    m_ProgressDialog->SetRange(0, 100);
    m_ProgressDialog->SetValue(m_ExtractProgress);
    m_ProgressDialog->show();
    // An extraction that failed meanwhile has shown why; a save now would
    // lack files.
    if (!waitForExtraction() || m_ExtractFailed) {
        m_ProgressDialog->hide();
        return;
    }
    qDebug() << "Extract finished!!!";
    m_ProgressDialog->show();
    if (!waitForCopier() || changesFailed()) {
        m_ProgressDialog->hide();
        return;
    }
    qDebug() << "file copy finished!!!";
    runSave(output);
}

// A change that could not be made in the working folder keeps the image
// from being saved until the entry is deleted or the image loaded again.
bool CPage4::changesFailed()
{
    const QList<CFileCopy::Failure> failures = m_FileCopy->Failures();
    if (failures.isEmpty())
        return false;
    m_ProgressDialog->hide();
    Util::ShowError(tr("The ISO file was not saved: a change could not be made in the image's files.") + "\n" +
                    FileFailureText::describe(failures.first().report) + "\n" +
                    tr("Delete that entry and add it again, or load the image again."));
    return true;
}

void CPage4::runSave(const QString& output)
{
    m_ProgressDialog->SetText(tr("Saving ISO file..."));
    m_ProgressDialog->SetRange(0, MkisofsProgress::Top);
    m_ProgressDialog->SetValue(0);
    QStringList problems;
    // The sizes come from the listing (and from the files when they were
    // added): the working folder is not walked on the interface thread.
    const SaveArguments arguments =
        m_Image.saveArguments(m_Tree.HoldsFileOfAtLeast(MkisofsArgs::LimitedFileSize), &problems);
    for (const QString& problem : problems)
        qDebug() << "CPage4::OnSave" << problem;
    if (!m_SaveChain.start(arguments, m_Image.hybridPlan(arguments), workFolder().chopped(1), output)) {
        m_ProgressDialog->hide();
        m_AfterSave = AfterSave::Nothing;
        Util::ShowError(m_SaveChain.failure());
        emit saveEnded(false);
    }
}

void CPage4::OnCreateOutput(QString line)
{
    qDebug() << "CPage3::OnCreateOutput" << line;
}

void CPage4::OnCreateFinished()
{
    m_ProgressDialog->hide();
    endSave();
}

void CPage4::endSave()
{
    const AfterSave next = m_AfterSave;
    m_AfterSave = AfterSave::Nothing;
    if (!m_SaveChain.succeeded()) {
        Util::ShowError(m_SaveChain.failure());
        emit saveEnded(false);
        return;
    }
    m_Modified = false;
    Util::ShowOpen(tr("Save ISO file successfully!"), QFileInfo(m_SaveChain.output()).absolutePath());
    if (next == AfterSave::Close)
        close();
    else if (next == AfterSave::Load)
        OpenImage(m_LoadAfterSave);
    emit saveEnded(next == AfterSave::Close && isHidden());
}

void CPage4::StopCreate()
{
    m_AfterSave = AfterSave::Nothing; // a stopped save leaves the changes unsaved
    m_SaveChain.stop();
    m_bStop = true;
    // Only an export's own copies are dropped: the queued changes of the
    // image stay, so that the working folder keeps matching the tree.
    if (m_Exporting)
        m_FileCopy->ClearAllTasks();
    emit saveEnded(false);
}
