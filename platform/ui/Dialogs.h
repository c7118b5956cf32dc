#pragma once
#include <QString>
#include <optional>

class QWidget;

namespace platform::ui {

// Message boxes and file prompts of the whole program go through here, so a
// test can answer them from a script and see what was asked.
class Dialogs {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    // One file prompt. The filter description is shown as written; the
    // pattern (e.g. "*.mdb") is matched without regard to letter case.
    struct FileRequest {
        QString title;
        QString filterDescription;
        QString pattern;
        QString defaultSuffix;      // without the dot; empty: none
        QString initialName;
    };

    virtual ~Dialogs() = default;

    // `detail`, when given, goes to the box's detail area: the technical cause under a
    // message written for the user.
    virtual Answer message(QWidget* parent, const QString& text, const QString& title, Icon icon,
                           Buttons buttons = Buttons::Ok, const QString& detail = QString()) = 0;
    // The chosen path, or nothing when the prompt was cancelled.
    virtual std::optional<QString> openFile(QWidget* parent, const FileRequest& request) = 0;
    // Never asks about overwriting: the callers ask themselves.
    virtual std::optional<QString> saveFile(QWidget* parent, const FileRequest& request) = 0;
};

// A window about to be shown over the program's own goes above its tool windows kept on top
// (the zone picker, the concentration dialog) whenever one is up: a message or a progress under
// them would be half hidden, and a modal one could not be answered.
void KeepAboveToolWindows(QWidget& window);

// QMessageBox and QFileDialog, each over any progress dialog and tool window.
class QtDialogs : public Dialogs {
public:
    Answer message(QWidget* parent, const QString& text, const QString& title, Icon icon, Buttons buttons,
                   const QString& detail = QString()) override;
    std::optional<QString> openFile(QWidget* parent, const FileRequest& request) override;
    std::optional<QString> saveFile(QWidget* parent, const FileRequest& request) override;
};

}  // namespace platform::ui
