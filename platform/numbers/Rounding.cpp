/*
 * Rounds doubles half to even and narrows them to 16- and 32-bit integers; toInteger rounds first
 * and checks the range on the rounded value, so the check sees exactly what the cast receives.
 */
#include "platform/numbers/Rounding.h"

#include <cmath>
#include <limits>

namespace platform::numbers {
namespace {

template <typename Integer>
std::optional<Integer> toInteger(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    // 32767.4 rounds to 32767 and fits int16, while 32767.5 rounds to 32768 and fails; -32768.5
    // rounds to -32768 and fits.
    if (rounded < std::numeric_limits<Integer>::min() || rounded > std::numeric_limits<Integer>::max())
        return std::nullopt;
    return static_cast<Integer>(rounded);
}

}  // namespace

// Explicit rather than std::nearbyint, which follows whatever rounding mode is current.
double roundHalfEven(double value) {
    // fraction is in [0, 1) for negatives too: -2.5 has below -3 and fraction 0.5, and -3 is odd,
    // so the result is -2.
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<std::int16_t> toInt16(double value) {
    return toInteger<std::int16_t>(value);
}

std::optional<std::int32_t> toInt32(double value) {
    return toInteger<std::int32_t>(value);
}

}  // namespace platform::numbers
