#include "engine/frame/StdDevFromSums.h"

#include <cmath>
#include <string>

#include "platform/numbers/DecimalDigits.h"

namespace engine {

namespace {

struct ScaledInteger {
    __int128 mantissa = 0;
    int lowestPlace = 0;  // power of ten of the last digit
};

ScaledInteger scaled(double value) {
    const auto digits = platform::numbers::toDecimalDigits(value);
    ScaledInteger s;
    for (char d : digits.digits)
        s.mantissa = s.mantissa * 10 + (d - '0');
    if (digits.negative)
        s.mantissa = -s.mantissa;
    s.lowestPlace = digits.isZero() ? 0 : digits.exponent - static_cast<int>(digits.digits.size()) + 1;
    return s;
}

// a - b with both terms taken at 15 significant digits and subtracted exactly, as the
// decimal type does: float noise in the last digits cancels instead of leaving a tiny
// false variance. Terms too far apart in scale for the decimal are subtracted as doubles.
double decimalDifference(double a, double b) {
    constexpr int kMaxAlignedDigits = 36;
    if (!std::isfinite(a) || !std::isfinite(b))
        return a - b;
    ScaledInteger x = scaled(a);
    ScaledInteger y = scaled(b);
    const int lowest = std::min(x.lowestPlace, y.lowestPlace);
    if (std::max(x.lowestPlace, y.lowestPlace) - lowest > kMaxAlignedDigits - 15)
        return a - b;
    for (; x.lowestPlace > lowest; --x.lowestPlace)
        x.mantissa *= 10;
    for (; y.lowestPlace > lowest; --y.lowestPlace)
        y.mantissa *= 10;
    __int128 difference = x.mantissa - y.mantissa;
    const bool negative = difference < 0;
    if (negative)
        difference = -difference;
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(difference % 10)));
        difference /= 10;
    } while (difference > 0);
    return std::stod((negative ? "-" : "") + text + "e" + std::to_string(lowest));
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
