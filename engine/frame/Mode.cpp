/*
 * Finds the weighted mode of a list. The values are copied and stable-sorted so equal values sit
 * together, each run's weights are summed, and the largest and second-largest sums are tracked.
 */
#include "engine/frame/Mode.h"

#include <algorithm>
#include <vector>

namespace engine {

Mode modeOf(std::span<const WeightedValue> values) {
    std::vector<WeightedValue> sorted(values.begin(), values.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const WeightedValue& a, const WeightedValue& b) { return a.value < b.value; });
    Mode best;
    double secondCount = 0.0;
    for (std::size_t i = 0; i < sorted.size();) {
        const double value = sorted[i].value;
        double count = 0.0;
        for (; i < sorted.size() && sorted[i].value == value; ++i)
            count += sorted[i].weight;
        if (count > best.count) {
            secondCount = best.count;
            best = {count, value};
        } else if (count > secondCount) {
            secondCount = count;
        }
    }
    // A tie clears the value: {1 weight 2, 2 weight 2} gives count 2, second 2, and no value.
    // Empty input gives count 0 and no value.
    if (!(best.count > secondCount))
        best.value.reset();
    return best;
}

}  // namespace engine
