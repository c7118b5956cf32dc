// The two-sample t-test: the worked case, the order of the pairs, values left out, the
// Null test columns, and random samples checked against direct formulas and boost's
// Student distribution.
#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <random>

#include "ModelsFixture.h"
#include "engine/dispatch/AnalysisEntries.h"

namespace {

using modelstest::expectClose;
using platform::db::Value;

// Each test starts with a fresh Data table. Every record goes into the one zone 'z', so all pairs
// come from a single run over the whole table.
struct TTest : modelstest::ModelsFixture {
    void SetUp() override {
        ModelsFixture::SetUp();
        db->executeScript("CREATE TABLE Data (Zone TEXT, F TEXT, G TEXT, X REAL, W REAL)");
    }
    // G defaults to "g", so a test that uses one compare field still fills G with a single
    // constant value.
    void add(const char* f, double x, double w = 1.0, const Value& g = "g") {
        db->execute("INSERT INTO Data VALUES ('z', ?, ?, ?, ?)", {f, g, x, w});
    }
    // Builds the field list in the order compare fields, X, then W when weighted, so W is added
    // only when the run is weighted. The tests treat an empty return string as success and any
    // other text as the engine's error.
    std::string ttest(bool weighted = false, int compareFields = 1, const std::string& detail = "") {
        engine::FieldList fields = {"F"};
        if (compareFields > 1)
            fields.push_back("G");
        fields.push_back("X");
        if (weighted)
            fields.push_back("W");
        return engine::Zelmar_ANOVA("t", false, "Out", detail, "Data", fields, 0,
                                            static_cast<std::int16_t>(compareFields), 1, weighted, plenora());
    }
    // An empty optional means the cell is Null, which is how the tests check that the test columns
    // were left unset.
    std::optional<double> number(const std::string& column, int row = 0) { return cell("Out", column, row); }
};

// Doubles the upper tail at |t|, so the sign of t does not matter. For t = -2.1213 with 2 DF this
// gives about 0.168.
double twoTailed(double t, double df) {
    return 2 * boost::math::cdf(boost::math::complement(boost::math::students_t(df), std::fabs(t)));
}

// A = 1, 3 has mean 2 and B = 4, 6 has mean 5. Each sample has variance 2, so SD = sqrt 2 and SE =
// sqrt(2/2) = 1. Then t = -3 / sqrt(1 + 1) = -2.1213 on 2 DF. With equal sizes and equal spreads,
// the pooled and separate results agree.
TEST_F(TTest, WorkedExample) {
    add("A", 1);
    add("A", 3);
    add("B", 4);
    add("B", 6);
    ASSERT_EQ(ttest(), "");
    EXPECT_EQ(columnsOf("Out"),
              (std::vector<std::string>{"DataField", "F-1", "F-2", "Count-1", "Count-2", "Mean-1", "Mean-2",
                                        "Mean_Diff", "StdDeviation-1", "StdDeviation-2", "StdError-1", "StdError-2",
                                        "DF_Pooled", "t-Value_Pooled", "Prob_(2-tail)_Pooled", "DF_Separate",
                                        "t-Value_Separate", "Prob_(2-tail)_Separate"}));
    EXPECT_EQ(rows("SELECT DataField, \"F-1\", \"F-2\" FROM Out"),
              (std::vector<std::vector<std::string>>{{"X", "A", "B"}}));
    // The tolerance of 5e-4 matches the four places given for the probability 0.1679.
    const struct { const char* column; double value; } expected[] = {
        {"Count-1", 2},           {"Count-2", 2},           {"Mean-1", 2},
        {"Mean-2", 5},            {"Mean_Diff", -3},        {"StdDeviation-1", std::sqrt(2.0)},
        {"StdDeviation-2", std::sqrt(2.0)}, {"StdError-1", 1}, {"StdError-2", 1},
        {"DF_Pooled", 2},         {"t-Value_Pooled", -2.1213203}, {"Prob_(2-tail)_Pooled", 0.1679},
        {"DF_Separate", 2},       {"t-Value_Separate", -2.1213203}, {"Prob_(2-tail)_Separate", 0.1679}};
    for (const auto& e : expected)
        expectClose(number(e.column), e.value, e.column, 5e-4);
}

// Records arrive in the order C, A, B, yet the pairs come out ordered by value. D has only one
// record, so it takes part in no pair.
TEST_F(TTest, PairsFollowTheValueListAndSkipSingleRecords) {
    for (auto [f, x] : {std::pair{"C", 1.0}, {"C", 2.0}, {"A", 4.0}, {"A", 7.0}, {"B", 1.0}, {"B", 9.0}, {"D", 5.0}})
        add(f, x);
    ASSERT_EQ(ttest(), "");
    EXPECT_EQ(rows("SELECT \"F-1\", \"F-2\" FROM Out ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{{"A", "B"}, {"A", "C"}, {"B", "C"}}));
}

// Both groups have zero spread, so t has a zero denominator. The SD and SE are still written as 0,
// but every DF, t and probability column stays Null.
TEST_F(TTest, WithoutSpreadTheTestColumnsStayNull) {
    for (auto [f, x] : {std::pair{"A", 3.0}, {"A", 3.0}, {"B", 5.0}, {"B", 5.0}})
        add(f, x);
    ASSERT_EQ(ttest(), "");
    expectClose(number("StdDeviation-1"), 0, "sd");
    expectClose(number("StdError-2"), 0, "se");
    for (const char* column : {"DF_Pooled", "t-Value_Pooled", "Prob_(2-tail)_Pooled", "DF_Separate",
                               "t-Value_Separate", "Prob_(2-tail)_Separate"})
        EXPECT_FALSE(number(column)) << column;
}

// A has zero variance, so Welch's formula reduces to B's n - 1 = 2. The pooled DF is 2 + 3 - 2 =
// 3.
TEST_F(TTest, OneValueWithoutSpreadGivesItsPartnerSDegreesOfFreedom) {
    for (auto [f, x] : {std::pair{"A", 3.0}, {"A", 3.0}, {"B", 5.0}, {"B", 6.0}, {"B", 9.0}})
        add(f, x);
    ASSERT_EQ(ttest(), "");
    expectClose(number("DF_Separate"), 2, "df");
    expectClose(number("DF_Pooled"), 3, "df");
}

// Count-1 is the weight total 0.5 + 1.0 = 1.5. Mean-1 is (0.5*1 + 1.0*2) / 1.5 = 2.5 / 1.5.
TEST_F(TTest, WeightedValuesTakePartWithTheirWeightTotals) {
    add("A", 1, 0.5);
    add("A", 2, 1.0);
    add("B", 4, 0.75);
    add("B", 6, 0.75);
    ASSERT_EQ(ttest(true), "");
    expectClose(number("Count-1"), 1.5, "n1");
    expectClose(number("Mean-1"), 2.5 / 1.5, "mean1");
}

// The second field G does not split the pairs, so Out keeps a single row. The detail table lists
// F's values first, then G's.
TEST_F(TTest, ASecondCompareFieldOnlyExtendsTheDetailTable) {
    for (auto [f, g, x] : {std::tuple{"A", "p", 1.0}, {"A", "q", 3.0}, {"B", "p", 4.0}, {"B", "q", 6.0}})
        add(f, x, 1.0, g);
    ASSERT_EQ(ttest(false, 2, "Detail"), "");
    EXPECT_EQ(rowCount("Out"), 1);
    EXPECT_EQ(rows("SELECT Compare_Field, Compare_Value FROM Detail ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{{"F", "A"}, {"F", "B"}, {"G", "p"}, {"G", "q"}}));
}

// Independent check: unequal sizes and spreads; means, variances, Welch's degrees of
// freedom and both probabilities from the raw values.
TEST_F(TTest, RandomSamplesMatchDirectFormulas) {
    // The fixed seed makes the samples the same on every run. The sizes 17 and 29 with SDs 2 and 5
    // make the sizes and spreads unequal, so the pooled and separate results differ.
    std::mt19937 random(11);
    std::normal_distribution<double> first(10.0, 2.0);
    std::normal_distribution<double> second(12.0, 5.0);
    std::vector<double> a, b;
    for (int i = 0; i < 17; ++i)
        a.push_back(first(random));
    for (int i = 0; i < 29; ++i)
        b.push_back(second(random));
    for (double x : a)
        add("A", x);
    for (double x : b)
        add("B", x);
    ASSERT_EQ(ttest(), "");
    auto meanOf = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v)
            s += x;
        return s / static_cast<double>(v.size());
    };
    auto varianceOf = [&](const std::vector<double>& v) {
        const double m = meanOf(v);
        double s = 0;
        for (double x : v)
            s += (x - m) * (x - m);
        // Dividing by n - 1 gives the sample variance, which the expected values are built from.
        return s / static_cast<double>(v.size() - 1);
    };
    const double n1 = 17, n2 = 29, m1 = meanOf(a), m2 = meanOf(b), v1 = varianceOf(a), v2 = varianceOf(b);
    // The pooled variance weights each sample's variance by its degrees of freedom.
    const double sp = ((n1 - 1) * v1 + (n2 - 1) * v2) / (n1 + n2 - 2);
    const double tPooled = (m1 - m2) / std::sqrt(sp / n1 + sp / n2);
    const double tSeparate = (m1 - m2) / std::sqrt(v1 / n1 + v2 / n2);
    // This is the Welch–Satterthwaite degrees of freedom that the engine's DF_Separate is compared
    // against.
    const double welch = std::pow(v1 / n1 + v2 / n2, 2) /
                         (std::pow(v1 / n1, 2) / (n1 - 1) + std::pow(v2 / n2, 2) / (n2 - 1));
    expectClose(number("t-Value_Pooled"), tPooled, "pooled t", 1e-9);
    expectClose(number("Prob_(2-tail)_Pooled"), twoTailed(tPooled, n1 + n2 - 2), "pooled P", 1e-7);
    expectClose(number("t-Value_Separate"), tSeparate, "separate t", 1e-9);
    expectClose(number("DF_Separate"), welch, "Welch df", 1e-9);
    expectClose(number("Prob_(2-tail)_Separate"), twoTailed(tSeparate, welch), "separate P", 1e-7);
    // Welch's DF always lies between min(n1, n2) - 1 = 16 and n1 + n2 - 2 = 44.
    EXPECT_GT(welch, std::min(n1, n2) - 1);
    EXPECT_LT(welch, n1 + n2 - 2);
}

}  // namespace
