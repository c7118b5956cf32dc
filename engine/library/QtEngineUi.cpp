/*
 * Carries out the engine's user-interface requests through Qt. Each request first checks that the
 * running application is a widget application, and otherwise does nothing or answers a neutral
 * value: false for the error dialog, 0 for the screen depth.
 */
#include "engine/library/QtEngineUi.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QString>

#include "engine/library/gui/frmErrorHandler.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/Dialogs.h"

namespace engine {

namespace {

// A console QCoreApplication, or no application at all, makes the cast yield null.
bool haveWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

void QtEngineUi::beep() {
    if (haveWidgets())
        QApplication::beep();
}

void QtEngineUi::resetPointer() {
    if (!haveWidgets())
        return;
    // Override cursors stack, so restoring until none is left undoes every pushed busy pointer at
    // once.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void QtEngineUi::showCriticalMessage(const std::string& text, const std::string& title) {
    if (haveWidgets())
        QMessageBox::critical(nullptr, QString::fromStdString(title), QString::fromStdString(text));
}

bool QtEngineUi::showErrorDialog(const ErrorDialogRequest& request) {
    if (!haveWidgets())
        return false;
    platform::ui::QtDesktopOpener opener;
    platform::ui::QtDialogs dialogs;
    // The opener and the dialog services live only for this one call.
    return ShowErrorDialog(request, opener, dialogs);
}

int QtEngineUi::screenDepth() {
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // A depth of 0 means there is no screen to ask: either no GUI application is running or it has
    // no primary screen.
    const QScreen* screen = gui ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->depth() : 0;
}

}  // namespace engine
