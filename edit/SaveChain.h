#pragma once

#include "edit/HybridPlan.h"
#include "edit/SaveArguments.h"
#include "services/PartialOutput.h"
#include "services/ToolRun.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

// Writes a saved image: mkisofs over the working folder into a file beside
// the chosen one, isohybrid over that file when the plan asks for it, and
// then the complete image in the chosen file's place. A job the Edit page
// drives: it shows no widget and tells how it ended.
class SaveChain : public QObject
{
    Q_OBJECT
public:
    explicit SaveChain(QObject* parent = nullptr);
    // Stops a save that is still going.
    ~SaveChain() override;

    // false, with failure() said and no sigfinished(), when the file the
    // image is written into cannot be made beside output.
    bool start(const SaveArguments& arguments, const HybridPlan& hybrid, const QString& sourceFolder,
               const QString& output);
    // Ends the running tool and removes the partial image; no sigfinished().
    void stop();

    bool isRunning() const { return m_Run.isRunning(); }
    // mkisofs's arguments of the last start.
    QStringList arguments() const { return m_Arguments; }
    QString output() const { return m_Output; }
    // Complete once sigfinished() has come: whether the chosen file holds
    // the new image, and if not, what to tell the user.
    bool succeeded() const { return m_Failure.isEmpty(); }
    QString failure() const { return m_Failure; }

signals:
    // Every line of the tools, for the log.
    void standoutputline(const QString& line);
    // mkisofs's progress, 0..MkisofsProgress::Top, at most every tenth of a
    // second (and at the top at once).
    void progress(int value);
    void sigfinished();

private:
    void onLine(const QString& line);
    void onStepEnded();
    void finish(const QString& failure);
    QString putInPlace();

    ToolRun m_Run;
    QStringList m_Arguments;
    HybridPlan m_Hybrid;
    QString m_Output;
    PartialOutput m_Partial; // the image being written, beside the output
    QString m_PartialPath;
    bool m_HybridRunning = false;
    QElapsedTimer m_ProgressShown;
    QString m_Failure;
};
