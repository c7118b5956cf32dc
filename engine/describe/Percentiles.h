#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/frame/WeightedValue.h"
#include "platform/numbers/Decimal.h"

namespace engine::describe {

// The number of percentile groups k of a type by its first letter, without regard to case:
// "M" 2, "Q" 4, "5" 5, "D" 10, "P" 100.
std::optional<int> percentileGroups(std::string_view type);

// "" for a type the percentile analysis accepts: not empty and found within "MQ5DP".
std::string percentileTypeError(std::string_view type);

// Where percentile j of k lies among dblTotalRecs sorted values: the 1-based record and
// whether the position has a fractional part.
struct PercentileRecord {
    std::int32_t record = 0;
    bool interpolate = false;
};
PercentileRecord NextPcntRec(double dblTotalRecs, int j, int intPcntGroups);

// Elements 0 to k: the smallest value, the k-quantiles, the largest value. Unweighted:
// percentile j lies at ((N - 1) / k) j + 1 in the sorted values, interpolated linearly
// (in decimal) between neighbours. Weighted: the first value whose cumulative weight
// reaches j / k of the total. The values come in the order of their records; empty
// values give an empty result. Throws platform::numbers::DecimalError when an
// interpolation leaves the decimal's range.
// The interpolation fractions already made decimal, by number of values and percentile: a run
// over many groups of few sizes converts each fraction once rather than once per group.
class PercentileFractions {
public:
    const platform::numbers::Decimal& at(std::size_t total, int j, int intPcntGroups, double fraction);

private:
    std::unordered_map<std::size_t, std::vector<std::optional<platform::numbers::Decimal>>> bySize_;
    int groups_ = 0;
};

// The fractions come from `fractions` when given.
std::vector<double> Zelmar_CalcPcntiles(std::vector<WeightedValue> values, bool fWeightField, int intPcntGroups,
                                        PercentileFractions* fractions = nullptr);

// One row of the percentile analysis's output for a data field of a group.
struct PercentileRow {
    double percentile = 0.0;
    double value = 0.0;
};
// The rows for percentiles 0, 100 / k, ..., 100; none for a field without values.
std::vector<PercentileRow> percentileRows(std::vector<WeightedValue> values, bool fWeightField, int intPcntGroups,
                                          PercentileFractions* fractions = nullptr);

}  // namespace engine::describe
