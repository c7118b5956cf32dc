// The Wald-Wolfowitz runs test. Expected values from the worked example, hand derivation
// beside each case, or a count of the runs made in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <random>

#include "NonParametricFixture.h"
#include "engine/nonparametric/CompareValues.h"
#include "engine/nonparametric/RunsTest.h"

namespace {

using nonparametrictest::FieldType;
using nonparametrictest::Row;
using nonparametrictest::Value;

struct RunsTestTest : nonparametrictest::NonParametricFixture {
    // Zone, S (the sample), X, X2, W.
    void data(const std::vector<std::vector<Value>>& rows) {
        makeTable("Data",
                  {{"Zone", FieldType::Text}, {"S", FieldType::Text}, {"X", FieldType::Double},
                   {"X2", FieldType::Double}, {"W", FieldType::Double}},
                  rows);
    }
    // One zone; each value of X with its sample.
    void samples(const std::vector<std::pair<double, const char*>>& xs) {
        std::vector<std::vector<Value>> rows;
        for (const auto& [x, s] : xs)
            rows.push_back({"Z", s, x, nullptr, 1.0});
        data(rows);
    }
    std::string runs(engine::FieldList fields = {"Zone", "S", "X"}, std::int16_t xFields = 1, bool weighted = false) {
        return engine::nonparametric::CNonParamWald().Zelmar_NonParametricRuns("Out", "Data", fields, 2, xFields,
                                                                               weighted, true, plenora());
    }
};

double upperNormal(double z) { return boost::math::cdf(boost::math::complement(boost::math::normal(), z)); }

// X 1 (a), 2 (b), 3 (a and b), 4 (a): fewest runs 3 (a b b a a), most 5 (a b a b a), one
// tied block of 2. n1 = 3, n2 = 2: mean 2 * 6 / 5 + 1 = 3.4, sigma = sqrt(12 * 7 / 100).
// Below 50 observations Z is corrected by 0.5 towards the mean.
TEST_F(RunsTestTest, WorkedExample) {
    samples({{1, "a"}, {2, "b"}, {3, "a"}, {3, "b"}, {4, "a"}});
    ASSERT_EQ(runs(), "");
    EXPECT_EQ(columnsOf("Out"),
              (std::vector<std::string>{"Zone", "DataField", "S-1", "S-2", "Count", "Missing", "Cases-1", "Cases-2",
                                        "Wald_Mean", "Wald_StdDev", "Ties", "TiedGroups", "Wald_Min_Runs",
                                        "Wald_Min_Z", "Wald_Min_Prob", "Wald_Max_Runs", "Wald_Max_Z",
                                        "Wald_Max_Prob"}));
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 1u);
    const Row& r = out[0];
    EXPECT_EQ(r.text("S-1"), "a");
    EXPECT_EQ(r.text("S-2"), "b");
    EXPECT_EQ(r.number("Count"), 5);
    EXPECT_EQ(r.number("Cases-1"), 3);
    EXPECT_EQ(r.number("Cases-2"), 2);
    EXPECT_EQ(r.number("Wald_Min_Runs"), 3);
    EXPECT_EQ(r.number("Wald_Max_Runs"), 5);
    EXPECT_EQ(r.number("TiedGroups"), 1);
    EXPECT_EQ(r.number("Ties"), 2);
    const double sigma = std::sqrt(0.84);
    EXPECT_DOUBLE_EQ(r.number("Wald_Mean"), 3.4);
    EXPECT_DOUBLE_EQ(r.number("Wald_StdDev"), sigma);
    EXPECT_NEAR(r.number("Wald_Min_Z"), 0.1 / sigma, 1e-12);
    EXPECT_NEAR(r.number("Wald_Max_Z"), 1.1 / sigma, 1e-12);
    EXPECT_NEAR(r.number("Wald_Min_Prob"), upperNormal(0.1 / sigma), 1e-7);
    EXPECT_NEAR(r.number("Wald_Max_Prob"), upperNormal(1.1 / sigma), 1e-7);
}

TEST_F(RunsTestTest, WithoutTiesTheFewestAndTheMostRunsAgree) {
    samples({{1, "a"}, {2, "a"}, {3, "b"}, {4, "a"}, {5, "b"}, {6, "b"}});
    ASSERT_EQ(runs(), "");
    const Row r = read("Out").at(0);
    EXPECT_EQ(r.number("Wald_Min_Runs"), 4);
    EXPECT_EQ(r.number("Wald_Max_Runs"), 4);
    EXPECT_EQ(r.number("Ties"), 0);
    EXPECT_EQ(r.number("TiedGroups"), 0);
}

TEST_F(RunsTestTest, TheCompareFieldNeedsExactlyTwoValues) {
    samples({{1, "a"}, {2, "b"}, {3, "c"}});
    EXPECT_EQ(runs(), "Compare Field has 3 values.\r\nOnly two values are permitted.");
    db->execute("DELETE FROM Data WHERE S <> 'a'");
    EXPECT_EQ(runs(), "Compare Field has 1 value.\r\nTwo values are required.");
    db->execute("DELETE FROM Data");
    EXPECT_EQ(runs(), "Problem with input query");
    EXPECT_FALSE(db->hasTable("Out"));
}

// One sample alone: mean 1 and no spread, so no Z and no probability (not a probability of
// 0). One valid record: only the key, Count and Missing.
TEST_F(RunsTestTest, GroupsWithoutATest) {
    data({{"A", "a", 1.0, nullptr, 1.0}, {"A", "a", 2.0, nullptr, 1.0}, {"B", "b", 1.0, nullptr, 1.0},
          {"B", "a", nullptr, nullptr, 1.0}});
    ASSERT_EQ(runs(), "");
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].number("Wald_Mean"), 1);
    EXPECT_EQ(out[0].number("Wald_StdDev"), 0);
    EXPECT_EQ(out[0].number("Wald_Min_Runs"), 1);
    for (const char* column : {"Wald_Min_Z", "Wald_Min_Prob", "Wald_Max_Z", "Wald_Max_Prob"})
        EXPECT_TRUE(out[0].isNull(column)) << column;
    EXPECT_EQ(out[1].number("Count"), 1);
    EXPECT_EQ(out[1].number("Missing"), 1);
    EXPECT_TRUE(out[1].isNull("Cases-1"));
    EXPECT_TRUE(out[1].isNull("Wald_Mean"));
}

// 25 + 25 alternating values have 50 runs: Z = (50 - 26) / sigma without correction; one
// record fewer (49) takes the correction: (49 - 25.5 - 0.5) / sigma.
TEST_F(RunsTestTest, FiftyObservationsUsePlainZ) {
    struct Case { int records; double mean; double runs; double shift; };
    for (const Case& c : {Case{50, 26, 50, 0}, Case{49, 25.489796, 49, 0.5}}) {
        db->execute("DROP TABLE IF EXISTS Data");
        std::vector<std::pair<double, const char*>> xs;
        for (int i = 0; i < c.records; ++i)
            xs.push_back({static_cast<double>(i), i % 2 ? "b" : "a"});
        samples(xs);
        ASSERT_EQ(runs(), "");
        const Row r = read("Out").at(0);
        EXPECT_NEAR(r.number("Wald_Mean"), c.mean, 1e-6);
        EXPECT_NEAR(r.number("Wald_Min_Z"), (c.runs - r.number("Wald_Mean") - c.shift) / r.number("Wald_StdDev"),
                    1e-12);
    }
}

// 26 a and 35 b in 10 runs (a 6 5 5 5 5, b 7 7 7 7 7): Z near -5.5, where the normal area
// is steep in the last bits of Z. The difference is divided by the standard deviation in
// the decimal, the standard deviation entering with its 15 significant digits; a division
// in double moves the probability to 1.9068842e-08.
TEST_F(RunsTestTest, ZIsDividedInTheDecimal) {
    std::vector<std::pair<double, const char*>> xs;
    double x = 0;
    for (int run = 0; run < 5; ++run) {
        for (int i = 0; i < (run == 0 ? 6 : 5); ++i)
            xs.push_back({++x, "a"});
        for (int i = 0; i < 7; ++i)
            xs.push_back({++x, "b"});
    }
    samples(xs);
    ASSERT_EQ(runs(), "");
    const Row r = read("Out").at(0);
    ASSERT_EQ(r.number("Wald_Min_Runs"), 10);
    EXPECT_NEAR(r.number("Wald_Min_Z"), (10 - r.number("Wald_Mean")) / r.number("Wald_StdDev"), 1e-12);
    EXPECT_NEAR(r.number("Wald_Min_Prob") / 1.8652859e-08, 1, 1e-7);
}

// Weights are frequencies: the sample sizes are the integer parts of the weight sums, a tied
// block counts the integer parts of each sample's weight in it.
TEST_F(RunsTestTest, WeightsActAsFrequencies) {
    data({{"Z", "a", 1.0, nullptr, 1.5}, {"Z", "b", 2.0, nullptr, 2.0}, {"Z", "a", 2.0, nullptr, 1.0},
          {"Z", "b", 3.0, nullptr, 0.0}});
    ASSERT_EQ(runs({"Zone", "S", "X", "W"}, 1, true), "");
    const Row r = read("Out").at(0);
    EXPECT_EQ(r.number("Cases-1"), 2);
    EXPECT_EQ(r.number("Cases-2"), 2);
    EXPECT_EQ(r.number("Missing"), 1);
    // a | (a, b b): fewest a a b b = 2, most a b a b = 4.
    EXPECT_EQ(r.number("Wald_Min_Runs"), 2);
    EXPECT_EQ(r.number("Wald_Max_Runs"), 4);
    EXPECT_EQ(r.number("Ties"), 3);
}

// The rows of the first X field come first; an X field whose data cannot be read is
// skipped, and the run fails with its text even when a later field succeeds.
TEST_F(RunsTestTest, FieldByFieldAndTheFirstFailureIsKept) {
    data({{"A", "a", 1.0, 4.0, 1.0}, {"A", "b", 2.0, 3.0, 1.0}, {"B", "a", 1.0, 1.0, 1.0}});
    ASSERT_EQ(runs({"Zone", "S", "X", "X2"}, 2), "");
    std::vector<std::string> order;
    for (const Row& r : read("Out"))
        order.push_back(r.text("DataField") + r.text("Zone"));
    EXPECT_EQ(order, (std::vector<std::string>{"XA", "XB", "X2A", "X2B"}));

    const std::string text = runs({"Zone", "S", "NoSuchField", "X"}, 2);
    EXPECT_NE(text, "");
    EXPECT_EQ(read("Out").size(), 2u);
}

TEST_F(RunsTestTest, CompareValuesComeSortedWithTheirTypes) {
    samples({{1, "b"}, {2, "a"}, {3, "B"}});
    engine::FieldDescriptions fields;
    std::vector<Value> values;
    EXPECT_EQ(engine::nonparametric::Zelmar_QueryGroups(plenora(), "Data", {"Zone", "S", "X"}, 2, fields, values), 2);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].toText(), "a");
    EXPECT_EQ(fields.types, (std::vector<std::int32_t>{10, 10}));
    EXPECT_EQ(engine::nonparametric::Zelmar_QueryGroups(plenora(), "Nowhere", {"Zone", "S"}, 2, fields, values), 0);
}

// Distinct random values in two samples: the runs counted along the sorted values.
TEST_F(RunsTestTest, RandomDataAgreeWithACountOfTheRuns) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> value(0, 100);
    std::bernoulli_distribution sample(0.4);
    std::vector<std::pair<double, const char*>> xs;
    for (int i = 0; i < 400; ++i)
        xs.push_back({value(random), sample(random) ? "b" : "a"});
    samples(xs);
    ASSERT_EQ(runs(), "");
    std::sort(xs.begin(), xs.end());
    double n1 = 0, n2 = 0, count = 1;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        (*xs[i].second == 'a' ? n1 : n2) += 1;
        if (i > 0 && *xs[i].second != *xs[i - 1].second)
            count += 1;
    }
    const double N = n1 + n2;
    const double mean = 2 * n1 * n2 / N + 1;
    const double sigma = std::sqrt(2 * n1 * n2 * (2 * n1 * n2 - N) / (N * N * (N - 1)));
    const double z = (count - mean) / sigma;
    const Row r = read("Out").at(0);
    EXPECT_EQ(r.number("Wald_Min_Runs"), count);
    EXPECT_EQ(r.number("Wald_Max_Runs"), count);
    EXPECT_NEAR(r.number("Wald_Min_Z"), z, 1e-9);
    EXPECT_NEAR(r.number("Wald_Min_Prob"), upperNormal(std::fabs(z)), 1e-7);
}

}  // namespace
