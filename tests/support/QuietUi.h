#pragma once
#include <string>

#include "engine/frame/EngineUi.h"

namespace testsupport {

// An engine that shows nothing and answers its error dialog with "continue".
class QuietUi final : public engine::EngineUi {
public:
    void beep() override {}
    void resetPointer() override {}
    void showCriticalMessage(const std::string&, const std::string&) override {}
    bool showErrorDialog(const engine::ErrorDialogRequest&) override { return false; }
};

}  // namespace testsupport
