/*
 * Paints a widget from pictures loaded through PictureCache: either one picture per state or one
 * strip of equal-width frames. It then draws a caption through CaptionPainter and, while the
 * widget has focus, a rounded focus frame. The state is read at paint time from whether the widget
 * is enabled, whether the pointer is inside it and the global left mouse button, so the event
 * handlers only set m_MouseInside and ask for a paint. A release inside the widget, or Return,
 * Enter or Space with no other modifier, emits both clicked signals. Setting pictures or auto-size
 * resizes the widget to one picture or one frame.
 */
#include "widgets/CBaseImageCtrl.h"

#include "widgets/CaptionPainter.h"
#include "widgets/PictureCache.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The focus frame: a blue that shows on the green buttons and on white.
const QColor kFocusColour(0, 120, 215);
// Pen width of the focus frame; paintFocusFrame insets the frame by half of it so the whole line
// stays inside the widget.
const int kFocusLine = 2;
// How much of a disabled button without a picture of its own for that
// state is painted: faded, as a disabled button looks.
const qreal kFadedOpacity = 0.45;
}

CBaseImageCtrl::CBaseImageCtrl(QWidget* parent) : QWidget(parent)
{
    setEnabled(true);
    // The hover look comes from enterEvent and leaveEvent through m_MouseInside, not from hover
    // attributes.
    setAttribute(Qt::WA_Hover, false);
    // Tab focus only, so a mouse click does not move the focus here.
    setFocusPolicy(Qt::TabFocus);
}

bool CBaseImageCtrl::SetBackGround(const QString& normal, const QString& hover, const QString& pressed,
                                   const QString& disabled, const QString& text,
                                   const QString& secondText, int textStyle)
{
    // If the normal picture does not load, nothing changes and false is returned.
    const QPixmap base = PictureCache::load(normal);
    if (base.isNull())
        return false;
    for (const QString& other : {hover, pressed, disabled}) {
        if (other.isEmpty())
            continue;
        const QPixmap picture = PictureCache::load(other);
        // Each non-empty state picture must load and match the normal picture's size; any failure
        // returns false before a member is touched, so the old pictures stay.
        if (picture.isNull() || picture.size() != base.size())
            return false;
    }
    // A frame count of 0 switches back to per-state pictures after a strip was set.
    m_FrameCount = 0;
    m_Normal = normal;
    m_Hover = hover;
    m_Pressed = pressed;
    m_Disabled = disabled;
    m_Text = text;
    m_SecondText = secondText;
    m_TextStyle = textStyle;
    resizeToPicture();
    update();
    return true;
}

// A strip carries every state in its frames, so the separate state pictures are cleared;
// m_SecondText is left as it was.
void CBaseImageCtrl::SetBackGround(const QString& strip, int frameCount, const QString& text, int textStyle)
{
    m_Normal = strip;
    m_Hover.clear();
    m_Pressed.clear();
    m_Disabled.clear();
    m_FrameCount = frameCount;
    m_Text = text;
    m_TextStyle = textStyle;
    resizeToPicture();
    update();
}

void CBaseImageCtrl::SetAutoSizeByImage(bool autoSize)
{
    m_AutoSize = autoSize;
    resizeToPicture();
}

void CBaseImageCtrl::SetAlign(int align)
{
    m_Align = align;
    update();
}

void CBaseImageCtrl::resizeToPicture()
{
    if (!m_AutoSize || m_Normal.isEmpty())
        return;
    const QPixmap picture = PictureCache::load(m_Normal);
    if (picture.isNull())
        return;
    QSize size = picture.size();
    // A strip of 4 frames that is 400 pixels wide makes the widget 100 pixels wide; a count of 0
    // or 1 uses the whole picture.
    if (m_FrameCount >= 2)
        size.setWidth(size.width() / m_FrameCount);
    setFixedSize(size);
}

bool CBaseImageCtrl::pointerInside() const
{
    // True only while enter or press has set the flag and the cursor is still over the widget
    // right now.
    return m_MouseInside && rect().contains(mapFromGlobal(QCursor::pos()));
}

bool CBaseImageCtrl::leftButtonDown() const
{
    // This reads the global button state, not an event's, so a paint can ask for it at any time.
    return QApplication::mouseButtons() & Qt::LeftButton;
}

int CBaseImageCtrl::currentFrame() const
{
    // Strip frames are 0 normal, 1 hover, 2 pressed and 3 disabled; a disabled strip with three or
    // fewer frames falls back to frame 0.
    if (!isEnabled())
        return m_FrameCount > 3 ? 3 : 0;
    if (!pointerInside())
        return 0;
    return leftButtonDown() ? 2 : 1;
}

QString CBaseImageCtrl::currentPicture(int* frame) const
{
    if (m_FrameCount >= 2) {
        if (frame)
            *frame = currentFrame();
        return m_Normal;
    }
    if (frame)
        *frame = 0;
    if (!isEnabled())
        return m_Disabled.isEmpty() ? m_Normal : m_Disabled;
    if (!pointerInside())
        return m_Normal;
    return leftButtonDown() ? m_Pressed : m_Hover;
}

QPoint CBaseImageCtrl::picturePosition(const QSize& picture) const
{
    const int centreX = (width() - picture.width()) / 2;
    const int centreY = (height() - picture.height()) / 2;
    // 0 is left, 1 top, 2 right and 3 bottom, each centred on the other axis; any other value,
    // including the default -1, centres both ways. For example, a width of 100 and a picture width
    // of 60 give centreX 20.
    switch (m_Align) {
    case 0: return QPoint(0, centreY);
    case 1: return QPoint(centreX, 0);
    case 2: return QPoint(width() - picture.width(), centreY);
    case 3: return QPoint(centreX, height() - picture.height());
    default: return QPoint(centreX, centreY);
    }
}

void CBaseImageCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    int frame = 0;
    const QPixmap picture = PictureCache::load(currentPicture(&frame));
    // Only per-state pictures without a disabled picture are faded; a strip has its own disabled
    // frame.
    if (!isEnabled() && m_Disabled.isEmpty() && m_FrameCount < 2)
        painter.setOpacity(kFadedOpacity);
    if (!picture.isNull()) {
        QRect source = picture.rect();
        if (m_FrameCount >= 2) {
            const int frameWidth = picture.width() / m_FrameCount;
            // For frame 2 of a 300-pixel, 3-frame strip, the source is x 200 with a width of 100.
            source = QRect(frame * frameWidth, 0, frameWidth, picture.height());
        }
        painter.drawPixmap(QRect(picturePosition(source.size()), source.size()), picture, source);
    }
    CaptionPainter::State state;
    state.pointerInside = pointerInside();
    state.leftButtonDown = leftButtonDown();
    state.enabled = isEnabled();
    CaptionPainter::paint(painter, rect(), m_TextStyle, m_Text, m_SecondText, state);
    if (hasFocus())
        paintFocusFrame(painter);
}

void CBaseImageCtrl::paintFocusFrame(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFocusColour, kFocusLine));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = kFocusLine / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
}

void CBaseImageCtrl::keyPressEvent(QKeyEvent* event)
{
    const bool activates = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                           event->key() == Qt::Key_Space;
    // Keys other than these, any modifier besides the keypad one, auto-repeat and a disabled state
    // go to QWidget, so holding Space clicks only once.
    if (!activates || event->modifiers() & ~Qt::KeypadModifier || event->isAutoRepeat() || !isEnabled()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Both overloads are emitted, as a mouse release emits them, so either kind of connection sees
    // a key click.
    emit clicked(true);
    emit clicked();
}

void CBaseImageCtrl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Paints again so the focus frame appears; focusOutEvent does the same to remove it.
    update();
}

void CBaseImageCtrl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void CBaseImageCtrl::enterEvent(QEvent*)
{
    m_MouseInside = true;
    update();
}

void CBaseImageCtrl::leaveEvent(QEvent*)
{
    m_MouseInside = false;
    update();
}

void CBaseImageCtrl::mousePressEvent(QMouseEvent*)
{
    // A press can arrive without an enter event (synthesised input).
    m_MouseInside = true;
    // repaint() paints at once, so the pressed picture is drawn even if the release comes before
    // the event loop runs.
    repaint();
}

void CBaseImageCtrl::mouseMoveEvent(QMouseEvent*)
{
    update();
}

void CBaseImageCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    repaint();
    // Only a release inside the widget counts, so pressing, dragging off and releasing does not
    // click.
    if (m_MouseInside && rect().contains(event->pos())) {
        emit clicked(true);
        emit clicked();
    }
}
