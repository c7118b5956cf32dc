#pragma once
#include "engine/frame/EngineUi.h"

namespace engine {

// The engine's messages through Qt. Without a running widget application (a caller
// with no windows) nothing is shown and nothing sounds.
class QtEngineUi final : public EngineUi {
public:
    void beep() override;
    void resetPointer() override;
    void showCriticalMessage(const std::string& text, const std::string& title) override;
    bool showErrorDialog(const ErrorDialogRequest& request) override;
    int screenDepth() override;
};

}  // namespace engine
