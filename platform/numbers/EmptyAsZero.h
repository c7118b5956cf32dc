#pragma once
#include <optional>
#include <string_view>

namespace platform::numbers {

// The risk computations' empty-as-zero rule: the value's text with "0" put in front, read back
// as a number. An empty text gives 0, a number keeps its value, and a negative value (whose
// text "0-5" is no number) or any other text gives nothing: the statement that needed it fails.
// Either decimal separator is read.
std::optional<double> emptyAsZero(std::string_view text);

// The same rule on a computed value, through its general text: the value keeps 15 significant
// digits (0.1 + 0.2 gives 0.3), a negative or non-finite value gives nothing.
std::optional<double> emptyAsZero(double value);

}  // namespace platform::numbers
