/*
 * Makes a QLabel act as a button. A left-button release inside it, or Enter, Return or Space,
 * emits clicked; the arrow keys move focus to the next or previous widget, and a box frame marks
 * focus.
 */
#include "platform/ui/ClickLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace platform::ui {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A release outside the label, after the press was dragged away, does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The key is consumed here and not passed on to QLabel.
        emit clicked();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextChild();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

void ClickLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    setFrameStyle(QFrame::NoFrame);
}

}  // namespace platform::ui
