/*
 * Carries out the decimal subtractions and checked root and division the analyses rely on, turning
 * any decimal range failure into the engine's Overflow error.
 */
#include "engine/models/ModelArithmetic.h"

#include <cmath>

#include "engine/frame/EngineError.h"
#include "platform/numbers/Checked.h"

namespace engine::models {

using platform::numbers::Decimal;

void decimalOverflow() { throw EngineError(kErrOverflow, "Overflow"); }

Decimal toDecimal(double value) {
    try {
        return Decimal(value);
    } catch (const platform::numbers::DecimalError&) {
        decimalOverflow();
    }
}

double decimalDifference(double a, double b) {
    return inDecimal([&] { return toDecimal(a) - toDecimal(b); });
}

// Doubles that are equal return 0 directly and skip the decimal conversion, so they cannot raise
// Overflow.
double correctedDifference(double a, double b) { return a == b ? 0.0 : decimalDifference(a, b); }

std::optional<double> rootOf(double value) {
    if (!(value >= 0.0) || !std::isfinite(value))
        return std::nullopt;
    return std::sqrt(value);
}

std::optional<double> quotient(double numerator, double denominator) {
    return platform::numbers::checkedDivide(numerator, denominator);
}

}  // namespace engine::models
