/*
 * Runs one SELECT DISTINCT on the source table for the field at index intGroupFields - 1 of
 * strFields and collects the values into varGroups in query order. It then looks up the types and
 * sizes of the names before that field through SourceFieldTypes and copies them into fields. An
 * empty result, a failed query or a failed type lookup each returns 0.
 */
#include "engine/nonparametric/CompareValues.h"

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/nonparametric/SourceFields.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace engine::nonparametric {

std::int32_t Zelmar_QueryGroups(Kestrova& Plenora, const std::string& strUserTable, const FieldList& strFields,
                                std::int16_t intGroupFields, FieldDescriptions& fields,
                                std::vector<platform::db::Value>& varGroups) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_QueryGroups", 0, [&]() -> std::int32_t {
        varGroups.clear();
        if (intGroupFields < 1)
            return 0;
        // at() counts from zero, so with intGroupFields = 2 the second name is the compare field,
        // and the one name before it is the only group key.
        const std::string field = platform::db::quote(strFields.at(static_cast<std::size_t>(intGroupFields - 1)));
        try {
            platform::db::Recordset values = SourceDatabaseOf(Plenora).query(
                "SELECT DISTINCT " + field + " FROM " + platform::db::quote(strUserTable) + " ORDER BY " + field);
            // With no values, neither fields nor varGroups is touched.
            if (values.recordCount() == 0)
                return 0;
            for (values.moveFirst(); !values.eof(); values.moveNext())
                varGroups.push_back(values[0]);
        } catch (const std::exception&) {
            // A query or read failure returns 0, but varGroups may keep the values read before the
            // failure.
            return 0;
        }
        // The names are stored before the type lookup, so a failed lookup still leaves them set in
        // fields.
        fields.names = strFields;
        FieldDescriptions keys;
        keys.names.assign(strFields.begin(), strFields.begin() + intGroupFields);
        // A non-empty result is the text of a failure; varGroups has already been filled at that
        // point.
        if (!SourceFieldTypes(Plenora, strUserTable, keys).empty())
            return 0;
        fields.types = keys.types;
        fields.sizes = keys.sizes;
        return static_cast<std::int32_t>(varGroups.size());
    });
}

}  // namespace engine::nonparametric
