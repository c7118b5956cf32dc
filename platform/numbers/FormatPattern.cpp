/*
 * Formats a double by a digit pattern. parsePattern reduces the pattern text to a few counts and
 * flags, and the value is rounded at the last fraction place the pattern allows. integerPart and
 * fractionPart then write digits place by place from the rounded DecimalDigits. The name
 * "scientific" and non-finite values go to scientific() instead. Any other pattern is parsed
 * before the value is looked at, so a bad pattern throws even for NaN.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/numbers/DecimalDigits.h"
#include "platform/numbers/Format.h"

namespace platform::numbers {
namespace {

// '0' before the separator raises minIntegerDigits; after it, it raises both fraction counts. '#'
// raises only maxFractionDigits, and only after the separator.
struct Pattern {
    int minIntegerDigits = 0;
    bool grouped = false;
    bool hasSeparator = false;
    int minFractionDigits = 0;
    int maxFractionDigits = 0;
};

void addPlaceholder(Pattern& pattern, char placeholder) {
    if (pattern.hasSeparator) {
        ++pattern.maxFractionDigits;
        pattern.minFractionDigits += placeholder == '0';
    } else {
        pattern.minIntegerDigits += placeholder == '0';
    }
}

// A "," closing the integer part would scale by a thousand on the platform; no caller needs it.
Pattern parsePattern(std::string_view text) {
    Pattern pattern;
    char previous = '\0';
    // previous rejects ",." and, after the loop, a trailing ","; a second '.' or a ',' after the
    // separator reaches the throw.
    for (const char c : text) {
        if (c == '0' || c == '#')
            addPlaceholder(pattern, c);
        else if (c == ',' && !pattern.hasSeparator)
            pattern.grouped = true;
        else if (c == '.' && !pattern.hasSeparator && previous != ',')
            pattern.hasSeparator = true;
        else
            throw std::invalid_argument("unsupported number pattern: " + std::string(text));
        previous = c;
    }
    if (previous == ',')
        throw std::invalid_argument("unsupported number pattern: " + std::string(text));
    return pattern;
}

std::string integerPart(const DecimalDigits& number, const Pattern& pattern, char groupMark) {
    // The highest place written is the first digit's place or the pattern's zero count, whichever
    // is higher: "#,##.0" of 0.5 has both at -1, so no integer digit is written and the result is
    // ".5".
    const int highest = number.isZero() ? pattern.minIntegerDigits - 1
                                        : std::max(number.exponent, pattern.minIntegerDigits - 1);
    std::string digits;
    for (int place = highest; place >= 0; --place) {
        digits += number.digitAt(place);
        // A mark follows each place that is a positive multiple of three: 1234567 gives
        // "1,234,567".
        if (pattern.grouped && place > 0 && place % 3 == 0)
            digits += groupMark;
    }
    return digits;
}

std::string fractionPart(const DecimalDigits& number, const Pattern& pattern) {
    std::string digits;
    // Writes places -1 down to -maxFractionDigits, then drops trailing zeros beyond the '0' count:
    // "0.0000" keeps all four, and "#0.######" of 80 keeps none, leaving "80.".
    for (int place = -1; place >= -pattern.maxFractionDigits; --place)
        digits += number.digitAt(place);
    const auto minimum = static_cast<std::size_t>(pattern.minFractionDigits);
    while (digits.size() > minimum && digits.back() == '0')
        digits.pop_back();
    return digits;
}

bool isScientificName(std::string_view pattern) {
    constexpr std::string_view kName = "scientific";
    // Case-insensitive whole-name match; std::equal over two ranges also requires equal lengths,
    // so "Scientific" matches but "sci" does not.
    return std::equal(pattern.begin(), pattern.end(), kName.begin(), kName.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

std::string formatPattern(double value, std::string_view patternText, char sep) {
    if (isScientificName(patternText))
        return scientific(value, sep);
    const Pattern pattern = parsePattern(patternText);
    if (!std::isfinite(value))
        return scientific(value, sep);   // "inf" or "nan", as every format gives
    // Rounding before any digit is written means a carry is already in the places integerPart
    // reads.
    const DecimalDigits number = roundedAt(toDecimalDigits(value), -pattern.maxFractionDigits);
    std::string text = number.negative ? "-" : "";
    text += integerPart(number, pattern, sep == ',' ? '.' : ',');
    if (pattern.hasSeparator)
        text += sep + fractionPart(number, pattern);
    return text;
}

}  // namespace platform::numbers
