/*
 * Equality tests that the row loop uses to find group breaks. Nulls, numbers and texts each
 * compare by their own rule, and the text rule follows the run's BinaryCompare, which the data
 * query sets from the first field's collation.
 */
#include "engine/frame/data/DataGroups.h"

#include <algorithm>

#include "engine/frame/Kestrova.h"
#include "platform/db/Names.h"

namespace engine {

namespace {

using platform::db::Value;

bool isNumber(const Value& v) { return v.isInteger() || v.isReal(); }

// Numbers compare as numbers, texts without regard to (ASCII) case as SQLite's NOCASE
// orders them; a number never equals a text.
bool equalWithoutCase(const Value& a, const Value& b) {
    // Two integers compare as integers, so large 64-bit keys are not rounded through double.
    if (a.isInteger() && b.isInteger())
        return a.toInt() == b.toInt();
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    if (a.isText() && b.isText())
        return platform::db::sameName(a.toText(), b.toText());
    return false;
}

bool equalValues(const Value& a, const Value& b, bool binary) {
    // Binary mode applies only when a is text; a number on the left still compares as a number.
    if (binary && a.isText())
        return b.isText() && a.toText() == b.toText();
    return equalWithoutCase(a, b);
}

bool equalKeys(const Value& previous, const Value& current, bool binary) {
    if (previous.isNull() || current.isNull())
        return previous.isNull() && current.isNull();
    return equalValues(previous, current, binary);
}

}  // namespace

bool Zelmar_SameRecords_b(Kestrova& Plenora, std::int16_t count, std::int32_t rowsRead, std::vector<Value>& previous,
                          const std::vector<Value>& current) {
    // A negative count gives 0, and a count beyond the current key is cut to its length; with n at
    // 0 nothing ever differs.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)), current.size());
    if (rowsRead == 0) {
        // The previous key only grows, so any entries beyond n keep their old values.
        previous.resize(std::max(previous.size(), n));
        std::copy_n(current.begin(), n, previous.begin());
        return false;
    }
    const bool binary = Plenora.run().BinaryCompare;
    for (std::size_t i = 0; i < n; ++i)
        if (i >= previous.size() || !equalKeys(previous[i], current[i], binary))
            return true;
    return false;
}

bool Zelmar_SameValue(Kestrova& Plenora, const Value& a, const Value& b, bool forceText) {
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    // forceText takes effect only when a is text, and then b is compared by its text without
    // regard to case.
    if (a.isText() && forceText)
        return platform::db::sameName(a.toText(), b.toText());
    return equalValues(a, b, Plenora.run().BinaryCompare);
}

}  // namespace engine
