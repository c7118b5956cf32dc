#include "platform/ui/ClickLabel.h"

#include <QMouseEvent>

namespace platform::ui {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace platform::ui
