/*
 * Keeps the procedure stack and handles errors for one engine object. Push stores a routine name
 * one slot above the current depth, and Pop clears that slot and steps down. HandleError records
 * the error and names the failing routine from the slot at the current depth. It then raises
 * BeforeHandlerCalled; unless that cancels, reportAndShow writes a report, shows the message and
 * raises AfterHandlerCalled. The destination is either a report path or a recordset, and ClearLog
 * empties whichever is set.
 */
#include "engine/frame/CErr_Vexo.h"

#include <algorithm>
#include <filesystem>

#include "engine/frame/EngineUi.h"
#include "engine/interface/KestrovaInterface.h"
#include "platform/component/ComError.h"
#include "platform/component/Variant.h"
#include "platform/db/Recordset.h"
#include "platform/system/TempFiles.h"

namespace engine {

std::string defaultErrorReportPath() { return platform::system::tempFolder() + "/ERRORS.TXT"; }

CErr_Vexo::CErr_Vexo(EngineUi& ui)
    : ui_(ui), destination_(defaultErrorReportPath()) {
    // maxItems_ starts at 20 from its initializer, so a new handler has 23 empty slots.
    setMaxItems(maxItems_);
}

void CErr_Vexo::setMaxItems(std::int16_t value) {
    maxItems_ = value;
    // A negative value leaves no slots: for -5, max(0, -2) gives an empty stack.
    stack_.assign(static_cast<std::size_t>(std::max(0, value + 3)), std::string());
}

void CErr_Vexo::Push(std::string_view strProc) {
    // With MaxItems 20, twenty pushes succeed and the twenty-first throws, leaving the depth at
    // 20.
    if (depth_ >= maxItems_)
        throw EngineError(kErrSubscriptOutOfRange, "Subscript out of range");
    // The pre-increment leaves slot 0 unused by pushes, so depth 0 means no routine is on the
    // stack.
    stack_[static_cast<std::size_t>(++depth_)] = strProc;
}

// A stack made smaller while routines ran may lie below the depth: then only the depth drops.
void CErr_Vexo::Pop() {
    if (depth_ <= maxItems_)
        stack_[static_cast<std::size_t>(depth_)].clear();
    if (depth_ > 0)
        --depth_;
}

void CErr_Vexo::ClearForRun() {
    // The slot count and MaxItems stay as they are; only the names are emptied.
    stack_.assign(stack_.size(), std::string());
    depth_ = 0;
    error_ = {};
    errorProcedure_.clear();
    errorReport_.clear();
}

void CErr_Vexo::setDestination(const platform::component::Variant& value) {
    // A recordset destination comes only through the other overload.
    if (value.type() != platform::component::VarType::Text)
        throw platform::component::ComError(kErrInvalidObjectType,
                                            "Invalid object type: " + std::to_string(value.typeCode()), "CErr_Vexo");
    destination_ = value.asText();
}

// Beyond the stack's last slot the failing routine cannot be named: the handler fails
// with error 9 before any event, and the routine outside handles that failure.
void CErr_Vexo::HandleError(const ErrorRecord& error) {
    error_ = error;
    // The error is kept in error_ before this throw, so its number and text stay readable.
    if (static_cast<std::size_t>(depth_) >= stack_.size())
        throw EngineError(kErrSubscriptOutOfRange, "Subscript out of range");
    errorProcedure_ = stack_[static_cast<std::size_t>(depth_)];
    // A title left empty is filled on the first handled error and kept after that.
    if (appTitle_.empty())
        appTitle_ = kEngineAppTitle;
    bool cancel = false;
    // cancel starts false, so without a listener the report and message always follow.
    if (BeforeHandlerCalled)
        BeforeHandlerCalled(cancel);
    if (!cancel)
        reportAndShow();
}

// Nothing here may fail the routine being handled: each step's failure is ignored.
void CErr_Vexo::reportAndShow() {
    try {
        // A report is written only to a path destination with a writer set; a recordset
        // destination gets none here.
        if (const auto* path = std::get_if<std::string>(&destination_); path && WriteErrorReport)
            errorReport_ = WriteErrorReport(*this, *path);
    } catch (...) {
    }
    try {
        if (displayError_) {
            ui_.beep();
            ui_.showCriticalMessage(messageText(), appTitle_);
        }
    } catch (...) {
    }
    try {
        if (AfterHandlerCalled)
            AfterHandlerCalled();
    } catch (...) {
    }
}

std::string CErr_Vexo::messageText() const {
    std::string text = "The following error has occurred in procedure: \r\n" + errorProcedure_ + " on line " +
                       std::to_string(error_.line) + "\r\nError (" + std::to_string(error_.number) + ") " +
                       error_.description;
    if (!currentOperation_.empty())
        text += "\r\nCurrent Operation: " + currentOperation_;
    return text;
}

bool CErr_Vexo::ClearLog() {
    if (const auto* path = std::get_if<std::string>(&destination_)) {
        std::error_code ignored;
        // The removal error is dropped, so a missing or locked file still reports true.
        std::filesystem::remove(*path, ignored);
        return true;
    }
    const auto& records = std::get<std::shared_ptr<platform::db::Recordset>>(destination_);
    // A null recordset counts as an empty log.
    if (!records)
        return true;
    try {
        // Each record is removed while walking forward. Any failure in the walk returns false, and
        // records removed before it stay removed.
        if (records->recordCount() > 0) {
            records->moveFirst();
            while (!records->eof()) {
                records->remove();
                records->moveNext();
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace engine
