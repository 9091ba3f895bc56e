// Drive discovery: the USB list from "diskutil list" and "diskutil info",
// the optical list from "drutil status".
#include "burn/CBurnDialog.h"

#include "burn/BurnOptions.h"

#include "services/DiskInfoParser.h"
#include "services/DiskTools.h"
#include "services/ShortCommand.h"
#include "services/Util.h"
#include "widgets/CMyComboBox.h"


namespace {

// The eject unmounts and writes out what the system still holds for the drive.
const int kEjectTimeoutMs = 120000;

} // namespace

void CBurnDialog::InitializeUSBAndDVDComboBox(int type)
{
    // A rebuild asked for while one runs (a drop-down opened during the
    // wait) or while a burn runs would change a list that is being read.
    if (m_Refreshing || m_Burning)
        return;
    m_Refreshing = true;
    if (type == 0 || type == 2)
        rebuildUsbList();
    if (type == 0 || type == 1)
        rebuildOpticalList();
    m_Refreshing = false;
}

void CBurnDialog::OnRefresh()
{
    InitializeUSBAndDVDComboBox(sender() == m_Form.dvdlist ? 1 : 2);
}

void CBurnDialog::runListing(const QString& program, const QStringList& args,
                             void (CBurnDialog::*onLine)(QString))
{
    ToolRun listing;
    connect(&listing, &ToolRun::standoutputline, this, onLine);
    listing.run(program, args);
}

void CBurnDialog::rebuildUsbList()
{
    // The drive chosen stays chosen while it is there; once it is gone
    // (pulled) nothing is chosen, so that another drive is never erased
    // in its place.
    const QString chosen = m_Form.usblist->currentData().toString();
    m_Form.usblist->clear();
    m_ListedUsb.clear();
    m_ListedIdentity.clear();
    runListing(DiskTools::listCommand(), {}, &CBurnDialog::onUSBLineOutput);
    if (!chosen.isEmpty())
        m_Form.usblist->setCurrentIndex(m_Form.usblist->findData(chosen));
}

void CBurnDialog::rebuildOpticalList()
{
    // A half-read entry of an earlier listing must not mix into this one.
    m_DriveStatus = DriveListParser::StatusState();
    // An empty list (a page's first listing) keeps the drive remembered
    // from the last page.
    if (!m_Form.dvdlist->currentText().isEmpty())
        dvdCurrent = m_Form.dvdlist->currentText();
    m_Form.dvdlist->clear();
    const DiskTools::ToolCall status = DiskTools::driveStatus();
    runListing(status.program, status.args, &CBurnDialog::onLineOutput);
}

void CBurnDialog::onUSBLineOutput(QString line)
{
    const QString device = DriveListParser::usbCandidate(line);
    if (device.isEmpty())
        return;
    const QString info = Util::DiskInfo(device);
    if (!DiskInfoParser::isRemovableUsb(info))
        return;
    const qint64 size = DiskInfoParser::diskSize(info);
    m_ListedUsb.insert(device, size);
    m_ListedIdentity.insert(device, DiskInfoParser::diskIdentity(info));
    m_Form.usblist->addItem(BurnOptions::usbEntryText(DiskInfoParser::mediaName(info), size, device), device);
}

void CBurnDialog::onLineOutput(QString line)
{
    const auto drive = DriveListParser::readStatusLine(line, m_DriveStatus);
    if (!drive)
        return;
    m_Form.dvdlist->addItem(drive->text, drive->device);
    if (drive->text == dvdCurrent)
        m_Form.dvdlist->setCurrentIndex(m_Form.dvdlist->count() - 1);
}

// The chosen stick taken out as the desktop does it: unmounted and powered
// off by the disk tools as the user, without a question for rights.
void CBurnDialog::onEject()
{
    const QString drive = m_Form.usblist->currentData().toString(); // the entry's device
    if (drive.isEmpty() || m_Burning)
        return;
    const DiskTools::ToolCall call = DiskTools::ejectDisk(drive);
    const ShortCommand::Result result = ShortCommand::run(call.program, call.args, kEjectTimeoutMs);
    if (result.succeeded())
        Util::ShowError(tr("You can remove the USB drive now."));
    else
        Util::ShowError(tr("%1 could not be ejected.").arg(drive) + "\n" + result.lastLine());
    rebuildUsbList();
}
