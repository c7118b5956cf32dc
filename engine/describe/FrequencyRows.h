#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/describe/FrequencyIntervals.h"

namespace engine::describe {

// One row of the frequency analysis's output for a data field of a group. Percentages
// are fractions of 1.
struct FrequencyRow {
    int interval = 0;  // from 1
    std::optional<double> low;
    std::optional<double> high;
    double count = 0.0;
    double cumulative = 0.0;
    double countFraction = 0.0;
    double cumulativeFraction = 0.0;
    // With the Sum columns only; the fractions stay empty when the field's total is 0.
    std::optional<double> sum;
    std::optional<double> cumulativeSum;
    std::optional<double> sumFraction;
    std::optional<double> cumulativeSumFraction;
};

// The names of the low and high bound columns: "Low<=Range"/"Range<High" or
// "Low<Range"/"Range<=High".
std::pair<std::string, std::string> frequencyBoundColumns(bool lowerInclusive);

// The rows of one field: intervals 1 to n, or with a user start also the values below and
// beyond. None when the field's total weight is not above 0.
std::vector<FrequencyRow> frequencyRows(const FrequencyTally& tally, bool userStart, bool sumColumns);

}  // namespace engine::describe
