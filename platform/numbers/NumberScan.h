#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::numbers {

// The number at the start of a text, as the readers of Parse.h share it.
struct ScannedNumber {
    std::size_t length = 0;   // characters that form the number; 0 when there is none
    std::string ascii;        // the same number as std::from_chars reads it
    long magnitude = 0;       // power of ten of its first significant digit
};

using PointTest = std::function<bool(char)>;

// Optional sign, digits, a decimal point (as isPoint says) only when a digit follows it,
// an exponent only when a digit follows the "E" and its sign.
ScannedNumber scanNumber(std::string_view text, const PointTest& isPoint);

// Nothing beyond the double range; a value too small for it reads 0.
std::optional<double> scannedValue(const ScannedNumber& number);

}  // namespace platform::numbers
