/*
 * Wraps the checked operations of platform::numbers so that a failing step raises
 * ArithmeticFailure instead of returning an empty result. Sums and differences go through Decimal,
 * and its DecimalError becomes the same ArithmeticFailure. The probability routines use these
 * helpers, so one catch per public routine covers their failures.
 */
#include "engine/frame/prob/ProbArithmetic.h"

#include <optional>

#include "platform/numbers/Checked.h"
#include "platform/numbers/Decimal.h"

namespace engine::prob {
namespace {

using platform::numbers::Decimal;

// An empty optional is how the checked operation reports failure.
double orFail(std::optional<double> result) {
    if (!result)
        throw ArithmeticFailure();
    return *result;
}

template <typename Body>
double inDecimal(Body&& body) {
    try {
        // The Decimal result is converted to double only once, at the end.
        return body().toDouble();
    } catch (const platform::numbers::DecimalError&) {
        throw ArithmeticFailure();
    }
}

// Each term becomes a Decimal before it is added, so the total does not depend on the order of the
// terms.
Decimal exactSum(std::initializer_list<double> terms) {
    Decimal total;
    for (double term : terms)
        total = total + Decimal(term);
    return total;
}

}  // namespace

double ln(double value) { return orFail(platform::numbers::checkedLog(value)); }
double expOf(double value) { return orFail(platform::numbers::checkedExp(value)); }
double divide(double numerator, double denominator) {
    return orFail(platform::numbers::checkedDivide(numerator, denominator));
}
double finite(double value) { return orFail(platform::numbers::checkedResult(value)); }

double decimalSum(std::initializer_list<double> terms) {
    return inDecimal([&] { return exactSum(terms); });
}

double decimalSumOver(std::initializer_list<double> terms, double divisor) {
    return inDecimal([&] { return exactSum(terms) / Decimal(divisor); });
}

double decimalDifference(double a, double b) {
    return inDecimal([&] { return Decimal(a) - Decimal(b); });
}

double decimalDifferenceRatio(double a, double b, double c, double d) {
    return inDecimal([&] { return (Decimal(a) - Decimal(b)) / (Decimal(c) - Decimal(d)); });
}

}  // namespace engine::prob
