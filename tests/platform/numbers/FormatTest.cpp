#include <gtest/gtest.h>

#include <limits>

#include "platform/numbers/Format.h"

namespace numbers = platform::numbers;

namespace {
struct FormatCase { double value; char sep; const char* expected; };
}  // namespace

TEST(Scientific, TwoDecimalsAndAtLeastTwoExponentDigits) {
    const FormatCase cases[] = {
        {0.0000123, '.', "1.23E-05"},   // worked example of the risk tables
        {0.0, '.', "0.00E+00"},         // zero, from the result views
        {0.0, ',', "0,00E+00"},
        {-0.0, '.', "0.00E+00"},
        {1.004e-5, ',', "1,00E-05"},    // acceptable-risk grid example
        {123.4, '.', "1.23E+02"},       // catalogue view example
        {250.0, '.', "2.50E+02"},       // saturation message example
        {4560.0, ',', "4,56E+03"},
        {-0.000456, '.', "-4.56E-04"},  // the sign goes first
        {9.999, '.', "1.00E+01"},       // rounding carries into the exponent (hand)
        {1.005, '.', "1.01E+00"},       // the written 1.005 rounds up (hand)
        {1.23e-300, '.', "1.23E-300"},  // a third exponent digit when needed
        {1e100, ',', "1,00E+100"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(numbers::scientific(c.value, c.sep), c.expected) << c.value;
}

TEST(General, FifteenDigitsAndExponentFormOutsideTheUsualMagnitudes) {
    const FormatCase cases[] = {
        {12.5, ',', "12,5"},                 // concentration node example
        {12.5, '.', "12.5"},
        {0.5, ',', "0,5"},                   // half a metre with a comma
        {80.0, '.', "80"},
        {0.0, '.', "0"},
        {-0.0, '.', "0"},
        {-1.5, ',', "-1,5"},
        {0.00001, '.', "1E-05"},             // exponent form below 0.0001
        {0.0001, '.', "0.0001"},             // ... but not at it
        {0.00012345, ',', "0,00012345"},
        {1.5e-7, ',', "1,5E-07"},
        {1e15, '.', "1E+15"},                // exponent form from 1E+15 up
        {1e14, '.', "100000000000000"},
        {123456789012345678.0, '.', "1.23456789012346E+17"},
        {0.1 + 0.2, '.', "0.3"},             // 15 digits hide the binary error
        {1.0 / 3.0, '.', "0.333333333333333"},
        {2.0 / 3.0, ',', "0,666666666666667"},
        {9.99999999999999999e-5, '.', "0.0001"},  // rounds to 15 digits before choosing the form
        {-2.5e-300, '.', "-2.5E-300"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(numbers::general(c.value, c.sep), c.expected) << c.value;
}

TEST(General, ValuesThatAreNotFiniteAreNamed) {
    EXPECT_EQ(numbers::general(std::numeric_limits<double>::infinity(), '.'), "inf");
    EXPECT_EQ(numbers::scientific(-std::numeric_limits<double>::infinity(), '.'), "-inf");
    EXPECT_EQ(numbers::general(std::numeric_limits<double>::quiet_NaN(), ','), "nan");
}

TEST(RoundTo15Digits, GivesTheDoubleOfTheWrittenNumber) {
    struct Case { double value; double expected; };
    const Case cases[] = {
        {0.1 + 0.2, 0.3},
        {1.0 / 3.0, 0.333333333333333},
        {1e300, 1e300},
        {0.0, 0.0},
        {-7.000000000000001, -7.0},
        {123456789012345678.0, 1.23456789012346e17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers::roundTo15Digits(c.value), c.expected) << c.value;
}

TEST(ScientificValue, TheNumberTheScientificTextShows) {
    const struct { double value; double expected; } cases[] = {
        {10.97, 11.0},            // the groundwater ratio of the attenuation example: "1.10E+01"
        {6.849315e-3, 6.85e-3},   // a risk total keeps three significant digits (hand)
        {-0.000456, -0.000456},
        {9.999, 10.0},            // rounding carries into the exponent, as the text does
        {0.0, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbers::scientificValue(c.value), c.expected) << c.value;
    EXPECT_FALSE(numbers::scientificValue(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(numbers::scientificValue(std::numeric_limits<double>::quiet_NaN()));
}
