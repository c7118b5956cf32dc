/*
 * Shows message boxes and file dialogs for QtDialogs. message and runFileDialog each hold a
 * ProgressDialog::StandAside and an ArrowWhileAsked while the dialog runs. Each also raises its
 * dialog above visible stay-on-top windows through KeepAboveToolWindows and maps between the
 * Dialogs enums and Qt's. openFile and saveFile share runFileDialog, which turns a FileRequest's
 * pattern into a name filter that ignores case.
 */
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/ui/ProgressDialog.h"

namespace platform::ui {

namespace {

QMessageBox::Icon toQt(Dialogs::Icon icon) {
    switch (icon) {
    case Dialogs::Icon::Information: return QMessageBox::Information;
    case Dialogs::Icon::Warning: return QMessageBox::Warning;
    case Dialogs::Icon::Critical: return QMessageBox::Critical;
    case Dialogs::Icon::Question: return QMessageBox::Question;
    // None, and any value outside the enum, give NoIcon.
    case Dialogs::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Dialogs::Buttons buttons) {
    switch (buttons) {
    case Dialogs::Buttons::Ok: return QMessageBox::Ok;
    case Dialogs::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Dialogs::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Dialogs::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // A value outside the enum falls back to a single OK button.
    return QMessageBox::Ok;
}

// Linux file names are case-sensitive, the project files are not: "*.mdb" becomes
// "*.[mM][dD][bB]". The description keeps its own text in front of the pattern.
QString filterFor(const Dialogs::FileRequest& request) {
    QString pattern;
    for (const QChar c : request.pattern) {
        // Each letter becomes a bracket pair of both cases; dots, digits and '*' pass as they are.
        if (c.isLetter())
            pattern += QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper());
        else
            pattern += c;
    }
    // An empty pattern gives the description alone, with no empty parentheses.
    if (pattern.isEmpty())
        return request.filterDescription;
    return request.filterDescription + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

// A question waits for the user, even during long work: the arrow over it, the busy pointer
// again once it is answered.
class ArrowWhileAsked {
public:
    // The arrow is pushed only when an override cursor, such as the busy pointer during long work,
    // is already set. The destructor pops just that arrow, so the busy pointer returns.
    ArrowWhileAsked() : busy_(QApplication::overrideCursor() != nullptr) {
        if (busy_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileAsked() {
        if (busy_)
            QApplication::restoreOverrideCursor();
    }
    // Copying would make two destructors restore the cursor twice.
    ArrowWhileAsked(const ArrowWhileAsked&) = delete;
    ArrowWhileAsked& operator=(const ArrowWhileAsked&) = delete;

private:
    bool busy_;
};

std::optional<QString> runFileDialog(QWidget* parent, const Dialogs::FileRequest& request,
                                     QFileDialog::AcceptMode mode) {
    const ProgressDialog::StandAside aside;
    const ArrowWhileAsked arrow;
    QFileDialog dialog(parent, request.title);
    KeepAboveToolWindows(dialog);
    dialog.setAcceptMode(mode);
    // Opening needs an existing file; saving accepts any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The shown description already names the pattern; the real one is case-free.
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(filterFor(request));
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    // A name holding '*' is a pattern rather than a file, so nothing is preselected.
    if (!request.initialName.isEmpty() && !request.initialName.contains(QLatin1Char('*')))
        dialog.selectFile(request.initialName);
    // Cancel, or an accept with no file chosen, gives nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace

void KeepAboveToolWindows(QWidget& window) {
    // One visible top-level window that stays on top is enough to give the new window the same
    // flag, so it does not open beneath it.
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && other->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            window.setWindowFlag(Qt::WindowStaysOnTopHint);
            return;
        }
}

Dialogs::Answer QtDialogs::message(QWidget* parent, const QString& text, const QString& title, Icon icon,
                                   Buttons buttons, const QString& detail) {
    const ProgressDialog::StandAside aside;
    const ArrowWhileAsked arrow;
    QMessageBox box(toQt(icon), title, text, toQt(buttons), parent);
    KeepAboveToolWindows(box);
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    // Every result other than Yes, No and Ok, including closing the box, reads as Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

std::optional<QString> QtDialogs::openFile(QWidget* parent, const FileRequest& request) {
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFile(QWidget* parent, const FileRequest& request) {
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

}  // namespace platform::ui
