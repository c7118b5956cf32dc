/*
 * Turns doubles into the platform's text forms: the three-digit scientific form, the general form,
 * and a double rounded to 15 significant digits. Each formatter first sends infinities and NaN to
 * notFinite. It then takes the value's DecimalDigits from toDecimalDigits and builds the text from
 * that digit string and exponent with the helpers below. scientificValue reads scientific's own
 * text back through parseNumber, so it yields exactly the number that text shows.
 */
#include "platform/numbers/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/numbers/DecimalDigits.h"
#include "platform/numbers/Parse.h"

namespace platform::numbers {
namespace {

// The precision the platform gives a double in text.
constexpr int kSignificantDigits = 15;

// The general form switches to exponent notation outside 1E-04 <= |x| < 1E+15.
constexpr int kLowestPlainExponent = -4;
constexpr int kFirstExponentForm = 15;

// Only called for infinities and NaN, whose to_chars text fits in the eight-character buffer.
std::string notFinite(double value) {
    char text[8];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// "E", the sign and at least two digits: "E-05", "E+15", "E+308".
std::string exponentText(int exponent) {
    // One-digit exponents are padded to two: 5 gives "05", so -5 becomes "E-05", while 308 keeps
    // its three digits.
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2)
        digits.insert(digits.begin(), '0');
    return std::string(exponent < 0 ? "E-" : "E+") + digits;
}

// First digit, then the others after the separator when there are any.
std::string mantissaText(const DecimalDigits& number, char sep) {
    // Digits "123" give "1.23"; a single digit "1" gives "1" with no separator, as in "1E-05".
    std::string text(1, number.digits.front());
    if (number.digits.size() > 1)
        text += sep + number.digits.substr(1);
    return text;
}

std::string plainText(const DecimalDigits& number, char sep) {
    // The exponent is the place of the first digit: exponent -3 with digits "12" gives "0", the
    // separator, "00" and "12", that is "0.0012".
    if (number.exponent < 0)
        return "0" + std::string(1, sep) + std::string(static_cast<std::size_t>(-number.exponent - 1), '0') +
               number.digits;
    // Exponent 2 means three integer places: digits "5" become "500", and digits "12345" become
    // "123.45".
    const auto integerLength = static_cast<std::size_t>(number.exponent + 1);
    if (number.digits.size() <= integerLength)
        return number.digits + std::string(integerLength - number.digits.size(), '0');
    return number.digits.substr(0, integerLength) + sep + number.digits.substr(integerLength);
}

}  // namespace

std::string scientific(double value, char sep) {
    if (!std::isfinite(value))
        return notFinite(value);
    DecimalDigits number = toDecimalDigits(value);
    // Rounding at two places below the first digit keeps three significant digits; exponentText
    // below reads the rounded number's exponent, not the original's.
    number = roundedAt(number, number.exponent - 2);
    // Zero gives "000", so it prints "0.00E+00"; resize pads a short digit string with zeros (1.2,
    // digits "12", shows "1.20") and cuts a longer one.
    std::string mantissa = number.isZero() ? "000" : number.digits;
    mantissa.resize(3, '0');
    return (number.negative ? "-" : "") + mantissa.substr(0, 1) + sep + mantissa.substr(1) +
           exponentText(number.exponent);
}

std::optional<double> scientificValue(double value) {
    return parseNumber(scientific(value, '.'), '.');
}

std::string general(double value, char sep) {
    if (!std::isfinite(value))
        return notFinite(value);
    const DecimalDigits number = toDecimalDigits(value);
    if (number.isZero())
        return "0";
    const std::string sign = number.negative ? "-" : "";
    // 0.00001 (exponent -5) and 1E+15 (exponent 15) take exponent form; exponents -4 through 14
    // are written plainly.
    if (number.exponent < kLowestPlainExponent || number.exponent >= kFirstExponentForm)
        return sign + mantissaText(number, sep) + exponentText(number.exponent);
    return sign + plainText(number, sep);
}

double roundTo15Digits(double value) {
    if (!std::isfinite(value))
        return value;
    char text[32];
    // Scientific form with 14 digits after the point is 15 significant digits; reading that text
    // back gives the nearest double.
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                    kSignificantDigits - 1).ptr;
    // Starts as the value, so a read that fails leaves the value unchanged.
    double rounded = value;
    std::from_chars(text, end, rounded);
    return rounded;
}

}  // namespace platform::numbers
