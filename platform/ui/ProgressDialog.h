#pragma once
// A modal progress dialog for long work that runs on the user-interface thread: it appears
// once the work has run for a moment (short work shows nothing), tells the count in words the
// caller gives, keeps the program's windows painted while it is up, and shows the busy
// pointer for its whole life. With a Cancel button, advance() answers false once it is pressed.
#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>

#include "platform/system/Progress.h"
#include "platform/ui/WaitCursor.h"

class QProgressDialog;
class QWidget;

namespace platform::ui {

class ProgressDialog final : public platform::system::Progress {
public:
    struct Texts {
        QString title;
        // The line above the bar for `done` of `total` (`total` 0 while unknown).
        std::function<QString(int done, int total)> label;
        QString cancel;   // the Cancel button's caption; empty: the work cannot be stopped
    };
    // How long the work runs before the dialog appears.
    static constexpr int kDelayMs = 500;
    // How often, at most, the count is shown again and Cancel looked at once it is up.
    static constexpr int kRepaintMs = 50;
    // How long, at most, the work waits for the dialog to be on screen when it first shows.
    static constexpr int kMappingMs = 300;

    ProgressDialog(QWidget* parent, Texts texts);
    ~ProgressDialog() override;
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    bool advance(int done, int total) override;
    // For tests and for work that must show at once.
    void showNow();
    bool cancelled() const { return cancelled_; }
    QProgressDialog* dialog() const { return dialog_.get(); }

private:
    void show(int done, int total);

    Texts texts_;
    WaitCursor busy_;
    QElapsedTimer clock_;
    QElapsedTimer shown_;   // since the count was last shown
    std::unique_ptr<QProgressDialog> dialog_;
    bool cancelled_ = false;
};

}  // namespace platform::ui
