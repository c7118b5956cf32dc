/*
 * Reads a Value as an integer, a real or text. NULL gives 0 or empty text, and text is trimmed of
 * spaces and tabs and must parse in full. Any conversion to an integer rounds half to even and
 * raises kErrTypeConversion beyond the 64-bit range.
 */
#include "platform/db/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/db/Error.h"

namespace platform::db {
namespace {

double parseText(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return 0.0;                                  // empty text reads as 0, like NULL
    std::size_t last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts a leading '-' but not '+', so the '+' is skipped here: " +2.5 " reads as
    // 2.5.
    if (*begin == '+')
        ++begin;
    double result = 0.0;
    auto [ptr, ec] = std::from_chars(begin, end, result);
    // from_chars also reads "nan" and "inf": a stored NaN would never exceed any limit.
    if (ec != std::errc() || ptr != end || !std::isfinite(result))
        throw Error(kErrTypeConversion, "Data type conversion error: '" + text + "' is not a number");
    return result;
}

std::int64_t roundToInt(double v) {
    // Half to even, as the original engine converted numbers to integers.
    const double r = std::nearbyint(v);
    // The bounds are -2^63 and 2^63. 2^63 itself is excluded because it has no int64 form, and the
    // negated test also rejects NaN and infinities. Under the default rounding mode, 2.5 gives 2
    // and 3.5 gives 4.
    if (!(r >= -9.2233720368547758e18 && r < 9.2233720368547758e18))
        throw Error(kErrTypeConversion, "Data type conversion error: number out of integer range");
    return static_cast<std::int64_t>(r);
}

}  // namespace

std::int64_t Value::toInt() const {
    if (const auto* i = std::get_if<std::int64_t>(&v_))
        return *i;
    if (const auto* d = std::get_if<double>(&v_))
        return roundToInt(*d);
    if (const auto* s = std::get_if<std::string>(&v_))
        return roundToInt(parseText(*s));
    return 0;
}

double Value::toDouble() const {
    if (const auto* i = std::get_if<std::int64_t>(&v_))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v_))
        return *d;
    if (const auto* s = std::get_if<std::string>(&v_))
        return parseText(*s);
    return 0.0;
}

std::string Value::toText() const {
    if (const auto* s = std::get_if<std::string>(&v_))
        return *s;
    if (const auto* i = std::get_if<std::int64_t>(&v_))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v_)) {
        char buf[32];
        // Without a format, to_chars writes the shortest text that reads back as the same double,
        // so 0.1 gives "0.1".
        auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, *d);
        return std::string(buf, ptr);
    }
    return {};
}

}  // namespace platform::db
