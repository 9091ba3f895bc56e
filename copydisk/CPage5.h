// copydisk/: the Copy Disk page (CPage5) and what only it needs.
// May include services/, model/ and widgets/; never another page's folder.
#pragma once

#include "copydisk/CPage5Form.h"
#include "copydisk/CopyTarget.h"
#include "copydisk/DiscCopyJob.h"
#include "services/DriveListParser.h"
#include "services/RunResult.h"
#include "services/ToolRun.h"
#include "widgets/ImageDialog.h"

#include <QStringList>

class CProgressDialog;

// The Copy Disk page: lists the optical drives ("drutil status"), finds the
// mount point of the chosen drive's disc ("mount") and has a DiscCopyJob
// copy the disc into the chosen file (its sectors when it has one data
// track, else an ISO 9660 + Joliet image of its files) and check the copy
// against the disc; Eject ejects the chosen drive's disc.
class CPage5 : public ImageDialog
{
    Q_OBJECT
public:
    // With a parent, the drive list follows the parent's sigdrivechange().
    explicit CPage5(QWidget* parent = nullptr);
    ~CPage5() override;

    // The drive list's text before it was last rebuilt, shared by every
    // page: a rebuilt list (or a new page) shows that drive again.
    static QString dvdCurrent;

    // For tests and the screenshot tool.
    const CPage5Form& form() const { return m_Form; }
    CProgressDialog* progressDialog() const { return m_ProgressDialog; }
    QString mountPoint() const { return m_MountPoint; }
    bool isListing() const { return m_ListRun.isRunning(); }
    bool isCopying() const { return m_Copy.isRunning(); }
    const DiscCopyJob& copyJob() const { return m_Copy; }
    bool isEjecting() const { return m_EjectRun.isRunning(); }
    // Where the running copy writes until it is complete.
    QString writePath() const { return m_Target.writePath(); }

public slots:
    void OnBrowser();
    void OnStart();
    void OnEject();
    void InitializeDVDComboBox();
    void onLineOutput(QString line);
    void OnReadLineOutput(QString line);
    void OnReadFinished();
    void StopCreate();
    void onMountPointLineOutput(QString line);
    void updateUI();

protected:
    void changeEvent(QEvent* qe) override;

private slots:
    void onEjectFinished();
    void onCopyStage(DiscCopyJob::Stage stage);
    void onStopPressed();

private:
    void retranslateForm();
    QString chosenDevice() const;
    bool findMountPoint();
    int discTracks(const QString& device);
    bool startCopy(const QString& output, int tracks);
    void endCopy();
    // What the user is told of a failed hdiutil run: how it ended and its
    // own error line.
    static QString failureReason(const ToolRun& run);

    CPage5Form m_Form;
    CProgressDialog* m_ProgressDialog = nullptr;
    QString m_MountPoint;
    QString m_CurrentDevice;          // the drive of the copy being started
    DriveListParser::StatusState m_DriveStatus;
    ToolRun m_ListRun;
    DiscCopyJob m_Copy;
    ToolRun m_EjectRun;
    bool m_Starting = false;          // Start is waiting for the mount table
    CopyTarget m_Target;
};
