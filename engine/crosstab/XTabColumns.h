#pragma once
// The columns of a crosstab: one per distinct value of the column field, named by the
// value's text without leading and trailing spaces, in ascending order of the values.
// Names that differ only by those spaces or by letter case are one column, named
// after the first. Null and blank values share the "<NULL>" column, which comes
// first. A record finds its column by the same trimmed, case-free text, so no record
// of a listed value is lost.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/Value.h"

namespace platform::db {
class Database;
}

namespace engine::crosstab {

inline constexpr const char* kNullColumn = "<NULL>";

class XTabColumns {
public:
    // The values in the order they should become columns.
    explicit XTabColumns(const std::vector<platform::db::Value>& distinctValues);

    std::size_t count() const { return names_.size(); }
    bool hasNull() const { return hasNull_; }
    // The output field of each column, "<NULL>" first when there is one.
    const std::vector<std::string>& fieldNames() const { return names_; }
    // The column of a record's value; none for a value that is not listed.
    std::optional<std::size_t> columnOf(const platform::db::Value& value) const;

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::size_t> byKey_;
    bool hasNull_ = false;
};

// The distinct values of `columnField` in `table`, ascending with Null first.
std::vector<platform::db::Value> DistinctColumnValues(platform::db::Database& source, const std::string& table,
                                                      const std::string& columnField);

}  // namespace engine::crosstab
