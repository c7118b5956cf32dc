/*
 * Shared helpers for the non-parametric analyses' output tables: appending Double columns, writing
 * a cell only when a statistic exists, and replacing a table by dropping and recreating it.
 */
#include "engine/nonparametric/OutputRows.h"

#include "engine/frame/data/DataTables.h"
#include "engine/frame/OutputColumns.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"

namespace engine::nonparametric {

void AppendDoubles(platform::db::TableDef& table, std::int16_t& position, std::initializer_list<const char*> names) {
    for (const char* name : names)
        AppendField(table, name, kDaoDouble, position, 0);
}

void SetStatistic(platform::db::Recordset& row, const std::string& column, const std::optional<double>& value) {
    // An empty optional writes nothing, so the new row's cell keeps its Null.
    if (value)
        row.set(column, *value);
}

std::string RecreateTable(Kestrova& Plenora, const platform::db::TableDef& definition, bool open) {
    // The old table is dropped first so that a table left by an earlier run is replaced; any error
    // text comes only from the create.
    Zelmar_DeleteTable(Plenora, false, definition.name());
    return Zelmar_CreateTable(Plenora, definition, open);
}

}  // namespace engine::nonparametric
