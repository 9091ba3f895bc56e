#include "edit/SaveChain.h"

#include "services/HalfWritten.h"
#include "services/IsohybridTool.h"
#include "services/MkisofsArgs.h"
#include "services/MkisofsFailure.h"
#include "services/MkisofsProgress.h"
#include "services/ToolErrorText.h"

#include <QDir>
#include <QFile>

#include <cerrno>

namespace {

// mkisofs reports each hundredth of its work; a bar repainted for each
// report costs the save processor time that nobody sees.
const int kProgressStepMs = 100;

} // namespace

SaveChain::SaveChain(QObject* parent) : QObject(parent)
{
    connect(&m_Run, &ToolRun::standoutputline, this, &SaveChain::onLine);
    connect(&m_Run, &ToolRun::sigfinished, this, &SaveChain::onStepEnded);
}

SaveChain::~SaveChain()
{
    stop();
}

bool SaveChain::start(const SaveArguments& arguments, const HybridPlan& hybrid, const QString& sourceFolder,
                      const QString& output)
{
    stop();
    m_Output = output;
    m_Failure.clear();
    // mkisofs writes beside the chosen file, into a file made here; the
    // chosen file is replaced only by a complete image.
    QString error;
    if (!m_Partial.create(output, &error)) {
        m_Failure = tr("The ISO file could not be saved.") + "\n" + QDir::toNativeSeparators(output) + ": " +
                    error + "\n" + tr("Please check the free disk space and the files you added.");
        return false;
    }
    m_PartialPath = m_Partial.path();
    HalfWritten::track(m_PartialPath);
    m_Arguments = arguments.build(m_PartialPath, sourceFolder);
    m_Hybrid = hybrid;
    m_HybridRunning = false;
    m_Failure.clear();
    m_ProgressShown.invalidate();
    m_Run.start(MkisofsArgs::program(), m_Arguments);
    return true;
}

void SaveChain::stop()
{
    if (!m_Run.isRunning())
        return;
    m_Run.stop();
    m_Partial.discard();
    HalfWritten::release(m_PartialPath);
}

void SaveChain::onLine(const QString& line)
{
    emit standoutputline(line);
    const std::optional<int> value = m_HybridRunning ? std::nullopt : MkisofsProgress::value(line);
    if (!value)
        return;
    if (m_ProgressShown.isValid() && !m_ProgressShown.hasExpired(kProgressStepMs) && *value < MkisofsProgress::Top)
        return;
    m_ProgressShown.start();
    emit progress(*value);
}

void SaveChain::onStepEnded()
{
    const RunResult result = m_Run.result();
    const bool written = result.succeeded() && m_Partial.isOurs();
    if (m_HybridRunning) {
        finish(written ? putInPlace()
                       : tr("The ISO file could not be saved: the boot record that starts it from a USB "
                                   "stick could not be written.") +
                             "\n" + ToolErrorText::Of(result, IsohybridTool::errorLine(m_Run.tail(), m_PartialPath)));
        return;
    }
    if (!written) {
        finish(tr("The ISO file could not be saved.") + "\n" +
               ToolErrorText::Of(result, MkisofsFailure::errorLine(m_Run.tail())) + "\n" +
               tr("Please check the free disk space and the files you added."));
        return;
    }
    if (m_Hybrid.run) {
        // The new layout gets its own master boot record before the image
        // replaces the chosen file.
        m_HybridRunning = true;
        m_Run.start(IsohybridTool::program(), IsohybridTool::arguments(m_PartialPath, m_Hybrid.uefi));
        return;
    }
    finish(putInPlace());
}

// Empty when the complete image has taken the chosen file's place.
QString SaveChain::putInPlace()
{
    // A file that is no longer the one made here is left alone: it reads
    // as a stale handle unless the rename itself failed.
    errno = ESTALE;
    if (m_Partial.placeAt(m_Output))
        return QString();
    return tr("The ISO file could not be saved as %1 (%2).").arg(m_Output, qt_error_string(errno));
}

void SaveChain::finish(const QString& failure)
{
    m_Failure = failure;
    if (!failure.isEmpty())
        m_Partial.discard();
    HalfWritten::release(m_PartialPath);
    emit sigfinished();
}
