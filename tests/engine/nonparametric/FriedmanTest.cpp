// The Friedman test. Expected values from the worked example, hand derivation beside each
// case, or the textbook statistic over the expanded records computed in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <random>

#include "NonParametricFixture.h"
#include "engine/nonparametric/Friedman.h"

namespace {

using nonparametrictest::FieldType;
using nonparametrictest::Row;
using nonparametrictest::Value;

struct FriedmanTest : nonparametrictest::NonParametricFixture {
    // Zone, A, B, C, W.
    void data(const std::vector<std::vector<Value>>& rows) {
        makeTable("Data",
                  {{"Zone", FieldType::Text}, {"A", FieldType::Double}, {"B", FieldType::Double},
                   {"C", FieldType::Double}, {"W", FieldType::Double}},
                  rows);
    }
    std::string friedman(std::int16_t fields = 3, bool weighted = false, const std::string& detail = "Detail") {
        engine::FieldList list{"Zone", "A", "B", "C"};
        list.resize(static_cast<std::size_t>(1 + fields));
        if (weighted)
            list.push_back("W");
        return engine::nonparametric::CNonParamFriedman().Zelmar_NonParamFriedman("Out", detail, "Data", list, 1,
                                                                                  fields, weighted, plenora());
    }
    std::vector<std::string> detailRows() {
        std::vector<std::string> rows;
        for (const Row& r : read("Detail"))
            rows.push_back(r.text("Zone") + " " + r.text("DataField") + ": " + r.text("Count") + ", " +
                           r.text("SumRanks") + ", " + r.text("MeanRank"));
        return rows;
    }
};

// Records (1, 2, 3) and (1, 3, 2): R = (2, 5, 5), S = 54, n = 2,
// statistic 12 / 24 * 54 - 24 = 3, DF 2, P = exp(-1.5) = 0.2231.
TEST_F(FriedmanTest, WorkedExample) {
    data({{"Z", 1.0, 2.0, 3.0, 1.0}, {"Z", 1.0, 3.0, 2.0, 1.0}});
    ASSERT_EQ(friedman(), "");
    EXPECT_EQ(columnsOf("Out"),
              (std::vector<std::string>{"Zone", "Count", "Missing", "DF", "Fields", "Chi-Squared", "Friedman_Prob"}));
    EXPECT_EQ(columnsOf("Detail"), (std::vector<std::string>{"Zone", "DataField", "Count", "SumRanks", "MeanRank"}));
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].number("Count"), 2);
    EXPECT_EQ(out[0].number("Missing"), 0);
    EXPECT_EQ(out[0].number("DF"), 2);
    EXPECT_EQ(out[0].number("Fields"), 3);
    EXPECT_DOUBLE_EQ(out[0].number("Chi-Squared"), 3);
    EXPECT_NEAR(out[0].number("Friedman_Prob"), 0.2231, 5e-5);
    EXPECT_NEAR(out[0].number("Friedman_Prob"), std::exp(-1.5), 1e-7);
    EXPECT_EQ(detailRows(), (std::vector<std::string>{"Z A: 2, 2, 1", "Z B: 2, 5, 2.5", "Z C: 2, 5, 2.5"}));
}

// Ties within a record share their mean position: (5, 5, 7) gives 1.5, 1.5, 3 and (4, 4, 4)
// gives 2, 2, 2. Every record ranking A < B < C: R = (n, 2n, 3n), S = 14 n^2, statistic 2n.
TEST_F(FriedmanTest, TiesAndIdenticalRankings) {
    data({{"T", 5.0, 5.0, 7.0, 1.0}, {"T", 4.0, 4.0, 4.0, 1.0}, {"U", 1.0, 2.0, 3.0, 1.0}, {"U", 4.0, 5.0, 6.0, 1.0},
          {"U", 0.0, 8.0, 9.0, 1.0}, {"U", -3.0, -2.0, 0.0, 1.0}});
    ASSERT_EQ(friedman(), "");
    EXPECT_EQ(detailRows(), (std::vector<std::string>{"T A: 2, 3.5, 1.75", "T B: 2, 3.5, 1.75", "T C: 2, 5, 2.5",
                                                      "U A: 4, 4, 1", "U B: 4, 8, 2", "U C: 4, 12, 3"}));
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_DOUBLE_EQ(out[1].number("Chi-Squared"), 8);
}

// A record of weight 2 counts as two identical records: Count 3 and doubled rank sums, while
// Observations counts it once. Records with a Null or coded value, or a weight of 0 or
// below, are missing; a zone without a complete record keeps its row with no test.
TEST_F(FriedmanTest, WeightsAndMissingRecords) {
    data({{"A", 1.0, 2.0, 3.0, 2.0}, {"A", 3.0, 2.0, 1.0, 1.0}, {"A", nullptr, 1.0, 1.0, 1.0},
          {"A", 1.0, 2.0, -9.0, 1.0}, {"A", 1.0, 2.0, 3.0, 0.0}, {"A", 1.0, 2.0, 3.0, -1.0},
          {"B", 1.0, nullptr, 2.0, 1.0}});
    run().MissingMode = "Equal";
    run().MissingEqualValue = -9;
    ASSERT_EQ(friedman(3, true), "");
    EXPECT_EQ(columnsOf("Out"), (std::vector<std::string>{"Zone", "Count", "Observations", "Missing", "DF", "Fields",
                                                          "Chi-Squared", "Friedman_Prob"}));
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].number("Count"), 3);
    EXPECT_EQ(out[0].number("Observations"), 2);
    EXPECT_EQ(out[0].number("Missing"), 4);
    // R = (2 + 3, 4 + 2, 6 + 1) = (5, 6, 7): 12 / 36 * 110 - 36 = 2/3.
    EXPECT_NEAR(out[0].number("Chi-Squared"), 2.0 / 3, 1e-12);
    EXPECT_EQ(out[1].number("Count"), 0);
    EXPECT_EQ(out[1].number("Missing"), 1);
    EXPECT_EQ(out[1].number("DF"), 2);
    EXPECT_TRUE(out[1].isNull("Chi-Squared"));
    EXPECT_TRUE(out[1].isNull("Friedman_Prob"));
    EXPECT_EQ(detailRows(), (std::vector<std::string>{"A A: 3, 5, 1.6666666666666667", "A B: 3, 6, 2",
                                                      "A C: 3, 7, 2.3333333333333335"}));
}

// Two fields are a test like three: records (1, 2), (1, 2), (2, 1) give R = (4, 5),
// S = 41, 12 / 18 * 41 - 27 = 1/3 on 1 DF. One field has nothing to rank against.
TEST_F(FriedmanTest, TwoFieldsAreATestOneFieldIsNot) {
    data({{"Z", 1.0, 2.0, nullptr, 1.0}, {"Z", 1.0, 2.0, nullptr, 1.0}, {"Z", 2.0, 1.0, nullptr, 1.0}});
    ASSERT_EQ(friedman(2), "");
    auto out = read("Out");
    EXPECT_NEAR(out[0].number("Chi-Squared"), 1.0 / 3, 1e-12);
    EXPECT_EQ(out[0].number("DF"), 1);
    EXPECT_NEAR(out[0].number("Friedman_Prob"), 0.5637029, 1e-6);
    EXPECT_EQ(detailRows(), (std::vector<std::string>{"Z A: 3, 4, 1.3333333333333333", "Z B: 3, 5, 1.6666666666666667"}));

    ASSERT_EQ(friedman(1), "");
    out = read("Out");
    EXPECT_EQ(out[0].number("Count"), 3);
    EXPECT_EQ(out[0].number("DF"), 0);
    EXPECT_TRUE(out[0].isNull("Chi-Squared"));
    EXPECT_TRUE(out[0].isNull("Friedman_Prob"));
    EXPECT_TRUE(read("Detail").empty());
}

TEST_F(FriedmanTest, NoDetailTableWithoutItsName) {
    data({{"Z", 1.0, 2.0, 3.0, 1.0}});
    ASSERT_EQ(friedman(3, false, ""), "");
    EXPECT_FALSE(db->hasTable("Detail"));
    EXPECT_EQ(read("Out").size(), 1u);
}

TEST_F(FriedmanTest, AnEmptyInputIsRefusedBeforeAnyTable) {
    data({});
    EXPECT_EQ(friedman(), "No records found in Data");
    EXPECT_FALSE(db->hasTable("Out"));
    EXPECT_FALSE(db->hasTable("Detail"));
}

// Random integer data with ties and whole weights against the textbook statistic over the
// records the weights stand for, and Boost's chi-square tail.
TEST_F(FriedmanTest, RandomDataAgreeWithTheTextbookStatistic) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> value(0, 6), weight(1, 3);
    std::vector<std::vector<Value>> rows;
    std::vector<std::vector<double>> blocks;
    for (int i = 0; i < 200; ++i) {
        std::vector<double> v{static_cast<double>(value(random)), static_cast<double>(value(random) + 1),
                              static_cast<double>(value(random) + 2)};
        const int w = weight(random);
        rows.push_back({"Z", v[0], v[1], v[2], static_cast<double>(w)});
        for (int c = 0; c < w; ++c)
            blocks.push_back(v);
    }
    data(rows);
    ASSERT_EQ(friedman(3, true), "");
    std::vector<double> R(3, 0.0);
    for (const auto& b : blocks)
        for (std::size_t j = 0; j < 3; ++j) {
            double rank = 1;
            for (std::size_t i = 0; i < 3; ++i)
                rank += i == j ? 0.0 : b[i] < b[j] ? 1.0 : b[i] == b[j] ? 0.5 : 0.0;
            R[j] += rank;
        }
    const double n = static_cast<double>(blocks.size());
    double S = 0;
    for (double r : R)
        S += r * r;
    const double statistic = 12 / (n * 3 * 4) * S - 3 * n * 4;
    const Row out = read("Out").at(0);
    EXPECT_NEAR(out.number("Chi-Squared"), statistic, 1e-9);
    EXPECT_NEAR(out.number("Friedman_Prob"),
                boost::math::cdf(boost::math::complement(boost::math::chi_squared(2), statistic)), 1e-7);
}

}  // namespace
