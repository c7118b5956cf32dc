#pragma once
// The output tables of the comparison, variance and regression analyses: made anew from
// a table definition, then filled row by row. A row is written through the table's own
// definition as the database holds it, so a text longer than its column is cut to the
// column's size (a long field name or pair label never fails a run) and a number that
// is not finite is stored Null, like every statistic that could not be formed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame/AnalysisFields.h"
#include "platform/db/TableDef.h"
#include "platform/db/Value.h"

namespace platform::db {
class Database;
}

namespace engine {
class Kestrova;
}

namespace engine::models {


// One row being built: every cell Null until set. Columns are found by name without
// regard to case; an unknown name is the database's "item not found" (3265).
class OutputRow {
public:
    explicit OutputRow(std::shared_ptr<const std::vector<platform::db::Field>> columns);
    void set(const std::string& column, platform::db::Value value);
    // A statistic: Null when it could not be formed.
    void setNumber(const std::string& column, std::optional<double> value);
    // The non-Null values of the first `count` fields of the list into their own columns.
    void setGroupValues(const FieldList& names, std::int16_t count, const std::vector<platform::db::Value>& key);
    const std::vector<platform::db::Value>& values() const { return values_; }

private:
    std::shared_ptr<const std::vector<platform::db::Field>> columns_;
    std::vector<platform::db::Value> values_;
};

class OutputTable {
public:
    // The table must exist in `db`; its columns are read back from it.
    OutputTable(platform::db::Database& db, const std::string& name);
    OutputRow newRow() const { return OutputRow(columns_); }
    void add(const OutputRow& row);

private:
    platform::db::Database& db_;
    std::shared_ptr<const std::vector<platform::db::Field>> columns_;
    std::string insertSql_;
};

// The first `count` characters of a text.
std::string FirstCharacters(const std::string& text, int count);
// Drops the table of that name from the output database and creates it from `definition`;
// `table` then writes its rows. "" or the database's description of the failure.
std::string RecreateOutputTable(Kestrova& Plenora, const platform::db::TableDef& definition,
                                std::optional<OutputTable>& table);

// A column name cut to the 64 characters a column name may hold.
std::string ColumnName(const std::string& name);

}  // namespace engine::models
