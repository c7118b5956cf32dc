#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/frame/EngineError.h"

namespace platform::component {
class Variant;
}
namespace platform::db {
class Recordset;
}

namespace engine {

class EngineUi;

// The procedure stack and error handler of one engine object: every engine routine
// that can fail names itself here, and a failure it does not expect is recorded,
// reported and shown (or not) from here. See ProcedureScope for the calling convention.
class CErr_Vexo {
public:
    using Destination = std::variant<std::string, std::shared_ptr<platform::db::Recordset>>;
    // Writes the error report of the last handled error to a path and returns its text.
    using ReportWriter = std::function<std::string(const CErr_Vexo&, const std::string& path)>;

    explicit CErr_Vexo(EngineUi& ui);

    // Raises EngineError 9 when MaxItems routines are already on the stack; the depth
    // then stays as it was.
    void Push(std::string_view strProc);
    void Pop();
    void HandleError(const ErrorRecord& error);
    bool ClearLog();

    // The error fields and the stack back to their state at creation: every run starts clean.
    void ClearForRun();

    std::int16_t MaxItems() const { return maxItems_; }
    // A new, empty stack of that many names; the depth stays as it was.
    void setMaxItems(std::int16_t value);
    bool DisplayError() const { return displayError_; }
    void setDisplayError(bool value) { displayError_ = value; }
    std::int32_t ScenarioNumber() const { return scenarioNumber_; }
    void setScenarioNumber(std::int32_t value) { scenarioNumber_ = value; }

    const Destination& destination() const { return destination_; }
    // A text becomes the report path; any other kind raises 0x800403E8.
    void setDestination(const platform::component::Variant& value);
    void setDestination(std::shared_ptr<platform::db::Recordset> records) { destination_ = std::move(records); }

    std::int32_t ErrorNumber() const { return error_.number; }
    std::int32_t ErrorLine() const { return error_.line; }
    const std::string& ErrorDescription() const { return error_.description; }
    const std::string& ErrorProcedure() const { return errorProcedure_; }
    const std::string& ErrorReport() const { return errorReport_; }
    const std::string& AppTitle() const { return appTitle_; }
    void setAppTitle(std::string value) { appTitle_ = std::move(value); }
    const std::string& CurrentOperation() const { return currentOperation_; }
    void setCurrentOperation(std::string value) { currentOperation_ = std::move(value); }

    int depth() const { return depth_; }
    const std::string& slot(int level) const { return stack_.at(static_cast<std::size_t>(level)); }

    // Events, raised by HandleError in this order. The first may cancel the report,
    // the message box and the second event.
    std::function<void(bool& Cancel)> BeforeHandlerCalled;
    std::function<void()> AfterHandlerCalled;
    // The error report writer; without one no report is written.
    ReportWriter WriteErrorReport;

private:
    void reportAndShow();
    std::string messageText() const;

    EngineUi& ui_;
    std::int16_t maxItems_ = 20;
    std::vector<std::string> stack_;  // slots 0 to maxItems_ + 2
    int depth_ = 0;
    bool displayError_ = true;
    Destination destination_;
    std::int32_t scenarioNumber_ = 0;
    ErrorRecord error_;
    std::string errorProcedure_;
    std::string errorReport_;
    std::string appTitle_;
    std::string currentOperation_;
};

// The engine's title in message boxes when none was set.
inline constexpr const char* kEngineAppTitle = "Tabrine5";

// The report file's default place: the user's temporary folder.
std::string defaultErrorReportPath();

}  // namespace engine
