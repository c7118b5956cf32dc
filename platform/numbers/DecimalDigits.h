#pragma once
#include <string>

namespace platform::numbers {

// A double as the significant digits of its 15-digit decimal form: the number a user sees,
// which every format rounds from.
struct DecimalDigits {
    bool negative = false;
    std::string digits;   // no leading or trailing zeros; empty for zero
    int exponent = 0;     // power of ten of the first digit

    bool isZero() const { return digits.empty(); }
    // The digit at power of ten `place`, '0' outside the significant ones.
    char digitAt(int place) const;
};

// Finite values only.
DecimalDigits toDecimalDigits(double value);

// Keeps the digits down to the power of ten `lowestPlace`, rounding half away from zero
// as a person rounds the written number (1.005 to two places gives 1.01).
DecimalDigits roundedAt(DecimalDigits number, int lowestPlace);

}  // namespace platform::numbers
