/*
 * Checks modeOf over weighted values. Weights of equal values are summed and the largest sum
 * becomes the count. A tie for that sum leaves the value empty, and no values give a count of 0.
 */
#include "engine/frame/Mode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::modeOf;
using engine::WeightedValue;

TEST(Mode, TheValueWithTheLargestSummedWeight) {
    // The value 5 sums to 2 and 9 sums to 2.5, so the single heavier 9 beats the two entries of 5.
    const std::vector<WeightedValue> values = {{5, 1}, {7, 1}, {5, 1}, {9, 2.5}};
    const auto mode = modeOf(values);
    EXPECT_EQ(mode.count, 2.5);
    EXPECT_EQ(mode.value, 9.0);
}

TEST(Mode, ATieKeepsTheCountAndLeavesTheValueEmpty) {
    // Both 5 and 7 reach 2, so the count is 2 but no one value owns it.
    const std::vector<WeightedValue> values = {{5, 1}, {7, 1}, {5, 1}, {7, 1}, {1, 1}};
    const auto mode = modeOf(values);
    EXPECT_EQ(mode.count, 2.0);
    EXPECT_FALSE(mode.value.has_value());
}

TEST(Mode, NoValuesNoCount) {
    EXPECT_EQ(modeOf({}).count, 0.0);
}

}  // namespace
