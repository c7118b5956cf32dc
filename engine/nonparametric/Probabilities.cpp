#include "engine/nonparametric/Probabilities.h"

#include <cmath>

#include "engine/frame/prob/ProbArithmetic.h"
#include "engine/frame/prob/ProbZValue.h"

namespace engine::nonparametric {

namespace {

constexpr std::int32_t kLargestExactSignTest = 25;

}  // namespace

double NormalDistribution(const CZValue& z, double value) {
    if (value == 0)
        return 0.5;
    if (value > 0)
        return z.Zelmar_CalcProb("Z", value, 0, 0) / 2 + 0.5;
    return prob::decimalDifference(0.5, z.Zelmar_CalcProb("Z", -value, 0, 0) / 2);
}

double TwoTailedNormal(const CZValue& z, double value) { return 1 - z.Zelmar_CalcProb("Z", std::fabs(value), 0, 0); }

double FitProbability(const CZValue& z, double value) {
    constexpr double kSure = 0.27;
    constexpr double kNever = 3.1;
    if (value <= kSure)
        return 1.0;
    if (value > kNever)
        return 0.0;
    // Zelmar_CalcKSProb closes its ranges at the bottom instead: one step down keeps a
    // value on a top bound (1 or 3.1) in the range below it, a change of 1e-16 elsewhere.
    return z.Zelmar_CalcKSProb(std::nextafter(value, 0.0));
}

double SignTest(CZValue& z, std::int32_t m, std::int32_t k) {
    if (m <= kLargestExactSignTest) {
        double sum = 0;
        for (std::int32_t i = 0; i <= k; ++i)
            sum += z.Zelmar_Binomial(m, i);
        return std::pow(0.5, m) * sum;
    }
    const double corrected = prob::decimalSum({static_cast<double>(k), -m / 2.0, 0.5});
    return NormalDistribution(z, corrected / (0.5 * std::sqrt(static_cast<double>(m))));
}

}  // namespace engine::nonparametric
