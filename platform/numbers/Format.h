#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform::numbers {

// Every format rounds the number's 15-significant-digit form half away from zero, and
// writes `sep` as the decimal separator. A value that is not finite gives "inf" or "nan".

// The named format "scientific": one digit, the separator, two decimals, "E", the exponent's
// sign and at least two exponent digits: 0.0000123 -> "1.23E-05", 0 -> "0.00E+00".
std::string scientific(double value, char sep);

// The number that text shows (three significant digits), for values stored or computed
// "through the scientific format"; nothing when the value is not finite.
std::optional<double> scientificValue(double value);

// The platform's general text of a double: up to 15 significant digits, no trailing zeros,
// no grouping; exponent form below 0.0001 and from 1E+15 up ("1E-05", "0.0001", "1E+15").
std::string general(double value, char sep);

// A numeric pattern: "0" a digit always written, "#" a digit written when significant, one
// "." for the separator, "," in the integer part for grouping by threes (with '.' as the
// group mark when sep is ',' and ',' otherwise). Patterns in use: "0.0000", "#0.######",
// "#,##.0", "###,###,###,###,###"; the name "scientific" (any case) selects scientific().
// As on the platform, a separator with no decimal digit after it stays ("#0.######" of 80
// gives "80."), and a value that rounds to zero loses its sign.
// Throws std::invalid_argument for any other pattern character.
std::string formatPattern(double value, std::string_view pattern, char sep);

// The double nearest to the value's 15-significant-digit form: 0.1 + 0.2 -> 0.3.
double roundTo15Digits(double value);

}  // namespace platform::numbers
