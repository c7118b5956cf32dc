/*
 * Turns a FrequencyTally into output rows. Each index read in turn gives a row with its bounds,
 * its weight, the running weight and their fractions of the total weight, and with Sum columns the
 * same for the weighted values.
 */
#include "engine/describe/FrequencyRows.h"

namespace engine::describe {
namespace {

struct Bounds {
    std::optional<double> low;
    std::optional<double> high;
};

// Index b spans (b - 1) width + first to b width + first, so first 10, width 5, index 2 gives 15
// to 20. With a user start, the outer indexes are open on their outer side.
Bounds boundsOf(int index, const FrequencyLayout& layout, bool userStart) {
    const double low = (index - 1) * layout.width + layout.first;
    const double high = index * layout.width + layout.first;
    if (userStart && index == 0)
        return {std::nullopt, layout.first};
    if (userStart && index == layout.intervals + 1)
        return {layout.intervals * layout.width + layout.first, std::nullopt};
    return {low, high};
}

}  // namespace

std::pair<std::string, std::string> frequencyBoundColumns(bool lowerInclusive) {
    if (lowerInclusive)
        return {"Low<=Range", "Range<High"};
    return {"Low<Range", "Range<=High"};
}

std::vector<FrequencyRow> frequencyRows(const FrequencyTally& tally, bool userStart, bool sumColumns) {
    const double total = tally.totalWeight();
    if (!(total > 0.0))
        return {};
    const FrequencyLayout& layout = tally.layout();
    // Without a user start, indexes 0 and n + 1 give no rows, yet their weight stays in the total,
    // so the last cumulative fraction is below 1 when values fell outside.
    const int firstIndex = userStart ? 0 : 1;
    const int lastIndex = userStart ? layout.intervals + 1 : layout.intervals;
    const double totalSum = tally.totalWeightedValue();
    std::vector<FrequencyRow> rows;
    double running = 0.0;
    double runningSum = 0.0;
    for (int b = firstIndex; b <= lastIndex; ++b) {
        const double count = tally.weights()[static_cast<std::size_t>(b)];
        running += count;
        const Bounds bounds = boundsOf(b, layout, userStart);
        FrequencyRow row;
        row.interval = b - firstIndex + 1;
        row.low = bounds.low;
        row.high = bounds.high;
        row.count = count;
        row.cumulative = running;
        row.countFraction = count / total;
        row.cumulativeFraction = running / total;
        if (sumColumns) {
            const double sum = tally.weightedValues()[static_cast<std::size_t>(b)];
            runningSum += sum;
            row.sum = sum;
            row.cumulativeSum = runningSum;
            if (totalSum != 0.0) {
                row.sumFraction = sum / totalSum;
                row.cumulativeSumFraction = runningSum / totalSum;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace engine::describe
