/*
 * Puts a message's plain text in a transparent scroll area whose only widget is a label that draws
 * the text itself. The label measures and paints each '\n'-separated paragraph with its own
 * QTextLayout. Both go through the same lay(), so the measured height matches what is drawn. The
 * area follows the label's height-for-width: growUpTo can raise its top edge, and scrolls() tells
 * whether the text overflows.
 */
#include "widgets/MessageText.h"

#include <QPainter>
#include <QtMath>
#include <QScrollBar>
#include <QTextLayout>

namespace {

// A label that wraps anywhere inside a word too long for a line, which
// QLabel's own word wrap leaves running out of sight.
class WrappingLabel : public QLabel
{
public:
    explicit WrappingLabel(QWidget* parent) : QLabel(parent)
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setTextFormat(Qt::PlainText);
    }

    bool hasHeightForWidth() const override { return true; }
    // Lets the scroll area size its resizable widget from the width it gives it.
    int heightForWidth(int width) const override { return textHeight(width) + 2 * margin(); }
    QSize sizeHint() const override { return QSize(width(), heightForWidth(width())); }
    // At least one line tall, at any width.
    QSize minimumSizeHint() const override { return QSize(0, fontMetrics().height()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const int room = width() - 2 * margin();
        const int height = textHeight(room);
        int top = margin();
        if (alignment() & Qt::AlignVCenter)
            top = qMax(margin(), (this->height() - height) / 2);
        qreal y = top;
        for (const QString& paragraph : text().split('\n')) {
            QTextLayout layout(paragraph, font());
            lay(layout, room);
            layout.draw(&painter, QPointF(margin(), y));
            // Each paragraph starts below the previous one's bounding box.
            y += layout.boundingRect().height();
        }
    }

private:
    void lay(QTextLayout& layout, int room) const
    {
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        // Without word wrap, each paragraph stays on a single line however long it is.
        option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
    }

    int textHeight(int room) const
    {
        qreal height = 0;
        for (const QString& paragraph : text().split('\n')) {
            QTextLayout layout(paragraph, font());
            lay(layout, room);
            height += layout.boundingRect().height();
        }
        // Rounded up, so a fractional last line is not cut off.
        return qCeil(height);
    }
};

} // namespace

MessageText::MessageText(QWidget* parent) : QScrollArea(parent)
{
    setObjectName("labelarea");
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The label follows the viewport's width; with the horizontal bar always off, the text wraps
    // to that width.
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    // The dialog's picture shows through.
    setStyleSheet("QScrollArea#labelarea, QWidget#qt_scrollarea_viewport { background: transparent; }");
    viewport()->setAutoFillBackground(false);
    m_Label = new WrappingLabel(this);
    m_Label->setObjectName("label");
    setWidget(m_Label);
    m_Label->setAutoFillBackground(false); // setWidget() turned it on
}

void MessageText::setText(const QString& text)
{
    m_Label->setText(text);
    m_Label->updateGeometry();
    // A new text is shown from its top.
    verticalScrollBar()->setValue(0);
}

void MessageText::growUpTo(int top)
{
    const int needed = m_Label->heightForWidth(viewport()->width());
    if (needed <= height() || y() <= top)
        return;
    const int bottom = geometry().bottom();
    // Example: bottom 140, needed 150, top 10. 141 - 150 = -9, so the new top is 10 and the height
    // 131. The bottom edge never moves.
    const int newTop = qMax(top, bottom + 1 - needed);
    setGeometry(x(), newTop, width(), bottom + 1 - newTop);
}

int MessageText::neededHeight() const
{
    // Measured at the area's width less its frame, without subtracting a scroll bar, unlike
    // scrolls(), which uses the viewport's width.
    return m_Label->heightForWidth(width() - 2 * frameWidth());
}

bool MessageText::scrolls() const
{
    return m_Label->heightForWidth(viewport()->width()) > viewport()->height();
}
