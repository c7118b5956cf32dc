/*
 * Checks percentile computation on in-memory weighted values: interpolated or weighted percentile
 * values, rows that pair each percentile number with its value, the mapping from a type text to
 * its number of groups, and the record position of each step.
 */
#include "engine/describe/Percentiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::WeightedValue;
using engine::describe::Zelmar_CalcPcntiles;

// Every value gets weight 1, the unweighted case.
std::vector<WeightedValue> unweighted(std::initializer_list<double> values) {
    std::vector<WeightedValue> result;
    for (double v : values)
        result.push_back({v, 1.0});
    return result;
}

// Expected values: the worked cases of the percentile description.
TEST(Percentiles, QuartilesInterpolateBetweenNeighbours) {
    // Sorted 1, 2, 3, 4 puts quartile k at position 3k / 4 + 1, so 1.75 lies three quarters of the
    // way from 1 to 2.
    EXPECT_EQ(Zelmar_CalcPcntiles(unweighted({3, 1, 4, 2}), false, 4), (std::vector<double>{1, 1.75, 2.5, 3.25, 4}));
}

TEST(Percentiles, InterpolationIsDecimal) {
    // Plain doubles give 0.15000000000000002.
    EXPECT_EQ(Zelmar_CalcPcntiles(unweighted({0.1, 0.2}), false, 2)[1], 0.15);
}

TEST(Percentiles, OneValueFillsEveryElement) {
    EXPECT_EQ(Zelmar_CalcPcntiles(unweighted({7.5}), false, 10), std::vector<double>(11, 7.5));
}

TEST(Percentiles, WeightedTakeTheFirstValueReachingTheirShare) {
    // Total weight 4 gives shares 0, 1, 2, 3, 4, each met first by the value listed; with weights
    // 0.5, the value 10 already reaches the share 0.5.
    EXPECT_EQ(Zelmar_CalcPcntiles(unweighted({1, 2, 3, 4}), true, 4), (std::vector<double>{1, 1, 2, 3, 4}));
    EXPECT_EQ(Zelmar_CalcPcntiles({{10, 0.5}, {20, 0.5}}, true, 4), (std::vector<double>{10, 10, 10, 20, 20}));
}

TEST(Percentiles, TypePOverOneHundredAndOneValuesGivesEachValueExactly) {
    std::vector<WeightedValue> values;
    for (int i = 100; i >= 0; --i)
        values.push_back({i * 1.37, 1.0});
    // With 100 groups and 101 values each percentile falls on a whole position, so exact equality
    // holds even for multiples of 1.37.
    const auto rows = engine::describe::percentileRows(values, false, 100);
    ASSERT_EQ(rows.size(), 101u);
    for (int j = 0; j <= 100; ++j) {
        EXPECT_EQ(rows[j].percentile, j);
        EXPECT_EQ(rows[j].value, j * 1.37) << j;
    }
}

TEST(Percentiles, RowsCarryThePercentileNumbers) {
    const auto rows = engine::describe::percentileRows(unweighted({3, 1, 4, 2}), false, 4);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[3].percentile, 75.0);
    EXPECT_EQ(rows[3].value, 3.25);
    // No values produce no rows rather than rows of empty values.
    EXPECT_TRUE(engine::describe::percentileRows({}, false, 4).empty());
}

TEST(Percentiles, TypesAndTheirGroups) {
    using engine::describe::percentileGroups;
    using engine::describe::percentileTypeError;
    struct Case {
        const char* type;
        std::optional<int> groups;
        const char* error;
    };
    // Letters are matched in either case. "Percent" still maps to 100 groups but is refused by
    // percentileTypeError, so both checks matter.
    for (const Case& c : {Case{"M", 2, ""}, Case{"Q", 4, ""}, Case{"5", 5, ""}, Case{"D", 10, ""}, Case{"p", 100, ""},
                          Case{"X", std::nullopt, "Unknown percentile type: X"},
                          Case{"", std::nullopt, "Unknown percentile type: "},
                          Case{"Percent", 100, "Unknown percentile type: Percent"}}) {
        EXPECT_EQ(percentileGroups(c.type), c.groups) << c.type;
        EXPECT_EQ(percentileTypeError(c.type), c.error) << c.type;
    }
}

TEST(Percentiles, NextRecordMarksFractionalPositions) {
    // ((4 - 1) / 4) * 1 + 1 = 1.75: record 1, interpolated; ((5 - 1) / 4) * 2 + 1 = 3 exactly.
    EXPECT_EQ(engine::describe::NextPcntRec(4, 1, 4).record, 1);
    EXPECT_TRUE(engine::describe::NextPcntRec(4, 1, 4).interpolate);
    EXPECT_EQ(engine::describe::NextPcntRec(5, 2, 4).record, 3);
    EXPECT_FALSE(engine::describe::NextPcntRec(5, 2, 4).interpolate);
}

}  // namespace
