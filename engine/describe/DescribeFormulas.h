#pragma once
#include <optional>
#include <string_view>

#include "engine/describe/FieldSums.h"
#include "engine/frame/prob/ProbZValue.h"

namespace engine::describe {

// The statistics of one data field of a group from its running sums. Each is empty where
// it cannot be formed (too few values, a zero divisor, beyond the decimal's range), so
// the row is written all the same.

// D = n S2 - S1^2, the terms taken in decimal; empty beyond the decimal's range.
std::optional<double> sumsDifference(const FieldSums& sums);

// The sample variance s^2 and standard deviation s (0 when they cannot be formed); the
// shape statistics, the t bands and the t-test use them whatever the variance option says.
struct Spread {
    double variance = 0.0;
    double deviation = 0.0;
};
Spread sampleSpread(const FieldSums& sums);

// "Variance", "CoeffOfVariance", "StdDeviation", "StdError". Var_a "N-1" gives the sample
// form, any other text the population form; the block needs n > 1 unless Var_a is "N".
struct Dispersion {
    double variance = 0.0;
    std::optional<double> coefficient;  // sd / mean, for a mean other than 0
    double deviation = 0.0;
    double standardError = 0.0;
};
std::optional<Dispersion> dispersion(const FieldSums& sums, std::string_view Var_a);

// "GeometricMean", "HarmonicMean" over the values above 0 with their own total weight,
// and "RMS" over all values.
struct OtherMeans {
    std::optional<double> geometric;
    std::optional<double> harmonic;
    double rms = 0.0;
};
OtherMeans otherMeans(const FieldSums& sums);

// Skewness and kurtosis (sample, bias corrected) with their standard errors.
struct Shape {
    std::optional<double> skewness;
    std::optional<double> seSkewness;
    std::optional<double> kurtosis;
    std::optional<double> seKurtosis;
};
Shape shapeOf(const FieldSums& sums);

// The one-sample t-test of the mean against popMean; needs D > 0 and n > 1.
struct MeanTest {
    double t = 0.0;
    double oneTail = 0.0;
    double twoTail = 0.0;
};
std::optional<MeanTest> meanTest(const FieldSums& sums, double popMean, const CZValue& z);

}  // namespace engine::describe
