#pragma once

#include <QLabel>
#include <QScrollArea>

// The text of a message, notice or question in the room the dialog has
// for it. The text wraps between words, and inside a word too long for a
// line (a path); beyond its room it scrolls instead of running under the
// dialog's buttons. It is plain text: a name from an image or a disk is
// never read as markup. The label itself (object name "label") keeps the
// QLabel interface: text(), wordWrap(), alignment().
class MessageText : public QScrollArea
{
    Q_OBJECT
public:
    explicit MessageText(QWidget* parent);

    QLabel* label() const { return m_Label; }
    void setText(const QString& text);
    // A text longer than its room takes more room above it, up to the
    // line top, before it scrolls.
    void growUpTo(int top);
    // The height the whole text needs at the room's width.
    int neededHeight() const;
    // Whether the text does not fit its room (and a scroll bar shows).
    bool scrolls() const;

private:
    QLabel* m_Label = nullptr;
};
