#include "engine/frame/StdDevFromSums.h"

#include <cmath>
#include <string>

#include "platform/numbers/Decimal.h"

namespace engine {

namespace {

// a - b with both terms taken at 15 significant digits and subtracted exactly, as the
// decimal type does: float noise in the last digits cancels instead of leaving a tiny
// false variance. Terms too far apart in scale for the decimal are subtracted as doubles.
double decimalDifference(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b))
        return a - b;
    try {
        return (platform::numbers::Decimal(a) - platform::numbers::Decimal(b)).toDouble();
    } catch (const platform::numbers::DecimalError&) {
        return a - b;
    }
}

}  // namespace

double StdDevFromSums(const std::string& varianceMode, double n, double sumOfSquares, double sum, double& variance) {
    variance = 0;
    try {
        if (!(n > 0))
            return 0;
        if (n * sumOfSquares == sum * sum)
            return 0;
        const double numerator = decimalDifference(n * sumOfSquares, sum * sum);
        if (varianceMode == "N")
            variance = numerator / (n * n);
        else if (n > 1)
            variance = numerator / (n * (n - 1));
        return variance > 0 ? std::sqrt(variance) : 0;
    } catch (...) {
        variance = 0;
        return 0;
    }
}

}  // namespace engine
