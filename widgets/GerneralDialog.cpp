/*
 * Builds a notice from a background picture, a scrolling text area at a fixed place and buttons
 * the caller places. SetBackGround sets the picture, the close button and the text's look. AddOK
 * and AddNo then add buttons, each of which may shorten the text area so it ends above them.
 * retranslate gives the buttons their pictures and captions on every add and on each language
 * change.
 */
#include "widgets/GerneralDialog.h"

#include "widgets/CImageButton.h"
#include "widgets/MessageText.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>

namespace {
const int kTextGap = 6; // pixels between the text and the buttons below it
}

GerneralDialog::GerneralDialog(QWidget* parent) : ImageDialog(parent)
{
    // A real dialog window even with a page as parent (see CommDialog).
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle("Quillmere");
    resize(400, 300);
    m_Text = new MessageText(this);
    // This is the text's starting room; addButton may only shorten it, never move or widen it.
    m_Text->setGeometry(60, 40, 301, 101);
    m_Label = m_Text->label();
    m_Label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void GerneralDialog::SetBackGround(const QString& image, const QString& text)
{
    ImageDialog::SetBackGround(image);
    // The close button is made on the first call only; later calls keep it and only reapply the
    // picture, font, colour and text.
    if (!m_Close) {
        m_Close = new CImageButton(this);
        m_Close->setObjectName("btnclose");
        m_Close->move(5, 5);
        m_Close->SetBackGround(":/nwu/osxclose1", ":/nwu/osxclose2", ":/nwu/osxclose3", ":/nwu/osxclose4");
        m_Close->setFocusPolicy(Qt::NoFocus); // Escape does what it does
        connect(m_Close, qOverload<>(&CImageButton::clicked), this, &QWidget::close);
    }
    QFont font = m_Label->font();
    font.setPixelSize(12);
    m_Label->setFont(font);
    QPalette palette = m_Label->palette();
    palette.setColor(QPalette::WindowText, QColor(83, 81, 81));
    m_Label->setPalette(palette);
    m_Label->setWordWrap(true);
    m_Text->setText(text);
}

QString GerneralDialog::text() const
{
    return m_Label->text();
}

int GerneralDialog::exec()
{
    qInfo().noquote() << "Shown to the user:" << text();
    return ImageDialog::exec();
}

CImageButton* GerneralDialog::addButton(const char* name, int y, int x)
{
    auto* button = new CImageButton(this);
    button->setObjectName(name);
    // A button sits 10 pixels below the y asked for.
    button->move(x, y + 10);
    // The text ends above the buttons: a long one scrolls there instead
    // of running under them.
    const int room = button->y() - kTextGap - m_Text->y();
    // Example with y 100: the button lands at 110 and the room is 110 - 6 - 40 = 64. That is below
    // the height of 101, so the text shrinks to 64. With y 150 the room is 114, not below 101, and
    // the text keeps its height.
    if (room > 0 && room < m_Text->height())
        m_Text->resize(m_Text->width(), room);
    return button;
}

void GerneralDialog::AddOK(int y, int x)
{
    // A second AddOK replaces the earlier button instead of adding another.
    delete m_Ok;
    m_Ok = addButton("btnok", y, x);
    retranslate();
    // An x of 0 means centred, using the button's width after retranslate has given it its
    // pictures. An 80-pixel button in the 400-pixel dialog goes to x 160.
    if (x == 0)
        m_Ok->move((width() - m_Ok->width()) / 2, m_Ok->y());
    connect(m_Ok, qOverload<>(&CImageButton::clicked), this, &QDialog::accept);
}

void GerneralDialog::AddNo(int y, int x)
{
    delete m_No;
    m_No = addButton("btncancel", y, x);
    retranslate();
    if (x == 0)
        m_No->move((width() - m_No->width()) / 2, m_No->y());
    connect(m_No, qOverload<>(&CImageButton::clicked), this, &QDialog::reject);
}

void GerneralDialog::retranslate()
{
    if (m_Ok)
        m_Ok->SetBackGround(":/nwu/OK_1", ":/nwu/OK_2", ":/nwu/OK_3", QString(), tr("OK"), QString(), 3);
    if (m_No)
        m_No->SetBackGround(":/nwu/NO_1", ":/nwu/NO_2", ":/nwu/NO_3", QString(), tr("NO"), QString(), 10);
}

void GerneralDialog::showEvent(QShowEvent* event)
{
    ImageDialog::showEvent(event);
    // OK takes the focus on each show when it exists; without it the focus is left as it is.
    if (m_Ok)
        m_Ok->setFocus(Qt::OtherFocusReason);
}

void GerneralDialog::changeEvent(QEvent* event)
{
    ImageDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
