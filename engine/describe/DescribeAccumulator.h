#pragma once
#include <optional>
#include <vector>

#include "engine/describe/FieldSums.h"
#include "engine/describe/FrequencyIntervals.h"
#include "engine/frame/WeightedValue.h"

namespace engine::describe {

class DescribePlan;

// Everything the descriptive statistics keep of one data field within a group: the
// running sums, the values themselves when percentiles or the mode are wanted, and the
// frequency cells when frequency columns are wanted. Made by DescribePlan.
class DescribeAccumulator {
public:
    // A used value (not Null, not missing) of a record whose weight is above 0. Throws
    // platform::numbers::DecimalError for a value beyond the decimal's range when
    // frequency columns are wanted.
    void add(double x, double w);

    const FieldSums& sums() const { return sums_; }
    const std::vector<WeightedValue>& values() const { return values_; }
    const std::optional<FrequencyTally>& tally() const { return tally_; }

private:
    friend class DescribePlan;
    DescribeAccumulator(bool keepValues, std::optional<FrequencyTally> tally)
        : keepValues_(keepValues), tally_(std::move(tally)) {}

    bool keepValues_;
    FieldSums sums_;
    std::vector<WeightedValue> values_;
    std::optional<FrequencyTally> tally_;
};

}  // namespace engine::describe
