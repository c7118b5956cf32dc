#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/numbers/DecimalDigits.h"

namespace numbers = platform::numbers;

namespace {

// The digits as C's printf rounds the exact binary value to 15 significant digits, trailing
// zeros dropped, and the power of ten of the first: "-3.3e-01" for -1/3 reads "-333333333333333 -1".
std::string printfDigits(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", value);
    std::string digits;
    const char* pos = text;
    const bool negative = *pos == '-';
    if (negative)
        ++pos;
    for (; *pos != 'e'; ++pos)
        if (*pos != '.')
            digits += *pos;
    const int exponent = std::atoi(pos + 1);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.empty())
        return "0";
    return (negative ? "-" : "") + digits + " " + std::to_string(exponent);
}

std::string digitsOf(double value) {
    const numbers::DecimalDigits d = numbers::toDecimalDigits(value);
    if (d.isZero())
        return "0";
    return (d.negative ? "-" : "") + d.digits + " " + std::to_string(d.exponent);
}

}  // namespace

TEST(DecimalDigits, FifteenSignificantDigitsOfTheExactValue) {
    struct Case { double value; const char* expected; };
    const Case cases[] = {
        {0.0, "0"}, {-0.0, "0"}, {0.1 + 0.2, "3 -1"}, {-1.0 / 3.0, "-333333333333333 -1"},
        {2.0 / 3.0, "666666666666667 -1"}, {1e23, "1 23"},   // the double below 10^23 rounds up to it
        {9.999999999999996, "1 1"},                           // a carry through every digit
        {1.000000000000005, "100000000000001 0"},             // 1.00000000000000511..., past the half
        {5e-324, "494065645841247 -324"},                     // the smallest subnormal
        {std::numeric_limits<double>::max(), "179769313486232 308"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(digitsOf(c.value), c.expected) << c.value;
}

// Doubles of every exponent, and doubles next to a 15-digit half (where the shortest digits
// alone cannot tell which way the exact value rounds), agree with printf's rounding.
TEST(DecimalDigits, AgreesWithPrintfOverTheWholeRange) {
    std::mt19937_64 random(15);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value))
            values.push_back(value);
    }
    std::uniform_int_distribution<long long> fifteen(100000000000000LL, 999999999999999LL);
    std::uniform_int_distribution<int> power(-40, 40);
    for (int i = 0; i < 20000; ++i) {
        // d.dddddddddddddd5 times a power of ten, and its neighbours one and two doubles away.
        const std::string half = std::to_string(fifteen(random)) + "5e" + std::to_string(power(random));
        double value = std::strtod(half.c_str(), nullptr);
        for (int step = 0; step < 3; ++step, value = std::nextafter(value, 0.0)) {
            values.push_back(value);
            values.push_back(std::nextafter(value, std::numeric_limits<double>::infinity()));
        }
    }
    for (const double value : values)
        EXPECT_EQ(digitsOf(value), printfDigits(value)) << value;
}
