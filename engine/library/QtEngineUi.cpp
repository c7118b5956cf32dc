#include "engine/library/QtEngineUi.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace engine {

namespace {

bool haveWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

void QtEngineUi::beep() {
    if (haveWidgets())
        QApplication::beep();
}

void QtEngineUi::resetPointer() {
    if (!haveWidgets())
        return;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void QtEngineUi::showCriticalMessage(const std::string& text, const std::string& title) {
    if (haveWidgets())
        QMessageBox::critical(nullptr, QString::fromStdString(title), QString::fromStdString(text));
}

// The error dialog is a window of its own still to be built; until it is, nothing is
// shown here and the user cannot cancel.
bool QtEngineUi::showErrorDialog(const ErrorDialogRequest&) { return false; }

}  // namespace engine
