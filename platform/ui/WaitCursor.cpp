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

namespace {

// Counts the events the application hands to any object while it lives.
class EventCount : public QObject {
public:
    EventCount() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent*) override {
        ++count;
        return false;
    }
    int count = 0;
};

// A pass that keeps queueing more (an animation) is not waited for past this.
constexpr int kMaxPasses = 8;

}  // namespace

// A pass of the queue runs only what was queued before it began, and work done may queue more
// (a grid fitted to its texts is painted again): passes follow until one finds nothing to run.
void WaitCursor::runQueuedWork() {
    const EventCount handed;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const int before = handed.count;
        QCoreApplication::sendPostedEvents();
        if (handed.count == before)
            return;
    }
}

}  // namespace platform::ui
