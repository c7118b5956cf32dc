/*
 * Checks the frequency pieces with no database: validating a layout, placing a value in an
 * interval, deriving a default start and width from a data range, tallying weighted values into
 * rows, and turning option letters into column names and values. A layout is written as
 * {intervals, start, width, lowerInclusive}. FrequencyTally accumulates weights under one layout.
 * Its rows or values are read only after all values are added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/describe/DescribeFrequency.h"
#include "engine/describe/FrequencyDefaults.h"
#include "engine/describe/FrequencyIntervals.h"
#include "engine/describe/FrequencyRows.h"

namespace {

using namespace engine::describe;

// Cases from the frequency description; the boundary one fails in plain doubles, whose
// quotient (0.3 - 0.1) / 0.1 is 1.9999999999999998.
TEST(FrequencyIntervals, BoundaryValuesFollowTheInclusionRule) {
    struct Case {
        double x;
        bool lowerInclusive;
        int index;
    };
    // Five intervals of 0.1 from 0.1 reach 0.6; index 0 is below the start and 6 is beyond the
    // end. So 0.3 opens interval 3 when lower bounds are included but closes interval 2 otherwise,
    // and 0.6 lands in interval 5 only when upper bounds are included.
    const FrequencyLayout lower{5, 0.1, 0.1, true};
    const FrequencyLayout upper{5, 0.1, 0.1, false};
    for (const Case& c : {Case{0.3, true, 3}, Case{0.3, false, 2}, Case{0.1, true, 1}, Case{0.1, false, 0},
                          Case{0.6, true, 6}, Case{0.6, false, 5}, Case{1e6, true, 6}, Case{1e6, false, 6},
                          Case{-4.0, true, 0}})
        EXPECT_EQ(intervalIndex(c.x, c.lowerInclusive ? lower : upper), c.index) << c.x << " " << c.lowerInclusive;
}

TEST(FrequencyIntervals, LayoutsThatCannotPlaceValuesAreRefused) {
    // An empty string means the layout is usable.
    EXPECT_STREQ(frequencyLayoutError({3, 0.0, 1.0, true}), "");
    EXPECT_STREQ(frequencyLayoutError({0, 0.0, 1.0, true}), "The number of frequency intervals must be at least 1");
    EXPECT_STREQ(frequencyLayoutError({3, 0.0, 0.0, true}), "The frequency interval width must not be 0");
}

TEST(FrequencyDefaults, StartAndWidthFromTheRange) {
    struct Case {
        DataRange range;
        int intervals;
        bool lowerInclusive;
        bool round;
        double start;
        double width;
    };
    // For {0, 10} over 10 intervals the width 1.1 spans 11 units: from -1 the last interval ends
    // exactly at 10, which counts only when upper bounds are included; from 0 the last ends at 11.
    for (const Case& c : {Case{{0, 10}, 10, false, true, -1.0, 1.1}, Case{{0, 10}, 10, true, true, 0.0, 1.1},
                          Case{{0.2, 0.5}, 5, false, true, 0.197, 0.061},
                          Case{{0.2, 0.5}, 5, false, false, 0.197, 1.0}, Case{{1, 2}, 4, true, true, 1.0, 0.26},
                          // all values equal: width 1, not a width of 0 to divide by
                          Case{{4, 4}, 5, false, true, 4.0, 1.0}, Case{{4, 4}, 5, true, false, 4.0, 1.0}}) {
        const FrequencyDefaults d = DescFreqInit(c.range, c.intervals, c.lowerInclusive, c.round);
        EXPECT_EQ(d.error, "");
        // Absolute tolerance, since the expected starts and widths are small decimals.
        EXPECT_NEAR(d.start, c.start, 1e-12) << c.range.minimum << " " << c.range.maximum;
        EXPECT_NEAR(d.width, c.width, 1e-12) << c.range.minimum << " " << c.range.maximum;
    }
    // No range at all means no valid value, reported before any start or width is produced.
    EXPECT_EQ(DescFreqInit(std::nullopt, 5, true, true).error, "No data found");
    EXPECT_EQ(DescFreqInit(DataRange{0, 1}, 0, true, true).error,
              "The number of frequency intervals must be at least 1");
}

TEST(FrequencyRows, UserStartAddsTheOutOfRangeRowsWithOneBound) {
    // Intervals [0, 10) and [10, 20): -1 falls below, 0 and 15 fall inside, and 20 lies beyond
    // because the upper bound is excluded.
    FrequencyTally tally({2, 0.0, 10.0, true});
    for (const auto& [x, w] : std::vector<std::pair<double, double>>{{-1, 1}, {0, 2.5}, {15, 1}, {20, 0.5}})
        tally.add(x, w);
    const auto rows = frequencyRows(tally, true, true);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].interval, 1);
    EXPECT_FALSE(rows[0].low.has_value());
    EXPECT_EQ(rows[0].high, 0.0);
    EXPECT_EQ(rows[1].count, 2.5);  // the weight, not the number of records
    EXPECT_EQ(rows[1].low, 0.0);
    EXPECT_EQ(rows[1].high, 10.0);
    EXPECT_EQ(rows[3].interval, 4);
    EXPECT_EQ(rows[3].low, 20.0);
    EXPECT_FALSE(rows[3].high.has_value());
    EXPECT_EQ(rows[3].cumulative, 5.0);
    EXPECT_EQ(rows[3].cumulativeFraction, 1.0);
    EXPECT_EQ(rows[2].sum, 15.0);
    // Sums are value times weight: -1 × 1, 0 × 2.5, 15 × 1 and 20 × 0.5.
    EXPECT_EQ(rows[3].cumulativeSum, -1.0 + 15.0 + 10.0);
    EXPECT_EQ(frequencyBoundColumns(true), (std::pair<std::string, std::string>{"Low<=Range", "Range<High"}));
    EXPECT_EQ(frequencyBoundColumns(false), (std::pair<std::string, std::string>{"Low<Range", "Range<=High"}));
}

TEST(FrequencyRows, WithoutUserStartOutOfRangeValuesCountOnlyInTheTotal) {
    FrequencyTally tally({2, 0.0, 10.0, true});
    for (double x : {-1.0, 5.0, 15.0, 25.0})
        tally.add(x, 1.0);
    // Only the two in-range rows exist, yet the fraction divides by the whole weight 4: 5 and 15
    // give 2 / 4.
    const auto rows = frequencyRows(tally, false, false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].cumulativeFraction, 0.5);
    EXPECT_FALSE(rows[0].sum.has_value());
}

TEST(FrequencyRows, SumFractionsStayEmptyWhenTheValuesCancel) {
    // -5 and 5 add to a total sum of 0, so a share of that sum has no divisor and stays empty.
    FrequencyTally tally({2, -10.0, 10.0, true});
    tally.add(-5.0, 1.0);
    tally.add(5.0, 1.0);
    const auto rows = frequencyRows(tally, false, true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].sumFraction.has_value());
    EXPECT_FALSE(rows[1].cumulativeSumFraction.has_value());
}

TEST(DescribeFrequency, ColumnNamesFromTheLetters) {
    const auto counts = DescribeFrequency::from("NCNYY", 3, 0.0, 10.0);
    ASSERT_TRUE(counts);
    // Three intervals from 0 by 10 give five columns, the first and last with one bound each; the
    // argument to columns() is the decimal separator, which shows as "0,5" below.
    EXPECT_EQ(counts->columns('.'), (std::vector<std::string>{"N<0", "0<=N<10", "10<=N<20", "20<=N<30", "30<=N"}));
    const auto both = DescribeFrequency::from("bcnnn", 2, 0.0, 0.5);
    ASSERT_TRUE(both);
    // These columns carry no out-of-range entries, and their bounds read "<N<=", so upper bounds
    // are included here.
    EXPECT_EQ(both->columns(','), (std::vector<std::string>{"0<N<=0,5", "0,5<N<=1", "0<%<=0,5", "0,5<%<=1"}));
    EXPECT_FALSE(DescribeFrequency::from("-", 3, 0.0, 1.0).has_value());
}

TEST(DescribeFrequency, CumulativeFractionsReachTheWholeWeight) {
    // Each value has weight 2 out of 8, and -3 and 30 fill the outer columns, so the cumulative
    // shares run 2, 4, 6, 8 out of 8.
    const auto frequency = DescribeFrequency::from("PCYYY", 2, 0.0, 10.0);
    ASSERT_TRUE(frequency);
    FrequencyTally tally(frequency->layout());
    for (double x : {-3.0, 4.0, 12.0, 30.0})
        tally.add(x, 2.0);
    EXPECT_EQ(frequency->values(tally, 8.0), (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
}

TEST(DescribeFrequency, ValueTimesWeightUnlessCounting) {
    const auto frequency = DescribeFrequency::from("NXNYN", 2, 0.0, 10.0);
    ASSERT_TRUE(frequency);
    FrequencyTally tally(frequency->layout());
    tally.add(4.0, 2.0);
    tally.add(12.0, 1.0);
    tally.add(50.0, 1.0);
    // 4 × 2 = 8 and 12 × 1 = 12 fill the two intervals; 50 lies beyond them and appears in no
    // column.
    EXPECT_EQ(frequency->values(tally, 4.0), (std::vector<double>{8.0, 12.0}));
}

}  // namespace
