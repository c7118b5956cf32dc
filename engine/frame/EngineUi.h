#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What the engine tells its error dialog.
struct ErrorDialogRequest {
    std::string AppName;
    std::string Readmefile;
    std::int32_t ErrHelpContextID = 0;
    std::string ErrHelpFileName;
    std::string ErrorFile;
    std::string ErrorString;
    std::string ErrorMsgString;
};

// The engine's only ways of reaching the user. The library implements them with Qt;
// the frame itself holds no window code.
class EngineUi {
public:
    virtual ~EngineUi() = default;
    virtual void beep() = 0;
    // The screen's mouse pointer back to the default.
    virtual void resetPointer() = 0;
    // A message box with the critical icon and one OK button.
    virtual void showCriticalMessage(const std::string& text, const std::string& title) = 0;
    // The modal error dialog; true when the user closed it with "C&lose".
    virtual bool showErrorDialog(const ErrorDialogRequest& request) = 0;
    // Bits per pixel of the screen, for the error report; 0 when there is no screen.
    virtual int screenDepth() { return 0; }
};

}  // namespace engine
