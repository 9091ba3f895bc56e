// Burn: the chosen image's SHA-256, computed in the background, and the
// question before anything is written when a checksum file beside the
// image disagrees with it or does not list it.
#include "burn/CBurnDialog.h"

#include "services/EventWait.h"
#include "services/Util.h"
#include "widgets/CProgressDialog.h"

#include <QFileInfo>
#include <QLabel>

namespace {
// How long one round of the wait for the hash may sleep; its end ends it sooner.
const int kWaitSliceMs = 200;
} // namespace

void CBurnDialog::startChecksum(const QString& path)
{
    const QString image = path.trimmed();
    m_Checksum.start(QFileInfo(image).isFile() ? image : QString());
}

void CBurnDialog::showChecksum()
{
    m_Form.checksum->setText(m_Checksum.text());
    m_Form.checksum->setToolTip(QString::fromLatin1(m_Checksum.sha256()));
    const bool bad = !m_Checksum.concern().isEmpty();
    m_Form.checksum->setStyleSheet(bad ? "color: rgb(190, 30, 30);" : "color: rgb(80, 80, 80);");
}

// True when the image may be written: no checksum file lies beside it, the
// hash matches it, or the user chose to go on although it does not. While
// the hash of an image with a checksum file is still being computed, the
// progress dialog waits for it; its Stop leaves the page as it was.
bool CBurnDialog::checksumAllowsBurn(const QString& iso)
{
    m_Checksum.renew(iso);
    if (m_Checksum.hasChecksumFile() && m_Checksum.isRunning()) {
        m_ProgressDialog->SetRange(0, 0);
        m_ProgressDialog->SetText(tr("Computing the image's SHA-256\nto compare it with %1...")
                                      .arg(m_Checksum.checksumFileName()));
        m_ProgressDialog->EnableCancel();
        m_ProgressDialog->show();
        const auto ended = [this] { return !m_Checksum.isRunning() || !m_ProgressDialog->isVisible(); };
        while (!ended())
            EventWait::upTo(kWaitSliceMs, ended);
        m_ProgressDialog->hide();
        if (m_Checksum.isRunning())
            return false; // stopped: the hash goes on for the next try
    }
    const QString concern = m_Checksum.concern();
    if (concern.isEmpty())
        return true;
    return Util::ShowChoose(":/nwu/format_usb", concern + "\n" + tr("Do you want to write it all the same?")) == 1;
}
