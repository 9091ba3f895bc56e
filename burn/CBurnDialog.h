#pragma once

#include "burn/BurnPageForm.h"
#include "burn/TransferRate.h"
#include "burn/ChecksumCheck.h"
#include "services/AdminCommand.h"
#include "services/DriveListParser.h"
#include "services/ToolRun.h"
#include "widgets/ImageDialog.h"

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <memory>

class AdminSession;
class BurnJob;
class CProgressDialog;
class LabelPreview;
class MountedImage;
struct StartForecast;
struct UsbBurnPlan;

// The Burn page: writes an ISO image to a USB drive or burns it to a disc
// in an optical drive. A USB drive gets the image in one of two ways, each
// a job of its own (burn/UsbCopyJob, burn/DiskImageJob): its files copied
// onto a new FAT volume made bootable with syslinux, or the image byte for
// byte. The image is read before anything is erased: what it is, whether it
// fits, and which computers the drive will start. The drive lists are read
// from the system's disk tools whenever they may have changed.
class CBurnDialog : public ImageDialog
{
    Q_OBJECT
public:
    explicit CBurnDialog(QWidget* parent = nullptr);
    ~CBurnDialog() override;

    // The display text of the optical entry current before the last
    // rebuild, on any page.
    static QString dvdCurrent;

    // For tests and the screenshot tool.
    const BurnPageForm& form() const { return m_Form; }
    CProgressDialog* progressDialog() const { return m_ProgressDialog; }
    bool isBurning() const { return m_Burning; }
    // Makes the file the image to burn (a dropped image); false while a
    // burn runs or when it is no file.
    bool SetImagePath(const QString& path);
    const ChecksumCheck& checksum() const { return m_Checksum; }

public slots:
    void onBrowser();
    // Unmounts and powers off the chosen USB drive, as the user.
    void onEject();
    void onBurn();
    void onBack();
    void InitializeUSBAndDVDComboBox(int type = 0);
    void OnRadioSelected();
    void OnRefresh();
    void OnMBRSelect();
    // The way of writing changed: its explanation, and the options that
    // only copying takes.
    void OnWriteWaySelect();
    void onerror(QProcess::ProcessError error);
    void onLineOutput(QString line);
    void onUSBLineOutput(QString line);
    void onDVDBurnFinished();
    void onDVDBurnOutput(QString line);
    void onUSBBurnOutput(QString line);
    void onUSBFinished();
    void updateUI();
    // The administrator command of a USB burn for "/bin/bash": "-c" and the
    // command that starts the disk tools' session for usbdrive, checked
    // against identity ("Disk Identity:" as listed), the way given (pkexec,
    // or sudo with the password prompt of the interface language); nothing
    // when there is no way.
    void getParameterlist(QStringList& qstrlist, QString usbdrive, QString identity,
                          AdminCommand::Way way = AdminCommand::available());

signals:
    // A burn has ended and its closing message has been answered.
    void burnEnded(bool succeeded);

protected:
    void changeEvent(QEvent* qe) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectForm();
    // The image's checksum: computed once it is chosen, asked about before
    // anything is written (CBurnDialogChecksum.cpp).
    void startChecksum(const QString& path);
    void showChecksum();
    bool checksumAllowsBurn(const QString& iso);
    void retranslateForm();
    void rebuildUsbList();
    void rebuildOpticalList();
    void runListing(const QString& program, const QStringList& args, void (CBurnDialog::*onLine)(QString));
    bool fail(const QString& step, const RunResult& result, const QStringList& toolLines);

    void onImageChosen();
    bool checkIsDiscImage(const QString& iso);
    void burnUsb(UsbBurnPlan& plan);
    bool checkUsbTarget(UsbBurnPlan& plan);
    bool authorize(const UsbBurnPlan& plan);
    bool confirmErase(const UsbBurnPlan& plan, const StartForecast& forecast);
    QString driveDescription(const QString& drive) const;
    bool isStillListedDrive(const QString& drive);
    bool runJob(BurnJob& job);
    void showProgress(int percent, const QString& detail);
    void updateWriteNote();
    bool fail(const QString& step, const QString& toolLine);

    void burnDisc(const QString& iso);
    // The burn has begun to read the disc back: its own text, rate and Stop.
    void showDiscVerification(int percent);
    void onProgressStop();
    void showFailure();
    void endBurn(bool succeeded, const QString& success);

    BurnPageForm m_Form;
    ChecksumCheck m_Checksum;
    // The disc burn's read-back: whether it runs, since when, and the bytes it reads.
    bool m_DiscVerifying = false;
    QElapsedTimer m_DiscVerifyTimer;
    qint64 m_DiscImageSize = 0;
    CProgressDialog* m_ProgressDialog = nullptr;
    LabelPreview* m_LabelPreview = nullptr;
    ToolRun m_DiscRun; // the disc burn
    std::unique_ptr<AdminSession> m_Admin; // the burn's administrator session, while it runs
    DriveListParser::StatusState m_DriveStatus;
    QHash<QString, qint64> m_ListedUsb; // device -> size when listed
    QHash<QString, QString> m_ListedIdentity; // device -> "Disk Identity:" when listed
    bool m_Refreshing = false;
    bool m_Burning = false;
    QString m_FailedStep;
    QString m_FailureLine;
    QString m_ProgressText; // the running step's text, above its detail
    // The image the way of writing was chosen for, and whether it has a
    // partition table of its own (a hybrid image).
    QString m_ChosenImage;
    bool m_HybridImage = false;
    TransferRate m_CopyRate;
};
