/*
 * Checks numbers::emptyAsZero, which reads either stored text or a computed double as a value that
 * may not be negative, and returns an empty optional when it cannot. Text may use a comma or a
 * point as its separator. Computed values come back as the double of their fifteen-digit text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/numbers/EmptyAsZero.h"

namespace numbers = platform::numbers;

TEST(EmptyAsZero, StoredTextReadsWithZeroInFront) {
    struct Case { const char* text; double expected; };
    // Each text reads as if a "0" stood before it, so "" becomes "0" and ",5" becomes "0,5", and
    // both are numbers.
    const Case cases[] = {{"", 0.0}, {"0", 0.0}, {"12,5", 12.5}, {"12.5", 12.5}, {",5", 0.5},
                          {"1E-05", 1e-5}, {"1,23E-05", 1.23e-5}};
    for (const Case& c : cases) {
        const std::optional<double> value = numbers::emptyAsZero(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.expected) << c.text;
    }
}

// "0" followed by "-5" or by a word is no number: the statement that needed it fails.
TEST(EmptyAsZero, NegativeValuesAndWordsGiveNothing) {
    // With the zero in front, each of these still holds a sign, a blank, a letter, a second
    // separator or no digit after the separator, so none of them reads.
    for (const char* text : {"-5", "-0,1", "+5", "abc", ",", "1,2,3", " 5"})
        EXPECT_FALSE(numbers::emptyAsZero(text).has_value()) << text;
}

TEST(EmptyAsZero, ComputedValuesKeepFifteenDigits) {
    struct Case { double value; double expected; };
    const Case cases[] = {
        {0.1 + 0.2, 0.3},                     // 0.30000000000000004 is written 0.3
        {1.0 / 3.0, 0.333333333333333},
        {2.5e-7, 2.5e-7},                     // written "2.5E-07", read back
        {0.0, 0.0},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = numbers::emptyAsZero(c.value);
        ASSERT_TRUE(value.has_value()) << c.value;
        // Exact equality holds because the expected value is the double of the fifteen-digit text,
        // for example 1/3 written as "0.333333333333333".
        EXPECT_EQ(*value, c.expected) << c.value;
    }
}

TEST(EmptyAsZero, NegativeOrNonFiniteComputedValuesGiveNothing) {
    // Even a tiny negative such as -1e-5 gives nothing, and so do infinity and NaN.
    for (const double value : {-1e-5, -3.0, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(numbers::emptyAsZero(value).has_value()) << value;
}
