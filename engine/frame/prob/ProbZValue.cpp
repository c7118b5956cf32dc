/*
 * Sends each distribution to the incomplete beta, the incomplete gamma or the normal series, and
 * keeps CZValue's log-factorial cache for the binomial and Poisson terms. Zelmar_CalcProb and
 * Zelmar_CalcKSProb catch ArithmeticFailure and return 0, while Zelmar_Binomial, Zelmar_Poisson
 * and LogFactorial let it reach their caller.
 */
#include "engine/frame/prob/ProbZValue.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/frame/prob/ProbArithmetic.h"
#include "engine/frame/prob/ProbBeta.h"
#include "engine/frame/prob/ProbDistribution.h"
#include "engine/frame/prob/ProbGamma.h"
#include "engine/frame/prob/ProbNormal.h"

namespace engine {
namespace {

double tailProbability(prob::Distribution distribution, double Tv, double DF1, double DF2) {
    using namespace prob;
    switch (distribution) {
    case Distribution::Z:
        // A negative Tv fails in NormalCentralArea and so gives 0.
        return NormalCentralArea(Tv);
    case Distribution::T:
        // Two-tailed t is I_{df/(df+t²)}(df/2, 1/2).
        return DF1 > 0.0 ? BetaI(DF1 / 2.0, 0.5, DF1 / finite(DF1 + Tv * Tv)) : 0.0;
    case Distribution::C:
        // The upper chi-square tail is Q(df/2, x/2).
        return DF1 > 0.0 ? GammaQ(DF1 / 2.0, Tv / 2.0) : 0.0;
    case Distribution::F:
        if (DF1 <= 0.0 || DF2 <= 0.0)
            return 0.0;
        // The upper F tail is I_{df2/(df2+df1 F)}(df2/2, df1/2); the sign of the statistic is
        // ignored.
        return BetaI(DF2 / 2.0, DF1 / 2.0, DF2 / finite(DF2 + DF1 * std::abs(Tv)));
    }
    return 0.0;
}

}  // namespace

double CZValue::Zelmar_CalcProb(std::string_view strProbType, double Tv, double DF1, double DF2) const {
    const auto distribution = prob::distributionNamed(strProbType);
    if (!distribution)
        return 0.0;
    try {
        return tailProbability(*distribution, Tv, DF1, DF2);
    } catch (const prob::ArithmeticFailure&) {
        return 0.0;
    }
}

double CZValue::Zelmar_CalcKSProb(double z) const {
    using namespace prob;
    try {
        // The tail is taken as 1 below 0.27 and as 0 from 3.1 upwards.
        if (z < 0.27)
            return 1.0;
        if (z < 1.0) {
            const double v = expOf(divide(-1.233701, z * z));
            return decimalDifference(1.0, 2.506628 / z * (v + std::pow(v, 9) + std::pow(v, 25)));
        }
        if (z < 3.1) {
            const double v = expOf(-2.0 * z * z);
            // With v = exp(-2 z²), the terms are exp(-2 k² z²) for k = 1 to 4, with alternating
            // signs.
            return 2.0 * decimalSum({v, -std::pow(v, 4), std::pow(v, 9), -std::pow(v, 16)});
        }
        return 0.0;
    } catch (const ArithmeticFailure&) {
        return 0.0;
    }
}

void CZValue::Zelmar_FactorialInit() {
    // Slot 1 holds ln 0! = 0 from the fill; it is the base that the loop in LogFactorial builds
    // on.
    logFactorials_.emplace();
    logFactorials_->fill(0.0);
    largestCached_ = 0;
}

double CZValue::LogFactorial(std::int32_t n) {
    if (n < 0)
        return 0.0;
    if (n > kLargestCached)
        return prob::GammaLn(n + 1.0);
    if (!logFactorials_)
        throw std::out_of_range("the log-factorial cache was never created");
    auto& slots = *logFactorials_;
    for (std::int32_t j = largestCached_ + 1; j <= n; ++j)
        slots[j + 1] = prob::ln(std::exp(slots[j]) * j);
    largestCached_ = std::max(largestCached_, n);
    return slots[n + 1];
}

double CZValue::Zelmar_Binomial(std::int32_t N, std::int32_t k) {
    // N - k is formed in 64 bits, so a difference outside int32 fails instead of wrapping.
    const std::int64_t rest = static_cast<std::int64_t>(N) - k;
    if (rest < INT32_MIN || rest > INT32_MAX)
        throw prob::ArithmeticFailure();
    return prob::expOf(prob::decimalSum(
        {LogFactorial(N), -LogFactorial(k), -LogFactorial(static_cast<std::int32_t>(rest))}));
}

double CZValue::Zelmar_Poisson(double dblMean, double dblLnMean, std::int32_t y) {
    return prob::expOf(prob::decimalSum({prob::finite(y * dblLnMean), -dblMean, -LogFactorial(y)}));
}

}  // namespace engine
