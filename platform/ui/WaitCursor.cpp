#include "platform/ui/WaitCursor.h"

#include <QApplication>

namespace platform::ui {

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace platform::ui
