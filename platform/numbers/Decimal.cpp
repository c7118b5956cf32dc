#include "platform/numbers/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>

#include "platform/numbers/DecimalDigits.h"

namespace platform::numbers {
namespace {

using Mantissa = Decimal::Mantissa;
using Magnitude = unsigned __int128;
// Fixed width, so that no step allocates: every intermediate of the wide operations stays
// under 2^290 (a quotient's numerator is the largest), and a step that would not raises
// rather than wrap.
using Integer = boost::multiprecision::checked_int512_t;

// The platform's decimal: a magnitude of at most 96 bits, scaled by 10^0 to 10^28.
constexpr unsigned kMantissaBits = 96;
constexpr Magnitude kMantissaLimit = Magnitude{1} << kMantissaBits;
constexpr int kMaxScale = 28;
// A double's 15 digits scaled to 28 decimals and divided by another's: no step needs a
// power of ten beyond this.
constexpr int kLargestPower = 64;
// 10^38 is the largest power of ten below 2^127.
constexpr int kLargestNarrowPower = 38;

const std::array<Integer, kLargestPower + 1> kPowersOfTen = [] {
    std::array<Integer, kLargestPower + 1> powers;
    powers[0] = 1;
    for (int i = 1; i <= kLargestPower; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

constexpr std::array<Mantissa, kLargestNarrowPower + 1> kNarrowPowersOfTen = [] {
    std::array<Mantissa, kLargestNarrowPower + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= kLargestNarrowPower; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

const Integer& powerOfTen(int exponent) { return kPowersOfTen.at(static_cast<std::size_t>(exponent)); }

Magnitude magnitudeOf(Mantissa value) { return value < 0 ? -static_cast<Magnitude>(value) : static_cast<Magnitude>(value); }

Integer toInteger(Mantissa value) {
    const Magnitude magnitude = magnitudeOf(value);
    Integer wide = static_cast<std::uint64_t>(magnitude >> 64);
    wide <<= 64;
    wide += static_cast<std::uint64_t>(magnitude);
    return value < 0 ? Integer(-wide) : wide;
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

// The same rounding in 128 bits: the quotient truncates toward zero and the remainder takes
// the numerator's sign, as the wide division does.
Mantissa roundedQuotient(Mantissa numerator, Mantissa denominator) {
    Mantissa quotient = numerator / denominator;
    const Mantissa remainder = numerator % denominator;
    const Mantissa absRemainder = remainder < 0 ? -remainder : remainder;
    const Mantissa leftOver = denominator - absRemainder;
    if (absRemainder > leftOver || (absRemainder == leftOver && (magnitudeOf(quotient) & 1) != 0))
        quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

bool fits(const Integer& mantissa) {
    return mantissa == 0 || boost::multiprecision::msb(Integer(abs(mantissa))) < kMantissaBits;
}

bool fits(Mantissa mantissa) { return magnitudeOf(mantissa) < kMantissaLimit; }

DecimalDigits checkedDigits(double value) {
    if (!std::isfinite(value))
        throw DecimalError("a value that is not finite has no decimal form");
    return toDecimalDigits(value);
}

// At most 15 digits: they fit a 64-bit integer.
std::int64_t digitsOf(const DecimalDigits& number) {
    std::int64_t digits = 0;
    for (const char digit : number.digits)
        digits = digits * 10 + (digit - '0');
    return number.negative ? -digits : digits;
}

// The digits of a magnitude below 2^96.
std::string digitsText(Magnitude magnitude) {
    char text[32];
    if (magnitude >> 64 == 0)
        return std::string(text, std::to_chars(text, text + sizeof text, static_cast<std::uint64_t>(magnitude)).ptr);
    constexpr std::uint64_t kChunk = 10'000'000'000'000'000'000u;   // 10^19
    const auto low = static_cast<std::uint64_t>(magnitude % kChunk);
    char* end = std::to_chars(text, text + sizeof text, static_cast<std::uint64_t>(magnitude / kChunk)).ptr;
    char lowText[20];
    const char* lowEnd = std::to_chars(lowText, lowText + sizeof lowText, low).ptr;
    end = std::fill_n(end, 19 - (lowEnd - lowText), '0');
    end = std::copy(static_cast<const char*>(lowText), lowEnd, end);
    return std::string(text, end);
}

constexpr std::array<Magnitude, kMaxScale + 1> kPowersOfFive = [] {
    std::array<Magnitude, kMaxScale + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= kMaxScale; ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}();

int bitWidth(Magnitude value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 128 - __builtin_clzll(high) : 64 - __builtin_clzll(static_cast<std::uint64_t>(value));
}

// magnitude / 10^scale (magnitude from 1 to 2^96, scale up to 28) to the nearest double, halves
// to even, in integers: magnitude / 10^scale = (magnitude / 5^scale) * 2^-scale, and a quotient
// by 5^scale of 56 or 57 bits, with whether anything was left over, settles the rounding to 53.
double nearestDouble(Magnitude magnitude, int scale) {
    Magnitude numerator = magnitude;
    Magnitude denominator = kPowersOfFive[static_cast<std::size_t>(scale)];
    const int shift = 56 + bitWidth(denominator) - bitWidth(magnitude);   // at most 121 bits either way
    if (shift >= 0)
        numerator <<= shift;
    else
        denominator <<= -shift;
    const Magnitude quotient = numerator / denominator;
    const bool leftOver = numerator % denominator != 0;
    const int dropped = bitWidth(quotient) - 53;
    auto kept = static_cast<std::uint64_t>(quotient >> dropped);
    const auto rest = static_cast<std::uint64_t>(quotient) & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    if (rest > half || (rest == half && (leftOver || (kept & 1) != 0)))
        ++kept;
    return std::ldexp(static_cast<double>(kept), dropped - shift - scale);
}

// Drops the trailing zeros of a magnitude below 2^96 while decimals remain.
void dropTrailingZeros(Magnitude& magnitude, int& scale) {
    if (magnitude >> 64 == 0) {
        auto narrow = static_cast<std::uint64_t>(magnitude);
        while (scale > 0 && narrow != 0 && narrow % 10 == 0) {
            narrow /= 10;
            --scale;
        }
        magnitude = narrow;
        return;
    }
    while (scale > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --scale;
    }
}

// The exact value mantissa / 10^scale, rounded to the finest scale (at most 28) that fits.
std::pair<Mantissa, int> roundedWide(const Integer& mantissa, int scale) {
    int dropped = std::max(0, scale - kMaxScale);
    Integer rounded = dropped > 0 ? roundedQuotient(mantissa, powerOfTen(dropped)) : mantissa;
    while (!fits(rounded)) {
        if (++dropped > scale)
            throw DecimalError("value beyond the range of the decimal type");
        rounded = roundedQuotient(mantissa, powerOfTen(dropped));
    }
    scale -= dropped;
    const bool negative = rounded < 0;
    auto magnitude = abs(rounded).convert_to<Magnitude>();
    dropTrailingZeros(magnitude, scale);
    const auto narrow = static_cast<Mantissa>(magnitude);
    return {negative ? -narrow : narrow, magnitude == 0 ? 0 : scale};
}

}  // namespace

// The wide rounding above, worked in 128 bits: a mantissa that fits them needs no more than
// 10^38 dropped to come below 2^96.
Decimal Decimal::rounded(Mantissa mantissa, int scale) {
    int dropped = std::max(0, scale - kMaxScale);
    if (dropped > kLargestNarrowPower) {
        const auto [m, s] = roundedWide(toInteger(mantissa), scale);
        return Decimal(m, s);
    }
    Mantissa value = dropped > 0 ? roundedQuotient(mantissa, kNarrowPowersOfTen[dropped]) : mantissa;
    while (!fits(value)) {
        if (++dropped > scale)
            throw DecimalError("value beyond the range of the decimal type");
        value = roundedQuotient(mantissa, kNarrowPowersOfTen[dropped]);
    }
    scale -= dropped;
    const bool negative = value < 0;
    Magnitude magnitude = magnitudeOf(value);
    dropTrailingZeros(magnitude, scale);
    const auto narrow = static_cast<Mantissa>(magnitude);
    return Decimal(negative ? -narrow : narrow, magnitude == 0 ? 0 : scale);
}

Decimal wide::fromDouble(double value) {
    const DecimalDigits number = checkedDigits(value);
    // Below 10^-29 a value rounds to 0 at 28 decimals; from 10^29 on it passes 2^96.
    if (number.isZero() || number.exponent < -(kMaxScale + 1))
        return Decimal();
    if (number.exponent > kMaxScale)
        throw DecimalError("value beyond the range of the decimal type");
    const int scale = static_cast<int>(number.digits.size()) - 1 - number.exponent;
    const Integer mantissa = digitsOf(number);
    const auto [m, s] = scale >= 0 ? roundedWide(mantissa, scale) : roundedWide(mantissa * powerOfTen(-scale), 0);
    return Decimal(m, s);
}

Decimal::Decimal(double value) {
    const DecimalDigits number = checkedDigits(value);
    if (number.isZero() || number.exponent < -(kMaxScale + 1))
        return;
    if (number.exponent > kMaxScale)
        throw DecimalError("value beyond the range of the decimal type");
    const int scale = static_cast<int>(number.digits.size()) - 1 - number.exponent;
    const Mantissa digits = digitsOf(number);
    // Digits without trailing zeros at a scale the type keeps are already in its form; a
    // whole number past them may pass even 2^127.
    Mantissa whole = 0;
    if (scale >= 0 && scale <= kMaxScale)
        *this = Decimal(digits, scale);
    else if (scale >= 0)
        *this = rounded(digits, scale);
    else if (!__builtin_mul_overflow(digits, kNarrowPowersOfTen[-scale], &whole))
        *this = rounded(whole, 0);
    else
        *this = wide::fromDouble(value);
}

double Decimal::toDouble() const {
    // Both exact as doubles, so their quotient is the nearest double.
    constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const Magnitude magnitude = magnitudeOf(mantissa_);
    const double value = scale_ <= 22 && magnitude <= (Magnitude{1} << 53)
                             ? static_cast<double>(static_cast<std::uint64_t>(magnitude)) / kExactPowers[scale_]
                             : nearestDouble(magnitude, scale_);
    return mantissa_ < 0 ? -value : value;
}

std::string Decimal::toString() const {
    std::string digits = digitsText(magnitudeOf(mantissa_));
    const auto scale = static_cast<std::size_t>(scale_);
    if (digits.size() <= scale)
        digits.insert(0, scale - digits.size() + 1, '0');
    if (scale > 0)
        digits.insert(digits.size() - scale, 1, '.');
    return (mantissa_ < 0 ? "-" : "") + digits;
}

Decimal wide::sum(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale_, b.scale_);
    const auto [m, s] = roundedWide(
        toInteger(a.mantissa_) * powerOfTen(scale - a.scale_) + toInteger(b.mantissa_) * powerOfTen(scale - b.scale_),
        scale);
    return Decimal(m, s);
}

// Two mantissas below 2^96 brought to one scale: 128 bits hold them while the one scaled up
// stays below 2^127, which a scale difference of up to 9 always does.
Decimal operator+(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale_, b.scale_);
    Decimal::Mantissa left = 0;
    Decimal::Mantissa right = 0;
    Decimal::Mantissa total = 0;
    if (__builtin_mul_overflow(a.mantissa_, kNarrowPowersOfTen[scale - a.scale_], &left) ||
        __builtin_mul_overflow(b.mantissa_, kNarrowPowersOfTen[scale - b.scale_], &right) ||
        __builtin_add_overflow(left, right, &total))
        return wide::sum(a, b);
    return Decimal::rounded(total, scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + (-b);
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    negated.mantissa_ = -negated.mantissa_;
    return negated;
}

Decimal wide::product(const Decimal& a, const Decimal& b) {
    const auto [m, s] = roundedWide(toInteger(a.mantissa_) * toInteger(b.mantissa_), a.scale_ + b.scale_);
    return Decimal(m, s);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    Decimal::Mantissa product = 0;
    if (__builtin_mul_overflow(a.mantissa_, b.mantissa_, &product))
        return wide::product(a, b);
    return Decimal::rounded(product, a.scale_ + b.scale_);
}

// The exact quotient is numerator / denominator; the result takes the finest scale that fits.
Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.mantissa_ == 0)
        throw DecimalError("division by zero");
    Integer numerator = toInteger(a.mantissa_) * powerOfTen(b.scale_);
    Integer denominator = toInteger(b.mantissa_) * powerOfTen(a.scale_);
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    for (int scale = kMaxScale; scale >= 0; --scale) {
        Integer quotient = roundedQuotient(numerator * powerOfTen(scale), denominator);
        if (fits(quotient)) {
            const auto [m, s] = roundedWide(quotient, scale);
            return Decimal(m, s);
        }
    }
    throw DecimalError("value beyond the range of the decimal type");
}

}  // namespace platform::numbers
