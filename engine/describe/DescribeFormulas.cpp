/*
 * Turns a field's running sums into dispersion, other means, shape and a one-sample t test.
 * Differences of large products are formed in Decimal so that cancellation loses less. inDecimal
 * turns a Decimal range or division failure into an empty value instead of an exception. shapeOf
 * and meanTest both start from sampleSpread, the N−1 variance and deviation.
 */
#include "engine/describe/DescribeFormulas.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/frame/StdDevFromSums.h"
#include "platform/numbers/Decimal.h"

namespace engine::describe {
namespace {

using platform::numbers::Decimal;
using platform::numbers::DecimalError;

bool equalsIgnoringCase(std::string_view text, std::string_view wanted) {
    if (text.size() != wanted.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != std::toupper(static_cast<unsigned char>(wanted[i])))
            return false;
    return true;
}

// A decimal formula that leaves the decimal's range (or divides by 0) gives no value.
template <typename Formula>
std::optional<double> inDecimal(Formula&& formula) {
    try {
        return formula().toDouble();
    } catch (const DecimalError&) {
        return std::nullopt;
    }
}

// The numerator is n·Σx³ − 3·Σx·Σx² + 2(Σx)³/n, divided by (n−1)(n−2)·s²·s. A zero deviation makes
// the Decimal division fail, which gives an empty result.
std::optional<double> skewness(const FieldSums& s, const Spread& spread) {
    const double n = s.n;
    return inDecimal([&] {
        const Decimal numerator =
            Decimal(n * s.s3) - Decimal(s.s1 * 3.0 * s.s2) + Decimal(s.s1 * s.s1 * 2.0 * s.s1 / n);
        return numerator / Decimal((n - 1.0) * (n - 2.0) * spread.variance * spread.deviation);
    });
}

std::optional<double> kurtosis(const FieldSums& s, const Spread& spread) {
    const double n = s.n;
    const double s1Squared = s.s1 * s.s1;
    return inDecimal([&] {
        // The bracket is the fourth-power sum about the mean, expanded in the raw sums.
        const Decimal bracket = Decimal(s.s4) - Decimal(4.0 * s.s1 * s.s3 / n) +
                                Decimal(6.0 * s1Squared * s.s2 / (n * n)) -
                                Decimal(3.0 * (s1Squared * s1Squared) / (n * n * n));
        const Decimal scaled = Decimal(n * (n + 1.0)) * bracket /
                               Decimal((n - 1.0) * (n - 2.0) * (n - 3.0) * (spread.variance * spread.variance));
        // Subtracting 3(n−1)²/((n−2)(n−3)) gives the excess kurtosis.
        return scaled - Decimal(3.0 * (n - 1.0) * (n - 1.0)) / Decimal((n - 2.0) * (n - 3.0));
    });
}

}  // namespace

std::optional<double> sumsDifference(const FieldSums& sums) {
    // For equal values this is exactly 0. For example, the values 2 and 2 give 2·8 − 16 = 0.
    return inDecimal([&] { return Decimal(sums.n * sums.s2) - Decimal(sums.s1 * sums.s1); });
}

Spread sampleSpread(const FieldSums& sums) {
    Spread spread;
    spread.deviation = StdDevFromSums("N-1", sums.n, sums.s2, sums.s1, spread.variance);
    return spread;
}

std::optional<Dispersion> dispersion(const FieldSums& sums, std::string_view Var_a) {
    // Mode "N" works with a single value; any other mode needs n above 1. Any text other than
    // "N-1" is taken as "N".
    if (!(sums.n > 1.0 || equalsIgnoringCase(Var_a, "N")))
        return std::nullopt;
    const std::string mode = equalsIgnoringCase(Var_a, "N-1") ? "N-1" : "N";
    Dispersion d;
    d.deviation = StdDevFromSums(mode, sums.n, sums.s2, sums.s1, d.variance);
    const double mean = sums.s1 / sums.n;
    // A mean of 0 leaves the coefficient of variation unset.
    if (mean != 0.0)
        d.coefficient = d.deviation / mean;
    d.standardError = d.deviation / std::sqrt(sums.n);
    return d;
}

OtherMeans otherMeans(const FieldSums& sums) {
    OtherMeans means;
    // A group with no value above 0 has neither mean: an empty value, never 1.
    if (sums.positiveWeight > 0.0) {
        means.geometric = std::exp(sums.logSum / sums.positiveWeight);
        means.harmonic = sums.positiveWeight / sums.reciprocalSum;
    }
    // A sum of squares not above 0 gives an RMS of 0 rather than an empty value.
    means.rms = sums.s2 > 0.0 ? std::sqrt(sums.s2 / sums.n) : 0.0;
    return means;
}

Shape shapeOf(const FieldSums& sums) {
    const double n = sums.n;
    // Fewer than 3 values, or all values equal, give an empty shape. For example, with n = 10,
    // seSkewness = sqrt(540/1144) ≈ 0.687.
    if (!(n > 2.0) || sums.min == sums.max)
        return {};
    const Spread spread = sampleSpread(sums);
    Shape shape;
    shape.skewness = skewness(sums, spread);
    const double seSkewness = std::sqrt(6.0 * n * (n - 1.0) / ((n + 1.0) * (n - 2.0) * (n + 3.0)));
    shape.seSkewness = seSkewness;
    // Kurtosis needs more than 3 values, so at exactly 3 only the skewness pair is returned.
    if (!(n > 3.0))
        return shape;
    shape.kurtosis = kurtosis(sums, spread);
    shape.seKurtosis = std::sqrt(4.0 * (n * n - 1.0) * seSkewness * seSkewness / ((n - 3.0) * (n + 5.0)));
    return shape;
}

std::optional<MeanTest> meanTest(const FieldSums& sums, double popMean, const CZValue& z) {
    const double n = sums.n;
    // A difference that leaves the decimal's range counts as 0, so no test is made.
    if (!(sumsDifference(sums).value_or(0.0) > 0.0) || !(n > 1.0))
        return std::nullopt;
    const Spread spread = sampleSpread(sums);
    const std::optional<double> t = inDecimal([&] {
        return (Decimal(sums.s1 / n) - Decimal(popMean)) * Decimal(std::sqrt(n)) / Decimal(spread.deviation);
    });
    if (!t)
        return std::nullopt;
    const double p = z.Zelmar_CalcProb("T", *t, n - 1.0, 0.0);
    // The probability from the engine is returned alongside half of it.
    return MeanTest{*t, p / 2.0, p};
}

}  // namespace engine::describe
