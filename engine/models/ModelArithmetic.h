#pragma once
// The arithmetic of the comparison, variance and regression analyses.
//
// Decimal difference (a ⊖ b): both doubles enter the 28-digit decimal with their 15
// significant digits and are subtracted exactly, so sums that agree in those digits
// cancel to exactly 0 instead of leaving float noise that would read as a tiny spread.
// An operand beyond the decimal's range (about 7.9e28) or not finite is the run-time
// error Overflow (6), which the calling routine hands to the error handler.
//
// Checked steps: a square root of a negative value (a rounding residue) or a quotient
// by 0 has no value; the analyses then leave that cell Null and go on.
#include <optional>

#include "platform/numbers/Decimal.h"

namespace engine::models {

// Raises the run-time error Overflow: a decimal result beyond the decimal's range.
[[noreturn]] void decimalOverflow();

// The nearest double of a decimal expression; Overflow when a step leaves the range.
template <typename Expression>
double inDecimal(Expression&& expression) {
    try {
        return expression().toDouble();
    } catch (const platform::numbers::DecimalError&) {
        decimalOverflow();
    }
}

// The decimal form of a double; Overflow when it has none.
platform::numbers::Decimal toDecimal(double value);

// a ⊖ b.
double decimalDifference(double a, double b);
// a − b, exactly 0 when the two are equal as doubles, else a ⊖ b.
double correctedDifference(double a, double b);

// √value; none for a negative or non-finite value.
std::optional<double> rootOf(double value);
// numerator / denominator; none for a zero denominator or a result that is not finite.
std::optional<double> quotient(double numerator, double denominator);

}  // namespace engine::models
