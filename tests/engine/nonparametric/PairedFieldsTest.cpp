// The paired-field tests and their rank correlations. Expected values come from the
// worked examples of the analysis, hand derivation beside each case, or an independent
// computation in the test over the observations the weights stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include <boost/math/distributions/normal.hpp>

#include "NonParametricFixture.h"
#include "engine/nonparametric/PairedFields.h"

namespace {

using nonparametrictest::FieldType;
using nonparametrictest::Row;
using nonparametrictest::Value;

struct Flags {
    bool weighted = false;
    bool sign = true;
    bool wilcoxon = true;
    bool spearman = true;
    bool tau = false;
    bool chi = false;
    bool median = false;
    double medianValue = 0;
};

struct PairedFieldsTest : nonparametrictest::NonParametricFixture {
    // Zone, X1, X2, Y, W.
    void data(const std::vector<std::vector<Value>>& rows) {
        makeTable("Data",
                  {{"Zone", FieldType::Text}, {"X1", FieldType::Double}, {"X2", FieldType::Double},
                   {"Y", FieldType::Double}, {"W", FieldType::Double}},
                  rows);
    }
    // The pairs (x, y) of one zone, X2 left Null, weight 1.
    void pairs(const std::vector<std::pair<double, double>>& xy) {
        std::vector<std::vector<Value>> rows;
        for (const auto& [x, y] : xy)
            rows.push_back({"A", x, nullptr, y, 1.0});
        data(rows);
    }
    std::string paired(Flags f, bool twoFields = false) {
        engine::FieldList fields = twoFields ? engine::FieldList{"Zone", "X1", "X2", "Y"}
                                             : engine::FieldList{"Zone", "X1", "Y"};
        if (f.weighted)
            fields.push_back("W");
        const std::int16_t k = twoFields ? 2 : 1;
        return engine::nonparametric::CNonParametric().Zelmar_NonParametric(
            "Out", "Data", fields, 1, k, static_cast<std::int16_t>(1 + k + 1), f.weighted, f.median,
            std::vector<double>(static_cast<std::size_t>(k), f.medianValue), f.sign, f.wilcoxon, f.spearman, f.tau,
            f.chi, plenora());
    }
    Row only() {
        const auto out = read("Out");
        EXPECT_EQ(out.size(), 1u);
        return out.empty() ? Row{} : out[0];
    }
};

// Below 3 and above 7: N = 10, Z = (7 - 5 - 0.5) / (sqrt(10) / 2) = 0.948683, P = 0.342782.
TEST_F(PairedFieldsTest, PairedSignTestOfTheWorkedExample) {
    std::vector<std::pair<double, double>> xy;
    for (int i = 0; i < 3; ++i)
        xy.push_back({1, 2});
    for (int i = 0; i < 7; ++i)
        xy.push_back({2 + i, 1});
    pairs(xy);
    ASSERT_EQ(paired({}), "");
    const Row r = only();
    EXPECT_EQ(r.number("Count<Y"), 3);
    EXPECT_EQ(r.number("Count=Y"), 0);
    EXPECT_EQ(r.number("Count>Y"), 7);
    EXPECT_NEAR(r.number("SignZ"), 0.948683, 1e-6);
    EXPECT_NEAR(r.number("SignProb"), 0.342782, 1e-6);
}

// Differences +1, +2, -3, +4, +4: ranks 1, 2, 3, 4.5, 4.5; R- = 3, R+ = 12; N = 5,
// Z = (3 - 7.5) / sqrt(13.75) = -1.213560, P = 0.224916.
TEST_F(PairedFieldsTest, WilcoxonOfTheWorkedExample) {
    pairs({{11, 10}, {12, 10}, {7, 10}, {14, 10}, {24, 20}});
    ASSERT_EQ(paired({}), "");
    const Row r = only();
    EXPECT_EQ(r.number("Wilcoxon_Neg_SumRank"), 3);
    EXPECT_EQ(r.number("Wilcoxon_Pos_SumRank"), 12);
    EXPECT_EQ(r.number("Wilcoxon_Neg_MeanRank"), 3);
    EXPECT_EQ(r.number("Wilcoxon_Pos_MeanRank"), 3);
    EXPECT_NEAR(r.number("Wilcoxon_Z"), -1.213560, 1e-6);
    EXPECT_NEAR(r.number("Wilcoxon_Prob"), 0.224916, 1e-6);
}

// X ranks 1, 2.5, 2.5, 4 and Y ranks 1, 2, 3, 4: D = 0.5, rs = 1 - 3/60 = 0.95,
// t = 0.95 sqrt(2 / 0.0975) = 4.302652, two-tailed P(t(2)) = 0.05. With ties Tx = 54/12,
// Ty = 60/12: rs = (4.5 + 5 - 0.5) / (2 sqrt(22.5)) = 0.948683.
TEST_F(PairedFieldsTest, SpearmanOfTheWorkedExample) {
    pairs({{1, 10}, {2, 20}, {2, 30}, {4, 40}});
    ASSERT_EQ(paired({}), "");
    const Row r = only();
    EXPECT_EQ(r.number("TiedGroups_X"), 1);
    EXPECT_EQ(r.number("TiedGroups_Y"), 0);
    EXPECT_DOUBLE_EQ(r.number("Spearman"), 0.95);
    EXPECT_NEAR(r.number("Spearman_t"), 4.302652, 1e-6);
    EXPECT_NEAR(r.number("Spearman_Prob"), 0.05, 1e-5);
    EXPECT_NEAR(r.number("Spearman_(ties)"), 0.948683, 1e-6);
}

TEST_F(PairedFieldsTest, SpearmanOfPerfectAndTooFewPairs) {
    struct Case { std::vector<std::pair<double, double>> xy; double rs; double prob; };
    // Three pairs in agreement or reverse: |rs| = 1, t = 0, P(t = 0, 1 DF) = 1. Two pairs:
    // no degrees of freedom, t and P 0.
    for (const Case& c : {Case{{{1, 1}, {2, 2}, {3, 3}}, 1, 1}, Case{{{1, 3}, {2, 2}, {3, 1}}, -1, 1},
                          Case{{{1, 1}, {2, 2}}, 1, 0}}) {
        db->execute("DROP TABLE IF EXISTS Data");
        pairs(c.xy);
        ASSERT_EQ(paired({}), "");
        const Row r = only();
        EXPECT_EQ(r.number("Spearman"), c.rs);
        EXPECT_EQ(r.number("Spearman_t"), 0);
        EXPECT_NEAR(r.number("Spearman_Prob"), c.prob, 1e-12);
    }
}

// Pairs (1, 1), (2, 3), (3, 2): S = 1 + 1 - 1 = 1, Q = 6, tau = 1/3,
// Z = 1 / sqrt(6 * 11 / 18) = 0.522233; no ties, so the corrected values are the same.
TEST_F(PairedFieldsTest, KendallWhenAskedFor) {
    pairs({{1, 1}, {2, 3}, {3, 2}});
    Flags f;
    f.tau = true;
    ASSERT_EQ(paired(f), "");
    const Row r = only();
    EXPECT_EQ(r.number("Tau_Score"), 1);
    EXPECT_DOUBLE_EQ(r.number("Tau"), 1.0 / 3);
    EXPECT_NEAR(r.number("Tau_Z"), 0.522233, 1e-6);
    EXPECT_NEAR(r.number("Tau_Prob"), 0.601508, 1e-6);
    EXPECT_DOUBLE_EQ(r.number("Tau_(ties)"), 1.0 / 3);
    EXPECT_NEAR(r.number("Tau_Z_(ties)"), 0.522233, 1e-6);
}

// Two pairs: tau = 2 * 1 / 2 = 1, but Z would divide by N - 2: Null with its probability.
TEST_F(PairedFieldsTest, KendallZNeedsThreeObservations) {
    pairs({{1, 1}, {2, 2}});
    Flags f;
    f.tau = true;
    ASSERT_EQ(paired(f), "");
    const Row r = only();
    EXPECT_EQ(r.number("Tau"), 1);
    for (const char* column : {"Tau_Z", "Tau_Prob", "Tau_Z_(ties)", "Tau_Prob_(ties)"})
        EXPECT_TRUE(r.isNull(column)) << column;
}

TEST_F(PairedFieldsTest, ColumnsOfEveryTestWithAWeightField) {
    pairs({{1, 2}});
    Flags f;
    f.weighted = true;
    f.tau = true;
    f.chi = true;
    f.median = true;
    ASSERT_EQ(paired(f), "");
    EXPECT_EQ(columnsOf("Out"),
              (std::vector<std::string>{
                  "Zone", "DataField", "Count_of_Y", "Observations", "Missing", "Mean", "MeanY", "MeanDiff",
                  "Count<Y", "Count=Y", "Count>Y", "Pearson's_R", "SignTestMedian", "SignTestCount_<_Median",
                  "SignTestCount_=_Median", "SignTestCount_>_Median", "SignProb_<=_Median", "SignProb_>=_Median",
                  "SignZ", "SignProb", "Wilcoxon_Neg_SumRank", "Wilcoxon_Pos_SumRank", "Wilcoxon_Neg_MeanRank",
                  "Wilcoxon_Pos_MeanRank", "Wilcoxon_Z", "Wilcoxon_Prob", "TiedGroups_X", "TiedGroups_Y",
                  "Spearman", "Spearman_t", "Spearman_Prob", "Spearman_(ties)", "Spearman_t_(ties)",
                  "Spearman_Prob_(ties)", "Tau_Score", "Tau", "Tau_Z", "Tau_Prob", "Tau_(ties)", "Tau_Z_(ties)",
                  "Tau_Prob_(ties)", "Chi-DF", "Chi-Square", "Chi-Prob", "Phi-Coefficient",
                  "Coef_of_Contingency"}));
}

TEST_F(PairedFieldsTest, ALongYFieldNameIsCutInTheCountColumn) {
    const std::string y(70, 'y');
    makeTable("Data", {{"X1", FieldType::Double}, {y, FieldType::Double}}, {{1.0, 2.0}});
    ASSERT_EQ(engine::nonparametric::CNonParametric().Zelmar_NonParametric(
                  "Out", "Data", {"X1", y}, 0, 1, 2, false, false, {0}, false, false, false, false, false,
                  plenora()),
              "");
    EXPECT_EQ(columnsOf("Out")[1], ("Count_of_" + y).substr(0, 64));
}

// A record of weight 0, Null Y or a coded Y counts as missing in both fields; a Null or
// coded X only in its own. A zone without a valid pair still gets its rows, statistics Null.
TEST_F(PairedFieldsTest, MissingRecordsAndEmptyGroups) {
    data({{"A", 1.0, 5.0, 2.0, 1.0},
          {"A", 2.0, 6.0, 3.0, 0.0},
          {"A", 3.0, 7.0, nullptr, 1.0},
          {"A", 4.0, 99.0, 5.0, 1.0},
          {"A", nullptr, 8.0, 6.0, 1.0},
          {"A", 9.0, 9.0, 99.0, 1.0},
          {"B", nullptr, nullptr, 1.0, 1.0}});
    run().MissingMode = "Equal";
    run().MissingEqualValue = 99;
    Flags f;
    f.weighted = true;
    ASSERT_EQ(paired(f, true), "");
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].text("DataField"), "X1");
    EXPECT_EQ(out[0].number("Count_of_Y"), 2);
    EXPECT_EQ(out[0].number("Observations"), 2);
    EXPECT_EQ(out[0].number("Missing"), 4);
    EXPECT_EQ(out[1].text("DataField"), "X2");
    EXPECT_EQ(out[1].number("Count_of_Y"), 2);
    EXPECT_EQ(out[1].number("Missing"), 4);
    EXPECT_EQ(out[1].number("Mean"), 6.5);  // 5 and 8
    const Row& empty = out[2];
    EXPECT_EQ(empty.text("Zone"), "B");
    EXPECT_EQ(empty.number("Count_of_Y"), 0);
    EXPECT_EQ(empty.number("Missing"), 1);
    for (const char* column : {"Mean", "Count<Y", "Pearson's_R", "SignZ", "Wilcoxon_Neg_SumRank", "Spearman",
                               "TiedGroups_X"})
        EXPECT_TRUE(empty.isNull(column)) << column;
}

// Every pair equal: no sign test and no Wilcoxon Z, rank sums 0. One pair: no Pearson's r
// (no variance) and no rank correlation.
TEST_F(PairedFieldsTest, WhatCannotBeComputedStaysNull) {
    pairs({{1, 1}, {2, 2}, {3, 3}});
    ASSERT_EQ(paired({}), "");
    Row r = only();
    EXPECT_EQ(r.number("Count=Y"), 3);
    EXPECT_TRUE(r.isNull("SignZ"));
    EXPECT_TRUE(r.isNull("SignProb"));
    EXPECT_EQ(r.number("Wilcoxon_Neg_SumRank"), 0);
    EXPECT_EQ(r.number("Wilcoxon_Pos_SumRank"), 0);
    for (const char* column : {"Wilcoxon_Neg_MeanRank", "Wilcoxon_Pos_MeanRank", "Wilcoxon_Z", "Wilcoxon_Prob"})
        EXPECT_TRUE(r.isNull(column)) << column;

    db->execute("DROP TABLE Data");
    pairs({{1, 2}});
    ASSERT_EQ(paired({}), "");
    r = only();
    EXPECT_TRUE(r.isNull("Pearson's_R"));
    for (const char* column : {"TiedGroups_X", "TiedGroups_Y", "Spearman", "Spearman_Prob"})
        EXPECT_TRUE(r.isNull(column)) << column;
}

// The counts add the weights exactly and round once when written: 0.5 + 0.5 = 1 (not 0, as
// rounding at every addition gave), 1.5 + 2 = 3.5 -> 4, while Count_of_Y and Mean take
// the exact weights.
TEST_F(PairedFieldsTest, CountsRoundTheWeightSumOnce) {
    data({{"A", 1.0, nullptr, 2.0, 0.5}, {"A", 1.0, nullptr, 2.0, 0.5}, {"A", 3.0, nullptr, 2.0, 1.5},
          {"A", 5.0, nullptr, 2.0, 2.0}});
    Flags f;
    f.weighted = true;
    ASSERT_EQ(paired(f), "");
    const Row r = only();
    EXPECT_EQ(r.number("Count<Y"), 1);
    EXPECT_EQ(r.number("Count>Y"), 4);
    EXPECT_EQ(r.number("Count_of_Y"), 4.5);
    EXPECT_DOUBLE_EQ(r.number("Mean"), (0.5 + 0.5 + 4.5 + 10) / 4.5);
}

// Cells (x, y) = (2, 1), (3, 3), (1, 2): chi = 1 + 0 + 0.5 = 1.5 on 2 DF, P = exp(-0.75),
// phi = sqrt(1.5 / 3), C = sqrt(1.5 / 4.5). A y of 0 with x not 0 voids the comparison.
TEST_F(PairedFieldsTest, ChiSquareComparisonOfXAgainstY) {
    pairs({{2, 1}, {3, 3}, {1, 2}});
    Flags f;
    f.chi = true;
    ASSERT_EQ(paired(f), "");
    Row r = only();
    EXPECT_EQ(r.number("Chi-DF"), 2);
    EXPECT_DOUBLE_EQ(r.number("Chi-Square"), 1.5);
    EXPECT_NEAR(r.number("Chi-Prob"), std::exp(-0.75), 1e-7);
    EXPECT_DOUBLE_EQ(r.number("Phi-Coefficient"), std::sqrt(0.5));
    EXPECT_DOUBLE_EQ(r.number("Coef_of_Contingency"), std::sqrt(1.5 / 4.5));

    db->execute("DROP TABLE Data");
    pairs({{2, 1}, {3, 0}});
    ASSERT_EQ(paired(f), "");
    r = only();
    for (const char* column : {"Chi-DF", "Chi-Square", "Chi-Prob"})
        EXPECT_TRUE(r.isNull(column)) << column;
}

// x = 1, 2, 3, 4 against the value 2.5: 2 below, 2 above, each probability 11/16.
TEST_F(PairedFieldsTest, MedianOptionCountsAgainstTheGivenValue) {
    pairs({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    Flags f;
    f.median = true;
    f.medianValue = 2.5;
    ASSERT_EQ(paired(f), "");
    const Row r = only();
    EXPECT_EQ(r.number("SignTestMedian"), 2.5);
    EXPECT_EQ(r.number("SignTestCount_<_Median"), 2);
    EXPECT_EQ(r.number("SignTestCount_=_Median"), 0);
    EXPECT_EQ(r.number("SignTestCount_>_Median"), 2);
    EXPECT_NEAR(r.number("SignProb_<=_Median"), 0.6875, 1e-12);
    EXPECT_NEAR(r.number("SignProb_>=_Median"), 0.6875, 1e-12);
}

TEST_F(PairedFieldsTest, AnEmptyInputIsRefusedBeforeAnyTable) {
    data({});
    EXPECT_EQ(paired({}), "No records found in Data");
    EXPECT_FALSE(db->hasTable("Out"));
}

// The reference expands every pair into as many observations as its whole weight and
// ranks them by counting, then forms Spearman's rs with ties as Pearson's r of the mid-
// ranks, Kendall's tau-b from concordant and discordant pairs, and the Wilcoxon Z from
// the signed ranks of the differences.
struct Observation {
    double x, y;
};

double midRank(const std::vector<double>& values, double v) {
    double less = 0, equal = 0;
    for (double u : values) {
        less += u < v;
        equal += u == v;
    }
    return less + (equal + 1) / 2;
}

double pearson(const std::vector<double>& a, const std::vector<double>& b) {
    const double n = static_cast<double>(a.size());
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ma += a[i] / n;
        mb += b[i] / n;
    }
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    return sab / std::sqrt(saa * sbb);
}

TEST_F(PairedFieldsTest, RandomDataAgreeWithAnIndependentReference) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(0, 25), weight(1, 3);
    std::vector<std::vector<Value>> rows;
    std::vector<Observation> expanded;
    for (int i = 0; i < 300; ++i) {
        const double x = value(random);
        const double y = std::round(0.6 * x + 0.4 * value(random));
        const int w = weight(random);
        rows.push_back({"A", x, nullptr, y, static_cast<double>(w)});
        for (int c = 0; c < w; ++c)
            expanded.push_back({x, y});
    }
    data(rows);
    Flags f;
    f.weighted = true;
    f.tau = true;
    ASSERT_EQ(paired(f), "");
    const Row r = only();

    std::vector<double> xs, ys;
    for (const Observation& o : expanded) {
        xs.push_back(o.x);
        ys.push_back(o.y);
    }
    std::vector<double> rx, ry;
    for (const Observation& o : expanded) {
        rx.push_back(midRank(xs, o.x));
        ry.push_back(midRank(ys, o.y));
    }
    EXPECT_NEAR(r.number("Pearson's_R"), pearson(xs, ys), 1e-12);
    EXPECT_NEAR(r.number("Spearman_(ties)"), pearson(rx, ry), 1e-12);

    double concordant = 0, discordant = 0, tiedX = 0, tiedY = 0;
    for (std::size_t i = 0; i < expanded.size(); ++i)
        for (std::size_t j = i + 1; j < expanded.size(); ++j) {
            const double p = (xs[i] - xs[j]) * (ys[i] - ys[j]);
            concordant += p > 0;
            discordant += p < 0;
            tiedX += xs[i] == xs[j];
            tiedY += ys[i] == ys[j];
        }
    const double pairsAll = expanded.size() * (expanded.size() - 1) / 2.0;
    EXPECT_EQ(r.number("Tau_Score"), concordant - discordant);
    EXPECT_NEAR(r.number("Tau_(ties)"),
                (concordant - discordant) / std::sqrt((pairsAll - tiedX) * (pairsAll - tiedY)), 1e-12);

    std::vector<double> differences, absolute;
    for (const Observation& o : expanded)
        if (o.x != o.y) {
            differences.push_back(o.x - o.y);
            absolute.push_back(std::fabs(o.x - o.y));
        }
    double positive = 0, negative = 0;
    for (double d : differences)
        (d > 0 ? positive : negative) += midRank(absolute, std::fabs(d));
    const double N = static_cast<double>(differences.size());
    const double z = (std::min(positive, negative) - N * (N + 1) / 4) / std::sqrt(N * (N + 1) * (2 * N + 1) / 24);
    EXPECT_NEAR(r.number("Wilcoxon_Pos_SumRank"), positive, 1e-9);
    EXPECT_NEAR(r.number("Wilcoxon_Neg_SumRank"), negative, 1e-9);
    EXPECT_NEAR(r.number("Wilcoxon_Z"), z, 1e-9);
    const double p = 2 * boost::math::cdf(boost::math::normal(), -std::fabs(z));
    EXPECT_NEAR(r.number("Wilcoxon_Prob"), p, 1e-7);
}

}  // namespace
