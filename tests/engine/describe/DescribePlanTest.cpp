/*
 * Builds a `DescribePlan` from `DescribeOptions`, feeds a fresh accumulator values with weights,
 * and checks the row the plan computes from it. The plan fixes the output columns, always starting
 * with Mean, and can refuse options through `error()` instead of producing columns. The `describe`
 * helper joins each cell to its column name, so a test reads statistics by name. The tests cover
 * column order, which statistics stay Null for degenerate groups (one value, equal values, no
 * values, mode ties), and hand-derived values.
 */
#include "engine/describe/DescribePlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace engine::describe;

using Cells = std::map<std::string, std::optional<double>>;

// These options turn on nearly every statistic: sample variance, deciles, a 95 % t band and a
// t-test against a population mean of 0.
DescribeOptions everything() {
    DescribeOptions o;
    o.intRange_b = o.intSum_b = o.intCalcMeans_b = o.intCalcSkew_b = o.intCalcMode_b = true;
    o.Var_a = "N-1";
    o.strPcntiles = "D";
    o.strConInt = "t";
    o.int95_b = true;
    o.tTest_b = true;
    o.dblPopMean = {0.0};
    return o;
}

// The row must carry exactly one cell per planned column, in the same order, for the name mapping
// to hold.
Cells describe(const DescribeOptions& options, const std::vector<std::pair<double, double>>& values) {
    const DescribePlan plan(options, '.');
    DescribeAccumulator field = plan.newAccumulator();
    for (const auto& [x, w] : values)
        field.add(x, w);
    const auto row = plan.row(field, 0);
    EXPECT_EQ(row.size(), plan.columns().size());
    Cells cells;
    for (std::size_t i = 0; i < row.size(); ++i)
        cells[plan.columns()[i]] = row[i];
    return cells;
}

// Weights 2 and 3 on 10 and 20: n = 5, mean 16, s^2 = (5 * 1400 - 80^2) / (5 * 4) = 30.
TEST(DescribePlan, WeightsCountAsObservations) {
    DescribeOptions o = everything();
    o.fWeightField = true;
    const DescribePlan plan(o, '.');
    DescribeAccumulator field = plan.newAccumulator();
    field.add(10, 2);
    field.add(20, 3);
    // `n` is the weight total 5, while `validCount` counts the two values read.
    EXPECT_EQ(field.sums().n, 5.0);
    EXPECT_EQ(field.sums().validCount, 2);
    // The mean is (2 · 10 + 3 · 20) / 5 = 16. The weighted sum of squares is 2 · 100 + 3 · 400 =
    // 1400.
    const Cells c = describe(o, {{10, 2}, {20, 3}});
    EXPECT_EQ(c.at("Mean"), 16.0);
    EXPECT_DOUBLE_EQ(*c.at("Variance"), 30.0);
    // The standard error divides by the square root of the weight total, not of the value count.
    EXPECT_DOUBLE_EQ(*c.at("StdError"), std::sqrt(30.0) / std::sqrt(5.0));
}

// One value: the variance block is Null for "N-1" and 0 for "N"; shape, percentiles,
// t band and t-test are Null.
TEST(DescribePlan, OneValue) {
    const Cells sample = describe(everything(), {{4, 1}});
    for (const char* name : {"Mean", "Minimum", "Maximum", "Sum"})
        EXPECT_EQ(sample.at(name), 4.0) << name;
    EXPECT_EQ(sample.at("Range"), 0.0);
    EXPECT_EQ(sample.at("AdjSumSquared"), 0.0);
    // The geometric mean of a single positive value is that value.
    EXPECT_EQ(sample.at("GeometricMean"), 4.0);
    for (const char* name : {"Variance", "StdDeviation", "Skewness", "SE_Skewness", "Kurtosis", "10_Percentile",
                             "90_Percentile", "95%_t_Band", "95%_Upper", "t-Value"})
        EXPECT_FALSE(sample.at(name).has_value()) << name;
    DescribeOptions population = everything();
    // Dividing by N instead of N - 1 makes the spread of one value 0 rather than undefined.
    population.Var_a = "N";
    const Cells p = describe(population, {{4, 1}});
    EXPECT_EQ(p.at("Variance"), 0.0);
    EXPECT_EQ(p.at("CoeffOfVariance"), 0.0);
}

// All values equal: no shape, no t-test; a zero-width t band.
TEST(DescribePlan, AllValuesEqual) {
    // With a deviation of 0, skewness, kurtosis and t would divide by 0, so they stay Null. The
    // band is 0 wide, so both limits equal the mean.
    const Cells c = describe(everything(), {{2.5, 1}, {2.5, 1}, {2.5, 1}, {2.5, 1}, {2.5, 1}});
    for (const char* name : {"Skewness", "Kurtosis", "t-Value", "Prob_(2-Tail)"})
        EXPECT_FALSE(c.at(name).has_value()) << name;
    EXPECT_EQ(c.at("95%_t_Band"), 0.0);
    EXPECT_EQ(c.at("95%_Upper"), 2.5);
    EXPECT_EQ(c.at("95%_Lower"), 2.5);
    EXPECT_EQ(c.at("Mode"), 2.5);
    EXPECT_EQ(c.at("ModeCount"), 5.0);
}

TEST(DescribePlan, ModeTieWritesOnlyTheCount) {
    // The values 1 and 2 each occur twice, and neither wins.
    const Cells c = describe(everything(), {{1, 1}, {2, 1}, {1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(c.at("ModeCount"), 2.0);
    EXPECT_FALSE(c.at("Mode").has_value());
}

// The geometric and harmonic means over the values above 0 with their own weight; a group
// without such values has neither (never a geometric mean of 1).
TEST(DescribePlan, OtherMeansUseOnlyPositiveValues) {
    // Zeros leave no positive value, but RMS is still formed as the square root of 0.
    const Cells zeros = describe(everything(), {{0, 1}, {0, 1}});
    EXPECT_FALSE(zeros.at("GeometricMean").has_value());
    EXPECT_FALSE(zeros.at("HarmonicMean").has_value());
    EXPECT_EQ(zeros.at("RMS"), 0.0);
    // The values -3 and 0 are skipped, leaving 2 and 8.
    const Cells mixed = describe(everything(), {{-3, 1}, {0, 1}, {2, 1}, {8, 1}});
    EXPECT_DOUBLE_EQ(*mixed.at("GeometricMean"), 4.0);   // sqrt(2 * 8)
    EXPECT_DOUBLE_EQ(*mixed.at("HarmonicMean"), 3.2);    // 2 / (1/2 + 1/8)
}

TEST(DescribePlan, NoUsedValueLeavesEveryStatisticEmpty) {
    // Even Mean, Minimum and Maximum are Null when nothing was added.
    const Cells c = describe(everything(), {});
    EXPECT_TRUE(std::all_of(c.begin(), c.end(), [](const auto& cell) { return !cell.second.has_value(); }));
}

// Hand-derived: values 1, 2, 3, 4; sample sd = sqrt(5/3); t(0.05, 3) = 3.182446 (table).
TEST(DescribePlan, BandsAndTTest) {
    DescribeOptions o = everything();
    // A 90 % level adds a second band next to the 95 % one.
    o.intCIUser = 90;
    o.dblPopMean = {2.0};
    // The mean is 2.5 and the sample variance is 5/3. The t-value is (2.5 - 2) / se.
    const Cells c = describe(o, {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    const double se = std::sqrt(5.0 / 3.0) / 2.0;
    EXPECT_NEAR(*c.at("95%_t_Band"), 3.182446 * se, 1e-6);
    EXPECT_NEAR(*c.at("90%_t_Band"), 2.353363 * se, 1e-6);
    EXPECT_NEAR(*c.at("95%_Upper"), 2.5 + 3.182446 * se, 1e-6);
    EXPECT_NEAR(*c.at("t-Value"), 0.5 / se, 1e-12);
    EXPECT_EQ(c.at("Population_Mean"), 2.0);
    // The two-tail probability is twice the one-tail one.
    EXPECT_NEAR(*c.at("Prob_(1-Tail)") * 2.0, *c.at("Prob_(2-Tail)"), 1e-15);
}

TEST(DescribePlan, NormalBandsUseTheGivenDeviation) {
    DescribeOptions o;
    // An `N` band takes its deviation from `dblPopDev`, not from the data.
    o.strConInt = "N";
    o.int95_b = true;
    o.dblPopDev = {2.0};
    const DescribePlan plan(o, '.');
    EXPECT_EQ(plan.columns(),
              (std::vector<std::string>{"Mean", "Population_StdDev", "95%_N_Band", "95%_Lower", "95%_Upper"}));
    const Cells c = describe(o, {{10, 1}});
    EXPECT_NEAR(*c.at("95%_N_Band"), 2.0 * 1.959964, 1e-5);  // an "N" band is written even for one value
    DescribeOptions bare;
    // Without `int95_b`, `n` still adds the deviation column but no band, and `t` adds nothing
    // beyond Mean.
    bare.strConInt = "n";
    EXPECT_EQ(DescribePlan(bare, '.').columns(), (std::vector<std::string>{"Mean", "Population_StdDev"}));
    bare.strConInt = "t";
    EXPECT_EQ(DescribePlan(bare, '.').columns(), (std::vector<std::string>{"Mean"}));
}

TEST(DescribePlan, ColumnsInCreationOrder) {
    DescribeOptions o = everything();
    // With these frequency options, two intervals of width 5 starting at 0 give the last two
    // columns.
    o.strPcntiles = "Q";
    o.strFreqOptions = "NCNYN";
    o.intFreqIntervals = 2;
    o.dblFreqWidth = 5.0;
    const DescribePlan plan(o, '.');
    EXPECT_EQ(plan.error(), "");
    EXPECT_EQ(plan.columns(),
              (std::vector<std::string>{"Mean", "Minimum", "Maximum", "Range", "Variance", "CoeffOfVariance",
                                        "StdDeviation", "StdError", "Sum", "SumSquared", "AdjSumSquared",
                                        "GeometricMean", "HarmonicMean", "RMS", "Skewness", "SE_Skewness", "Kurtosis",
                                        "SE_Kurtosis", "Mode", "ModeCount", "95%_t_Band", "95%_Lower", "95%_Upper",
                                        "Population_Mean", "t-Value", "Prob_(1-Tail)", "Prob_(2-Tail)",
                                        "25_Percentile", "50_Percentile", "75_Percentile", "Quartile_Range",
                                        "0<=N<5", "5<=N<10"}));
    // The sorted values are 1, 2, 3, 4, 7. The quartiles sit at positions 1 and 3 (from 0), giving
    // 2 and 4. Four values fall below 5 and one falls in [5, 10).
    const Cells c = describe(o, {{3, 1}, {1, 1}, {4, 1}, {2, 1}, {7, 1}});
    EXPECT_EQ(c.at("Quartile_Range"), 2.0);  // 4 - 2
    EXPECT_EQ(c.at("0<=N<5"), 4.0);
    EXPECT_EQ(c.at("5<=N<10"), 1.0);
    o.dblFreqWidth = 0.0;
    // A width of 0 shows up as the plan's error text, not as a failure to construct the plan.
    EXPECT_EQ(DescribePlan(o, '.').error(), "The frequency interval width must not be 0");
}

TEST(DescribePlan, QuintilesAndPercentileColumnNames) {
    DescribeOptions o;
    // `5` gives quintiles, `M` a single Median column, and `p` 99 percentile columns after Mean.
    o.strPcntiles = "5";
    EXPECT_EQ(DescribePlan(o, '.').columns(),
              (std::vector<std::string>{"Mean", "20_Percentile", "40_Percentile", "60_Percentile", "80_Percentile"}));
    o.strPcntiles = "M";
    EXPECT_EQ(DescribePlan(o, '.').columns(), (std::vector<std::string>{"Mean", "Median"}));
    o.strPcntiles = "p";
    EXPECT_EQ(DescribePlan(o, '.').columns().size(), 100u);
}

}  // namespace
