// The crosstab's percentage and expected rows and its chi-square.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/crosstab/XTabPercent.h"

namespace {

using engine::crosstab::Cells;
using engine::crosstab::ChiSquare;
using engine::crosstab::PercentRows;

double sumOf(const Cells& cells) {
    double sum = 0;
    for (const auto& cell : cells)
        sum += cell.value_or(0);
    return sum;
}

// The table [[10, 20], [30, 40]]: column totals 40 and 60, group 100. Expected cells
// 12, 18, 28, 42; chi-square 4/12 + 4/18 + 4/28 + 4/42 = 0.793651 with 1 degree of
// freedom, whose upper tail is erfc(sqrt(0.793651 / 2)) = 0.372998 (hand derivation).
TEST(XTabChiSquare, TwoByTwoTable) {
    const Cells T = {40.0, 60.0};
    ChiSquare chi(100.0);
    chi.addRow({10.0, 20.0}, 30, T);
    chi.addRow({30.0, 40.0}, 70, T);
    const ChiSquare::Result r = chi.result(T);
    EXPECT_EQ(r.rows, 2);
    EXPECT_EQ(r.columns, 2);
    EXPECT_EQ(r.df, 1);
    EXPECT_NEAR(*r.chiSquare, 0.7936507936507936, 1e-12);
    EXPECT_NEAR(*r.prob, 0.37299848361348714, 1e-6);
    EXPECT_EQ(*r.minExpected, 12.0);
    EXPECT_EQ(*r.maxExpected, 42.0);
    EXPECT_NEAR(*r.phi, 0.0890870806374748, 1e-12);
    EXPECT_NEAR(*r.contingency, 0.08873565094161137, 1e-12);
    EXPECT_NEAR(*r.cramersV, 0.0890870806374748, 1e-12);
}

// One row value: DF 0, and the measures are not formed.
TEST(XTabChiSquare, OneRowGivesZeroDegreesOfFreedomAndNoMeasures) {
    const Cells T = {10.0, 20.0};
    ChiSquare chi(30.0);
    chi.addRow({10.0, 20.0}, 30, T);
    const ChiSquare::Result r = chi.result(T);
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(r.columns, 2);
    EXPECT_EQ(r.df, 0);
    EXPECT_FALSE(r.chiSquare || r.prob || r.minExpected || r.maxExpected || r.phi || r.contingency || r.cramersV);
}

// A column of sums that cancel to 0 expects nothing; a value observed there stops the test.
TEST(XTabChiSquare, AValueWhereNothingIsExpectedStopsTheTest) {
    const Cells T = {40.0, 0.0};
    ChiSquare chi(40.0);
    chi.addRow({10.0, 5.0}, 15, T);
    chi.addRow({30.0, -5.0}, 25, T);
    const ChiSquare::Result r = chi.result(T);
    EXPECT_EQ(r.columns, 1) << "a total of 0 is no column";
    EXPECT_FALSE(r.chiSquare);
}

// Three rows of a five-column table: Cramer's V divides by G · (3 - 1).
TEST(XTabChiSquare, CramersVUsesTheSmallerSide) {
    const Cells T = {6.0, 6.0, 6.0, 6.0, 6.0};
    ChiSquare chi(30.0);
    chi.addRow({4.0, 1.0, 1.0, 2.0, 2.0}, 10, T);
    chi.addRow({1.0, 4.0, 1.0, 2.0, 2.0}, 10, T);
    chi.addRow({1.0, 1.0, 4.0, 2.0, 2.0}, 10, T);
    const ChiSquare::Result r = chi.result(T);
    EXPECT_EQ(r.df, 8);
    // Every cell expects 2: each row adds (4 - 2)²/2 + 2 · (1 - 2)²/2 = 3.
    EXPECT_DOUBLE_EQ(*r.chiSquare, 9.0);
    EXPECT_DOUBLE_EQ(*r.cramersV, std::sqrt(9.0 / (30 * 2)));
}

TEST(XTabPercentRows, EachLetterGivesItsRow) {
    // Row [10, 20] of the 2 x 2 table above; the second row has no value in column 2.
    const auto rows = PercentRows("yYYyY", "", {10.0, 20.0}, 30.0, {40.0, 60.0}, 100.0);
    ASSERT_EQ(rows.size(), 5u);
    struct Case { const char* dataType; Cells cells; double summary; };
    const Case expected[] = {{"% Row", {1.0 / 3, 2.0 / 3}, 1},       {"% Col", {0.25, 1.0 / 3}, 0.3},
                             {"% Total", {0.1, 0.2}, 0.3},           {"% Expected", {0.12, 0.18}, 0.3},
                             {"Expected", {12.0, 18.0}, 30}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].dataType, expected[i].dataType);
        for (std::size_t c = 0; c < 2; ++c)
            EXPECT_DOUBLE_EQ(*rows[i].cells[c], *expected[i].cells[c]) << expected[i].dataType << c;
        EXPECT_DOUBLE_EQ(*rows[i].summary, expected[i].summary) << expected[i].dataType;
    }
    EXPECT_DOUBLE_EQ(sumOf(rows[0].cells), 1.0);
    EXPECT_DOUBLE_EQ(sumOf(rows[4].cells), 30.0);
}

TEST(XTabPercentRows, MissingCellsStayEmptyButExpectedCellsFill) {
    const auto rows = PercentRows("YYYYYN", "GROUP ", {std::nullopt, 20.0}, 20.0, {40.0, 60.0}, 100.0);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].dataType, "GROUP % Row");
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(rows[i].cells[0]) << rows[i].dataType;
    EXPECT_DOUBLE_EQ(*rows[3].cells[0], 0.08);
    EXPECT_DOUBLE_EQ(*rows[4].cells[0], 8.0);
    EXPECT_TRUE(PercentRows("NNNNN", "", {1.0}, 1.0, {1.0}, 1.0).empty());
}

// A group without a value leaves the shares Null; "% Row" still sums the row to 1.
TEST(XTabPercentRows, SharesNeedAPositiveGroup) {
    const auto rows = PercentRows("YYY", "", {5.0}, 5.0, {5.0}, std::nullopt);
    EXPECT_EQ(rows[0].summary, 1.0);
    EXPECT_FALSE(rows[1].summary);
    EXPECT_FALSE(rows[2].summary);
    EXPECT_FALSE(rows[2].cells[0]);
}

}  // namespace
