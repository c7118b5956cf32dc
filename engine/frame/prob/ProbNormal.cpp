/*
 * Computes the central normal area from the alternating series of the error function. Powers of z
 * are taken as exp of multiples of ln z, so a huge power raises ArithmeticFailure instead of
 * overflowing unnoticed.
 */
#include "engine/frame/prob/ProbNormal.h"

#include <algorithm>
#include <cmath>

#include "engine/frame/prob/ProbArithmetic.h"

namespace engine::prob {
namespace {

constexpr double kUpperLimit = 6.3;
constexpr int kTermsAlwaysAdded = 4;
constexpr double kSmallestTerm = 1e-13;
constexpr double kExpFloor = -2000.0;

}  // namespace

// S = sum of (-1)^n z^(2n+1) / (n! 2^n (2n+1)); the area is 2 S / sqrt(2 pi).
double NormalCentralArea(double z) {
    if (z == 0.0)
        return 0.0;
    if (z > kUpperLimit)
        return 1.0;
    const double lnZ = ln(z);
    double sum = z;
    double factorial = 1.0;
    double powerOfTwo = 1.0;
    for (int n = 1;; ++n) {
        factorial *= n;
        powerOfTwo *= 2.0;
        const double exponent = (2.0 * n + 1.0) * lnZ;
        const double power = exponent <= kExpFloor ? 0.0 : expOf(exponent);
        const double term = power / (factorial * powerOfTwo * (2.0 * n + 1.0));
        sum += n % 2 == 0 ? term : -term;
        // At least four terms always go in; after that, the loop ends at a term of 1e-13 or less.
        // For z = 1 the sum is about 0.8556, giving an area of 0.6827.
        if (n >= kTermsAlwaysAdded && std::abs(term) <= kSmallestTerm)
            break;
    }
    // The cap keeps the area at most 1, whatever the rounding of the sum.
    return std::min(1.0, 2.0 * sum / std::sqrt(6.28318530717958));
}

}  // namespace engine::prob
