#pragma once
// What the non-parametric analyses share in writing their output tables.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace platform::db {
class Recordset;
class TableDef;
}  // namespace platform::db

namespace engine {
class Kestrova;
}

namespace engine::nonparametric {

// Appends Double columns in order from `position`, which it advances.
void AppendDoubles(platform::db::TableDef& table, std::int16_t& position, std::initializer_list<const char*> names);

// A statistic that could be formed is written; one that could not leaves its cell Null.
void SetStatistic(platform::db::Recordset& row, const std::string& column, const std::optional<double>& value);

// Drops the table from the output database and creates it from `definition`; with
// `open` it becomes the run's OutputRecordset. "" or the database's text of the failure.
std::string RecreateTable(Kestrova& Plenora, const platform::db::TableDef& definition, bool open);

}  // namespace engine::nonparametric
