#include <gtest/gtest.h>

#include <limits>

#include "platform/numbers/Decimal.h"

namespace numbers = platform::numbers;
using numbers::Decimal;

// Expected texts are the exact decimal results, derived by hand.

TEST(Decimal, DoublesConvertThroughFifteenSignificantDigits) {
    struct Case { double value; const char* expected; };
    const Case cases[] = {
        {0.1, "0.1"},  {0.3, "0.3"},  {-2.5, "-2.5"},  {0.0, "0"},  {1e20, "100000000000000000000"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {1.23456789012345678e-25, "0.0000000000000000000000001235"},  // 28 decimals at most
        {1e-29, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decimal(c.value).toString(), c.expected) << c.value;
}

// The ends of the double's range: below 10^-28 a value rounds at the 28th decimal (halves to
// even), a subnormal gives 0; from 8E+28 on nothing fits, up to the largest double.
TEST(Decimal, EndsOfTheDoubleRange) {
    struct Case { double value; const char* expected; };
    const Case cases[] = {
        {6e-29, "0.0000000000000000000000000001"}, {5e-29, "0"}, {-1.5e-28, "-0.0000000000000000000000000002"},
        {9.99e-30, "0"}, {1e-300, "0"}, {5e-324, "0"}, {-7.9e28, "-79000000000000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decimal(c.value).toString(), c.expected) << c.value;
    for (double beyond : {1e29, -1e29, 1e300, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()})
        EXPECT_THROW(Decimal{beyond}, numbers::DecimalError) << beyond;
}

// The device the engine uses: differences of values that agree in decimal are exact.
TEST(Decimal, DifferencesOfDecimalValuesAreExact) {
    EXPECT_EQ(((Decimal(0.3) - Decimal(0.1)) / Decimal(0.1)).toDouble(), 2.0);
    EXPECT_EQ((Decimal(0.3) - Decimal(0.1)).toString(), "0.2");
    EXPECT_EQ((Decimal(0.1) + Decimal(0.2)).toDouble(), 0.3);
    EXPECT_EQ((Decimal(1.1) - Decimal(1.1)).toDouble(), 0.0);
    EXPECT_EQ(Decimal(0.3) - Decimal(0.1), Decimal(0.2));
    EXPECT_EQ((-Decimal(0.5)).toString(), "-0.5");
}

TEST(Decimal, ProductsAndQuotientsKeepTwentyEightDigits) {
    struct Case { Decimal actual; const char* expected; };
    const Case cases[] = {
        {Decimal(1.0) / Decimal(3.0), "0.3333333333333333333333333333"},
        {Decimal(2.0) / Decimal(3.0), "0.6666666666666666666666666667"},
        {Decimal(10.0) / Decimal(3.0), "3.3333333333333333333333333333"},  // 29 digits fit in 96 bits
        {Decimal(-1.0) / Decimal(8.0), "-0.125"},
        {Decimal(1.0) / Decimal(-4.0), "-0.25"},
        {Decimal(1.5) * Decimal(0.2), "0.3"},
        {Decimal(1.5e-14) * Decimal(1e-14), "0.0000000000000000000000000002"},  // 1.5E-28, half to even
        {Decimal(2.5e-14) * Decimal(1e-14), "0.0000000000000000000000000002"},  // 2.5E-28, half to even
        {Decimal(1e-15) * Decimal(1e-15), "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual.toString(), c.expected);
}

TEST(Decimal, ConvertsBackToTheNearestDouble) {
    EXPECT_EQ((Decimal(1.0) / Decimal(3.0)).toDouble(), 1.0 / 3.0);
    EXPECT_EQ(Decimal(7.9e28).toDouble(), 7.9e28);
    EXPECT_EQ(Decimal(-0.000123).toDouble(), -0.000123);
}

// The range is ±79228162514264337593543950335 (2^96 - 1).
TEST(Decimal, BeyondTheRangeIsAnError) {
    EXPECT_NO_THROW(Decimal(7.9e28));
    EXPECT_THROW(Decimal(8e28), numbers::DecimalError);
    EXPECT_THROW(Decimal(-8e28), numbers::DecimalError);
    EXPECT_THROW(Decimal(7e28) + Decimal(7e28), numbers::DecimalError);
    EXPECT_THROW(Decimal(-7e28) - Decimal(7e28), numbers::DecimalError);
    EXPECT_THROW(Decimal(1e20) * Decimal(1e20), numbers::DecimalError);
    EXPECT_THROW(Decimal(1e20) / Decimal(1e-10), numbers::DecimalError);
    EXPECT_THROW(Decimal(1.0) / Decimal(0.0), numbers::DecimalError);
    EXPECT_THROW(Decimal(std::numeric_limits<double>::infinity()), numbers::DecimalError);
    EXPECT_THROW(Decimal(std::numeric_limits<double>::quiet_NaN()), numbers::DecimalError);
}

// A sum that needs more digits than fit gives up decimals, as the platform's type does.
TEST(Decimal, SumsBeyondTheDigitsThatFitRoundTheLastDecimal) {
    struct Case { double large; double small; const char* expected; };
    const Case cases[] = {
        {1e27, 0.25, "1000000000000000000000000000.2"},  // ...0.25 does not fit; .2 (half to even)
        {1e27, 0.35, "1000000000000000000000000000.4"},
        {1e28, 0.25, "10000000000000000000000000000"},   // no decimal fits any more
    };
    for (const Case& c : cases)
        EXPECT_EQ((Decimal(c.large) + Decimal(c.small)).toString(), c.expected) << c.large << " + " << c.small;
}
