#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class Kestrova;

// The progress text for row `row`: a phase text at row 0 (followed by "..."); later
// rows only every fifth row or when forced, as the text or, without one,
// "Analyzing record: " and the row number. None when nothing is to be said.
std::optional<std::string> ProgressMessage(std::int32_t row, bool force, const std::string& text);

// Raises StatStatus with the progress text, only while progress is on for the run.
void Zelmar_Msg(Kestrova& Plenora, std::int32_t row, bool force, const std::string& text);

}  // namespace engine
