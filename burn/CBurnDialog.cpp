/*
 * Sets up and drives the Burn page's form: builds the widgets, sets their pictures and translated
 * texts, connects their signals, and keeps the USB-only and copy-only options enabled to match the
 * chosen target and way of writing. Choosing an image starts its checksum and reads its layout to
 * suggest a way of writing. The radio buttons and the drive lists' drop-downs rebuild the drive
 * lists. While m_Burning is set, closing the page or its progress dialog, by Close or Escape, is
 * refused.
 */
#include "burn/CBurnDialog.h"

#include "burn/LabelPreview.h"

#include "services/AdminSession.h"
#include "services/DiscImageLayout.h"
#include "services/Util.h"
#include "widgets/CImageButton.h"
#include "widgets/CMyComboBox.h"
#include "widgets/CProgressDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// Static, so one value is shared by every page; it starts empty.
QString CBurnDialog::dvdCurrent;

CBurnDialog::CBurnDialog(QWidget* parent) : ImageDialog(parent)
{
    SetBackGround(":/nwu/page1");
    m_Form.setupUi(this);
    m_LabelPreview = new LabelPreview(m_Form.volumelab, m_Form.labelpreview, this);
    m_ProgressDialog = new CProgressDialog(this);
    // The page filters the progress dialog's events so that eventFilter can hold it open during a
    // burn.
    m_ProgressDialog->installEventFilter(this);
    updateUI();
    retranslateForm();
    connectForm();
    // Run once by hand after the connections, so the enabled states and drive lists match the
    // default disc choice from the start.
    OnRadioSelected();
    // The home window announces drive changes; other parents have no such signal.
    if (parent && parent->metaObject()->indexOfSignal("sigdrivechange()") >= 0)
        connect(parent, SIGNAL(sigdrivechange()), this, SLOT(InitializeUSBAndDVDComboBox()));
}

CBurnDialog::~CBurnDialog() = default;

void CBurnDialog::connectForm()
{
    // qOverload<> selects the clicked signal that takes no arguments.
    connect(m_Form.browser, qOverload<>(&CImageButton::clicked), this, &CBurnDialog::onBrowser);
    connect(m_Form.back, qOverload<>(&CImageButton::clicked), this, &CBurnDialog::onBack);
    connect(m_Form.burn, qOverload<>(&CImageButton::clicked), this, &CBurnDialog::onBurn);
    connect(&m_Checksum, &ChecksumCheck::changed, this, &CBurnDialog::showChecksum);
    connect(m_Form.isofile, &QLineEdit::textChanged, this, &CBurnDialog::startChecksum);
    connect(m_ProgressDialog, &CProgressDialog::SigCancel, this, &CBurnDialog::onProgressStop);
    connect(m_Form.eject, qOverload<>(&CImageButton::clicked), this, &CBurnDialog::onEject);
    connect(m_Form.ptlist, qOverload<int>(&QComboBox::currentIndexChanged), this, &CBurnDialog::OnMBRSelect);
    connect(m_Form.writelist, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CBurnDialog::OnWriteWaySelect);
    // Both this and startChecksum answer the same textChanged, so one path change starts the hash
    // and picks the way of writing.
    connect(m_Form.isofile, &QLineEdit::textChanged, this, &CBurnDialog::onImageChosen);
    connect(m_Form.rdvd, &QRadioButton::toggled, this, &CBurnDialog::OnRadioSelected);
    connect(m_Form.dvdlist, &CMyComboBox::dropdownclicked, this, &CBurnDialog::OnRefresh);
    connect(m_Form.usblist, &CMyComboBox::dropdownclicked, this, &CBurnDialog::OnRefresh);
    connect(&m_DiscRun, &ToolRun::standoutputline, this, &CBurnDialog::onDVDBurnOutput);
    connect(&m_DiscRun, &ToolRun::sigfinished, this, &CBurnDialog::onDVDBurnFinished);
}

void CBurnDialog::updateUI()
{
    m_Form.browser->SetBackGround(":/nwu/Broswe1", ":/nwu/Broswe2", ":/nwu/Broswe3", QString(), tr("Browse"),
                                  QString(), 10);
    m_Form.back->SetBackGround(":/nwu/backwhite1", ":/nwu/backwhite2", ":/nwu/backwhite3", QString(), tr("Back"),
                               QString(), 6);
    m_Form.burn->SetBackGround(":/nwu/burn1", ":/nwu/burn2", ":/nwu/burn3", QString(), tr("Burn"), QString(), 3);
    m_Form.eject->SetBackGround(":/nwu/Broswe1", ":/nwu/Broswe2", ":/nwu/Broswe3", QString(), tr("Eject"), QString(),
                                10);
}

void CBurnDialog::retranslateForm()
{
    m_Form.isopath->setText(tr("ISO Image:"));
    m_Form.bootDVD->setText(tr("Create A Bootable DVD/CD"));
    m_Form.selectDVD->setText(tr("Select a target disc then click BURN button"));
    m_Form.bootUSB->setText(tr("Create A Bootable USB"));
    m_Form.selectUSB->setText(tr("Select a target USB then click BURN button"));
    m_Form.partitionstyle->setText(tr("Partition Style"));
    m_Form.filesystem->setText(tr("File System"));
    m_Form.volumelabel->setText(tr("Volume Label"));
    for (QLabel* label : m_Form.labels())
        label->adjustSize();
    // A long caption ends just before the image's path rather than under it.
    m_Form.isopath->move(qMin(129, m_Form.isofile->x() - 5 - m_Form.isopath->width()), m_Form.isopath->y());
    m_Form.ptlist->setItemText(0, tr("MBR(for legacy BIOS/CSM boot)"));
    m_Form.ptlist->setItemText(1, tr("GPT(required for UEFI boot)"));
    m_Form.writemode->setText(tr("Writing Mode"));
    m_Form.writemode->adjustSize();
    m_Form.writelist->setItemText(0, tr("Copy the files"));
    m_Form.writelist->setItemText(1, tr("Write as a disk image"));
    updateWriteNote();
    setWindowTitle(tr("Dialog"));
    // Refreshes the checksum line along with the other texts.
    showChecksum();
}

void CBurnDialog::changeEvent(QEvent* qe)
{
    if (qe->type() == QEvent::LanguageChange) {
        updateUI();
        retranslateForm();
        // The preview is refreshed only while it is shown.
        if (m_LabelPreview && !m_Form.labelpreview->isHidden())
            m_LabelPreview->refresh();
    }
    ImageDialog::changeEvent(qe);
}

// A drive left half written must not look finished: while a burn runs the
// page stays open and its progress cannot be sent away.
void CBurnDialog::closeEvent(QCloseEvent* event)
{
    if (m_Burning) {
        event->ignore();
        return;
    }
    ImageDialog::closeEvent(event);
}

bool CBurnDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only the progress dialog, and only during a burn: its Close is ignored and Escape is
    // swallowed, so it stays up until the burn ends.
    if (watched == m_ProgressDialog && m_Burning) {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
    }
    return ImageDialog::eventFilter(watched, event);
}

void CBurnDialog::onBrowser()
{
    const QString path = Util::GetOpenFileDialog(this, "ISO Files(*.ISO)");
    // An empty path means the file dialog was cancelled; a path that does not exist leaves the
    // field as it was.
    if (!path.isEmpty() && QFileInfo::exists(path))
        m_Form.isofile->setText(path);
}

bool CBurnDialog::SetImagePath(const QString& path)
{
    // isFile rejects directories and missing paths; setText then triggers the checksum and the
    // choice of writing through textChanged.
    if (m_Burning || !QFileInfo(path).isFile())
        return false;
    m_Form.isofile->setText(path);
    return true;
}

void CBurnDialog::onBack()
{
    // close() passes through closeEvent, so Back does nothing while a burn runs.
    close();
}

void CBurnDialog::OnRadioSelected()
{
    const bool disc = m_Form.rdvd->isChecked();
    for (QWidget* usbControl : {static_cast<QWidget*>(m_Form.usblist), static_cast<QWidget*>(m_Form.eject),
                                static_cast<QWidget*>(m_Form.writelist)})
        usbControl->setEnabled(!disc);
    m_Form.dvdlist->setEnabled(disc);
    // The copy's own options, and GPT's FAT32 whichever target was chosen in between.
    OnWriteWaySelect();
    const QString dvdText = m_Form.dvdlist->currentText();
    // The disc entry's text is saved before the lists are rebuilt and chosen again by text
    // afterwards; when no entry matches, the rebuild's own choice stays.
    InitializeUSBAndDVDComboBox(0);
    for (int i = 0; i < m_Form.dvdlist->count(); ++i) {
        if (m_Form.dvdlist->itemText(i) == dvdText)
            m_Form.dvdlist->setCurrentIndex(i);
    }
}

void CBurnDialog::OnMBRSelect()
{
    // GPT (index 1) locks the file system to index 0; otherwise it can be chosen only when copying
    // to a USB drive.
    if (m_Form.ptlist->currentIndex() == 1) {
        m_Form.sysfilelist->setEnabled(false);
        m_Form.sysfilelist->setCurrentIndex(0);
        return;
    }
    m_Form.sysfilelist->setEnabled(m_Form.rusb->isChecked() && m_Form.writelist->currentIndex() == 0);
}

// Partition style, file system and label belong to copying: an image
// written byte for byte brings its own.
void CBurnDialog::OnWriteWaySelect()
{
    const bool copying = m_Form.rusb->isChecked() && m_Form.writelist->currentIndex() == 0;
    for (QWidget* copyOption : {static_cast<QWidget*>(m_Form.ptlist), static_cast<QWidget*>(m_Form.volumelab)})
        copyOption->setEnabled(copying);
    if (copying)
        OnMBRSelect();
    else
        m_Form.sysfilelist->setEnabled(false);
    updateWriteNote();
}

// A hybrid image (one with a partition table of its own) is best written
// as a disk image; any other is copied. The user may choose otherwise.
void CBurnDialog::onImageChosen()
{
    const QString iso = m_Form.isofile->text().trimmed();
    // textChanged also fires for edits that trim to the same path; returning here keeps the user's
    // own choice of writing from being reset.
    if (iso == m_ChosenImage)
        return;
    m_ChosenImage = iso;
    const DiscImageLayout layout = DiscImageLayout::read(iso);
    m_HybridImage = layout.partitionTable != DiscImageLayout::PartitionTable::None;
    // A changed index runs OnWriteWaySelect through currentIndexChanged. The note is still
    // updated, because m_HybridImage can change while the index stays the same.
    m_Form.writelist->setCurrentIndex(m_HybridImage ? 1 : 0);
    updateWriteNote();
}

void CBurnDialog::updateWriteNote()
{
    // Two flags choose one of four notes: a disk image of a hybrid image gets the first; copying a
    // non-hybrid image gets the last.
    const bool diskImage = m_Form.writelist->currentIndex() == 1;
    QString note;
    if (diskImage && m_HybridImage)
        note = tr("Writes the image byte for byte, as its makers meant it to start.");
    else if (diskImage)
        note = tr("Writes byte for byte; this image has no partition table to start from.");
    else if (m_HybridImage)
        note = tr("Copies the files; this image starts best written as a disk image.");
    else
        note = tr("Copies the image's files onto a new FAT volume.");
    m_Form.writenote->setText(note);
}

void CBurnDialog::onerror(QProcess::ProcessError error)
{
    // Only logs the error; the page's state is left as it is.
    qDebug() << "onerror " << error;
}

// Has an empty body: a call changes nothing.
void CBurnDialog::onUSBFinished() {}
