/*
 * Splits a double's 15-significant-digit scientific text into sign, digits and exponent, and
 * rounds such digits at a power of ten. Both paths end in dropTrailingZeros, so a zero is always
 * the empty string with no sign.
 */
#include "platform/numbers/DecimalDigits.h"

#include <charconv>

namespace platform::numbers {
namespace {

// 15 significant digits: the precision the platform gives a double in text.
constexpr int kFractionDigits = 14;

void dropTrailingZeros(DecimalDigits& number) {
    const std::size_t last = number.digits.find_last_not_of('0');
    number.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (number.digits.empty())
        number = DecimalDigits{};
}

// Adds one unit in the last digit; "99" becomes "1" one place higher.
void incrementLastDigit(DecimalDigits& number) {
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // Here the carry has passed the first digit: "999" at exponent 0 (9.99) becomes "1000" at
    // exponent 1, whose zeros the caller drops.
    number.digits.insert(number.digits.begin(), '1');
    ++number.exponent;
}

}  // namespace

char DecimalDigits::digitAt(int place) const {
    const int index = exponent - place;
    if (index < 0 || index >= static_cast<int>(digits.size()))
        return '0';
    return digits[static_cast<std::size_t>(index)];
}

DecimalDigits toDecimalDigits(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                   kFractionDigits).ptr;
    // text is "-d.ddddddddddddddde-XX"
    DecimalDigits number;
    const char* pos = text;
    number.negative = *pos == '-';
    if (number.negative)
        ++pos;
    number.digits.assign(1, *pos);
    number.digits.append(pos + 2, pos + 2 + kFractionDigits);
    // Skips the point, the 14 fraction digits and the 'e' to land on the exponent's sign, which
    // from_chars reads only when it is '-'.
    const char* exponent = pos + 3 + kFractionDigits;
    if (*exponent == '+')
        ++exponent;
    std::from_chars(exponent, end, number.exponent);
    dropTrailingZeros(number);
    return number;
}

DecimalDigits roundedAt(DecimalDigits number, int lowestPlace) {
    // This counts the digits at or above lowestPlace. 1.005 is "1005" at exponent 0, so at place
    // -2 three digits are kept, the '5' after them rounds up, and the result is "101".
    const int kept = number.exponent - lowestPlace + 1;
    if (number.isZero() || kept >= static_cast<int>(number.digits.size()))
        return number;
    if (kept < 0)
        return DecimalDigits{};
    const bool roundUp = number.digits[static_cast<std::size_t>(kept)] >= '5';
    number.digits.erase(static_cast<std::size_t>(kept));
    if (roundUp) {
        // Here nothing was kept but the dropped digit rounded up: 0.06 rounded at place -1 becomes
        // "1" at exponent -1, which is 0.1.
        if (number.digits.empty()) {
            number.digits = "1";
            number.exponent = lowestPlace;
        } else {
            incrementLastDigit(number);
        }
    }
    dropTrailingZeros(number);
    return number;
}

}  // namespace platform::numbers
