// The chi-square test of equal frequencies. Expected values are derived by hand beside
// each case, or computed by an independent count in the test.
#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <map>
#include <random>

#include "NonParametricFixture.h"
#include "engine/nonparametric/ChiSquare.h"

namespace {

using nonparametrictest::FieldType;
using nonparametrictest::Row;
using nonparametrictest::Value;

struct ChiSquareTest : nonparametrictest::NonParametricFixture {
    struct Options {
        bool weighted = false;
        bool detail = true;
        bool blanks = true;
        bool all = false;
    };

    // Zone groups the records; Kind and Num are compare fields; W weighs them.
    void SetUp() override {
        NonParametricFixture::SetUp();
        columns = {{"Zone", FieldType::Text}, {"Kind", FieldType::Text}, {"Num", FieldType::Double},
                   {"W", FieldType::Double}};
    }
    void data(const std::vector<std::vector<Value>>& rows) { makeTable("Data", columns, rows); }

    std::string chi(const engine::FieldList& fields, std::int16_t groups, std::int16_t compares, Options o) {
        return engine::nonparametric::CNonParamChiSquare().Zelmar_ChiSquare(
            "Out", "Detail", "Data", fields, groups, compares, o.weighted, o.detail, o.blanks, o.all, plenora());
    }

    std::vector<std::pair<std::string, FieldType>> columns;
};

// Zone A: a, a, a, b: total 4, e = 2, chi = (1^2 + 1^2) / 2 = 1, P(chi2(1) > 1).
// Zone B: a, c, c: e = 1.5, chi = 2 * 0.25 / 1.5 = 1/3, P(chi2(1) > 1/3).
TEST_F(ChiSquareTest, OneRowPerGroupAndDetailRowPerCategory) {
    data({{"A", "a", 1.0, 1.0}, {"A", "a", 2.0, 1.0}, {"B", "c", 1.0, 1.0}, {"A", "b", 1.0, 1.0},
          {"A", "a", 1.0, 1.0}, {"B", "a", 1.0, 1.0}, {"B", "c", 1.0, 1.0}});
    ASSERT_EQ(chi({"Zone", "Kind"}, 1, 1, {}), "");
    EXPECT_EQ(errorNumber(), 0);
    EXPECT_EQ(columnsOf("Out"), (std::vector<std::string>{"Zone", "DataField", "Count", "Groups", "Expected",
                                                          "Chi-Square", "DF", "Prob"}));
    EXPECT_EQ(typeOf("Out", "Groups"), FieldType::Integer);
    EXPECT_EQ(columnsOf("Detail"),
              (std::vector<std::string>{"Zone", "Kind", "Observed", "Expected", "Difference", "Chi-Square",
                                        "Observed_Pcnt", "Expected_Pcnt", "Pcnt_Diff", "Cumulative",
                                        "Cumulative_Pcnt"}));
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].text("Zone"), "A");
    EXPECT_EQ(out[0].text("DataField"), "Kind");
    EXPECT_EQ(out[0].number("Count"), 4);
    EXPECT_EQ(out[0].number("Groups"), 2);
    EXPECT_EQ(out[0].number("Expected"), 2);
    EXPECT_DOUBLE_EQ(out[0].number("Chi-Square"), 1);
    EXPECT_EQ(out[0].number("DF"), 1);
    EXPECT_NEAR(out[0].number("Prob"), 0.3173105, 1e-6);
    EXPECT_NEAR(out[1].number("Chi-Square"), 1.0 / 3, 1e-12);
    EXPECT_NEAR(out[1].number("Prob"), 0.5637029, 1e-6);

    const auto detail = read("Detail");
    ASSERT_EQ(detail.size(), 4u);
    EXPECT_EQ(detail[0].text("Kind"), "a");
    EXPECT_EQ(detail[0].number("Observed"), 3);
    EXPECT_EQ(detail[0].number("Difference"), 1);
    EXPECT_EQ(detail[0].number("Chi-Square"), 0.5);
    EXPECT_EQ(detail[0].number("Observed_Pcnt"), 0.75);
    EXPECT_EQ(detail[0].number("Expected_Pcnt"), 0.5);
    EXPECT_EQ(detail[0].number("Pcnt_Diff"), 0.25);
    EXPECT_EQ(detail[1].text("Kind"), "b");
    EXPECT_EQ(detail[1].number("Cumulative"), 4);
    EXPECT_EQ(detail[1].number("Cumulative_Pcnt"), 1);
    EXPECT_EQ(detail[2].text("Zone"), "B");
    EXPECT_EQ(detail[2].number("Cumulative"), 1);
}

// With fAll the categories are a, b, c everywhere. Zone A lacks c: e = 4/3 and every
// category adds (o - e)^2 / e: 25/12 + 1/12 + 16/12 = 3.5, P = exp(-1.75) (2 DF). Zone B
// lacks b, between its a and c: e = 1, chi = 0 + 1 + 1 = 2, P = exp(-1).
TEST_F(ChiSquareTest, ValuesAGroupLacksAreCategoriesObservedZeroTimes) {
    data({{"A", "a", 1.0, 1.0}, {"A", "a", 1.0, 1.0}, {"A", "a", 1.0, 1.0}, {"A", "b", 1.0, 1.0},
          {"B", "a", 1.0, 1.0}, {"B", "c", 1.0, 1.0}, {"B", "c", 1.0, 1.0}});
    Options o;
    o.all = true;
    ASSERT_EQ(chi({"Zone", "Kind"}, 1, 1, o), "");
    EXPECT_EQ(columnsOf("Out"), (std::vector<std::string>{"Zone", "DataField", "Count", "Groups", "MissingGroups",
                                                          "Expected", "Chi-Square", "DF", "Prob"}));
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].number("Groups"), 3);
    EXPECT_EQ(out[0].number("MissingGroups"), 1);
    EXPECT_DOUBLE_EQ(out[0].number("Expected"), 4.0 / 3);
    EXPECT_NEAR(out[0].number("Chi-Square"), 3.5, 1e-12);
    EXPECT_EQ(out[0].number("DF"), 2);
    EXPECT_NEAR(out[0].number("Prob"), std::exp(-1.75), 1e-7);
    EXPECT_NEAR(out[1].number("Chi-Square"), 2, 1e-12);
    EXPECT_NEAR(out[1].number("Prob"), std::exp(-1.0), 1e-7);

    const auto detail = read("Detail");
    std::vector<std::string> kinds;
    for (const Row& r : detail)
        kinds.push_back(r.text("Zone") + r.text("Kind") + "=" + r.text("Observed"));
    EXPECT_EQ(kinds, (std::vector<std::string>{"Aa=3", "Ab=1", "Ac=0", "Ba=1", "Bb=0", "Bc=2"}));
    EXPECT_NEAR(detail[2].number("Chi-Square"), 4.0 / 3, 1e-12);
    EXPECT_NEAR(detail[2].number("Cumulative_Pcnt"), 1, 1e-12);
    EXPECT_NEAR(detail[4].number("Difference"), -1, 1e-12);
}

// Weights sum per category; a weight that is Null, 0 or negative leaves its record out,
// as the weight rule of every analysis says, and so does the missing code under "Equal".
TEST_F(ChiSquareTest, WeightsCountOnlyAboveZero) {
    data({{"A", "a", 1.0, 2.5}, {"A", "a", 1.0, 0.5}, {"A", "b", 1.0, 1.0}, {"A", "b", 1.0, 0.0},
          {"A", "c", 1.0, -2.0}, {"A", "c", 1.0, nullptr}, {"A", "d", 1.0, 9.0}});
    run().MissingMode = "Equal";
    run().MissingEqualValue = 9;
    Options o;
    o.weighted = true;
    ASSERT_EQ(chi({"Zone", "Kind", "W"}, 1, 1, o), "");
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].number("Count"), 4);
    EXPECT_EQ(out[0].number("Groups"), 2);
    // o = 3 and 1 against e = 2.
    EXPECT_DOUBLE_EQ(out[0].number("Chi-Square"), 1);
}

// Null is a category of its own (first) unless blanks are ignored or a missing-value mode
// is set; under a mode a numeric compare field also loses its coded values. One category
// alone: Groups 1, DF 0, Chi-Square 0 and no probability.
TEST_F(ChiSquareTest, BlanksAndMissingValues) {
    data({{"A", nullptr, nullptr, 1.0}, {"A", "a", 1.0, 1.0}, {"A", "A", 1.0, 1.0}, {"A", "a", -5.0, 1.0}});
    ASSERT_EQ(chi({"Zone", "Kind"}, 1, 1, {}), "");
    auto detail = read("Detail");
    ASSERT_EQ(detail.size(), 2u);  // "a" and "A" are one category
    EXPECT_TRUE(detail[0].isNull("Kind"));
    EXPECT_EQ(detail[0].number("Observed"), 1);
    EXPECT_EQ(detail[1].number("Observed"), 3);

    Options ignore;
    ignore.blanks = false;
    ASSERT_EQ(chi({"Zone", "Kind"}, 1, 1, ignore), "");
    auto out = read("Out");
    EXPECT_EQ(out[0].number("Groups"), 1);
    EXPECT_EQ(out[0].number("DF"), 0);
    EXPECT_EQ(out[0].number("Chi-Square"), 0);
    EXPECT_TRUE(out[0].isNull("Prob"));

    run().MissingMode = "Low";
    run().MissingLowValue = 0;
    ASSERT_EQ(chi({"Zone", "Num"}, 1, 1, {}), "");
    detail = read("Detail");
    ASSERT_EQ(detail.size(), 1u);
    EXPECT_EQ(detail[0].number("Num"), 1);
    EXPECT_EQ(detail[0].number("Observed"), 2);
}

// Two compare fields share the main table (DataField tells them apart) and the detail
// table, whose value column takes the common type: Text for a text and a number field,
// the number then written as its text. No group field: one row per compare field.
TEST_F(ChiSquareTest, SeveralCompareFieldsShareTheTables) {
    data({{"A", "x", 1.5, 1.0}, {"B", "y", 1.5, 1.0}, {"C", "y", 2.0, 1.0}});
    ASSERT_EQ(chi({"Kind", "Num"}, 0, 2, {}), "");
    EXPECT_EQ(columnsOf("Detail"),
              (std::vector<std::string>{"Compare_Field", "Compare_Value", "Observed", "Expected", "Difference",
                                        "Chi-Square", "Observed_Pcnt", "Expected_Pcnt", "Pcnt_Diff", "Cumulative",
                                        "Cumulative_Pcnt"}));
    EXPECT_EQ(typeOf("Detail", "Compare_Value"), FieldType::Text);
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].text("DataField"), "Kind");
    EXPECT_EQ(out[1].text("DataField"), "Num");
    EXPECT_EQ(out[1].number("Count"), 3);
    std::vector<std::string> values;
    for (const Row& r : read("Detail"))
        values.push_back(r.text("Compare_Field") + ":" + r.text("Compare_Value"));
    EXPECT_EQ(values, (std::vector<std::string>{"Kind:x", "Kind:y", "Num:1.5", "Num:2"}));
}

TEST_F(ChiSquareTest, NoRowsAfterTheFilterMakesEmptyTables) {
    data({{"A", nullptr, 1.0, 1.0}});
    Options o;
    o.blanks = false;
    ASSERT_EQ(chi({"Zone", "Kind"}, 1, 1, o), "");
    EXPECT_TRUE(read("Out").empty());
    EXPECT_TRUE(read("Detail").empty());
}

TEST_F(ChiSquareTest, AnInputThatIsNotThereEndsTheRunWithTheDatabasesText) {
    const std::string text = chi({"Zone", "Kind"}, 1, 1, {});
    EXPECT_NE(text, "");
    EXPECT_FALSE(db->hasTable("Detail"));
    EXPECT_FALSE(db->hasTable("Out"));
}

// Random weighted counts in three zones against a count made here: the same chi-square
// over all six values (fAll) and the upper tail of chi-square from Boost.
TEST_F(ChiSquareTest, RandomDataAgreeWithAnIndependentCount) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> zone(0, 2), value(0, 5);
    std::uniform_real_distribution<double> weight(-0.5, 3.0);
    std::vector<std::vector<Value>> rows;
    std::map<int, std::map<int, double>> observed;
    for (int i = 0; i < 2000; ++i) {
        const int z = zone(random);
        const int v = value(random);
        const double w = weight(random);
        rows.push_back({std::string(1, static_cast<char>('A' + z)), "k", static_cast<double>(v), w});
        if (w > 0)
            observed[z][v] += w;
    }
    data(rows);
    Options o;
    o.weighted = true;
    o.all = true;
    o.detail = false;
    ASSERT_EQ(chi({"Zone", "Num", "W"}, 1, 1, o), "");
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 3u);
    for (int z = 0; z < 3; ++z) {
        double total = 0;
        for (int v = 0; v <= 5; ++v)
            total += observed[z][v];
        const double e = total / 6;
        double statistic = 0;
        for (int v = 0; v <= 5; ++v)
            statistic += (observed[z][v] - e) * (observed[z][v] - e) / e;
        const double p = boost::math::cdf(boost::math::complement(boost::math::chi_squared(5), statistic));
        EXPECT_NEAR(out[z].number("Count"), total, 1e-9);
        EXPECT_NEAR(out[z].number("Chi-Square"), statistic, 1e-9 * statistic);
        EXPECT_NEAR(out[z].number("Prob"), p, 1e-7);  // the engine's series are good to about 1e-8
    }
}

}  // namespace
