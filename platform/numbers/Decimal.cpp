#include "platform/numbers/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/numbers/DecimalDigits.h"

namespace platform::numbers {
namespace {

using Integer = boost::multiprecision::cpp_int;

// The platform's decimal: a magnitude of at most 96 bits, scaled by 10^0 to 10^28.
constexpr unsigned kMantissaBits = 96;
constexpr int kMaxScale = 28;

Integer powerOfTen(int exponent) {
    return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(exponent));
}

// numerator / denominator to the nearest integer, halves to even; denominator > 0.
Integer roundedQuotient(const Integer& numerator, const Integer& denominator) {
    Integer quotient;
    Integer remainder;
    boost::multiprecision::divide_qr(numerator, denominator, quotient, remainder);
    // The remainder passes half the divisor when it exceeds what the divisor has left over.
    const Integer leftOver = denominator - abs(remainder);
    if (abs(remainder) > leftOver || (abs(remainder) == leftOver && bit_test(Integer(abs(quotient)), 0)))
        quotient += numerator.sign() < 0 ? -1 : 1;
    return quotient;
}

bool fits(const Integer& mantissa) {
    return mantissa == 0 || boost::multiprecision::msb(Integer(abs(mantissa))) < kMantissaBits;
}

DecimalDigits checkedDigits(double value) {
    if (!std::isfinite(value))
        throw DecimalError("a value that is not finite has no decimal form");
    return toDecimalDigits(value);
}

Integer integerOf(const DecimalDigits& number) {
    Integer digits(number.isZero() ? std::string("0") : number.digits);
    return number.negative ? Integer(-digits) : digits;
}

}  // namespace

// The exact value mantissa / 10^scale, rounded to the finest scale (at most 28) that fits.
Decimal::Decimal(Integer mantissa, int scale) {
    int dropped = std::max(0, scale - kMaxScale);
    Integer rounded = dropped > 0 ? roundedQuotient(mantissa, powerOfTen(dropped)) : mantissa;
    while (!fits(rounded)) {
        if (++dropped > scale)
            throw DecimalError("value beyond the range of the decimal type");
        rounded = roundedQuotient(mantissa, powerOfTen(dropped));
    }
    scale -= dropped;
    while (scale > 0 && rounded != 0 && boost::multiprecision::integer_modulus(rounded, 10) == 0) {
        rounded /= 10;
        --scale;
    }
    mantissa_ = std::move(rounded);
    scale_ = mantissa_ == 0 ? 0 : scale;
}

Decimal::Decimal(double value) {
    const DecimalDigits number = checkedDigits(value);
    const int scale = number.isZero() ? 0 : static_cast<int>(number.digits.size()) - 1 - number.exponent;
    Integer mantissa = integerOf(number);
    *this = scale >= 0 ? Decimal(std::move(mantissa), scale) : Decimal(mantissa * powerOfTen(-scale), 0);
}

double Decimal::toDouble() const {
    const std::string text = mantissa_.str() + "e-" + std::to_string(scale_);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Decimal::toString() const {
    std::string digits = Integer(abs(mantissa_)).str();
    const auto scale = static_cast<std::size_t>(scale_);
    if (digits.size() <= scale)
        digits.insert(0, scale - digits.size() + 1, '0');
    if (scale > 0)
        digits.insert(digits.size() - scale, 1, '.');
    return (mantissa_ < 0 ? "-" : "") + digits;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale_, b.scale_);
    return Decimal(a.mantissa_ * powerOfTen(scale - a.scale_) + b.mantissa_ * powerOfTen(scale - b.scale_),
                   scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + (-b);
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    negated.mantissa_ = -negated.mantissa_;
    return negated;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    return Decimal(a.mantissa_ * b.mantissa_, a.scale_ + b.scale_);
}

// The exact quotient is numerator / denominator; the result takes the finest scale that fits.
Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.mantissa_ == 0)
        throw DecimalError("division by zero");
    Integer numerator = a.mantissa_ * powerOfTen(b.scale_);
    Integer denominator = b.mantissa_ * powerOfTen(a.scale_);
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    for (int scale = kMaxScale; scale >= 0; --scale) {
        Integer quotient = roundedQuotient(numerator * powerOfTen(scale), denominator);
        if (fits(quotient))
            return Decimal(std::move(quotient), scale);
    }
    throw DecimalError("value beyond the range of the decimal type");
}

}  // namespace platform::numbers
