/*
 * Evaluates the regularised incomplete beta function. BetaI forms the prefactor x^a (1-x)^b / B(a,
 * b) in log space and multiplies it by BetaCF's continued fraction, taken either directly or
 * through the symmetry I_x(a,b) = 1 - I_{1-x}(b,a).
 */
#include "engine/frame/prob/ProbBeta.h"

#include <cmath>

#include "engine/frame/prob/ProbArithmetic.h"
#include "engine/frame/prob/ProbGamma.h"

namespace engine::prob {
namespace {

constexpr int kMaxIterations = 1000;
constexpr double kTolerance = 1e-10;
constexpr double kExpFloor = -2000.0;

}  // namespace

double BetaI(double a, double b, double x) {
    double bt = 0.0;
    // At x = 0 or 1 the prefactor stays 0 and no logarithm of 0 is taken; x = 1 then gives 1 - 0 =
    // 1.
    if (x != 0.0 && x != 1.0) {
        const double l = decimalSum({GammaLn(a + b), -GammaLn(a), -GammaLn(b), finite(a * ln(x)),
                                     finite(b * ln(1.0 - x))});
        // An exponent at or below -2000 is taken as 0 instead of calling expOf.
        bt = l > kExpFloor ? expOf(l) : 0.0;
    }
    // Below this point the fraction is used directly; above it the symmetric form is used. For
    // example, a=2, b=0.5, x=0.8 gives 3/4.5 ≈ 0.67, so the second branch.
    if (x < (a + 1.0) / (a + b + 2.0))
        return divide(finite(bt * BetaCF(a, b, x)), a);
    return decimalDifference(1.0, divide(finite(bt * BetaCF(b, a, 1.0 - x)), b));
}

double BetaCF(double a, double b, double x) {
    const double qab = a + b;
    const double qap = a + 1.0;
    const double qam = decimalDifference(a, 1.0);
    double am = 1.0, bm = 1.0, az = 1.0;
    double bz = decimalDifference(1.0, divide(qab * x, qap));
    // Each pass adds one even and one odd term, then divides by bpp so the numbers stay bounded;
    // that is why bz is reset to 1.
    for (int m = 1; m <= kMaxIterations; ++m) {
        const double em = m;
        const double tem = 2.0 * m;
        double d = divide(em * decimalDifference(b, em) * x, (qam + tem) * (a + tem));
        const double ap = finite(az + d * am);
        const double bp = finite(bz + d * bm);
        d = divide(-(a + em) * (qab + em) * x, (a + tem) * (qap + tem));
        const double app = finite(ap + d * az);
        const double bpp = finite(bp + d * bz);
        const double aold = az;
        am = divide(ap, bpp);
        bm = divide(bp, bpp);
        az = divide(app, bpp);
        bz = 1.0;
        // Stops on a relative change below 1e-10; after 1000 passes the last az is returned
        // without failing.
        if (std::abs(decimalDifference(az, aold)) < kTolerance * std::abs(az))
            break;
    }
    return az;
}

}  // namespace engine::prob
