/*
 * A test double of EngineUi that records each beep, pointer reset, critical message and error
 * dialog in a UiLog that the test owns. It answers every dialog with the log's dialogCancels.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/frame/EngineUi.h"

namespace frametest {

// What the engine tried to show, for tests; the dialog answers as told.
struct UiLog {
    int beeps = 0;
    int pointerResets = 0;
    std::vector<std::string> messages;  // "title|text"
    std::vector<engine::ErrorDialogRequest> dialogs;
    bool dialogCancels = false;
};

class RecordingUi final : public engine::EngineUi {
public:
    explicit RecordingUi(UiLog& log) : log_(log) {}
    void beep() override { ++log_.beeps; }
    void resetPointer() override { ++log_.pointerResets; }
    void showCriticalMessage(const std::string& text, const std::string& title) override {
        log_.messages.push_back(title + "|" + text);
    }
    bool showErrorDialog(const engine::ErrorDialogRequest& request) override {
        log_.dialogs.push_back(request);
        // The answer is read at call time, so a test can change it between dialogs.
        return log_.dialogCancels;
    }

private:
    // Only a reference is held, so the UiLog must outlive this object.
    UiLog& log_;
};

}  // namespace frametest
