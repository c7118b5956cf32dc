/*
 * Lays out the output tables of the descriptive analyses. CreateOutputTable defines the table, and
 * OutputColumnNames gives its columns by name for the inserts. OutputKeyValues fills the leading
 * values of a row: the group values, the data field and, with counts, Count, Observations and
 * Missing. The caller then adds one value per `further` column.
 */
#include "engine/describe/OutputTable.h"

#include "engine/frame/data/DataTables.h"
#include "engine/frame/Kestrova.h"
#include "platform/db/Error.h"
#include "platform/db/Names.h"
#include "platform/db/TableDef.h"

namespace engine::describe {
namespace {

const char* const kCount = "Count";
const char* const kMissing = "Missing";

}  // namespace

std::string CreateOutputTable(Kestrova& Plenora, const std::string& name, const FieldDescriptions& fields,
                              const OutputKeys& keys, const std::vector<OutputColumn>& further) {
    Zelmar_DeleteTable(Plenora, false, name);
    platform::db::TableDef table(name);
    const bool observations = keys.counts && keys.observations;
    std::int16_t position = AddOutputColumns(table, keys.groupCount, fields, true, 0, 0, observations,
                                             keys.counts ? kCount : "", keys.counts ? kMissing : "");
    for (const OutputColumn& column : further)
        AppendField(table, column.name, column.type, position, 0);
    return Zelmar_CreateTable(Plenora, table, false);
}

std::vector<std::string> OutputColumnNames(const FieldDescriptions& fields, const OutputKeys& keys,
                                           const std::vector<OutputColumn>& further) {
    // Assumes fields.names holds at least groupCount names, with the group fields first.
    std::vector<std::string> names(fields.names.begin(), fields.names.begin() + keys.groupCount);
    names.emplace_back("DataField");
    if (keys.counts)
        names.emplace_back(kCount);
    if (keys.counts && keys.observations)
        names.emplace_back("Observations");
    if (keys.counts)
        names.emplace_back(kMissing);
    for (const OutputColumn& column : further)
        names.push_back(column.name);
    // The table keeps the first of two columns of one name; a group field named like an output
    // column would have its key overwritten by the statistic, so the run is refused instead.
    // (Two further columns of one name, as the 95% band asked twice, hold the same values.)
    for (std::size_t g = 0; g < static_cast<std::size_t>(keys.groupCount); ++g)
        for (std::size_t c = g + 1; c < names.size(); ++c)
            if (platform::db::sameName(names[g], names[c]))
                throw platform::db::Error(platform::db::kErrDuplicateField,
                                          "Cannot define field more than once: " + names[c]);
    return names;
}

// An empty optional leaves the cell default-constructed, which is the Null cell.
platform::db::Value NullableValue(const std::optional<double>& value) {
    platform::db::Value cell;
    if (value)
        cell = *value;
    return cell;
}

std::vector<platform::db::Value> OutputKeyValues(const OutputKeys& keys, const std::vector<platform::db::Value>& key,
                                                 const std::string& dataField, const RowCounts& counts) {
    std::vector<platform::db::Value> values(key.begin(), key.begin() + keys.groupCount);
    values.emplace_back(dataField);
    if (!keys.counts)
        return values;
    values.emplace_back(counts.count);
    // Observations appears only alongside Count, as OutputColumnNames lists it only when both
    // flags are set.
    if (keys.observations)
        values.emplace_back(static_cast<double>(counts.used));
    // Missing is the records read less those used, formed in long long and written as an integer,
    // unlike the two double columns: 12 records with 9 used give 3.
    values.emplace_back(static_cast<long long>(counts.records) - counts.used);
    return values;
}

}  // namespace engine::describe
