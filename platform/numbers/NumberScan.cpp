/*
 * Reads the number at the start of a text in one pass. Alongside it, it builds an ASCII copy that
 * std::from_chars accepts, the number's length, and the power of ten of its first significant
 * digit. scanNumber takes the sign, the integer digits, an optional fraction after whatever
 * character the caller's PointTest accepts, then an optional exponent. scannedValue converts the
 * copy and uses the magnitude to tell an underflow from an overflow.
 */
#include "platform/numbers/NumberScan.h"

#include <charconv>
#include <system_error>

namespace platform::numbers {
namespace {

// Exponents beyond this are out of any double's reach; capping keeps the sum from overflowing.
constexpr long kExponentCap = 100000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t endOfDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return pos;
}

// Reads "E", an optional sign and digits at pos; returns where the number ends.
std::size_t scanExponent(std::string_view text, std::size_t pos, std::string& ascii, long& exponent) {
    // An "E" without digits, after an optional sign, is not part of the number: "12E" and "12E+"
    // both end after "12".
    if (pos >= text.size() || (text[pos] != 'E' && text[pos] != 'e'))
        return pos;
    std::size_t digitsAt = pos + 1;
    const bool negative = digitsAt < text.size() && text[digitsAt] == '-';
    if (digitsAt < text.size() && (text[digitsAt] == '-' || text[digitsAt] == '+'))
        ++digitsAt;
    const std::size_t end = endOfDigits(text, digitsAt);
    if (end == digitsAt)
        return pos;
    // Accumulation stops once the cap is reached, so the long value stays below about ten times
    // the cap; the exponent digits are still copied in full.
    for (std::size_t i = digitsAt; i < end && exponent < kExponentCap; ++i)
        exponent = exponent * 10 + (text[i] - '0');
    if (negative)
        exponent = -exponent;
    ascii += negative ? "e-" : "e";
    ascii.append(text.substr(digitsAt, end - digitsAt));
    return end;
}

// Power of ten of the first non-zero digit: "0012" with exponent 3 gives 3 + 2 - 1 = 4, and
// "0.005" gives 0 - 2 - 1 = -3; with all zeros it is the exponent.
long magnitudeOf(std::string_view integerDigits, std::string_view fractionDigits, long exponent) {
    const std::size_t firstInteger = integerDigits.find_first_not_of('0');
    if (firstInteger != std::string_view::npos)
        return exponent + static_cast<long>(integerDigits.size() - firstInteger) - 1;
    const std::size_t firstFraction = fractionDigits.find_first_not_of('0');
    if (firstFraction != std::string_view::npos)
        return exponent - static_cast<long>(firstFraction) - 1;
    return exponent;
}

}  // namespace

ScannedNumber scanNumber(std::string_view text, const PointTest& isPoint) {
    ScannedNumber number;
    std::size_t pos = 0;
    // Only '-' goes into the copy: std::from_chars does not accept a leading '+'.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-')
            number.ascii += '-';
        ++pos;
    }
    const std::size_t integerEnd = endOfDigits(text, pos);
    const std::string_view integerDigits = text.substr(pos, integerEnd - pos);
    number.ascii.append(integerDigits);
    pos = integerEnd;

    std::string_view fractionDigits;
    // The point counts only with a digit after it, so "12." ends at "12"; with no integer digits,
    // ".5" is still read.
    if (pos + 1 < text.size() && isPoint(text[pos]) && isDigit(text[pos + 1])) {
        const std::size_t fractionEnd = endOfDigits(text, pos + 1);
        fractionDigits = text.substr(pos + 1, fractionEnd - pos - 1);
        number.ascii += '.';
        number.ascii.append(fractionDigits);
        pos = fractionEnd;
    }
    // No digit at all (a bare sign, a lone point, an empty text) gives a default ScannedNumber of
    // length 0.
    if (integerDigits.empty() && fractionDigits.empty())
        return {};

    long exponent = 0;
    number.length = scanExponent(text, pos, number.ascii, exponent);
    number.magnitude = magnitudeOf(integerDigits, fractionDigits, exponent);
    return number;
}

std::optional<double> scannedValue(const ScannedNumber& number) {
    double value = 0.0;
    const char* first = number.ascii.data();
    const auto [end, error] = std::from_chars(first, first + number.ascii.size(), value);
    // from_chars reports out of range both for overflow and for underflow; a negative magnitude
    // marks the tiny case, which reads as zero with its sign.
    if (error == std::errc::result_out_of_range && number.magnitude < 0)
        return number.ascii.front() == '-' ? -0.0 : 0.0;
    // Any other error, including an overflow, or a read that stops short of the copy's end, gives
    // nothing.
    if (error != std::errc{} || end != first + number.ascii.size())
        return std::nullopt;
    return value;
}

}  // namespace platform::numbers
