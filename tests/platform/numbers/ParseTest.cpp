/*
 * Checks three readers of numeric text. parseNumber reads the whole text, allowing blanks around
 * it, either separator, a sign and an exponent, and otherwise gives nothing. readPrefixZero reads
 * empty or blank text as 0 and raises NotANumber holding the text when it cannot read it.
 * leadingNumber reads the longest number at the start of the text, skips blanks and takes only '.'
 * as the separator.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/numbers/Parse.h"

namespace numbers = platform::numbers;

// Expected values are the decimal numbers the texts spell, derived by hand.

TEST(ParseNumber, ReadsEitherSeparatorWhateverTheProgramUses) {
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"12", 12.0},       {"12.5", 12.5},      {"12,5", 12.5},     {",5", 0.5},
        {".25", 0.25},      {"-3,5", -3.5},      {"+7", 7.0},        {"1E-05", 1e-5},
        {"1,5e3", 1500.0},  {"2.5E+02", 250.0},  {"  4,75 ", 4.75},  {"0", 0.0},
        {"1e-400", 0.0},  // below the double range: reads 0
    };
    // Every case runs with both separators, so the result must not depend on sep: "12,5" and
    // "12.5" both give 12.5 whichever one the program uses.
    for (const char sep : {'.', ','})
        for (const Case& c : cases) {
            const std::optional<double> value = numbers::parseNumber(c.text, sep);
            ASSERT_TRUE(value.has_value()) << c.text << " with " << sep;
            EXPECT_DOUBLE_EQ(*value, c.expected) << c.text << " with " << sep;
        }
}

TEST(ParseNumber, RefusesTextThatIsNotWhollyANumber) {
    // "1.234,5" is refused, so a point cannot act as a group separator before a comma. "1e400"
    // overflows the double and is refused, whereas "1e-400" above underflows to 0.
    for (const char* text : {"", " ", "abc", "12b", "b12", ",", ".", "1,2,3", "1.2,3", "1.234,5", "5,",
                             "1 2", "0-5", "--5", "1E", "1E+", "e5", "inf", "nan", "NaN", "-inf", "+INF", "Infinity",
                             "1e400", "0x10", "1'000"})
        for (const char sep : {'.', ','})
            EXPECT_FALSE(numbers::parseNumber(text, sep).has_value()) << '"' << text << "\" with " << sep;
}

TEST(ReadPrefixZero, EmptyReadsZeroAndNumbersKeepTheirValue) {
    struct Case { const char* text; double expected; };
    // Blank text such as "   " reads 0, like empty text, and a leading minus is kept.
    const Case cases[] = {{"", 0.0}, {"   ", 0.0}, {",5", 0.5}, {"3,25", 3.25}, {"3.25", 3.25},
                          {"-12.5", -12.5}, {"1E-05", 1e-5}};
    for (const char sep : {'.', ','})
        for (const Case& c : cases)
            EXPECT_DOUBLE_EQ(numbers::readPrefixZero(c.text, sep), c.expected) << c.text;
}

TEST(ReadPrefixZero, TextThatIsNotANumberRaisesNamingIt) {
    for (const char* text : {"abc", "1,2,3", ",", "12b"}) {
        try {
            numbers::readPrefixZero(text, ',');
            ADD_FAILURE() << text << " was read";
        } catch (const numbers::NotANumber& error) {
            // The error carries exactly the text it was given, so a message can name the value
            // that failed.
            EXPECT_EQ(error.text(), text);
        }
    }
}

// The import reads contaminant numbers this way: '.' is the point in every locale.
TEST(LeadingNumber, ReadsTheLongestLeadingNumberSkippingBlanks) {
    struct Case { const char* text; double expected; };
    // "12,5" gives 12 because a comma ends the number, and "1 2" gives 12 because blanks are
    // skipped. "2E" and "3e+x" keep the digits that come before an exponent with no digits.
    const Case cases[] = {
        {"12b", 12.0},    {"12", 12.0},       {" 12 ", 12.0},     {"1 2", 12.0},    {"12.5", 12.5},
        {"12,5", 12.0},   {"12.5.3", 12.5},   {"-4x", -4.0},      {".5", 0.5},      {"5.", 5.0},
        {"1e3", 1000.0},  {"2E", 2.0},        {"3e+x", 3.0},      {"\t7\n", 7.0},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = numbers::leadingNumber(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.expected) << c.text;
    }
}

TEST(LeadingNumber, TextWithoutALeadingNumberGivesNothing) {
    // ",5" gives nothing because a comma is not a separator here, and "1e400" lies past the double
    // range.
    for (const char* text : {"", "   ", "b12", "-", ".", "+.", "E5", ",5", "1e400"})
        EXPECT_FALSE(numbers::leadingNumber(text).has_value()) << '"' << text << '"';
}
