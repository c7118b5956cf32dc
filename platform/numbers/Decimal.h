#pragma once
#include <stdexcept>
#include <string>

namespace platform::numbers {

// A value beyond the decimal's range, a division by zero, or a double that is not finite.
class DecimalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Decimal;
// The same operations worked wholly in wide integers, whatever the operands: what the
// 128-bit arithmetic of the operators must agree with to the last digit.
namespace wide {
Decimal fromDouble(double value);
Decimal sum(const Decimal& a, const Decimal& b);
Decimal product(const Decimal& a, const Decimal& b);
}  // namespace wide

// The platform's 28-digit decimal: an integer below 2^96 in magnitude scaled by a power of ten
// from 0 to 28, so ±79228162514264337593543950335 at most. Differences of values that agree
// in decimal come out exact: (0.3 - 0.1) / 0.1 is exactly 2.
class Decimal {
public:
    Decimal() = default;
    // Through the double's 15-significant-digit form, as the platform converts it.
    explicit Decimal(double value);

    double toDouble() const;           // the nearest double
    std::string toString() const;      // plain digits, '.' as the point: "-0.2", "2"

    // Sums and differences are exact while they fit; products and quotients keep as many
    // decimals (up to 28) as fit, rounded half to even. Beyond the range: DecimalError.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal operator-() const;

    // Values are kept without trailing zeros, so equal values have equal members.
    friend bool operator==(const Decimal& a, const Decimal& b) = default;

    // Below 2^96 in magnitude, a 128-bit integer holds every mantissa.
    using Mantissa = __int128;

private:
    Decimal(Mantissa mantissa, int scale) : mantissa_(mantissa), scale_(scale) {}
    // The exact value mantissa / 10^scale in the type's form, rounded as the type rounds.
    static Decimal rounded(Mantissa mantissa, int scale);

    friend Decimal wide::fromDouble(double value);
    friend Decimal wide::sum(const Decimal& a, const Decimal& b);
    friend Decimal wide::product(const Decimal& a, const Decimal& b);

    Mantissa mantissa_ = 0;
    int scale_ = 0;
};

}  // namespace platform::numbers
