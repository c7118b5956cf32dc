/*
 * Converts database values into engine types and finds columns by name. Null raises "Invalid use
 * of Null", except in readText, which gives "". Text that does not parse as a number raises "Type
 * mismatch". columnByName needs exactly one column whose name matches without case.
 */
#include "engine/frame/ColumnReaders.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/frame/EngineError.h"
#include "platform/db/Error.h"
#include "platform/db/Names.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/Parse.h"

namespace engine {

namespace {

[[noreturn]] void invalidUseOfNull() { throw EngineError(kErrInvalidUseOfNull, "Invalid use of Null"); }
[[noreturn]] void typeMismatch() { throw EngineError(kErrTypeMismatch, "Type mismatch"); }

std::string numberText(double v) {
    // A whole value below 1e15 prints as an integer: 3.0 gives "3".
    if (std::nearbyint(v) == v && std::fabs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    // to_chars writes as printf's %.15G would, but never with the process's decimal comma: the
    // program runs in the user's locale, and a scenario option read here is parsed with a point.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 15).ptr;
    std::string written(text, end);
    for (char& c : written)
        c = c == 'e' ? 'E' : c;
    return written;
}

std::optional<double> asNumber(const platform::db::Value& v) {
    if (v.isInteger())
        return static_cast<double>(v.toInt());
    if (v.isReal())
        return v.toDouble();
    // Text is parsed with a point as the decimal sign. Failure gives no value, which
    // requiredNumber turns into a type mismatch.
    return platform::numbers::parseNumber(v.toText(), '.');
}

double requiredNumber(const platform::db::Value& v) {
    if (v.isNull())
        invalidUseOfNull();
    const auto number = asNumber(v);
    if (!number)
        typeMismatch();
    return *number;
}

bool sameLetters(const std::string& text, std::string_view word) { return platform::db::sameName(text, word); }

}  // namespace

std::string readText(const platform::db::Value& v) {
    if (v.isNull())
        return {};
    if (v.isInteger())
        return std::to_string(v.toInt());
    if (v.isReal())
        return numberText(v.toDouble());
    return v.toText();
}

std::string readRequiredText(const platform::db::Value& v) {
    if (v.isNull())
        invalidUseOfNull();
    return readText(v);
}

bool readFlag(const platform::db::Value& v) {
    if (v.isNull())
        invalidUseOfNull();
    if (v.isText()) {
        // "TRUE" or "false" in any case is read as a word. Other text such as "1" is read as a
        // number, and "Yes" is a type mismatch.
        if (sameLetters(v.toText(), "True"))
            return true;
        if (sameLetters(v.toText(), "False"))
            return false;
    }
    return requiredNumber(v) != 0;
}

std::int16_t readSmallInteger(const platform::db::Value& v) {
    const double rounded = std::nearbyint(requiredNumber(v));  // the default rounding mode is to even
    // The check is made after rounding: 32767.4 gives 32767, but 32767.5 rounds to 32768 and
    // overflows.
    if (rounded < -32768 || rounded > 32767)
        throw EngineError(kErrOverflow, "Overflow");
    return static_cast<std::int16_t>(rounded);
}

double readNumber(const platform::db::Value& v) { return requiredNumber(v); }

const platform::db::Value& columnByName(const platform::db::Recordset& rows, std::string_view name) {
    int found = -1;
    int matches = 0;
    for (int i = 0; i < rows.fieldCount(); ++i)
        if (platform::db::sameName(rows.fieldNames()[static_cast<std::size_t>(i)], name)) {
            found = i;
            ++matches;
        }
    // Two columns whose names differ only in case count as two matches and raise "Item not found",
    // just as no match does.
    if (matches != 1)
        throw platform::db::Error(platform::db::kErrItemNotFound,
                                  "Item not found in this collection: " + std::string(name));
    return rows[found];
}

}  // namespace engine
