#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/describe/DescribeAccumulator.h"
#include "engine/describe/DescribeFrequency.h"
#include "engine/describe/DescribeOptions.h"
#include "engine/describe/Percentiles.h"
#include "engine/frame/prob/ProbZValue.h"

namespace engine::describe {

// The statistic columns of a descriptive-statistics run and their values per group and
// data field. The output table begins with its key columns (group fields, "DataField",
// "Count" = sums().n, "Observations" = sums().validCount with a weight field, "Missing" =
// the group's records minus sums().validCount); columns() are the ones that follow.
class DescribePlan {
public:
    // `decimalSeparator` writes the bounds in the frequency column names.
    DescribePlan(DescribeOptions options, char decimalSeparator);

    // "" when the run can go on; the message that ends it otherwise.
    const std::string& error() const { return error_; }

    // In creation order.
    const std::vector<std::string>& columns() const { return columns_; }

    DescribeAccumulator newAccumulator() const;

    // The values of columns() for data field `field` (from 0) of a finished group; an empty
    // value is a Null cell. Every statistic is empty when no value of the field was used.
    std::vector<std::optional<double>> row(const DescribeAccumulator& field, std::size_t fieldIndex) const;

private:
    using Row = std::vector<std::optional<double>>;

    void addColumns(char decimalSeparator);
    void addBandColumns();
    void addPercentileColumns();
    void addStatistics(const DescribeAccumulator& field, std::size_t fieldIndex, Row& row) const;
    void addBands(const FieldSums& sums, std::size_t fieldIndex, Row& row) const;
    void addPercentiles(const DescribeAccumulator& field, Row& row) const;
    bool bandTypeIs(char letter) const;
    std::optional<double> tValue(double probability, double degreesOfFreedom) const;

    DescribeOptions options_;
    std::string error_;
    std::vector<std::string> columns_;
    std::optional<int> percentileGroups_;
    std::optional<DescribeFrequency> frequency_;
    CZValue z_;
    std::optional<double> z95_;
    std::optional<double> zUser_;
    // The t value of each probability and degrees of freedom met so far: groups of one size
    // share it, and the search for it costs more than the rest of a group's statistics.
    mutable std::map<std::pair<double, double>, std::optional<double>> tValues_;
    // Likewise the percentiles' interpolation fractions, by group size.
    mutable PercentileFractions fractions_;
};

}  // namespace engine::describe
