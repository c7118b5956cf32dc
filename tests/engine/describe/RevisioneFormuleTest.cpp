#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include "engine/describe/DescribePlan.h"

// The statistics of one data field against values derived by hand or computed
// here from their textbook definitions (deviations from the mean, not the power
// sums the engine keeps).
namespace {

using namespace engine::describe;

using Cells = std::map<std::string, std::optional<double>>;
using Values = std::vector<std::pair<double, double>>; // value, weight

Cells describe(const DescribeOptions &options, const Values &values) {
  const DescribePlan plan(options, '.');
  DescribeAccumulator field = plan.newAccumulator();
  for (const auto &[x, w] : values)
    field.add(x, w);
  const auto row = plan.row(field, 0);
  Cells cells;
  for (std::size_t i = 0; i < row.size(); ++i)
    cells[plan.columns()[i]] = row[i];
  return cells;
}

Values unweighted(std::initializer_list<double> xs) {
  Values values;
  for (double x : xs)
    values.push_back({x, 1.0});
  return values;
}

void expectClose(const std::optional<double> &cell, double expected,
                 const std::string &what) {
  ASSERT_TRUE(cell.has_value()) << what;
  EXPECT_NEAR(*cell, expected, 1e-12 * std::max(1.0, std::abs(expected)))
      << what;
}

// 2, 4, 4, 4, 5, 5, 7, 9: n 8, mean 5, S1 40, S2 232, sum of squared
// deviations 32. Population variance 32 / 8 = 4 (sd 2), sample variance 32 / 7.
TEST(RevisioneFormule, VarianceDivisorFollowsTheOption) {
  struct Caso {
    const char *Var_a;
    double variance;
  };
  const Values data = unweighted({2, 4, 4, 4, 5, 5, 7, 9});
  for (const Caso &c : {Caso{"N-1", 32.0 / 7.0}, Caso{"n-1", 32.0 / 7.0},
                        Caso{"N", 4.0}, Caso{"Pop", 4.0}}) {
    DescribeOptions o;
    o.Var_a = c.Var_a;
    o.intSum_b = true;
    const Cells cells = describe(o, data);
    const double sd = std::sqrt(c.variance);
    expectClose(cells.at("Variance"), c.variance, c.Var_a);
    expectClose(cells.at("StdDeviation"), sd, c.Var_a);
    expectClose(cells.at("CoeffOfVariance"), sd / 5.0,
                c.Var_a); // a ratio, not a percentage
    expectClose(cells.at("StdError"), sd / std::sqrt(8.0), c.Var_a);
    EXPECT_EQ(cells.at("Sum"), 40.0);
    EXPECT_EQ(cells.at("SumSquared"), 232.0);
    EXPECT_EQ(cells.at("AdjSumSquared"), 32.0); // (8 * 232 - 40^2) / 8
  }
}

// One value: only the text "N" (any case) writes the population block, as
// zeros; "N-1" and any other text leave it Null. A mean of 0 leaves only the
// coefficient Null.
TEST(RevisioneFormule, VarianceBlockOfOneValueAndOfAZeroMean) {
  struct Caso {
    const char *Var_a;
    bool written;
  };
  for (const Caso &c : {Caso{"N", true}, Caso{"n", true}, Caso{"N-1", false},
                        Caso{"Pop", false}}) {
    DescribeOptions o;
    o.Var_a = c.Var_a;
    const Cells cells = describe(o, unweighted({3}));
    for (const char *column :
         {"Variance", "CoeffOfVariance", "StdDeviation", "StdError"}) {
      const std::optional<double> expected =
          c.written ? std::optional(0.0) : std::nullopt;
      EXPECT_EQ(cells.at(column), expected) << c.Var_a << " " << column;
    }
  }
  DescribeOptions o;
  o.Var_a = "N";
  const Cells centred = describe(o, unweighted({-1, 1}));
  EXPECT_EQ(centred.at("Variance"), 1.0);
  EXPECT_FALSE(centred.at("CoeffOfVariance").has_value());
}

// Skewness n / ((n-1)(n-2)) sum(d^3) / s^3 and kurtosis
// n(n+1) / ((n-1)(n-2)(n-3)) sum(d^4) / s^4 - 3(n-1)^2 / ((n-2)(n-3)), d the
// deviations. 1, 2, 3, 10: mean 4, d = -3, -2, -1, 6, sum d^2 50, sum d^3 180,
// sum d^4 1394. 1, 2, 6: mean 3, d = -2, -1, 3, sum d^2 14, sum d^3 18; three
// values have no kurtosis.
TEST(RevisioneFormule, ShapeFromTheDeviations) {
  DescribeOptions o;
  o.intCalcSkew_b = true;
  const double s2 = 50.0 / 3.0;
  const Cells four = describe(o, unweighted({1, 2, 3, 10}));
  expectClose(four.at("Skewness"),
              4.0 / (3.0 * 2.0) * 180.0 / std::pow(s2, 1.5), "skewness of 4");
  expectClose(four.at("Kurtosis"),
              4.0 * 5.0 / (3.0 * 2.0 * 1.0) * 1394.0 / (s2 * s2) -
                  3.0 * 9.0 / (2.0 * 1.0),
              "kurtosis of 4");
  const double seSkew = std::sqrt(6.0 * 4.0 * 3.0 / (5.0 * 2.0 * 7.0));
  expectClose(four.at("SE_Skewness"), seSkew, "SE skewness of 4");
  expectClose(four.at("SE_Kurtosis"),
              std::sqrt(4.0 * 15.0 * seSkew * seSkew / (1.0 * 9.0)),
              "SE kurtosis of 4");

  const Cells three = describe(o, unweighted({1, 2, 6}));
  expectClose(three.at("Skewness"),
              3.0 / (2.0 * 1.0) * 18.0 / std::pow(7.0, 1.5), "skewness of 3");
  expectClose(three.at("SE_Skewness"),
              std::sqrt(6.0 * 3.0 * 2.0 / (4.0 * 1.0 * 6.0)),
              "SE skewness of 3");
  EXPECT_FALSE(three.at("Kurtosis").has_value());
  EXPECT_FALSE(three.at("SE_Kurtosis").has_value());
}

// A whole-number weight stands for that many equal records: every statistic
// built on the total weight n matches the same data written out record by
// record.
TEST(RevisioneFormule, WholeWeightsActAsRepeatedRecords) {
  DescribeOptions o;
  o.Var_a = "N-1";
  o.intCalcMeans_b = o.intCalcSkew_b = o.intCalcMode_b = true;
  o.strConInt = "t";
  o.int95_b = true;
  o.intCIUser = 80;
  o.tTest_b = true;
  o.dblPopMean = {2.0};
  const Cells repeated = describe(o, unweighted({1, 1, 2, 3, 10, 10, 10}));
  o.fWeightField = true;
  const Cells weighted = describe(o, {{1, 2}, {2, 1}, {3, 1}, {10, 3}});
  for (const char *column :
       {"Mean", "Variance", "StdDeviation", "StdError", "GeometricMean",
        "HarmonicMean", "RMS", "Skewness", "SE_Skewness", "Kurtosis",
        "SE_Kurtosis", "Mode", "ModeCount", "95%_t_Band", "95%_Lower",
        "95%_Upper", "80%_t_Band", "t-Value", "Prob_(2-Tail)"}) {
    ASSERT_TRUE(repeated.at(column).has_value()) << column;
    expectClose(weighted.at(column), *repeated.at(column), column);
  }
  EXPECT_EQ(weighted.at("Mode"), 10.0);
  EXPECT_EQ(weighted.at("ModeCount"), 3.0);
}

// 1, 2, 3, 4 against 2: t = (2.5 - 2) sqrt(4) / sqrt(5/3), 3 degrees of
// freedom; the probabilities from Boost's Student t.
TEST(RevisioneFormule, TTestProbabilities) {
  DescribeOptions o;
  o.tTest_b = true;
  o.dblPopMean = {2.0};
  const Cells c = describe(o, unweighted({1, 2, 3, 4}));
  const double t = 0.5 * 2.0 / std::sqrt(5.0 / 3.0);
  const double twoTail = 2.0 * boost::math::cdf(boost::math::complement(
                                   boost::math::students_t(3.0), t));
  expectClose(c.at("t-Value"), t, "t");
  EXPECT_EQ(c.at("Population_Mean"), 2.0);
  ASSERT_TRUE(c.at("Prob_(2-Tail)").has_value());
  EXPECT_NEAR(*c.at("Prob_(2-Tail)"), twoTail, 1e-7);
  EXPECT_NEAR(*c.at("Prob_(1-Tail)"), twoTail / 2.0, 1e-7);
}

// Normal bands with a known deviation 3 over 4 and 6 (n 2, mean 5): half-width
// 3 z / sqrt(2) at 95 % and at the user's 90 %, in that column order.
TEST(RevisioneFormule, NormalBandsAtBothLevels) {
  DescribeOptions o;
  o.strConInt = "N";
  o.int95_b = true;
  o.intCIUser = 90;
  o.dblPopDev = {3.0};
  const DescribePlan plan(o, '.');
  EXPECT_EQ(plan.columns(),
            (std::vector<std::string>{"Mean", "Population_StdDev", "95%_N_Band",
                                      "95%_Lower", "95%_Upper", "90%_N_Band",
                                      "90%_Lower", "90%_Upper"}));
  const Cells c = describe(o, unweighted({4, 6}));
  EXPECT_EQ(c.at("Population_StdDev"), 3.0);
  const boost::math::normal standard;
  struct Caso {
    const char *level;
    double z;
  };
  for (const Caso &k : {Caso{"95", boost::math::quantile(standard, 0.975)},
                        Caso{"90", boost::math::quantile(standard, 0.95)}}) {
    const double band = 3.0 * k.z / std::sqrt(2.0);
    const std::string level = k.level;
    ASSERT_TRUE(c.at(level + "%_N_Band").has_value()) << level;
    EXPECT_NEAR(*c.at(level + "%_N_Band"), band, 1e-6) << level;
    EXPECT_NEAR(*c.at(level + "%_Lower"), 5.0 - band, 1e-6) << level;
    EXPECT_NEAR(*c.at(level + "%_Upper"), 5.0 + band, 1e-6) << level;
  }
}

// Deciles of 1 to 10: decile j lies at 0.9 j + 1 in the sorted values, so it is
// 0.9 j + 1; with a weight field (all weights 1) it is the first value whose
// running weight reaches j, that is j. The median of 1 to 4 is 2.5. One value
// of weight 2 has n = 2, so its percentiles are written.
TEST(RevisioneFormule, PercentileColumnsOfTheDescriptiveStatistics) {
  DescribeOptions o;
  o.strPcntiles = "D";
  Values oneToTen;
  for (int i = 10; i >= 1; --i)
    oneToTen.push_back({static_cast<double>(i), 1.0});
  const Cells plain = describe(o, oneToTen);
  o.fWeightField = true;
  const Cells weighted = describe(o, oneToTen);
  for (int j = 1; j <= 9; ++j) {
    const std::string column = std::to_string(10 * j) + "_Percentile";
    expectClose(plain.at(column), 0.9 * j + 1.0, column);
    EXPECT_EQ(weighted.at(column), static_cast<double>(j)) << column;
  }
  DescribeOptions median;
  median.strPcntiles = "m";
  EXPECT_EQ(describe(median, unweighted({4, 1, 3, 2})).at("Median"), 2.5);
  median.fWeightField = true;
  EXPECT_EQ(describe(median, {{7.0, 2.0}}).at("Median"), 7.0);
}

} // namespace
