#pragma once
#include <cstdint>
#include <optional>

namespace platform::numbers {

// Nearest integer, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double roundHalfEven(double value);

// The platform's integer conversions: half-to-even, then a range check on the rounded
// value; nothing when it does not fit (32767.5 -> 32768 does not) or is not finite.
std::optional<std::int16_t> toInt16(double value);
std::optional<std::int32_t> toInt32(double value);

}  // namespace platform::numbers
