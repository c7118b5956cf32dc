/*
 * Computes ln Γ and the regularised incomplete gamma Q(a, x). GammaQ uses the series for P below x
 * = a + 1, returning 1 - P, and the continued fraction for Q at or above it; both multiply their
 * result by the shared prefactor. Sums of terms of mixed sign go through the Decimal helpers.
 */
#include "engine/frame/prob/ProbGamma.h"

#include <cmath>

#include "engine/frame/prob/ProbArithmetic.h"

namespace engine::prob {
namespace {

constexpr int kMaxIterations = 1000;
constexpr double kTolerance = 3e-7;
// exp of anything at or below this is taken as 0, not computed.
constexpr double kExpFloor = -2000.0;
constexpr double kPi = 3.14159265358979;

// exp(-x + a ln x - ln Γ(a)), the factor both incomplete-gamma forms share.
double gammaPrefactor(double a, double x, double gln) {
    const double e = decimalSum({-x, finite(a * ln(x)), -gln});
    return e > kExpFloor ? expOf(e) : 0.0;
}

}  // namespace

double GammaLn(double x) {
    if (x < 1.0) {
        const double z = decimalDifference(1.0, x);
        // Reflection with z = 1 - x: ln Γ(x) = ln(π z) - ln Γ(z + 1) - ln sin(π z). A sine of 0 or
        // below fails in ln.
        return decimalSum({ln(kPi * z), -GammaLn(z + 1.0), -ln(std::sin(kPi * z))});
    }
    const double y = decimalDifference(x, 1.0);
    // The Lanczos series is taken in y = x - 1 with six coefficients, shifted by 5.5.
    const double t = y + 5.5;
    const double s = decimalSum({1.0, 76.18009173 / (y + 1.0), -86.50532033 / (y + 2.0),
                                 24.01409822 / (y + 3.0), -1.231739516 / (y + 4.0),
                                 0.00120858003 / (y + 5.0), -0.00000536382 / (y + 6.0)});
    return decimalSum({finite((y + 0.5) * ln(t)), -t, ln(2.50662827465 * s)});
}

double GammaQ(double a, double x) {
    // Example: a = 2, x = 2 uses the series, since 2 < 3; x = 4 uses the fraction.
    if (x < a + 1.0)
        return decimalDifference(1.0, GammaSeries(a, x));
    return GammaCF(a, x);
}

double GammaSeries(double a, double x) {
    const double gln = GammaLn(a);
    // GammaLn(a) is evaluated first, so an a it cannot handle fails even at x ≤ 0, where P is
    // otherwise 0.
    if (x <= 0.0)
        return 0.0;
    double ap = a;
    double sum = divide(1.0, a);
    double del = sum;
    for (int n = 1; n <= kMaxIterations; ++n) {
        ap += 1.0;
        // Each term is the previous one times x / (a + n), that is x^n / (a (a+1)...(a+n)). The
        // loop stops once a term is under 3e-7 of the sum.
        del = finite(del * x / ap);
        sum = finite(sum + del);
        if (std::abs(del) < std::abs(sum) * kTolerance)
            break;
    }
    return sum * gammaPrefactor(a, x, gln);
}

double GammaCF(double a, double x) {
    const double gln = GammaLn(a);
    double gold = 0.0, a0 = 1.0, a1 = x, b0 = 0.0, b1 = 1.0, fac = 1.0, g = 0.0;
    for (int n = 1; n <= kMaxIterations; ++n) {
        const double an = n;
        const double ana = decimalDifference(an, a);
        a0 = finite((a1 + a0 * ana) * fac);
        b0 = finite((b1 + b0 * ana) * fac);
        const double anf = an * fac;
        a1 = finite(x * a0 + anf * a1);
        b1 = finite(x * b0 + anf * b1);
        // A zero a1 cannot be used to rescale, so that pass keeps the previous fac and g.
        if (a1 == 0.0)
            continue;
        // Rescaling by 1/a1 keeps the recurrences bounded; g is the current convergent b1 / a1.
        fac = 1.0 / a1;
        g = b1 * fac;
        if (std::abs(divide(decimalDifference(g, gold), g)) < kTolerance)
            break;
        gold = g;
    }
    return gammaPrefactor(a, x, gln) * g;
}

}  // namespace engine::prob
