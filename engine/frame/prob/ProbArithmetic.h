#pragma once
#include <initializer_list>
#include <stdexcept>

namespace engine::prob {

// A step of the probability routines that cannot be carried out (a logarithm of a value
// of 0 or below, an overflow, a division by zero). The routine fails as a whole; the
// operations the analyses call turn it into their fallback value.
class ArithmeticFailure : public std::runtime_error {
public:
    ArithmeticFailure() : std::runtime_error("arithmetic failure in a probability routine") {}
};

double ln(double value);
double expOf(double value);
double divide(double numerator, double denominator);
// A product or sum that must not have overflowed.
double finite(double value);

// Sums and differences the routines form in the 28-digit decimal: every term enters with
// its 15 significant digits and the exact total comes back as the nearest double.
double decimalSum(std::initializer_list<double> terms);
double decimalDifference(double a, double b);
// (a - b) / (c - d), all in the decimal, the quotient rounded to its 28 digits.
double decimalDifferenceRatio(double a, double b, double c, double d);
// The sum of the terms divided by the divisor, both in the decimal.
double decimalSumOver(std::initializer_list<double> terms, double divisor);

}  // namespace engine::prob
