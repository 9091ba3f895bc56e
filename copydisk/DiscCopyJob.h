#pragma once

#include "services/ContentReport.h"
#include "services/ContentVerifier.h"
#include "services/ToolRun.h"

#include <QObject>
#include <QString>
#include <memory>

class CopyTarget;

// Copies the disc of a drive into an image file and then checks the image
// against the mounted disc; the page that drives it shows the progress and
// the outcome (the job never shows anything).
//
// A disc of one data track is copied as its sectors ("hdiutil create
// -srcdevice"), so that a bootable disc's boot catalog and boot images
// stay; any other disc is rebuilt from its mounted files ("hdiutil
// makehybrid"), which keeps no boot record. Either way 7-Zip's listing of
// the image must name the files and folders of the mounted disc with their
// sizes before the copy counts as done.
class DiscCopyJob : public QObject
{
    Q_OBJECT
public:
    enum class Way { Sectors, Rebuild };
    enum class Stage { Idle, Copying, Checking };
    enum class Outcome {
        Checked,   // written, and the image holds what the disc holds
        Failed,    // the copy or its check failed: reason() says why
        Unchecked, // written, but the check was stopped
    };

    explicit DiscCopyJob(QObject* parent = nullptr);

    // The way a disc of so many tracks is copied (-1: not known).
    static Way wayFor(int tracks) { return tracks == 1 ? Way::Sectors : Way::Rebuild; }

    // Copies the disc in device (mounted at mountPoint) to target's write
    // path; finished() comes once at the end.
    void start(Way way, const QString& device, const QString& mountPoint, const CopyTarget* target);
    // Ends a running check: the job finishes as Unchecked.
    void stopCheck();
    // Ends whatever runs and says nothing more (the page goes away).
    void cancel();

    // The progress (0..HdiutilOutput::ProgressTop) that a line of the
    // copying tool gives; -1 for a line that gives none.
    int progressValue(const QString& line) const;

    bool isRunning() const { return m_Stage != Stage::Idle; }
    Stage stage() const { return m_Stage; }
    Way way() const { return m_Way; }
    Outcome outcome() const { return m_Outcome; }
    // Why the copy failed, for the user.
    QString reason() const { return m_Reason; }

signals:
    void stageStarted(DiscCopyJob::Stage stage);
    // Each line of the copying tool.
    void standoutputline(const QString& line);
    void finished();

private:
    void onCopyEnded();
    void onChecked(const ContentReport& report);
    void end(Outcome outcome, const QString& reason = QString());

    ToolRun m_CopyRun;
    std::unique_ptr<ContentVerifier> m_Checker; // one per check
    const CopyTarget* m_Target = nullptr;
    QString m_MountPoint;
    Way m_Way = Way::Rebuild;
    Stage m_Stage = Stage::Idle;
    Outcome m_Outcome = Outcome::Failed;
    QString m_Reason;
};
