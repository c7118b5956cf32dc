#include "platform/numbers/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/numbers/DecimalDigits.h"

namespace platform::numbers {
namespace {

using Integer = boost::multiprecision::checked_int512_t;

// The platform's decimal: a magnitude of at most 96 bits, scaled by 10^0 to 10^28.
constexpr unsigned kMantissaBits = 96;
constexpr int kMaxScale = 28;
// A double's 15 digits scaled to 28 decimals and divided by another's: no step needs a
// power of ten beyond this.
constexpr int kLargestPower = 64;

const std::array<Integer, kLargestPower + 1> kPowersOfTen = [] {
    std::array<Integer, kLargestPower + 1> powers;
    powers[0] = 1;
    for (int i = 1; i <= kLargestPower; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

const Integer& powerOfTen(int exponent) { return kPowersOfTen.at(static_cast<std::size_t>(exponent)); }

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

// At most 15 digits: they fit a 64-bit integer.
Integer integerOf(const DecimalDigits& number) {
    std::int64_t digits = 0;
    for (const char digit : number.digits)
        digits = digits * 10 + (digit - '0');
    return number.negative ? Integer(-digits) : Integer(digits);
}

Integer fromMagnitude(unsigned __int128 magnitude, bool negative) {
    Integer value = static_cast<std::uint64_t>(magnitude >> 64);
    value <<= 64;
    value += static_cast<std::uint64_t>(magnitude);
    return negative ? Integer(-value) : value;
}

// The digits of a magnitude below 2^96, which a 128-bit integer holds.
std::string digitsOf(const Integer& magnitude) {
    auto rest = magnitude.convert_to<unsigned __int128>();
    constexpr std::uint64_t kChunk = 10'000'000'000'000'000'000u;   // 10^19
    const auto low = static_cast<std::uint64_t>(rest % kChunk);
    rest /= kChunk;
    char text[48];
    char* end = text;
    if (rest != 0) {
        end = std::to_chars(end, text + sizeof text, static_cast<std::uint64_t>(rest)).ptr;
        char lowText[20];
        const char* lowEnd = std::to_chars(lowText, lowText + sizeof lowText, low).ptr;
        end = std::fill_n(end, 19 - (lowEnd - lowText), '0');
        end = std::copy(static_cast<const char*>(lowText), lowEnd, end);
    } else {
        end = std::to_chars(end, text + sizeof text, low).ptr;
    }
    return std::string(text, end);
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
    // The magnitude now fits 96 bits: its trailing zeros go in 128-bit arithmetic.
    const bool negative = rounded < 0;
    auto magnitude = abs(rounded).convert_to<unsigned __int128>();
    while (scale > 0 && magnitude != 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --scale;
    }
    mantissa_ = fromMagnitude(magnitude, negative);
    scale_ = magnitude == 0 ? 0 : scale;
}

Decimal::Decimal(double value) {
    const DecimalDigits number = checkedDigits(value);
    // Below 10^-29 a value rounds to 0 at 28 decimals; from 10^29 on it passes 2^96.
    if (number.isZero() || number.exponent < -(kMaxScale + 1))
        return;
    if (number.exponent > kMaxScale)
        throw DecimalError("value beyond the range of the decimal type");
    const int scale = static_cast<int>(number.digits.size()) - 1 - number.exponent;
    Integer mantissa = integerOf(number);
    *this = scale >= 0 ? Decimal(std::move(mantissa), scale) : Decimal(mantissa * powerOfTen(-scale), 0);
}

double Decimal::toDouble() const {
    // Both exact as doubles, so their quotient is the nearest double, as the text would give.
    constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const Integer magnitude = abs(mantissa_);
    if (scale_ <= 22 && magnitude <= (std::int64_t{1} << 53)) {
        const double quotient = magnitude.convert_to<double>() / kExactPowers[scale_];
        return mantissa_ < 0 ? -quotient : quotient;
    }
    const std::string text = (mantissa_ < 0 ? "-" : "") + digitsOf(magnitude) + "e-" + std::to_string(scale_);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Decimal::toString() const {
    std::string digits = digitsOf(abs(mantissa_));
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
