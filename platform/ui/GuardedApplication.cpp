/*
 * Wraps every event delivery in a try block. An exception escaping a handler then goes to the
 * failure handler, when one is set, and the event loop continues.
 */
#include "platform/ui/GuardedApplication.h"

#include <stdexcept>

namespace platform::ui {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (onFailure_)
            onFailure_(error);
    } catch (...) {
        if (onFailure_)
            onFailure_(std::runtime_error("unknown exception"));
    }
    // A delivery that threw reports the event as not handled.
    return false;
}

}  // namespace platform::ui
