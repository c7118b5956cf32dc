#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

namespace {

// The largest magnitude, 2^96 - 1, built from doubles: 79228162514264.3E15 + 37593543950335.
Decimal largest() { return Decimal(79228162514264.3) * Decimal(1e15) + Decimal(37593543950335.0); }

// Operands at the edges of 128-bit arithmetic: magnitudes near 2^96, scales 0 to 28 and the
// scale differences around 9, halves that round to even, both signs.
std::vector<Decimal> edgeOperands() {
    std::vector<Decimal> values = {
        Decimal(), Decimal(1.0), Decimal(0.5), Decimal(1.5), Decimal(2.5), Decimal(0.1), Decimal(1e-28),
        Decimal(5e-28), Decimal(1.23456789012345e-14), Decimal(123456789.012345), Decimal(1e9), Decimal(1e10),
        Decimal(999999999999999.0), Decimal(1e15), Decimal(9.99999999999999e27), Decimal(7.9e28),
        Decimal(1.0) / Decimal(3.0), Decimal(10.0) / Decimal(3.0), Decimal(2.0) / Decimal(3.0), largest(),
        largest() / Decimal(1e9), largest() / Decimal(1e10), largest() / Decimal(1e28),
        Decimal(4294967296.0) * Decimal(4294967296.0),   // 2^64
    };
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(-values[i]);
    return values;
}

// The outcome of an operation as text, or "error" when it raises.
template <typename Operation>
std::string outcome(Operation&& operation) {
    try {
        return operation().toString();
    } catch (const numbers::DecimalError&) {
        return "error";
    }
}

}  // namespace

TEST(Decimal, TheLargestMagnitudeAndOneStepBeyond) {
    EXPECT_EQ(largest().toString(), "79228162514264337593543950335");
    EXPECT_THROW(largest() + Decimal(1.0), numbers::DecimalError);
    EXPECT_EQ((largest() + Decimal(0.4)).toString(), "79228162514264337593543950335");   // the decimal rounds away
    EXPECT_THROW(largest() + Decimal(0.5), numbers::DecimalError);                         // the half rounds up, past the range
    EXPECT_EQ((largest() - Decimal(0.5)).toString(), "79228162514264337593543950334");   // ...5 - 0.5, half to even
    EXPECT_EQ((largest() / Decimal(1e28)).toString(), "7.9228162514264337593543950335");
    EXPECT_EQ((largest() / Decimal(1e28) * Decimal(1.5)).toString(), "11.88422437713965063903159255");
}

// Every sum, difference and product of the edge operands agrees with the same operation
// worked wholly in wide integers, raising where it raises.
TEST(Decimal, ArithmeticAgreesWithTheWideOperationsAtTheEdges) {
    const std::vector<Decimal> values = edgeOperands();
    for (const Decimal& a : values)
        for (const Decimal& b : values) {
            EXPECT_EQ(outcome([&] { return a + b; }), outcome([&] { return numbers::wide::sum(a, b); }))
                << a.toString() << " + " << b.toString();
            EXPECT_EQ(outcome([&] { return a - b; }), outcome([&] { return numbers::wide::sum(a, -b); }))
                << a.toString() << " - " << b.toString();
            EXPECT_EQ(outcome([&] { return a * b; }), outcome([&] { return numbers::wide::product(a, b); }))
                << a.toString() << " * " << b.toString();
        }
}

// Doubles over the whole range the type takes and past it, and sums and products of them.
TEST(Decimal, ConversionsAndOperationsOfManyDoublesAgreeWithTheWideOnes) {
    std::mt19937_64 random(96);
    std::uniform_real_distribution<double> exponent(-31.0, 30.0);
    std::uniform_real_distribution<double> digits(1.0, 10.0);
    std::vector<double> doubles = {0.1 + 0.2, 1.0 / 3.0, 5e-29, 6e-29, 1e28, 7.9e28, 8e28, 123456789012345e14};
    for (int i = 0; i < 4000; ++i)
        doubles.push_back((i % 2 ? -1 : 1) * digits(random) * std::pow(10.0, std::floor(exponent(random))));
    Decimal before;
    for (const double value : doubles) {
        EXPECT_EQ(outcome([&] { return Decimal(value); }), outcome([&] { return numbers::wide::fromDouble(value); }))
            << value;
        try {
            const Decimal current(value);
            EXPECT_EQ(outcome([&] { return before + current; }), outcome([&] { return numbers::wide::sum(before, current); }))
                << before.toString() << " + " << value;
            EXPECT_EQ(outcome([&] { return before * current; }),
                      outcome([&] { return numbers::wide::product(before, current); }))
                << before.toString() << " * " << value;
            before = current;
        } catch (const numbers::DecimalError&) {
        }
    }
}

// The double of a decimal is the one its text reads as, halves to even, whatever its digits
// and scale: quotients with 28 decimals, sums of 29 digits, mantissas past 2^64 and 2^53.
TEST(Decimal, ToDoubleGivesTheDoubleItsTextReadsAs) {
    const auto readBack = [](const Decimal& d) {
        const std::string text = d.toString();
        double value = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    std::vector<Decimal> values = edgeOperands();
    // Halfway between two doubles: 2^53 + 1 and + 3, and 2^52 + 0.5 and + 1.5, go to the even one.
    const Decimal twoTo53 = Decimal(9007199254740.99) * Decimal(1000.0) + Decimal(2.0);
    for (const double plus : {1.0, 3.0}) {
        values.push_back(twoTo53 + Decimal(plus));
        values.push_back((twoTo53 + Decimal(plus)) * Decimal(0.5));
    }
    values.push_back(Decimal(0.1) + Decimal(1e-28));
    std::mt19937_64 random(53);
    std::uniform_real_distribution<double> spread(-14.0, 14.0);
    for (int i = 0; i < 3000; ++i) {
        const Decimal a(std::pow(10.0, spread(random))), b(std::pow(10.0, spread(random) / 2));
        values.push_back(a / b);
        values.push_back(a + Decimal(1.0) / b);
    }
    for (const Decimal& d : values)
        EXPECT_EQ(d.toDouble(), readBack(d)) << d.toString();
}
