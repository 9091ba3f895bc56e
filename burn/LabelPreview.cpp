/*
 * Typing restarts a single-shot timer, so refresh() runs once, PauseMs after the last change. Both
 * refresh() and labelToWrite() call ask(), which runs the disk tools' fatLabel command, with a
 * five-second limit, for the trimmed name.
 */
#include "burn/LabelPreview.h"

#include "burn/BurnOptions.h"
#include "services/ShortCommand.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const int kAnswerTimeoutMs = 5000;
}

LabelPreview::LabelPreview(QLineEdit* field, QLabel* shown, QObject* parent)
    : QObject(parent), m_Field(field), m_Shown(shown)
{
    m_Shown->hide();
    m_Pause.setSingleShot(true);
    m_Pause.setInterval(PauseMs);
    connect(&m_Pause, &QTimer::timeout, this, &LabelPreview::refresh);
    // Each change restarts the pause: five letters typed 100 ms apart give one query.
    connect(m_Field, &QLineEdit::textChanged, &m_Pause, qOverload<>(&QTimer::start));
}

DiskTools::LabelReport LabelPreview::ask() const
{
    const DiskTools::ToolCall call = DiskTools::fatLabel(m_Field->text().trimmed());
    const ShortCommand::Result answer = ShortCommand::run(call.program, call.args, kAnswerTimeoutMs);
    // A failed or timed-out command gives an empty report, so the preview line hides.
    return answer.succeeded() ? DiskTools::readFatLabel(QString::fromUtf8(answer.output)) : DiskTools::LabelReport();
}

QString LabelPreview::labelToWrite() const
{
    const QString label = ask().label;
    // Without a label from the tools, the name falls back to BurnOptions::volumeName of the typed
    // text.
    return label.isEmpty() ? BurnOptions::volumeName(m_Field->text()) : label;
}

void LabelPreview::refresh()
{
    // Stopping the timer keeps a direct call from being followed by a second query.
    m_Pause.stop();
    const DiskTools::LabelReport report = ask();
    if (report.label.isEmpty()) {
        m_Shown->hide();
        return;
    }
    m_Shown->setText(report.notHeld.isEmpty()
                         ? tr("Written as: %1").arg(report.label)
                         : tr("Written as: %1 (FAT cannot hold %2)").arg(report.label, report.notHeld));
    m_Shown->adjustSize();
    m_Shown->show();
}
