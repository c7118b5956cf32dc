#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/numbers/Format.h"

namespace numbers = platform::numbers;

TEST(FormatPattern, FixedDecimalsAndDigitPlaceholders) {
    struct Case { double value; const char* pattern; char sep; const char* expected; };
    const Case cases[] = {
        {0.5, "0.0000", '.', "0.5000"},
        {0.5, "0.0000", ',', "0,5000"},
        {12.34567, "0.0000", ',', "12,3457"},
        {0.0, "0.0000", '.', "0.0000"},         // the statistics grid's missing percentile
        {1.00005, "0.0000", '.', "1.0001"},     // the written half rounds up (hand)
        {-0.00001, "0.0000", '.', "0.0000"},    // rounds to zero and loses its sign
        {80.0, "#0.######", '.', "80."},        // the editor then drops the separator
        {87.5, "#0.######", ',', "87,5"},
        {12.3456789, "#0.######", '.', "12.345679"},  // t.q. example
        {0.0, "#0.######", ',', "0,"},
        {0.0000001, "#0.######", '.', "0."},    // rounds to zero at six decimals
        {1.0, "#,##.0", '.', "1.0"},            // the separator rule: second character
        {1.0, "#,##.0", ',', "1,0"},
        {1234.56, "#,##.0", '.', "1,234.6"},
        {1234.56, "#,##.0", ',', "1.234,6"},
        {0.0, "###,###,###,###,###", '.', ""},  // grouped number examples
        {-1.0, "###,###,###,###,###", '.', "-1"},
        {1234567.5, "###,###,###,###,###", '.', "1,234,568"},
        {0.0000123, "Scientific", '.', "1.23E-05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers::formatPattern(c.value, c.pattern, c.sep), c.expected)
            << c.value << " with " << c.pattern;
}

TEST(FormatPattern, RefusesPatternsItDoesNotKnow) {
    for (const char* pattern : {"0.00E+00", "0.0%", "abc", "0..0", "#,.0", "0,", "0.0,0"})
        EXPECT_THROW(numbers::formatPattern(1.0, pattern, '.'), std::invalid_argument) << pattern;
}
