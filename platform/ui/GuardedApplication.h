#pragma once
#include <QApplication>
#include <exception>
#include <functional>

namespace platform::ui {

// The application whose event delivery is the last guard of the event loop: an exception that
// a handler lets through reaches `onFailure` (which tells the user) and the loop goes on, where
// it would otherwise end the program and lose whatever was not saved. Handlers catch their own
// failures first; this only keeps one that was missed from aborting.
class GuardedApplication : public QApplication {
public:
    using FailureHandler = std::function<void(const std::exception&)>;

    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    void setFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    FailureHandler onFailure_;
};

}  // namespace platform::ui
