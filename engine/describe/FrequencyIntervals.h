#pragma once
#include <vector>

namespace engine::describe {

// n equal intervals from `first`, each `width` wide. Index 0 holds the values below the
// first interval, 1 to n the intervals, n + 1 the values beyond the last.
struct FrequencyLayout {
    int intervals = 0;
    double first = 0.0;
    double width = 1.0;
    bool lowerInclusive = false;  // low <= x < high; otherwise low < x <= high
};

// "" when values can be placed: at least one interval and a width other than 0.
const char* frequencyLayoutError(const FrequencyLayout& layout);

// The interval of x. (x - first) / width is formed in decimal, so that a value on a
// boundary written in decimal (0.3 with start 0.1 and width 0.1) is placed by the
// boundary rule, not by the rounding of doubles.
int intervalIndex(double x, const FrequencyLayout& layout);

// The weights and the weighted values that fell into each index, for one data field.
class FrequencyTally {
public:
    explicit FrequencyTally(const FrequencyLayout& layout);
    void add(double x, double w);

    const FrequencyLayout& layout() const { return layout_; }
    const std::vector<double>& weights() const { return weights_; }
    const std::vector<double>& weightedValues() const { return weightedValues_; }
    double totalWeight() const { return totalWeight_; }
    double totalWeightedValue() const { return totalWeightedValue_; }

private:
    FrequencyLayout layout_;
    std::vector<double> weights_;
    std::vector<double> weightedValues_;
    double totalWeight_ = 0.0;
    double totalWeightedValue_ = 0.0;
};

}  // namespace engine::describe
