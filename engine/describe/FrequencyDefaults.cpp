/*
 * Derives a default interval start and width from the data's range. A margin widens the range, the
 * span is split into the intervals, and a small width is rounded up or raised to 1.
 */
#include "engine/describe/FrequencyDefaults.h"

#include <cmath>

#include "platform/numbers/Format.h"

namespace engine::describe {
namespace {

double margin(const DataRange& range) {
    if (range.minimum == range.maximum)
        return 0.0;
    const double e = std::log(range.maximum - range.minimum) / std::log(10.0);
    // A range of 50 gives e = 1.7 and a margin of 10^0.7 = 5. A range of 0.5 gives e = -0.3 and a
    // margin of 10^-2.3 = 0.005.
    return std::pow(10.0, e > 0.0 ? e - 1.0 : e - 2.0);
}

// Two significant digits, rounded up: 0.0606 -> 0.061, 0.2525 -> 0.26.
double roundedUpWidth(double width) {
    const double m = 1.0 - std::floor(std::log(width) / std::log(10.0));
    const double scale = std::pow(10.0, m);
    return std::ceil(platform::numbers::roundTo15Digits(scale * width)) / scale;
}

}  // namespace

FrequencyDefaults DescFreqInit(std::optional<DataRange> range, int intervals, bool lowerInclusive,
                               bool roundSmallWidths) {
    if (!range)
        return {"No data found"};
    if (intervals < 1)
        return {"The number of frequency intervals must be at least 1"};
    const double p = margin(*range);
    double width = (range->maximum + p - range->minimum) / intervals;
    // All values equal leave no width to split: one unit, never a width of 0.
    if (width == 0.0)
        width = 1.0;
    else if (width < 1.0)
        width = roundSmallWidths ? roundedUpWidth(width) : 1.0;
    // Without lower-inclusive intervals, the start moves down by the margin.
    return {"", lowerInclusive ? range->minimum : range->minimum - p, width};
}

}  // namespace engine::describe
