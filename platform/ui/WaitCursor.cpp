#include "platform/ui/WaitCursor.h"

#include <QApplication>

namespace platform::ui {

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++alive_;
}

// A stack emptied meanwhile has nothing of ours left: Qt then restores nothing.
WaitCursor::~WaitCursor() {
    --alive_;
    QApplication::restoreOverrideCursor();
}

void WaitCursor::showAgain() {
    if (QApplication::overrideCursor())
        return;
    for (int i = 0; i < alive_; ++i)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

}  // namespace platform::ui
