#include "widgets/CommDialog.h"

#include "services/Util.h"
#include "widgets/CImageButton.h"
#include "widgets/MessageText.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>

namespace {
// Caption style of the small dialog buttons: 12 pixels, white, centred.
const int kButtonTextStyle = 10;
// The dialog's size, its text's box and the buttons' row, for a text of up
// to four lines; a longer text makes the dialog taller, up to kMostExtra
// pixels (well inside the 580 pixels of the main window), then scrolls.
const QSize kSize(420, 188);
const QRect kTextBox(40, 70, 351, 61);
const int kButtonRow = 140;
const int kMostExtra = 212;
// The highest a long message reaches in a dialog that keeps its size:
// just below the title band.
const int kTextTopMost = 36;
}

CommDialog::CommDialog(QWidget* parent) : ImageDialog(parent)
{
    // A real dialog window even when a page is its parent, so that it is
    // modal and centred over that page instead of embedded in it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle("Quillmere");
    SetMoveable(true);
    resize(kSize);
    SetBackGround(":/nwu/commdialogbg");

    m_BtnClose = new CImageButton(this);
    m_BtnClose->setObjectName("btnclose");
    m_BtnClose->setGeometry(5, 5, 28, 25);
    m_BtnClose->SetBackGround(":/nwu/osxclose1", ":/nwu/osxclose2", ":/nwu/osxclose3", ":/nwu/osxclose4");
    m_BtnClose->setFocusPolicy(Qt::NoFocus); // Escape does what it does

    m_BtnOk = new CImageButton(this);
    m_BtnOk->setObjectName("btnok");
    m_BtnOk->setGeometry(80, kButtonRow, 91, 21);

    m_BtnCancel = new CImageButton(this);
    m_BtnCancel->setObjectName("btncancel");
    m_BtnCancel->setGeometry(260, kButtonRow, 91, 21);

    m_Text = new MessageText(this);
    m_Text->setGeometry(kTextBox);
    m_Label = m_Text->label();
    m_Label->setStyleSheet("font:13px;\ncolor:#606060;");
    m_Label->setWordWrap(false);

    retranslate();
    connect(m_BtnCancel, qOverload<>(&CImageButton::clicked), this, &CommDialog::OnBtnCancel);
    connect(m_BtnOk, qOverload<>(&CImageButton::clicked), this, &CommDialog::OnBtnOK);
    connect(m_BtnClose, qOverload<>(&CImageButton::clicked), this, &CommDialog::OnBtnClose);
}

void CommDialog::retranslate()
{
    m_BtnOk->SetBackGround(":/nwu/OK1", ":/nwu/OK2", ":/nwu/OK3", ":/nwu/OK3", tr("OK"), QString(),
                           kButtonTextStyle);
    applyCancelPictures();
}

void CommDialog::applyCancelPictures()
{
    if (m_OpenFolder.isEmpty())
        m_BtnCancel->SetBackGround(":/nwu/NO_1", ":/nwu/NO_2", ":/nwu/NO_3", ":/nwu/NO_3", tr("NO"), QString(),
                                   kButtonTextStyle);
    else
        m_BtnCancel->SetBackGround(":/nwu/Open-Folder1", ":/nwu/Open-Folder2", ":/nwu/Open-Folder2",
                                   ":/nwu/Open-Folder3", tr("Open Folder"), QString(), kButtonTextStyle);
}

void CommDialog::changeEvent(QEvent* event)
{
    ImageDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Return or Space answers with the OK button, which holds the focus
// first, unless a field of the dialog has it.
void CommDialog::showEvent(QShowEvent* event)
{
    ImageDialog::showEvent(event);
    const bool fieldFocused = focusWidget() && focusWidget() != this;
    if (!fieldFocused && m_BtnOk->isVisibleTo(this) && m_BtnOk->isEnabled())
        m_BtnOk->setFocus(Qt::OtherFocusReason);
}

void CommDialog::SetText(const QString& text)
{
    m_Text->setText(text);
    m_Text->growUpTo(kTextTopMost);
}

// A wrapped text longer than the box moves the buttons down and makes the
// dialog taller, so that no line is cut off; a text longer still scrolls.
void CommDialog::GrowToText()
{
    m_Text->setGeometry(kTextBox);
    const int extra = qBound(0, m_Text->neededHeight() - kTextBox.height(), kMostExtra);
    m_Text->setGeometry(kTextBox.adjusted(0, 0, 0, extra));
    for (CImageButton* button : {m_BtnOk, m_BtnCancel})
        button->move(button->x(), kButtonRow + extra);
    setFixedSize(kSize.width(), kSize.height() + extra);
}

QString CommDialog::text() const
{
    return m_Label->text();
}

int CommDialog::exec()
{
    qInfo().noquote() << "Shown to the user:" << text();
    return ImageDialog::exec();
}

void CommDialog::SetAllowWarp()
{
    m_Label->setWordWrap(true);
}

void CommDialog::SetCancelHidden()
{
    m_BtnCancel->hide();
    m_BtnOk->move((width() - m_BtnOk->width()) / 2, m_BtnOk->y());
}

void CommDialog::SetOpen(const QString& path)
{
    m_OpenFolder = path;
    applyCancelPictures();
}

void CommDialog::OnBtnCancel()
{
    if (!m_OpenFolder.isEmpty()) {
        Util::OpenExplorer(this, m_OpenFolder);
        return;
    }
    reject();
}

void CommDialog::OnBtnOK()
{
    accept();
}

void CommDialog::OnBtnClose()
{
    reject();
}
