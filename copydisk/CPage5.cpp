// The Copy Disk page's form, texts, drive list and eject.
#include "copydisk/CPage5.h"

#include "services/DiskTools.h"
#include "services/Util.h"
#include "widgets/CImageButton.h"
#include "widgets/CProgressDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

QString CPage5::dvdCurrent;

CPage5::CPage5(QWidget* parent)
    : ImageDialog(parent)
{
    SetBackGround(":/nwu/page5");
    m_Form.setupUi(this);
    m_ProgressDialog = new CProgressDialog(this);
    connect(m_Form.browser, qOverload<>(&CImageButton::clicked), this, &CPage5::OnBrowser);
    connect(m_Form.back, qOverload<>(&CImageButton::clicked), this, &CPage5::close);
    connect(m_Form.start, qOverload<>(&CImageButton::clicked), this, &CPage5::OnStart);
    connect(m_Form.eject, qOverload<>(&CImageButton::clicked), this, &CPage5::OnEject);
    connect(m_ProgressDialog, &CProgressDialog::SigCancel, this, &CPage5::onStopPressed);
    connect(&m_ListRun, &ToolRun::standoutputline, this, &CPage5::onLineOutput);
    connect(&m_Copy, &DiscCopyJob::standoutputline, this, &CPage5::OnReadLineOutput);
    connect(&m_Copy, &DiscCopyJob::stageStarted, this, &CPage5::onCopyStage);
    connect(&m_Copy, &DiscCopyJob::finished, this, &CPage5::OnReadFinished);
    connect(&m_EjectRun, &ToolRun::sigfinished, this, &CPage5::onEjectFinished);
    // Connected by name only when the parent declares sigdrivechange(), so that a parent without
    // it gets no failed connection.
    if (parent && parent->metaObject()->indexOfSignal("sigdrivechange()") >= 0)
        connect(parent, SIGNAL(sigdrivechange()), this, SLOT(InitializeDVDComboBox()));
    updateUI();
    retranslateForm();
    // The listing starts last, once the form and the combo box exist.
    InitializeDVDComboBox();
}

CPage5::~CPage5()
{
    StopCreate();
}

void CPage5::updateUI()
{
    m_Form.eject->SetBackGround(":/nwu/refresh1", ":/nwu/refresh2", ":/nwu/refresh3", QString());
    m_Form.browser->SetBackGround(":/nwu/filedialog1", ":/nwu/filedialog2", ":/nwu/filedialog3", QString());
    // The outlined Back carries the green caption that turns white on hover.
    m_Form.back->SetBackGround(":/nwu/backwhite1", ":/nwu/backwhite2", ":/nwu/backwhite3", QString(), tr("Back"),
                               QString(), 6);
    m_Form.start->SetBackGround(":/nwu/start1", ":/nwu/start2", ":/nwu/start3", QString(), tr("Start"), QString(),
                                3);
}

void CPage5::retranslateForm()
{
    setWindowTitle(tr("Dialog"));
    m_Form.makeimage->setText(tr("Make Image From Disc"));
    m_Form.source->setText(tr("Source"));
    m_Form.select->setText(tr("Select a CD/DVD drive:"));
    m_Form.destination->setText(tr("Destination"));
    m_Form.output->setText(tr("Output Format:"));
    m_Form.location->setText(tr("Location"));
    // Labels are resized after their texts change, so a longer translation is not cut off.
    for (QLabel* label : m_Form.labels())
        label->adjustSize();
    // Only the first format entry has a translated text.
    m_Form.formatlist->setItemText(0, tr("ISO Format"));
}

void CPage5::changeEvent(QEvent* qe)
{
    if (qe->type() == QEvent::LanguageChange) {
        retranslateForm();
        // Back and Start carry translated captions, so their backgrounds are set again.
        updateUI();
    }
    ImageDialog::changeEvent(qe);
}

void CPage5::OnBrowser()
{
    m_Form.lineEdit->setText(Util::GetSaveDialog(this, "ISO Files(*.ISO)"));
}

QString CPage5::chosenDevice() const
{
    const int index = m_Form.dvdlist->currentIndex();
    // The device is the item's data, not its shown text; with no drives listed the index is -1 and
    // the result is empty, which OnEject treats as nothing to eject.
    return index < 0 ? QString() : m_Form.dvdlist->itemData(index).toString();
}

void CPage5::InitializeDVDComboBox()
{
    // A listing still running would mix its drives into this one.
    m_ListRun.stop();
    // The parser's state starts afresh, since a new listing's header has to be read again before
    // vendors are taken.
    m_DriveStatus = DriveListParser::StatusState();
    // An empty list (a new page's first listing) keeps the drive that the
    // last page showed.
    if (!m_Form.dvdlist->currentText().isEmpty())
        dvdCurrent = m_Form.dvdlist->currentText();
    m_Form.dvdlist->clear();
    const DiskTools::ToolCall status = DiskTools::driveStatus();
    // Asynchronous: drives are added by onLineOutput as their lines arrive.
    m_ListRun.start(status.program, status.args);
}

void CPage5::onLineOutput(QString line)
{
    const auto drive =
        DriveListParser::readStatusLine(line, m_DriveStatus, DriveListParser::HeaderRule::VendorNeedsHeader);
    // Lines that describe no drive, such as headers, add nothing.
    if (!drive)
        return;
    m_Form.dvdlist->addItem(drive->text, drive->device);
    // The drive is selected again only when its text matches dvdCurrent exactly.
    if (drive->text == dvdCurrent)
        m_Form.dvdlist->setCurrentIndex(m_Form.dvdlist->count() - 1);
}

void CPage5::OnEject()
{
    const QString device = chosenDevice();
    // A click while an eject is running is ignored, so no second eject starts.
    if (device.isEmpty() || m_EjectRun.isRunning())
        return;
    const DiskTools::ToolCall eject = DiskTools::eject(device);
    m_EjectRun.start(eject.program, eject.args);
}

void CPage5::onEjectFinished()
{
    // Only a failure is shown; a successful eject says nothing.
    if (!m_EjectRun.result().succeeded())
        Util::ShowError(tr("The disc could not be ejected:\n%1").arg(failureReason(m_EjectRun)));
}
