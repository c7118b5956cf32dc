/*
 * Each function refuses non-finite inputs and its own domain errors before computing. Results that
 * can overflow then go through checkedResult, which turns an infinite or NaN result into nothing.
 */
#include "platform/numbers/Checked.h"

#include <cmath>

namespace platform::numbers {
namespace {

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

}  // namespace

std::optional<double> checkedResult(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> checkedDivide(double numerator, double denominator) {
    if (!finite(numerator, denominator) || denominator == 0.0)
        return std::nullopt;
    return checkedResult(numerator / denominator);
}

std::optional<double> checkedLog(double value) {
    if (!std::isfinite(value) || value <= 0.0)
        return std::nullopt;
    // No overflow check is needed: the log of a finite positive double is always finite.
    return std::log(value);
}

std::optional<double> checkedPow(double base, double exponent) {
    if (!finite(base, exponent))
        return std::nullopt;
    // pow of a negative base under a fractional exponent is NaN, so (-8)^(1/3) gives nothing while
    // (-2)^3 gives -8.
    if (base < 0.0 && std::trunc(exponent) != exponent)
        return std::nullopt;
    if (base == 0.0 && exponent < 0.0)
        return std::nullopt;
    return checkedResult(std::pow(base, exponent));
}

std::optional<double> checkedExp(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    return checkedResult(std::exp(value));
}

}  // namespace platform::numbers
