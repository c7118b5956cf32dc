#pragma once
// The probabilities the non-parametric tests form from the engine's distributions
// (CZValue): the normal distribution function, the two-tailed normal probability and the
// sign test's binomial tail.
#include <cstdint>

namespace engine {
class CZValue;
}

namespace engine::nonparametric {

// Phi(z) from the central normal area A: A(z)/2 + 0.5 above 0, 0.5 - A(-z)/2 below it
// (the subtraction in the decimal), exactly 0.5 at 0.
double NormalDistribution(const CZValue& z, double value);

// 1 - A(|z|).
double TwoTailedNormal(const CZValue& z, double value);

// P(K <= k) for K binomial with m trials of probability one half: the exact sum up to 25
// trials, beyond them the normal approximation with continuity correction. 1 for m = 0.
// The CZValue must have its factorial cache (Zelmar_FactorialInit).
double SignTest(CZValue& z, std::int32_t m, std::int32_t k);

// The Kolmogorov distribution's tail Q(z) for the goodness-of-fit tests: 1 up to 0.27
// (included), 0 above 3.1, and between them the engine's series, each range closed
// at its top.
double FitProbability(const CZValue& z, double value);

}  // namespace engine::nonparametric
