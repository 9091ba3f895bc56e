#pragma once

#include "services/ContentComparison.h"
#include "services/RunResult.h"
#include "services/ToolRun.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class AdminSession;
class ContentVerifier;

// One way of writing an image to a USB drive, as a list of named steps that
// run in order on the caller's thread (each tool step keeps the interface
// live while it waits). The first step that fails ends the job; its result
// names that step and the tool's own line. A job never shows anything:
// whoever runs it listens to its signals.
class BurnJob : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        bool succeeded = false;
        QString failedStep; // the name of the step that failed
        QString toolLine;   // what the tool (or the step) said about it
        bool notVerified = false; // written, but its read-back was stopped
    };
    using Work = std::function<bool()>;

    explicit BurnJob(QObject* parent = nullptr);

    // Adds a step at the end: name says what failed when it fails, text is
    // shown while it runs (empty: the text of the step before stays).
    void addStep(const QString& name, const QString& text, const Work& work);
    // Adds a step that reads back what the steps before wrote. Only such a
    // step can be stopped: stopping a write would leave a drive that is
    // neither the old nor the new one.
    void addVerificationStep(const QString& name, const QString& text, const Work& work);
    QStringList stepNames() const;

    // Runs every step; true when all succeeded.
    bool run();
    const Result& result() const { return m_Result; }
    // Ends a verification step that runs (the job then fails with
    // result().notVerified); does nothing during any other step.
    void stop();

    // Flushes what the system holds for the disks.
    static void syncDisks();
    // Whether drive is (still) a removable USB disk of bytes bytes and the
    // identity "diskutil info" gave it when it was listed (empty where the
    // tools print none).
    static bool isDriveThere(const QString& drive, qint64 bytes, const QString& identity);

    // Adds the last step: everything flushed, then the drive must still be
    // there. A stick pulled out while the system was still writing to it
    // would otherwise be announced as written (the flush does not say that
    // its writes were lost).
    void addDriveCheck(const QString& drive, qint64 bytes, const QString& identity);
    // Adds the step that hands the drive back: flushed, unmounted and
    // powered off where the system allows, so that nothing of it stays
    // mounted by root.
    void addHandBack(AdminSession* admin);

signals:
    // A step starts; text is what it does, for a progress display.
    void stepStarted(const QString& text);
    // How far the running step is: percent 0..100, or -1 while it cannot
    // tell; detail is a second line (entry, rate, time left), may be empty.
    void progress(int percent, const QString& detail);
    // A verification step starts: from now on stop() ends it.
    void verificationStarted();

protected:
    using LineHandler = std::function<void(const QString&)>;
    // Runs a tool to its end while the interface stays live; message
    // receives the tool's own line about a failure (ToolRun::errorLineOf),
    // onLine each whole output line as it comes (ToolRun::setWholeLines).
    RunResult runTool(const QString& program, const QStringList& args, QString* message,
                      const LineHandler& onLine = LineHandler());
    using ContentProgress = std::function<void(qint64 done, qint64 total, const QString& path)>;
    // Compares copied files with their image in a thread of its own while
    // the interface stays live (see ContentComparison); stop() ends it.
    ContentReport checkContent(const ContentComparison::Setup& setup, const ContentProgress& onProgress);
    // Ends the running step as failed with how the tool's run ended and its
    // own lines (ToolErrorText); returns false.
    bool fail(const RunResult& run, const QStringList& toolLines);
    // Runs a step that needs administrator rights on the burn's session;
    // onLine receives each line it prints. False (the step failed with the
    // session's last line) when it was not done.
    bool runAdminStep(AdminSession* admin, const QStringList& command, const LineHandler& onLine = LineHandler());
    // Ends the running step as failed with the tool's line; returns false.
    bool fail(const QString& toolLine);
    // Whether stop() was asked during the running verification step.
    bool verificationStopped() const { return m_StopAsked; }
    // The failure of a verification step that was stopped; returns false.
    bool failAsNotVerified();

private:
    ToolRun m_Run; // the running step's tool; stopped when the job goes mid-step
    ContentVerifier* m_Verifier = nullptr;
    AdminSession* m_AdminStep = nullptr; // the session while it runs a step of this job
    struct Step
    {
        QString name;
        QString text;
        Work work;
        bool verification = false;
    };
    QVector<Step> m_Steps;
    Result m_Result;
    bool m_FailureSet = false;
    bool m_Verifying = false;
    bool m_StopAsked = false;
};
