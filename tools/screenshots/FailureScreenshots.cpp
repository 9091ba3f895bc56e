// The longest failure messages as the pages build them, with the reasons
// the tools give, to see that they wrap and scroll inside their dialogs in
// every language (--locale de_DE, ja_JP).
#include "ScreenshotContext.h"
#include "ScreenshotRegistry.h"
#include "extract/ExtractOutcome.h"
#include "services/ArchiveProgress.h"
#include "support/TestSupport.h"
#include "widgets/CommDialog.h"
#include "widgets/GerneralDialog.h"

#include <QCoreApplication>

namespace {

void message(ScreenshotContext& shots, const QString& text, const QString& name)
{
    CommDialog dialog;
    dialog.SetAllowWarp();
    dialog.SetText(text);
    dialog.GrowToText();
    dialog.SetCancelHidden();
    shots.saveDialog(dialog, name);
}

// The errors 7z reports for an image cut short, as a run collects them.
QStringList recordedErrors()
{
    QStringList errors;
    ArchiveProgress::ErrorCollector collector;
    const QByteArray output = TestSupport::readFile(TestSupport::fixture("7z-26.02/extract/truncated-image.txt"));
    for (const QByteArray& line : output.split('\n'))
        collector.read(QString::fromUtf8(line), &errors);
    return errors;
}

} // namespace

QUILLMERE_SCREENSHOT(failure_messages, 109)
{
    RunResult run;
    run.started = true;
    run.exitCode = 2;
    message(shots,
            ExtractOutcome::ToolFailure(run, recordedErrors(),
                                        "/home/ann/Downloads/debian-12.8.0-amd64-netinst.iso",
                                        "/home/ann/Extracted/debian-12.8.0-amd64-netinst"),
            "dialog-failure-extract");
    message(shots,
            QCoreApplication::translate("CPage4", "The image could not be unpacked completely (%1). Saving it now "
                                                  "would leave files out; please load the image again or check "
                                                  "the free disk space.")
                .arg("ERROR: /home/ann/Downloads/notes.iso : Cannot open the file as archive"),
            "dialog-failure-unpack");
    GerneralDialog notice;
    notice.SetBackGround(":/nwu/burn-fails",
                         QCoreApplication::translate("CBurnDialog", "Burn Failed! Do as following:\n1.Try to burn "
                                                                    "again.\n2.Change another USB drive or DVD.") +
                             "\nmkbootable:\nmkbootable: failed at step \"installing syslinux\": syslinux: "
                             "unable to open /dev/sdb1: Read-only file system");
    notice.AddOK(123, 0);
    shots.saveDialog(notice, "notice-failure-burn");
}
