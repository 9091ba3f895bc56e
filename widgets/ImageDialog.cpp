#include "widgets/ImageDialog.h"

#include "widgets/WindowEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>

ImageDialog::ImageDialog(QWidget* parent, bool) : QDialog(parent)
{
    m_Chrome.setup();
    setModal(true);
}

void ImageDialog::paintEvent(QPaintEvent* event)
{
    m_Chrome.paint();
    QDialog::paintEvent(event);
}

void ImageDialog::mousePressEvent(QMouseEvent* event)
{
    m_Chrome.press(event);
    QDialog::mousePressEvent(event);
}

void ImageDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_Chrome.move(event);
    QDialog::mouseMoveEvent(event);
}

void ImageDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_Chrome.release();
    QDialog::mouseReleaseEvent(event);
}

// The window a dialog belongs over: its parent's window, else the
// program's main window, else the window the user works in.
QWidget* ImageDialog::anchorWindow() const
{
    if (parentWidget())
        return parentWidget()->window();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    QWidget* active = QApplication::activeWindow();
    return active != this ? active : nullptr;
}

void ImageDialog::showEvent(QShowEvent* event)
{
    // Every message, question and progress opens centred over the window
    // it belongs to (a message without a parent would open in the middle
    // of the screen, one with a page as parent wherever the platform puts it).
    QWidget* anchor = isWindow() ? anchorWindow() : nullptr;
    if (anchor)
        move(anchor->geometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(event);
    update();
    emit sigvisable(true);
}

// On a page (embedded in the main window) Escape is Back: the page is
// closed, so that it asks what it would ask on Back; a dialog's Escape
// rejects it as usual.
void ImageDialog::keyPressEvent(QKeyEvent* event)
{
    if (!isWindow() && event->matches(QKeySequence::Cancel)) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ImageDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    emit sigvisable(false);
}

void ImageDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (announcesVisible(this, event))
        emit sigvisable(true);
}

void ImageDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    emit sigmove();
}

void ImageDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    emit sigmove();
}
