// Burn: the checks and the inspection common to both targets, the disc
// burn, and how a burn ends.
#include "burn/CBurnDialog.h"

#include "burn/BurnNotice.h"
#include "burn/BurnOptions.h"
#include "burn/MountedImage.h"
#include "burn/UsbBurnPlan.h"
#include "services/DiscImageLayout.h"
#include "services/DiskTools.h"
#include "services/HdiutilOutput.h"
#include "services/Util.h"
#include "widgets/CMyComboBox.h"
#include "widgets/CProgressDialog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// How much of a failed step's message the notice shows: how the tool
// ended and its own line.
const int kShownFailure = 240;
} // namespace

void CBurnDialog::onBurn()
{
    if (m_Burning)
        return;
    m_FailedStep.clear();
    m_FailureLine.clear();
    const QString iso = m_Form.isofile->text().trimmed();
    if (!BurnOptions::isIsoFile(iso)) {
        showFailure();
        return;
    }
    if (!checkIsDiscImage(iso))
        return;
    if (!checksumAllowsBurn(iso))
        return;
    m_Burning = true;
    MountedImage image;
    image.inspect(iso);
    if (m_Form.rusb->isChecked()) {
        UsbBurnPlan plan;
        plan.setImage(iso, image);
        burnUsb(plan);
    } else {
        burnDisc(iso);
    }
    // A USB burn has ended here; a disc burn ends in onDVDBurnFinished().
    if (!m_DiscRun.isRunning())
        m_Burning = false;
}

// A file that is no disc image would leave an erased drive or a spoilt
// disc behind: it is refused before anything is written.
bool CBurnDialog::checkIsDiscImage(const QString& iso)
{
    if (DiscImageLayout::read(iso).isDiscImage())
        return true;
    BurnNotice::show(this, ":/nwu/burn-fails",
                     tr("%1 is not an ISO 9660 or UDF disc image. Nothing was written.")
                         .arg(QFileInfo(iso).fileName()));
    return false;
}

void CBurnDialog::burnDisc(const QString& iso)
{
    const int index = m_Form.dvdlist->currentIndex();
    if (index < 0 || index >= m_Form.dvdlist->count())
        return;
    const QString device = m_Form.dvdlist->itemData(index).toString();
    m_ProgressDialog->show();
    m_ProgressDialog->DisableCancel();
    m_ProgressDialog->SetRange(0, 100);
    m_ProgressDialog->SetValue(0);
    m_ProgressDialog->SetText(tr("Burning the disc..."));
    m_DiscVerifying = false;
    m_DiscImageSize = QFileInfo(iso).size();
    const DiskTools::ToolCall call = DiskTools::burn(iso, device);
    m_DiscRun.start(call.program, call.args);
}

void CBurnDialog::onDVDBurnOutput(QString line)
{
    if (HdiutilOutput::beginsVerification(line)) {
        m_DiscVerifying = true;
        m_DiscVerifyTimer.start();
        m_ProgressDialog->EnableCancel();
        showDiscVerification(0);
        return;
    }
    const int percent = HdiutilOutput::percentComplete(line);
    if (percent < 0)
        return;
    if (m_DiscVerifying)
        showDiscVerification(percent);
    else
        m_ProgressDialog->SetValue(percent);
}

void CBurnDialog::showDiscVerification(int percent)
{
    const qint64 milliseconds = m_DiscVerifyTimer.elapsed();
    const double megabytes = double(m_DiscImageSize) * percent / 100 / (1024 * 1024);
    QString text = tr("Reading the disc back to compare it...");
    if (percent > 0 && milliseconds > 0)
        text += "\n" + tr("%1 MB/s").arg(megabytes * 1000 / milliseconds, 0, 'f', 1);
    m_ProgressDialog->SetText(text);
    m_ProgressDialog->SetValue(percent);
}

// Stop is offered only while the disc is read back: the disc is written,
// and the user is told that it was not verified.
void CBurnDialog::onProgressStop()
{
    if (!m_DiscVerifying || !m_DiscRun.isRunning())
        return;
    m_DiscRun.stop();
    m_DiscVerifying = false;
    m_ProgressDialog->hide();
    m_Burning = false;
    Util::ShowError(tr("The disc was written, but it was not verified: the comparison with the image was stopped."));
    emit burnEnded(false);
}

void CBurnDialog::onDVDBurnFinished()
{
    m_DiscVerifying = false;
    const RunResult result = m_DiscRun.result();
    m_ProgressDialog->hide();
    if (!result.succeeded())
        fail(tr("Burning the disc"), result, {HdiutilOutput::failureLine(m_DiscRun.tail())});
    endBurn(result.succeeded(), tr("Burning disc successfully."));
}

void CBurnDialog::endBurn(bool succeeded, const QString& success)
{
    m_Burning = false;
    if (succeeded)
        Util::ShowError(success);
    else
        showFailure();
    emit burnEnded(succeeded);
}

void CBurnDialog::showFailure()
{
    QString text = tr("Burn Failed! Do as following:\n1.Try to burn again.\n2.Change another USB drive or DVD.");
    if (!m_FailedStep.isEmpty()) {
        const QString line = m_FailureLine.size() > kShownFailure ? m_FailureLine.left(kShownFailure - 3) + "..."
                                                                  : m_FailureLine;
        text += "\n" + m_FailedStep + (line.isEmpty() ? QString() : ":\n" + line);
    }
    BurnNotice::show(this, ":/nwu/burn-fails", text);
}
