#pragma once
// A modal progress dialog for long work that runs on the user-interface thread: it appears
// once the work has run for a moment (short work shows nothing), tells the count in words the
// caller gives, keeps the program's windows painted while it is up, and shows the busy
// pointer for its whole life. With a Cancel button, advance() answers false once it is pressed.
// It shows only when advance() or showNow() says so, never by a timer, and never over a message:
// while a StandAside lives, every progress dialog is hidden and comes back when it ends.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "platform/system/Progress.h"
#include "platform/ui/WaitCursor.h"

class QProgressBar;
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
    // How long, at most, the work waits for the dialog to be on screen and painted. A dialog not
    // painted by then is painted at the next count, however soon it comes.
    static constexpr int kMappingMs = 300;

    // Milliseconds on a steady clock, for the delay and the repaint pace. Tests set their own;
    // an empty one is the system's. It holds for every dialog until set again.
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock);

    // A message or question is up: the progress dialogs shown step aside until it is answered,
    // and none appears meanwhile, so the message is the one modal window and takes the keys.
    class StandAside {
    public:
        StandAside();
        ~StandAside();
        StandAside(const StandAside&) = delete;
        StandAside& operator=(const StandAside&) = delete;
    };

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
    void paint();
    void stepAside();
    void comeBack();

    Texts texts_;
    WaitCursor busy_;
    qint64 started_;
    qint64 shownAt_ = -1;     // when the count was last shown; -1: never
    bool painted_ = false;    // the dialog is on screen with its last count drawn
    bool aside_ = false;      // hidden for a message, to come back after it
    int done_ = 0;
    int total_ = 0;
    std::unique_ptr<QProgressDialog> dialog_;
    QProgressBar* bar_ = nullptr;
    bool cancelled_ = false;
};

}  // namespace platform::ui
