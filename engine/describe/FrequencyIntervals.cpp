/*
 * Sorts weighted values into the equal intervals of a FrequencyLayout: intervalIndex maps a value
 * to an index from 0 to n + 1, and FrequencyTally adds each value's weight and weight times value
 * at that index and to running totals.
 */
#include "engine/describe/FrequencyIntervals.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers/Decimal.h"

namespace engine::describe {

const char* frequencyLayoutError(const FrequencyLayout& layout) {
    if (layout.intervals < 1)
        return "The number of frequency intervals must be at least 1";
    if (layout.width == 0.0)
        return "The frequency interval width must not be 0";
    return "";
}

int intervalIndex(double x, const FrequencyLayout& layout) {
    using platform::numbers::Decimal;
    const double r = ((Decimal(x) - Decimal(layout.first)) / Decimal(layout.width)).toDouble();
    if (r < 0.0)
        return 0;
    const double whole = std::floor(r);
    // A whole r means x lies on a boundary. With first 0.1, width 0.1 and x 0.3, r is 2, so x goes
    // to index 2 (0.2 < x <= 0.3), or to index 3 when lower-inclusive.
    const double index = layout.lowerInclusive || whole != r ? whole + 1.0 : whole;
    return static_cast<int>(std::min(index, static_cast<double>(layout.intervals) + 1.0));
}

FrequencyTally::FrequencyTally(const FrequencyLayout& layout)
    : layout_(layout), weights_(static_cast<std::size_t>(layout.intervals) + 2, 0.0),
      weightedValues_(weights_.size(), 0.0) {}

void FrequencyTally::add(double x, double w) {
    const auto index = static_cast<std::size_t>(intervalIndex(x, layout_));
    weights_[index] += w;
    weightedValues_[index] += x * w;
    totalWeight_ += w;
    totalWeightedValue_ += x * w;
}

}  // namespace engine::describe
