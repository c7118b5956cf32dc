#include "platform/ui/ProgressDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <utility>

namespace platform::ui {

namespace {

// Work that cannot stop half-way has no way out: Escape and the close button would only hide
// the dialog while the work goes on.
class ProgressWindow final : public QProgressDialog {
public:
    ProgressWindow(QWidget* parent, bool stoppable) : QProgressDialog(parent), stoppable_(stoppable) {}

protected:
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
    bool stoppable_;
};

}  // namespace

ProgressDialog::ProgressDialog(QWidget* parent, Texts texts) : texts_(std::move(texts)) {
    clock_.start();
    // Made now, shown later: a dialog that appears must not wait for its parent's pointer.
    dialog_ = std::make_unique<ProgressWindow>(parent, !texts_.cancel.isEmpty());
    dialog_->setWindowTitle(texts_.title);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    // The dialog appears when this class says so, never by a timer of its own.
    dialog_->setMinimumDuration(std::numeric_limits<int>::max());
    if (texts_.cancel.isEmpty())
        dialog_->setCancelButton(nullptr);
    else
        dialog_->setCancelButtonText(texts_.cancel);
    dialog_->hide();
}

// The dialog goes with the windows under it painted again: the caller may go on for seconds
// (building the next window) before the event loop would repaint them.
ProgressDialog::~ProgressDialog() {
    if (!dialog_->isVisible())
        return;
    dialog_->hide();
    if (QWidget* below = dialog_->parentWidget())
        below->window()->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressDialog::showNow() { show(0, 0); }

void ProgressDialog::show(int done, int total) {
    // The words first: a modal dialog paints as soon as its value is set.
    if (texts_.label)
        dialog_->setLabelText(texts_.label(done, total));
    dialog_->setRange(0, total > 0 ? total : 0);
    if (total > 0)
        dialog_->setValue(std::min(done, total));
    if (dialog_->isVisible())
        return;
    dialog_->show();
    // The window manager maps the dialog a moment later, and work that ends soon after would
    // take it away unpainted: its count is on screen before the work goes on.
    QElapsedTimer mapping;
    mapping.start();
    while (!(dialog_->windowHandle() && dialog_->windowHandle()->isExposed()) && mapping.elapsed() < kMappingMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
}

bool ProgressDialog::advance(int done, int total) {
    // Cancel hides the dialog: ask before anything else.
    if (!texts_.cancel.isEmpty() && dialog_->wasCanceled())
        cancelled_ = true;
    if (cancelled_)
        return false;
    if (!dialog_->isVisible() && clock_.elapsed() < kDelayMs)
        return true;
    // Steps may come by the thousand a second: paint a few times a second only. The last count
    // is always shown: the dialog may stay on screen a while after it.
    const bool last = total > 0 && done >= total;
    if (dialog_->isVisible() && !last && shown_.isValid() && shown_.elapsed() < kRepaintMs)
        return true;
    shown_.start();
    show(done, total);
    // Paint the windows and let Cancel be pressed; the dialog is modal, so no other window
    // takes input meanwhile.
    QCoreApplication::processEvents();
    if (!texts_.cancel.isEmpty() && dialog_->wasCanceled())
        cancelled_ = true;
    return !cancelled_;
}

}  // namespace platform::ui
