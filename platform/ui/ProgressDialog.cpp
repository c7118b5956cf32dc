#include "platform/ui/ProgressDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QResizeEvent>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/ui/Dialogs.h"

namespace platform::ui {

namespace {

// Work that cannot stop half-way has no way out: Escape and the close button would only hide
// the dialog while the work goes on. The words, the bar and Cancel stand in a layout of their
// own, framed alike on every side: QProgressDialog's own placing leaves the bar at the bottom edge.
class ProgressWindow final : public QProgressDialog {
public:
    ProgressWindow(QWidget* parent, bool stoppable)
        : QProgressDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      (stoppable ? Qt::WindowCloseButtonHint : Qt::WindowType(0))),
          stoppable_(stoppable) {}

    QSize sizeHint() const override { return QDialog::sizeHint().expandedTo(QSize(kMinimumWidth, 0)); }

protected:
    void resizeEvent(QResizeEvent* event) override { QDialog::resizeEvent(event); }
    void reject() override {
        if (stoppable_)
            QProgressDialog::reject();
    }
    void closeEvent(QCloseEvent* event) override {
        if (stoppable_)
            QProgressDialog::closeEvent(event);
        else
            event->ignore();
    }

private:
    static constexpr int kMinimumWidth = 320;
    bool stoppable_;
};

// All on the user-interface thread, as the dialogs are.
ProgressDialog::Clock& clockInUse() {
    static ProgressDialog::Clock c;
    return c;
}
std::vector<ProgressDialog*>& alive() {
    static std::vector<ProgressDialog*> dialogs;
    return dialogs;
}
int& messagesUp() {
    static int up = 0;
    return up;
}

qint64 now() {
    if (const auto& c = clockInUse())
        return c();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void ProgressDialog::setClock(Clock c) { clockInUse() = std::move(c); }

// Bringing a dialog back paints and runs events, and work run there may make or end dialogs:
// the loops go over the dialogs alive when they began, each still alive when its turn comes.
namespace {
template <typename Step>
void forEachAlive(Step step) {
    const std::vector<ProgressDialog*> then = alive();
    for (ProgressDialog* d : then)
        if (std::find(alive().begin(), alive().end(), d) != alive().end())
            step(*d);
}
}  // namespace

ProgressDialog::StandAside::StandAside() {
    if (messagesUp()++ == 0)
        forEachAlive([](ProgressDialog& d) { d.stepAside(); });
}

ProgressDialog::StandAside::~StandAside() {
    if (--messagesUp() == 0)
        forEachAlive([](ProgressDialog& d) { d.comeBack(); });
}

ProgressDialog::ProgressDialog(QWidget* parent, Texts texts) : texts_(std::move(texts)), started_(now()) {
    // Made now, shown later: a dialog that appears must not wait for its parent's pointer.
    dialog_ = std::make_unique<ProgressWindow>(parent, !texts_.cancel.isEmpty());
    dialog_->setWindowTitle(texts_.title);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    // QProgressDialog starts a timer of its own when made, which would show it over whatever is
    // up then (a message the work waits on); reset() stops it. The count then goes to the bar
    // itself: QProgressDialog::setValue would start the timer again, and show the dialog or let
    // the user's clicks in on its own.
    dialog_->reset();
    bar_ = new QProgressBar(dialog_.get());
    dialog_->setBar(bar_);
    auto* column = new QVBoxLayout(dialog_.get());
    column->addWidget(dialog_->findChild<QLabel*>());
    column->addWidget(bar_);
    if (texts_.cancel.isEmpty()) {
        dialog_->setCancelButton(nullptr);
    } else {
        auto* cancel = new QPushButton(texts_.cancel, dialog_.get());
        dialog_->setCancelButton(cancel);
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(cancel);
        column->addLayout(row);
    }
    dialog_->hide();
    alive().push_back(this);
}

// The dialog goes with the windows under it painted again: the caller may go on for seconds
// (building the next window) before the event loop would repaint them.
ProgressDialog::~ProgressDialog() {
    std::erase(alive(), this);
    if (!dialog_->isVisible())
        return;
    dialog_->hide();
    if (QWidget* below = dialog_->parentWidget())
        below->window()->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressDialog::showNow() { show(0, 0); }

void ProgressDialog::show(int done, int total) {
    done_ = done;
    total_ = total;
    shownAt_ = now();
    if (messagesUp() > 0) {
        // Shown once the message is answered.
        aside_ = true;
        return;
    }
    if (texts_.label)
        dialog_->setLabelText(texts_.label(done, total));
    bar_->setRange(0, total > 0 ? total : 0);
    bar_->setValue(total > 0 ? std::min(done, total) : 0);
    // A fixed size, room for the longest words so far: a window manager draws no resize grip,
    // which reads as an edge cut off, and the dialog does not jump as the count changes.
    const QSize hint = dialog_->sizeHint();
    const QSize size = dialog_->isVisible() ? hint.expandedTo(dialog_->size()) : hint;
    if (dialog_->minimumSize() != size || dialog_->maximumSize() != size)
        dialog_->setFixedSize(size);
    if (!dialog_->isVisible()) {
        KeepAboveToolWindows(*dialog_);
        dialog_->show();
        painted_ = false;
    }
    paint();
}

// The window manager maps the dialog a moment after it is shown, and the work would go on
// with the dialog blank or see-through: it waits for the dialog to be on screen, then draws
// it whole. Past the bound it goes on, and the next count tries again. The window system's
// answers already waiting are always taken first, however long the machine took to get here.
void ProgressDialog::paint() {
    QElapsedTimer mapping;
    mapping.start();
    const auto exposed = [this] { return dialog_->windowHandle() && dialog_->windowHandle()->isExposed(); };
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (!exposed() && mapping.elapsed() < kMappingMs) {
        QThread::msleep(5);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    painted_ = exposed();
    if (!painted_)
        return;
    dialog_->repaint();
    // What was drawn reaches the screen before the work takes the thread again.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressDialog::stepAside() {
    if (!dialog_->isVisible())
        return;
    dialog_->hide();
    aside_ = true;
}

void ProgressDialog::comeBack() {
    if (!aside_ || cancelled_)
        return;
    aside_ = false;
    show(done_, total_);
}

bool ProgressDialog::advance(int done, int total) {
    // Cancel hides the dialog: ask before anything else.
    if (!texts_.cancel.isEmpty() && dialog_->wasCanceled())
        cancelled_ = true;
    if (cancelled_)
        return false;
    const bool up = dialog_->isVisible() || aside_;
    if (!up && now() - started_ < kDelayMs)
        return true;
    // Steps may come by the thousand a second: paint a few times a second only. The last count
    // is always shown, the dialog may stay on screen a while after it; so is one that follows a
    // count the window system did not let be painted.
    const bool last = total > 0 && done >= total;
    if (up && painted_ && !last && shownAt_ >= 0 && now() - shownAt_ < kRepaintMs) {
        done_ = done;
        total_ = total;
        return true;
    }
    show(done, total);
    // Paint the windows and let Cancel be pressed; the dialog is modal, so no other window
    // takes input meanwhile.
    QCoreApplication::processEvents();
    if (!texts_.cancel.isEmpty() && dialog_->wasCanceled())
        cancelled_ = true;
    return !cancelled_;
}

}  // namespace platform::ui
