/*
 * Builds the crosstab's column list from the distinct values of the column field and maps each
 * record's value back to a column index. The constructor first checks whether any value is Null or
 * blank, which reserves index 0 for "<NULL>". It then names the remaining values in the order
 * given, keyed by lowercase text, so the first spelling of a key wins. columnOf trims and folds
 * case the same way, so a value spelled differently from a listed one still finds that column.
 */
#include "engine/crosstab/XTabColumns.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace engine::crosstab {

namespace {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // Only spaces are trimmed, not tabs. For example, "  ab " has first 2 and last 3, so substr(2,
    // 2) gives "ab".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Field names match without regard to (ASCII) case, so columns do too.
std::string keyOf(const std::string& name) {
    std::string key = name;
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

// The column name of a value; empty for Null and for a blank text.
std::string nameOf(const platform::db::Value& value) { return value.isNull() ? std::string() : trimmed(value.toText()); }

}  // namespace

XTabColumns::XTabColumns(const std::vector<platform::db::Value>& distinctValues) {
    // This pass finishes before any name is stored so that "<NULL>" takes index 0 and every other
    // column follows it.
    for (const platform::db::Value& value : distinctValues)
        hasNull_ = hasNull_ || nameOf(value).empty();
    if (hasNull_)
        names_.emplace_back(kNullColumn);
    for (const platform::db::Value& value : distinctValues) {
        const std::string name = nameOf(value);
        // emplace fails for a key already present, so "ABC" after "abc" is skipped. The index
        // stored is names_.size() before the push, which is the slot the name is about to take.
        if (name.empty() || !byKey_.emplace(keyOf(name), names_.size()).second)
            continue;
        names_.push_back(name);
    }
}

std::optional<std::size_t> XTabColumns::columnOf(const platform::db::Value& value) const {
    const std::string name = nameOf(value);
    if (name.empty())
        return hasNull_ ? std::optional<std::size_t>(0) : std::nullopt;
    const auto found = byKey_.find(keyOf(name));
    if (found == byKey_.end())
        return std::nullopt;
    return found->second;
}

std::vector<platform::db::Value> DistinctColumnValues(platform::db::Database& source, const std::string& table,
                                                      const std::string& columnField) {
    const std::string column = platform::db::quote(columnField);
    // Each result row holds only the one selected field, read as rows[0]. NULLS FIRST together
    // with ASC gives the order the columns take.
    platform::db::Recordset rows = source.query("SELECT DISTINCT " + column + " FROM " + platform::db::quote(table) +
                                                " ORDER BY " + column + " ASC NULLS FIRST");
    std::vector<platform::db::Value> values;
    for (; !rows.eof(); rows.moveNext())
        values.push_back(rows[0]);
    return values;
}

}  // namespace engine::crosstab
