// The probability functions against independent computations: fractional degrees of
// freedom (which the analyses pass, e.g. for unequal variances) against Boost.Math, the
// Kolmogorov-Smirnov tail against its defining series, Poisson probabilities and
// binomial coefficients against Boost.Math.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/binomial.hpp>

#include "engine/frame/prob/Probability.h"
#include "engine/frame/prob/ProbZValue.h"

namespace {

namespace bm = boost::math;

double relative(double engine, double reference) { return std::abs(engine - reference) / std::abs(reference); }

// Tails below 1e-4 are left out, as in the grid of whole degrees of freedom: the methods'
// tolerances (3e-7, 1e-10) do not keep relative precision there. Degrees of freedom
// below 2 take the reflection branch of the log-gamma function (a = df / 2 below 1).
TEST(ProbabilityFractionalDf, TailsAgreeWithBoost) {
    const engine::CZValue z;
    double worst = 0.0;
    std::string where;
    auto take = [&](double engine, double reference, const std::string& label) {
        if (reference < 1e-4)
            return;
        if (const double r = relative(engine, reference); r > worst) {
            worst = r;
            where = label;
        }
    };
    for (double df : {0.5, 1.5, 2.5, 7.3, 19.6}) {
        for (double v = 0.05; v <= 30.0; v += 0.05) {
            take(z.Zelmar_CalcProb("T", v, df, 0), 2.0 * bm::cdf(bm::complement(bm::students_t(df), v)),
                 "T " + std::to_string(v) + " " + std::to_string(df));
            take(z.Zelmar_CalcProb("C", v, df, 0), bm::cdf(bm::complement(bm::chi_squared(df), v)),
                 "C " + std::to_string(v) + " " + std::to_string(df));
            take(z.Zelmar_CalcProb("F", v, df, df + 3.7), bm::cdf(bm::complement(bm::fisher_f(df, df + 3.7), v)),
                 "F " + std::to_string(v) + " " + std::to_string(df));
        }
    }
    std::printf("worst relative difference, fractional degrees of freedom: %.3g at %s\n", worst, where.c_str());
    EXPECT_LT(worst, 1e-6) << where;
}

TEST(ProbabilityFractionalDf, TwoTailedCriticalValuesAgreeWithBoost) {
    for (double df : {1.5, 2.5, 7.3, 19.6})
        for (double p : {0.01, 0.05, 0.1}) {
            const double expected = bm::quantile(bm::complement(bm::students_t(df), p / 2.0));
            EXPECT_LT(relative(engine::prob::ProbInverse("T", p, df, 0).value, expected), 1e-6) << df << " " << p;
        }
}

// Q(z) = 2 * sum over k >= 1 of (-1)^(k-1) exp(-2 k^2 z^2), summed to full precision.
double ksTail(double z) {
    double sum = 0.0;
    for (int k = 1; k <= 200; ++k)
        sum += (k % 2 == 1 ? 2.0 : -2.0) * std::exp(-2.0 * k * k * z * z);
    return sum;
}

// The engine's constants 1.233701 (pi^2 / 8) and 2.506628 (sqrt(2 pi)) carry 7 digits,
// so the tail agrees to about 1e-6 across both of its branches.
TEST(KolmogorovSmirnovTail, AgreesWithItsSeriesAcrossBothBranches) {
    const engine::CZValue z;
    for (double v = 0.27; v < 3.1; v += 0.01)
        EXPECT_NEAR(z.Zelmar_CalcKSProb(v), ksTail(v), 1e-6) << v;
}

TEST(LogFactorials, PoissonProbabilitiesAgreeWithBoost) {
    engine::CZValue z;
    z.Zelmar_FactorialInit();
    for (double mean : {0.5, 2.0, 7.5, 30.0})
        for (std::int32_t y = 0; y <= 70; ++y) {
            const double expected = bm::pdf(bm::poisson(mean), y);
            if (expected < 1e-12)
                continue;
            EXPECT_LT(relative(z.Zelmar_Poisson(mean, std::log(mean), y), expected), 1e-8) << mean << " " << y;
        }
}

// Coefficients on both sides of the cache's end (32!) and beyond it.
TEST(LogFactorials, BinomialCoefficientsAgreeWithBoost) {
    engine::CZValue z;
    z.Zelmar_FactorialInit();
    for (std::int32_t n : {1, 7, 20, 32, 33, 45, 60})
        for (std::int32_t k = 0; k <= n; ++k)
            EXPECT_LT(relative(z.Zelmar_Binomial(n, k), bm::binomial_coefficient<double>(n, k)), 1e-8)
                << n << " " << k;
}

}  // namespace
