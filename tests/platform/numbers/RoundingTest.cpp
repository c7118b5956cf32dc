/*
 * Checks roundHalfEven, and toInt16 and toInt32, which round half to even first and only then
 * check the range. The conversions give nothing when the rounded value does not fit the type or
 * the input is NaN or infinite.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/numbers/Rounding.h"

namespace numbers = platform::numbers;

// Halves go to the even neighbour (hand derivation); other fractions to the nearest.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case { double value; double expected; };
    // 2.5000000000000004 lies just above the half, so it goes up to 3. 4503599627370497 is 2^52 +
    // 1, where doubles are spaced 1 apart, so it is already whole and must come back unchanged.
    const Case cases[] = {{2.5, 2.0},   {3.5, 4.0},   {0.5, 0.0},   {1.5, 2.0},     {-2.5, -2.0},
                          {-3.5, -4.0}, {2.4, 2.0},   {2.6, 3.0},   {-2.6, -3.0},   {7.0, 7.0},
                          {2.5000000000000004, 3.0},  {4503599627370497.0, 4503599627370497.0}};
    for (const Case& c : cases)
        EXPECT_EQ(numbers::roundHalfEven(c.value), c.expected) << c.value;
}

TEST(ToInt16, RoundsThenChecksTheRange) {
    struct Case { double value; std::optional<std::int16_t> expected; };
    // The range is checked after rounding. 32767.5 rounds to the even 32768, one past the int16
    // maximum, so it gives nothing. -32768.5 rounds to the even -32768, which is the minimum and
    // fits.
    const Case cases[] = {
        {2.5, 2}, {3.5, 4}, {-0.5, 0}, {32767.0, 32767}, {32767.4, 32767},
        {32767.5, std::nullopt},        // rounds to 32768
        {-32768.5, -32768},             // rounds to the even -32768, which fits
        {-32769.0, std::nullopt},
        {1e10, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers::toInt16(c.value), c.expected) << c.value;
}

TEST(ToInt32, RoundsThenChecksTheRange) {
    struct Case { double value; std::optional<std::int32_t> expected; };
    // -2147483648.5 rounds to the even -2147483648, the int32 minimum, which is written as
    // -2147483647 - 1 so that the expression stays in int.
    const Case cases[] = {
        {2.5, 2}, {3.5, 4}, {40000.0, 40000}, {2147483647.0, 2147483647},
        {2147483647.5, std::nullopt},
        {-2147483648.5, -2147483647 - 1},
        {-2147483649.0, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers::toInt32(c.value), c.expected) << c.value;
}
