// The paired comparison: the worked case, the option blocks, the rows without pairs, the
// counts under fractional weights, and random pairs checked against direct formulas.
#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <random>

#include "ModelsFixture.h"
#include "engine/dispatch/AnalysisEntries.h"

namespace {

using modelstest::expectClose;
using platform::db::Value;

// Each test starts with a Data table of Zone, X, X2, Y and W; X and X2 are each compared with Y,
// record by record.
struct Compare : modelstest::ModelsFixture {
    void SetUp() override {
        ModelsFixture::SetUp();
        db->executeScript("CREATE TABLE Data (Zone TEXT, X REAL, X2 REAL, Y REAL, W REAL)");
    }
    // Only X and Y are usually given; the weight defaults to 1.0, X2 to Null and the zone to "z".
    void add(const Value& x, const Value& y, const Value& w = 1.0, const Value& x2 = Value(),
             const Value& zone = "z") {
        db->execute("INSERT INTO Data VALUES (?, ?, ?, ?, ?)", {zone, x, x2, y, w});
    }
    std::string compare(const std::string& options = "YYYYN", bool weighted = false, bool grouped = false) {
        engine::FieldList fields;
        if (grouped)
            fields.push_back("Zone");
        for (const char* f : {"X", "X2", "Y"})
            fields.push_back(f);
        if (weighted)
            fields.push_back("W");
        // The 2 is the number of data fields, X and X2, each paired with Y, the field listed after
        // them.
        return engine::Zelmar_Compare("Out", "Data", fields, grouped ? 1 : 0, 2, weighted, options,
                                              plenora());
    }
    std::optional<double> number(const std::string& column, int row = 0) { return cell("Out", column, row); }
};

// Differences X − Y are −1, 0, 1, −1: mean −0.25, two below, one equal, one above. Their squared
// deviations add to 2.75, so the variance is 2.75 / 3 and t = −0.25 / (0.9574 / 2) = −0.522 on 3
// DF.
TEST_F(Compare, WorkedExample) {
    for (auto [x, y] : {std::pair{1.0, 2.0}, {2.0, 2.0}, {3.0, 2.0}, {4.0, 5.0}})
        add(x, y);
    ASSERT_EQ(compare(), "");
    EXPECT_EQ(columnsOf("Out"),
              (std::vector<std::string>{"DataField", "Count_of_Y", "Missing", "Count<Y", "Count=Y", "Count>Y", "MeanX",
                                        "MeanY", "MeanDiff", "StdDevDiff", "Covariance", "Correlation", "R-Square",
                                        "T-DF", "Paired_t-Value", "Prob_(1-tail)", "Prob_(2-tail)"}));
    // Covariance 4.5 / 3 = 1.5; with variances 5/3 for X and 2.25 for Y the correlation is 1.5 /
    // √3.75 = 0.7746.
    const struct { const char* column; double value; } expected[] = {
        {"Count_of_Y", 4},    {"Missing", 0},          {"Count<Y", 2},        {"Count=Y", 1},
        {"Count>Y", 1},       {"MeanX", 2.5},          {"MeanY", 2.75},       {"MeanDiff", -0.25},
        {"StdDevDiff", 0.9574271}, {"Covariance", 1.5}, {"Correlation", 0.7745967}, {"R-Square", 0.6},
        {"T-DF", 3},          {"Paired_t-Value", -0.5222330}};
    for (const auto& e : expected)
        expectClose(number(e.column), e.value, e.column);
    expectClose(number("Prob_(2-tail)"), 0.6376, "P2", 1e-3);
    // The one-tailed probability is half the two-tailed one.
    expectClose(number("Prob_(1-tail)"), 0.3188, "P1", 1e-3);
    // X2 has no pair at all: its row is written with count 0 and every statistic Null.
    expectClose(number("Count_of_Y", 1), 0, "count of X2");
    expectClose(number("Missing", 1), 4, "missing of X2");
    for (const char* column : {"Count<Y", "MeanX", "Covariance", "T-DF"})
        EXPECT_FALSE(number(column, 1)) << column;
}

TEST_F(Compare, TheOptionLettersChooseTheColumnBlocks) {
    add(1.0, 2.0);
    // Lower-case letters work like capitals: the 'y' in third place gives the covariance block;
    // weighting adds Observations and grouping adds Zone.
    ASSERT_EQ(compare("nnyn", true, true), "");
    EXPECT_EQ(columnsOf("Out"), (std::vector<std::string>{"Zone", "DataField", "Count_of_Y", "Observations",
                                                          "Missing", "Covariance", "Correlation", "R-Square"}));
    // With the first four letters N only the data field, its count and the missing count remain.
    ASSERT_EQ(compare("NNNNY"), "");
    EXPECT_EQ(columnsOf("Out"), (std::vector<std::string>{"DataField", "Count_of_Y", "Missing"}));
}

// With one pair the n − 1 divisor is 0, so every spread statistic stays Null.
TEST_F(Compare, OnePairHasCountsAndMeansOnly) {
    add(3.0, 2.0);
    ASSERT_EQ(compare(), "");
    expectClose(number("Count>Y"), 1, "above");
    expectClose(number("MeanDiff"), 1, "mean diff");
    for (const char* column : {"StdDevDiff", "Covariance", "Correlation", "T-DF", "Paired_t-Value"})
        EXPECT_FALSE(number(column)) << column;
}

TEST_F(Compare, IdenticalOrConstantFieldsLeaveTheUndefinedStatisticsNull) {
    // X equals Y in every pair and X2 is 3 throughout.
    for (double x : {1.0, 2.0, 4.0})
        add(x, x, 1.0, 3.0);
    ASSERT_EQ(compare(), "");
    expectClose(number("MeanDiff"), 0, "mean diff");
    expectClose(number("T-DF"), 2, "df");
    expectClose(number("Correlation"), 1, "r");
    // Every difference is 0, so its standard deviation is 0 and the t-value, which would divide by
    // it, is Null along with its probability.
    for (const char* column : {"StdDevDiff", "Paired_t-Value", "Prob_(2-tail)"})
        EXPECT_FALSE(number(column)) << column;
    // X2 is 3 in every pair: no spread, covariance 0, no correlation.
    expectClose(number("Covariance", 1), 0, "covariance");
    EXPECT_FALSE(number("Correlation", 1));
    EXPECT_FALSE(number("R-Square", 1));
}

TEST_F(Compare, RejectedRecordsCountAsMissing) {
    // Of four records only the first counts: the second has no Y, the third weight 0 and the
    // fourth a negative weight, and all three are counted as missing.
    add(1.0, 2.0);
    add(2.0, nullptr);
    add(3.0, 1.0, 0.0);
    add(4.0, 9.0, -1.0);
    ASSERT_EQ(compare("YNNN", true), "");
    expectClose(number("Count_of_Y"), 1, "count");
    expectClose(number("Observations"), 1, "observations");
    expectClose(number("Missing"), 3, "missing");
}

// The below/equal/above counts add the weights and are rounded once: four pairs weighted
// 0.5 below Y count 2 (a rounding at every record would leave 0), three weighted 1.5
// count 4 (4.5 to the even neighbour; rounding every record would give 6).
TEST_F(Compare, FractionalWeightsAreCountedAsTheyAddUp) {
    for (int i = 0; i < 4; ++i)
        add(1.0, 2.0, 0.5);
    for (int i = 0; i < 3; ++i)
        add(5.0, 2.0, 1.5);
    ASSERT_EQ(compare("YNNN", true), "");
    expectClose(number("Count<Y"), 2, "below");
    expectClose(number("Count>Y"), 4, "above");
    expectClose(number("Count=Y"), 0, "equal");
    // Count_of_Y is the weight total 4·0.5 + 3·1.5 = 6.5, not rounded.
    expectClose(number("Count_of_Y"), 6.5, "weight");
}

// Independent check: weighted pairs; covariance, correlation and the paired t from
// two-pass formulas on the raw values, the probability from boost.
TEST_F(Compare, RandomPairsMatchDirectFormulas) {
    // Fixed seed; Y is built from X so the pairs are correlated.
    std::mt19937 random(17);
    std::normal_distribution<double> value(20.0, 4.0);
    std::uniform_real_distribution<double> weight(0.5, 2.5);
    std::vector<double> xs, ys, ws;
    for (int i = 0; i < 45; ++i) {
        const double x = value(random);
        const double y = 0.6 * x + value(random) * 0.5;
        const double w = weight(random);
        add(x, y, w);
        xs.push_back(x);
        ys.push_back(y);
        ws.push_back(w);
    }
    ASSERT_EQ(compare("YYYY", true), "");
    double W = 0, mx = 0, my = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        W += ws[i];
        mx += ws[i] * xs[i];
        my += ws[i] * ys[i];
    }
    mx /= W;
    my /= W;
    double sxx = 0, syy = 0, sxy = 0, sdd = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        sxx += ws[i] * (xs[i] - mx) * (xs[i] - mx);
        syy += ws[i] * (ys[i] - my) * (ys[i] - my);
        sxy += ws[i] * (xs[i] - mx) * (ys[i] - my);
        const double d = (xs[i] - ys[i]) - (mx - my);
        sdd += ws[i] * d * d;
    }
    // Sample divisors use the weight total W, so the t test has W − 1 degrees of freedom and the
    // standard error is √(varDiff / W).
    const double varDiff = sdd / (W - 1);
    const double t = (mx - my) / std::sqrt(varDiff / W);
    expectClose(number("Covariance"), sxy / (W - 1), "covariance", 1e-9);
    expectClose(number("Correlation"), sxy / std::sqrt(sxx * syy), "r", 1e-9);
    expectClose(number("StdDevDiff"), std::sqrt(varDiff), "sd of difference", 1e-9);
    expectClose(number("Paired_t-Value"), t, "t", 1e-9);
    expectClose(number("Prob_(2-tail)"),
                2 * boost::math::cdf(boost::math::complement(boost::math::students_t(W - 1), std::fabs(t))), "P",
                1e-7);
}

}  // namespace
