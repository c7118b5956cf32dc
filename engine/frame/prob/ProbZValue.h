#pragma once
// The probability module (this folder): the Z, T, chi-square and F distributions, their
// inverses and the Kolmogorov-Smirnov tail, built on the series and continued fractions of the
// incomplete beta and gamma functions (ProbBeta, ProbGamma) and the series of the normal area
// (ProbNormal). A step that cannot be carried out raises ArithmeticFailure and fails the whole
// routine to its fallback value; the sums the routines form go through the 28-digit decimal
// (ProbArithmetic), so a result does not depend on the order of its terms.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The probability distributions the analyses use. The letter of a distribution:
// "Z" the central area P(-v < Z < v) of the standard normal, "T" the two-tailed Student t
// probability, "C" the upper tail of chi-square, "F" the upper tail of F (DF1 numerator,
// DF2 denominator). Each analysis makes its own object; the only state is the
// log-factorial cache behind Zelmar_Binomial and Zelmar_Poisson.
class CZValue {
public:
    // The type is compared as a whole without regard to case ("T-test" is none of them).
    // A failing step or an unknown type gives 0.
    double Zelmar_CalcProb(std::string_view strProbType, double Tv, double DF1, double DF2) const;

    // The v whose Zelmar_CalcProb equals dblProb, by a false-position search (Illinois form).
    // Nothing when the search fails: a failing step, no bracket (P is 0 everywhere for a
    // degree of freedom of 0 or below, or for an unknown type), or no answer within the
    // step limit.
    std::optional<double> Zelmar_FindValue(std::string_view strProbType, double dblProb, double DF1, double DF2,
                                           bool fAccurate) const;

    // The Kolmogorov-Smirnov tail probability Q(z); 0 when a step fails.
    double Zelmar_CalcKSProb(double z) const;

    // Call first: Zelmar_Binomial and Zelmar_Poisson need the cache it creates.
    void Zelmar_FactorialInit();
    // N over k; ArithmeticFailure when a step fails, std::out_of_range without the cache.
    double Zelmar_Binomial(std::int32_t N, std::int32_t k);
    // exp(-mean) mean^y / y!, the caller passing ln(mean) as well.
    double Zelmar_Poisson(double dblMean, double dblLnMean, std::int32_t y);

    // ln(n!); 0 for n < 0; from the cache up to 32, beyond it from GammaLn.
    double LogFactorial(std::int32_t n);

private:
    static constexpr std::int32_t kLargestCached = 32;

    // Slot k holds ln((k-1)!) up to slot largestCached_ + 1.
    std::optional<std::array<double, kLargestCached + 2>> logFactorials_;
    std::int32_t largestCached_ = 0;
};

}  // namespace engine
