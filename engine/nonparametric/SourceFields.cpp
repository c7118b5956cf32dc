/*
 * Fills the DAO types and sizes of the named fields by opening a SELECT of just those quoted
 * fields from the user table and describing its columns. The data recordset is then closed. If the
 * open fails, its text returns at once and fields is left unchanged.
 */
#include "engine/nonparametric/SourceFields.h"

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataQuery.h"
#include "engine/frame/Kestrova.h"
#include "platform/db/Database.h"

namespace engine::nonparametric {

std::string SourceFieldTypes(Kestrova& Plenora, const std::string& strUserTable, FieldDescriptions& fields) {
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < fields.names.size(); ++i)
        sql += (i ? ", " : "") + platform::db::quote(fields.names[i]);
    sql += " FROM " + platform::db::quote(strUserTable);
    if (std::string error = OpenSource(Plenora, sql); !error.empty())
        return error;
    Zelmar_InitFieldTypes(Plenora, DescribeQueryColumns(SourceDatabaseOf(Plenora), sql), DataRecordsetOf(Plenora),
                          static_cast<std::int16_t>(fields.names.size()), fields.names, fields.types, fields.sizes);
    Plenora.run().DataRecordset.reset();
    return {};
}

}  // namespace engine::nonparametric
