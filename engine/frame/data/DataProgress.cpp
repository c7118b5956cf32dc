/*
 * Builds the row loop's progress text and raises it, keeping it to every fifth row unless forced.
 */
#include "engine/frame/data/DataProgress.h"

#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"

namespace engine {

namespace {

// Every fifth row keeps the events from costing more than the rows they report.
constexpr std::int32_t kRowsPerMessage = 5;

}  // namespace

std::optional<std::string> ProgressMessage(std::int32_t row, bool force, const std::string& text) {
    if (row == 0)
        return text + "...";
    if (!force && row % kRowsPerMessage != 0)
        return std::nullopt;
    // For example, row 10 without a text gives "Analyzing record: 10", and row 7 unforced gives
    // nothing.
    return text.empty() ? "Analyzing record: " + std::to_string(row) : text;
}

void Zelmar_Msg(Kestrova& Plenora, std::int32_t row, bool force, const std::string& text) {
    // With progress off, not even the text is built.
    if (!Plenora.run().ProgressOn)
        return;
    guardedRoutine(Plenora.errorHandler(), "Zelmar_Msg", 0, [&] {
        if (auto message = ProgressMessage(row, force, text))
            Plenora.raiseStatStatus(std::move(*message));
        return 0;
    });
}

}  // namespace engine
