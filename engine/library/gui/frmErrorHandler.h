#pragma once
#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/frame/EngineUi.h"

class QBoxLayout;
class QLabel;
class QPlainTextEdit;

namespace platform::ui {
class DesktopOpener;
class Dialogs;
}  // namespace platform::ui

namespace engine {

// The engine's error dialog: the unexpected error the engine met, and the ways to get help
// with it (help file, readme, support site, the report file, the report by mail). It ends
// with Continue (Esc too) or Close; Close sets Cancelled, which the engine answers with
// "Action Cancelled by User". Files and addresses open through the desktop's opener and
// failures are told through Dialogs, so tests see both.
class frmErrorHandler final : public QDialog {
    Q_OBJECT
public:
    frmErrorHandler(platform::ui::DesktopOpener& opener, platform::ui::Dialogs& dialogs, QWidget* parent = nullptr);

    const std::string& ErrHelpFileName() const { return errHelpFileName_; }
    void setErrHelpFileName(std::string value) { errHelpFileName_ = std::move(value); }
    std::int32_t ErrHelpContextID() const { return errHelpContextID_; }
    void setErrHelpContextID(std::int32_t value) { errHelpContextID_ = value; }
    const std::string& ErrorString() const { return errorString_; }
    void setErrorString(std::string value);
    const std::string& AppName() const { return appName_; }
    void setAppName(std::string value);
    const std::string& ErrorMsgString() const { return errorMsgString_; }
    void setErrorMsgString(std::string value) { errorMsgString_ = std::move(value); }
    const std::string& Readmefile() const { return readmefile_; }
    void setReadmefile(std::string value) { readmefile_ = std::move(value); }
    const std::string& ErrorFile() const { return errorFile_; }
    void setErrorFile(std::string value);
    // True once the user chose Close; only a new dialog starts False again.
    bool Cancelled() const { return cancelled_; }

    // Esc is Continue.
    void reject() override;

private:
    struct Group;
    // Adds one help group and answers its caption.
    QLabel* addGroup(QBoxLayout* layout, const Group& group, const std::function<void()>& onClick);
    QWidget* buildButtons();
    void onAction(int index);
    void openDocument(const std::string& path);
    void onEMail();

    platform::ui::DesktopOpener& opener_;
    platform::ui::Dialogs& dialogs_;
    QLabel* lblErrorHeader_ = nullptr;
    QPlainTextEdit* txtError_ = nullptr;
    QLabel* lblErrorFile_ = nullptr;
    std::string errHelpFileName_;
    std::int32_t errHelpContextID_ = 0;
    std::string errorString_;
    std::string appName_;
    std::string errorMsgString_;
    std::string readmefile_;
    std::string errorFile_;
    bool cancelled_ = false;
};

// Fills a new dialog from the request in the engine's order, shows it modally with the
// arrow pointer, and answers whether the user chose Close.
bool ShowErrorDialog(const ErrorDialogRequest& request, platform::ui::DesktopOpener& opener,
                     platform::ui::Dialogs& dialogs);

}  // namespace engine
