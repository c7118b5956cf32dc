#pragma once
#include <QString>
#include <deque>
#include <vector>

#include "platform/ui/Dialogs.h"

namespace platform::ui {

// Answers dialogs from a script and records every one, for window tests.
// Unscripted prompts take the safe way out (an OK box is acknowledged, a
// question answered No, a file prompt cancelled) and are counted.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, OpenFile, SaveFile };
    struct Call {
        Kind kind;
        QString text;
        QString title;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        FileRequest request;
        QString detail;
    };

    void answerNext(Answer answer) { answers_.push_back(answer); }
    void chooseFile(const QString& path) { files_.push_back(path); }
    void cancelFile() { files_.push_back(QString()); }

    Answer message(QWidget* parent, const QString& text, const QString& title, Icon icon, Buttons buttons,
                   const QString& detail = QString()) override;
    std::optional<QString> openFile(QWidget* parent, const FileRequest& request) override;
    std::optional<QString> saveFile(QWidget* parent, const FileRequest& request) override;

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> messages() const;
    int unscripted() const { return unscripted_; }
    bool scriptUsedUp() const { return answers_.empty() && files_.empty(); }
    void clear();

private:
    std::optional<QString> nextFile(Kind kind, const FileRequest& request);

    std::deque<Answer> answers_;
    std::deque<QString> files_;
    std::vector<Call> calls_;
    int unscripted_ = 0;
};

}  // namespace platform::ui
