#include "engine/models/ModelArithmetic.h"

#include <cmath>

#include "engine/frame/EngineError.h"
#include "platform/numbers/Checked.h"

namespace engine::models {

using platform::numbers::Decimal;

Decimal toDecimal(double value) {
    try {
        return Decimal(value);
    } catch (const platform::numbers::DecimalError&) {
        throw EngineError(kErrOverflow, "Overflow");
    }
}

double toDouble(const Decimal& value) { return value.toDouble(); }

double decimalDifference(double a, double b) {
    try {
        return (toDecimal(a) - toDecimal(b)).toDouble();
    } catch (const platform::numbers::DecimalError&) {
        throw EngineError(kErrOverflow, "Overflow");
    }
}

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
