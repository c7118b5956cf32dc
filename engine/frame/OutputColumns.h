#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/Value.h"

namespace platform::db {
class Recordset;
class TableDef;
}  // namespace platform::db

namespace engine {

// DAO field type numbers the builders use.
inline constexpr std::int32_t kDaoLong = 4;
inline constexpr std::int32_t kDaoDouble = 7;
inline constexpr std::int32_t kDaoText = 10;

// The scenario's fields in role order with their types and sizes; position p of the
// field list (from 1) is element p - 1 of each vector.
struct FieldDescriptions {
    std::vector<std::string> names;
    std::vector<std::int32_t> types;
    std::vector<std::int32_t> sizes;
};

// The first `count` characters of a UTF-8 text: column names made from field names are cut so.
std::string FirstCharacters(const std::string& text, std::size_t count);

// These builders absorb their own failures: they stop at the failing step, keep what
// was done, and the two that count columns then return 0.

// Appends one column at ordinal `position` and advances it; a size of 0 keeps the type's own.
void AppendField(platform::db::TableDef& table, const std::string& name, std::int32_t type, std::int16_t& position,
                 std::int32_t size);

// The key columns every output table begins with; returns the next ordinal position.
std::int16_t AddOutputColumns(platform::db::TableDef& table, std::int16_t groupCount, const FieldDescriptions& fields,
                              bool dataField, std::int16_t furtherPosition, std::int16_t pairPosition,
                              bool observations, const std::string& countName, const std::string& missingName);

// Fills the key columns of the record being added; the caller adds and saves it.
// groupValues holds the values of group positions 1..groupCount.
void WriteOutputColumns(platform::db::Recordset& output, std::int16_t groupCount,
                        const std::vector<std::string>& names, const std::vector<platform::db::Value>& groupValues,
                        std::int16_t dataFieldPosition, const std::string& countName, const std::string& missingName,
                        bool observations, double count, std::int32_t totalRecords, std::int32_t usedRecords,
                        std::int16_t pairPosition, const platform::db::Value& firstPairValue,
                        const platform::db::Value& secondPairValue);

// The summary columns of a regression; returns the position after the last one.
std::int16_t AddRegressionColumns(platform::db::TableDef& table, bool anova, std::int16_t& position);

}  // namespace engine
