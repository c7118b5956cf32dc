#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/describe/FrequencyIntervals.h"

namespace engine::describe {

// The frequency columns of the descriptive statistics, chosen by five letters: the kind
// ("N" counts, "P" fractions, "B" both), "C" each value adds its weight (else value times
// weight), "Y" cumulative, "Y" intervals hold their lower bound, "Y" columns for the
// values below and beyond the intervals.
class DescribeFrequency {
public:
    // Nothing when the kind asks for no frequency columns.
    static std::optional<DescribeFrequency> from(std::string_view strFreqOptions, int intFreqIntervals,
                                                 double dblFreqFirst, double dblFreqWidth);

    const FrequencyLayout& layout() const { return layout_; }

    // Column names with the interval bounds as rounded labels ("0<=N<10", "N<0", "30<=N"),
    // written in the general number form with `sep`.
    std::vector<std::string> columns(char sep) const;

    // The values of those columns for a field whose total weight n is above 0.
    std::vector<double> values(const FrequencyTally& tally, double n) const;

private:
    DescribeFrequency() = default;

    std::string label(double bound, char sep) const;

    FrequencyLayout layout_;
    bool counts_ = false;
    bool fractions_ = false;
    bool perWeight_ = false;
    bool cumulative_ = false;
    bool outOfRange_ = false;
};

}  // namespace engine::describe
