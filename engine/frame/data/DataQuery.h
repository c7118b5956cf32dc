#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frame/AnalysisFields.h"
#include "engine/frame/data/DataColumnTypes.h"
#include "platform/db/Value.h"

namespace platform::db {
class Database;
class Recordset;
}  // namespace platform::db

namespace engine {

class Kestrova;

// What a name is in a database.
inline constexpr std::int16_t kIsTable = 0;
inline constexpr std::int16_t kIsQuery = 1;
inline constexpr std::int16_t kIsNeither = -99;

// kIsTable, kIsQuery (a view) or kIsNeither; a lookup that fails counts as a table.
std::int16_t Zelmar_UTIL_TableOrQuery(platform::db::Database& db, const std::string& name);

// The data query's text: every field of the list from the table, ordered by the first
// `sortCount` fields and then by the field after them.
std::string DataQueryText(const std::string& strUserTable, const FieldList& strFields, std::int16_t sortCount);

// Opens `sql`, with `values` bound to its '?' in order, on the source database as the
// run's DataRecordset. "" on success, else the text that ends the analysis;
// DataRecordset is then left as it was.
std::string OpenSource(Kestrova& Plenora, const std::string& sql, const std::vector<platform::db::Value>& values = {});

// The analysed rows (DataQueryText) as the run's DataRecordset. Fills one DAO type and size per field. "" on success, else the text that ends the
// analysis ("No records found in " and the source name, or the text of OpenSource).
std::string Zelmar_InitDataTable(Kestrova& Plenora, const std::string& strUserTable, const FieldList& strFields,
                                 std::int16_t sortCount, std::vector<std::int32_t>& fieldTypes,
                                 std::vector<std::int32_t>& fieldSizes);

// The DAO type and size of fields 1..n of the list, by name among `columns`; a column
// that comes from an expression takes its type from the first value `records` holds.
// BinaryCompare follows the first field: set when its text orders by character codes.
void Zelmar_InitFieldTypes(Kestrova& Plenora, const std::vector<QueryColumn>& columns,
                           platform::db::Recordset& records, std::int16_t n, const FieldList& strFields,
                           std::vector<std::int32_t>& fieldTypes, std::vector<std::int32_t>& fieldSizes);

}  // namespace engine
