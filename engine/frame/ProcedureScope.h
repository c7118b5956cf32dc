#pragma once
#include <string_view>
#include <utility>

#include "engine/frame/CErr_Vexo.h"

namespace engine {

// A routine's entry on the procedure stack for as long as the routine runs. It pops on
// every exit, the error exit included, so handled failures never leave the stack deeper
// than the true nesting.
class ProcedureScope {
public:
    ProcedureScope(CErr_Vexo& handler, std::string_view name) : handler_(handler) { handler_.Push(name); }
    ~ProcedureScope() { handler_.Pop(); }
    ProcedureScope(const ProcedureScope&) = delete;
    ProcedureScope& operator=(const ProcedureScope&) = delete;

private:
    CErr_Vexo& handler_;
};

// The calling convention of the engine's routines: push the name, run the body, and
// when the body fails hand the failure to the handler and return `onError` (the
// routine's empty result). A failed push is the caller's failure, as it was before
// the routine started.
template <typename R, typename Body>
R guardedRoutine(CErr_Vexo& handler, std::string_view name, R onError, Body&& body) {
    ProcedureScope scope(handler, name);
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        handler.HandleError(currentErrorRecord());
        return onError;
    }
}

}  // namespace engine
