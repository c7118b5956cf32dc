#pragma once
#include <optional>

namespace platform::numbers {

// Arithmetic that the computations expect to fail gives nothing instead of inf or NaN.
// An input that is not finite fails too.

// Nothing for a zero denominator or an overflow.
std::optional<double> checkedDivide(double numerator, double denominator);

// Natural logarithm; nothing for a value of 0 or below.
std::optional<double> checkedLog(double value);

// Nothing for a negative base under a fractional power, 0 under a negative one, or an overflow.
std::optional<double> checkedPow(double base, double exponent);

// Nothing when e^value overflows; an underflow is 0.
std::optional<double> checkedExp(double value);

// A product or sum formed directly: nothing when it overflowed.
std::optional<double> checkedResult(double value);

}  // namespace platform::numbers
