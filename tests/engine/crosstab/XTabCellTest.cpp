// The crosstab's statistics of one cell, and how cells merge into totals.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/crosstab/XTabCell.h"

namespace {

using engine::crosstab::CalcValue;
using engine::crosstab::FindStatistic;
using engine::crosstab::XTabCell;

// A cell that received each value once, as records read one by one give it.
XTabCell cellOf(std::initializer_list<double> values, const engine::crosstab::XTabStatistic& statistic) {
    XTabCell cell;
    for (double x : values)
        cell.add(x, 1.0, x * x, 1.0, engine::crosstab::KeepsValues(statistic));
    return cell;
}

std::optional<double> statisticOf(const char* code, std::initializer_list<double> values) {
    const auto* statistic = FindStatistic(code);
    return CalcValue(*statistic, cellOf(values, *statistic));
}

// Values 2, 4, 4, 4, 5, 5, 7, 9: sum 40, mean 5, squared deviations 32, so the sample
// variance is 32/7 (hand derivation); five distinct values, 4 the most frequent.
TEST(XTabCell, EveryStatisticOfOneCell) {
    struct Case { const char* code; double expected; };
    for (const Case& c : {Case{"S", 40}, Case{"A", 5}, Case{"m", 2}, Case{"X", 9}, Case{"R", 7},
                          Case{"V", 32.0 / 7}, Case{"D", 2.138089935299395}, Case{"E", 0.7559289460184544},
                          Case{"F", 0.427617987059879}, Case{"U", 5}, Case{"O", 4}, Case{"1", 2}, Case{"l", 9}}) {
        const std::optional<double> value = statisticOf(c.code, {2, 4, 4, 4, 5, 5, 7, 9});
        ASSERT_TRUE(value) << c.code;
        EXPECT_NEAR(*value, c.expected, 1e-12) << c.code;
    }
}

TEST(XTabCell, CodesAreOneLetterOfTheTable) {
    EXPECT_STREQ(FindStatistic("c")->name, "Count");
    EXPECT_STREQ(FindStatistic("U")->name, "UniqueCount");
    for (const char* unknown : {"", "Q", "Count", "CS"})
        EXPECT_EQ(FindStatistic(unknown), nullptr) << unknown;
}

TEST(XTabCell, StatisticsThatCannotBeFormedHaveNoValue) {
    EXPECT_FALSE(statisticOf("S", {}));              // N is 0
    EXPECT_FALSE(statisticOf("V", {3}));             // one value has no variance
    EXPECT_FALSE(statisticOf("F", {-1, 1}));         // values differ but sum to 0
    EXPECT_FALSE(statisticOf("O", {1, 1, 2, 2}));    // two values share the largest count
    EXPECT_EQ(statisticOf("V", {-1, 1}), 2.0);
}

// N · ΣX² equals (ΣX)² exactly, so the whole family is 0 without a square root of noise.
TEST(XTabCell, EqualValuesGiveZeroSpread) {
    for (const char* code : {"V", "F", "D", "E"}) {
        EXPECT_EQ(statisticOf(code, {0.1, 0.1, 0.1}), 0.0) << code;
        EXPECT_EQ(statisticOf(code, {0, 0}), 0.0) << code;
    }
    EXPECT_EQ(statisticOf("R", {0.3, 0.1}), 0.2) << "the range subtracts in the decimal";
}

// Totals merge cells in reading order: the first value of the earliest cell, the last of
// the latest, whatever their sizes.
TEST(XTabCell, MergedCellsKeepTheReadingOrder) {
    const auto* first = FindStatistic("1");
    const auto* last = FindStatistic("L");
    XTabCell total;
    total.merge(XTabCell());
    total.merge(cellOf({8, 1}, *first));
    total.merge(cellOf({5, 3}, *first));
    EXPECT_EQ(CalcValue(*first, total), 8.0);
    EXPECT_EQ(CalcValue(*last, total), 3.0);
    EXPECT_EQ(total.Records, 4);
    EXPECT_EQ(total.Low, 1.0);
    EXPECT_EQ(total.High, 8.0);
}

}  // namespace
