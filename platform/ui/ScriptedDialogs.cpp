/*
 * Answers the program's dialogs for window tests from queues filled beforehand by answerNext,
 * chooseFile and cancelFile. Each message or file prompt is first recorded in calls_, then takes
 * the front of its own queue. A prompt that finds its queue empty gets a fixed answer and is
 * counted in unscripted_, unless it is an OK-only box; clear() resets all of these together.
 */
#include "platform/ui/ScriptedDialogs.h"

namespace platform::ui {

Dialogs::Answer ScriptedDialogs::message(QWidget*, const QString& text, const QString& title, Icon icon,
                                         Buttons buttons, const QString& detail) {
    // Recorded before the answer is chosen, so calls() lists scripted and unscripted prompts
    // alike.
    calls_.push_back({Kind::Message, text, title, icon, buttons, {}, detail});
    if (!answers_.empty()) {
        const Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    // An OK-only box has one possible answer, so it is acknowledged without counting as
    // unscripted.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    ++unscripted_;
    return buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No;
}

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const FileRequest& request) {
    return nextFile(Kind::OpenFile, request);
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget*, const FileRequest& request) {
    return nextFile(Kind::SaveFile, request);
}

std::optional<QString> ScriptedDialogs::nextFile(Kind kind, const FileRequest& request) {
    calls_.push_back({kind, {}, request.title, Icon::None, Buttons::Ok, request});
    if (files_.empty()) {
        ++unscripted_;
        return std::nullopt;
    }
    const QString path = files_.front();
    files_.pop_front();
    // cancelFile queues a null QString, read here as the prompt cancelled.
    if (path.isNull())
        return std::nullopt;
    return path;
}

std::vector<ScriptedDialogs::Call> ScriptedDialogs::messages() const {
    std::vector<Call> found;
    for (const Call& call : calls_)
        if (call.kind == Kind::Message)
            found.push_back(call);
    return found;
}

void ScriptedDialogs::clear() {
    answers_.clear();
    files_.clear();
    calls_.clear();
    unscripted_ = 0;
}

}  // namespace platform::ui
