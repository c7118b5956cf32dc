/*
 * Maps between field types and the column type names written into and read back from SQLite table
 * definitions, and keeps a table's fields in ordinal order. declaredType() and createSql() write
 * definitions. splitDeclared() and fieldFromDeclared() read a declared type back into a Field,
 * falling back on substring rules for names not in kTypes. TableDef::append() rejects a repeated
 * name and fills in a missing size or ordinal before inserting.
 */
#include "platform/db/TableDef.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Names.h"

namespace platform::db {
namespace {

constexpr int kDefaultTextSize = 255;

struct TypeName {
    FieldType type;
    const char* declared;
    int size;
};

// Declared names chosen so SQLite gives each the affinity its values need.
constexpr TypeName kTypes[] = {
    {FieldType::Boolean, "BOOLEAN", 1}, {FieldType::Byte, "TINYINT", 1},
    {FieldType::Integer, "SMALLINT", 2}, {FieldType::Long, "INTEGER", 4},
    {FieldType::Currency, "CURRENCY", 8}, {FieldType::Single, "FLOAT", 4},
    {FieldType::Double, "REAL", 8}, {FieldType::Date, "DATETIME", 8},
    {FieldType::Text, "TEXT", kDefaultTextSize}, {FieldType::Memo, "LONGTEXT", 0},
};

// Linear search over the table; a type that is not listed raises kErrTypeConversion.
const TypeName& byType(FieldType type) {
    for (const TypeName& t : kTypes)
        if (t.type == type)
            return t;
    throw Error(kErrTypeConversion, "unknown field type " + std::to_string(static_cast<int>(type)));
}

std::string upper(std::string text) {
    // The unsigned char parameter keeps toupper defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// "TEXT(64) COLLATE NOCASE" → base "TEXT", size 64.
std::pair<std::string, int> splitDeclared(const std::string& declared) {
    std::string text = upper(declared);
    const std::size_t open = text.find('(');
    std::size_t end = text.find(' ');
    int size = 0;
    // A parenthesis counts only before the first space, so in "NUMERIC (10)" it is ignored and the
    // size stays 0. atoi yields 0 when no digits follow the parenthesis.
    if (open != std::string::npos && (end == std::string::npos || open < end)) {
        size = std::atoi(text.c_str() + open + 1);
        end = open;
    }
    return {text.substr(0, end), size};
}

}  // namespace

bool Field::isNumeric() const { return !isText(); }

std::string declaredType(const Field& field) {
    const TypeName& t = byType(field.type);
    // Only Text carries a size in its name, and the default 255 is left out: size 64 gives
    // TEXT(64), while size 255 or 0 gives TEXT.
    if (field.type == FieldType::Text && field.size > 0 && field.size != kDefaultTextSize)
        return std::string(t.declared) + "(" + std::to_string(field.size) + ")";
    return t.declared;
}

Field fieldFromDeclared(const std::string& name, const std::string& declared, int ordinal) {
    const auto [base, size] = splitDeclared(declared);
    for (const TypeName& t : kTypes) {
        if (base != t.declared)
            continue;
        // A size in parentheses is kept only for Text; INTEGER(10) still reads as Long with size
        // 4.
        const bool sized = t.type == FieldType::Text && size > 0;
        return Field{name, t.type, sized ? size : t.size, ordinal};
    }
    if (base == "DOUBLE")
        return Field{name, FieldType::Double, 8, ordinal};
    // Textual names are tried before INT, so VARCHAR(30) becomes Text of 30 and BIGINT becomes
    // Long. Any other name, an empty one included, becomes Double.
    const bool textual = base.find("CHAR") != std::string::npos || base.find("CLOB") != std::string::npos ||
                         base.find("TEXT") != std::string::npos;
    if (textual)
        return Field{name, FieldType::Text, size > 0 ? size : kDefaultTextSize, ordinal};
    if (base.find("INT") != std::string::npos)
        return Field{name, FieldType::Long, 4, ordinal};
    return Field{name, FieldType::Double, 8, ordinal};
}

void TableDef::append(Field field) {
    for (const Field& f : fields_)
        if (sameName(f.name, field.name))
            throw Error(kErrDuplicateField, "Cannot define field more than once: " + name_ + "." + field.name);
    // Memo may stay without a size; every other type gets its size from the table.
    if (field.size <= 0 && field.type != FieldType::Memo)
        field.size = byType(field.type).size;
    // A field with no position goes after the current last one, which has the highest position;
    // the very first field keeps its own value.
    if (field.ordinalPosition <= 0 && !fields_.empty())
        field.ordinalPosition = fields_.back().ordinalPosition + 1;
    // upper_bound puts a new field after any field with the same position, so ties keep their
    // insertion order. Example: with fields at 1 and 2, a new field at 2 goes last.
    const auto at = std::upper_bound(fields_.begin(), fields_.end(), field.ordinalPosition,
                                     [](int pos, const Field& f) { return pos < f.ordinalPosition; });
    fields_.insert(at, std::move(field));
}

const Field& TableDef::field(const std::string& name) const {
    for (const Field& f : fields_)
        if (sameName(f.name, name))
            return f;
    throw Error(kErrItemNotFound, "Item not found in this collection: " + name_ + "." + name);
}

std::string TableDef::createSql() const {
    std::string sql = "CREATE TABLE " + quote(name_) + " (";
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (i)
            sql += ", ";
        sql += quote(fields_[i].name) + " " + declaredType(fields_[i]);
        // Fields for which isText() holds are declared with SQLite's NOCASE collation, so they
        // compare without regard to ASCII case.
        if (fields_[i].isText())
            sql += " COLLATE NOCASE";
    }
    return sql + ")";
}

}  // namespace platform::db
