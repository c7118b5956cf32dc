/*
 * Turns values meant for a table field into what the field stores. toFieldValue returns non-text
 * values unchanged, parses text for numeric fields into numbers, and refuses text longer than a
 * sized Text field. cutToField instead truncates such text. Lengths are counted in UTF-8
 * characters, not bytes.
 */
#include "platform/db/FieldValue.h"

#include <cmath>

#include "platform/db/Error.h"
#include "platform/numbers/Parse.h"

namespace platform::db {
namespace {

bool holdsWholeNumbers(FieldType type) {
    return type == FieldType::Boolean || type == FieldType::Byte || type == FieldType::Integer ||
           type == FieldType::Long;
}

// Counts bytes that are not continuation bytes (10xxxxxx), so a two-byte character counts once.
std::size_t characters(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

// The byte length of the first `count` characters of a UTF-8 text.
std::size_t bytesOfCharacters(const std::string& utf8, std::size_t count) {
    // Returns the index of the (count+1)th lead byte. For "aèb" and count 2, the leads are at 0, 1
    // and 3, so the result is 3. A shorter text gives its whole size.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && seen++ == count)
            return i;
    return utf8.size();
}

Value numberFromText(const Field& field, const std::string& text) {
    // An empty text, or one of only spaces and tabs, becomes NULL.
    if (text.find_first_not_of(" \t") == std::string::npos)
        return Value();
    const std::optional<double> number = numbers::parseNumber(text, '.');
    if (!number)
        throw Error(kErrTypeConversion, "Data type conversion error: \"" + text + "\" is not a number for field " +
                                            field.name);
    // In a whole-number field an integral value becomes an integer, so "3" gives 3 but "3.5" stays
    // 3.5. Below 9e15, under 2^53, every such double is an exact integer.
    if (holdsWholeNumbers(field.type) && *number == std::trunc(*number) && std::fabs(*number) < 9.0e15)
        return Value(static_cast<long long>(*number));
    return Value(*number);
}

}  // namespace

Value toFieldValue(const Field& field, Value v) {
    if (!v.isText())
        return v;
    const std::string text = v.toText();
    // Numeric fields are handled first, so the size limit applies only to Text fields. A size of
    // zero or less means no limit.
    if (field.isNumeric())
        return numberFromText(field, text);
    if (field.size > 0 && field.type == FieldType::Text && characters(text) > static_cast<std::size_t>(field.size))
        throw Error(kErrFieldTooSmall, "The field is too small to accept the amount of data: " + field.name + " holds " +
                                           std::to_string(field.size) + " characters");
    return v;
}

Value cutToField(const Field& field, Value v) {
    if (!v.isText() || field.type != FieldType::Text || field.size <= 0)
        return v;
    std::string text = v.toText();
    // The cut falls on a character boundary, so no multibyte character is split.
    text.resize(bytesOfCharacters(text, static_cast<std::size_t>(field.size)));
    return Value(std::move(text));
}

}  // namespace platform::db
