// The default start and width of the frequency intervals, from the smallest and largest
// valid value of the data fields in the source.
#include "engine/describe/FrequencyDefaults.h"
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataProgress.h"
#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace engine {
namespace {

using namespace describe;

using platform::db::quote;

// The smallest and largest valid value of one field; none when it has no valid value.
std::optional<DataRange> fieldRange(Kestrova& Plenora, const std::string& table, const std::string& field) {
    // Both bounds come back in one row. The names are quoted, and the validity condition's
    // parameters are bound separately.
    std::string sql = "SELECT MIN(" + quote(field) + ") AS Minimum1, MAX(" + quote(field) + ") AS Maximum1 FROM " +
                      quote(table);
    const SqlCondition valid = Zelmar_DataWhere(Plenora, field);
    // With no validity condition, every row of the table counts.
    if (!valid.text.empty())
        sql += " WHERE (" + valid.text + ")";
    const platform::db::Recordset rows = SourceDatabaseOf(Plenora).query(sql, valid.values);
    // A field with no valid value gets a Null minimum, so it adds nothing to the range.
    if (rows.eof() || rows["Minimum1"].isNull())
        return std::nullopt;
    return DataRange{rows["Minimum1"].toDouble(), rows["Maximum1"].toDouble()};
}

std::optional<DataRange> widest(std::optional<DataRange> a, std::optional<DataRange> b) {
    // An empty side leaves the other side unchanged, and two empty sides stay empty.
    if (!a || !b)
        return a ? a : b;
    return DataRange{std::min(a->minimum, b->minimum), std::max(a->maximum, b->maximum)};
}

}  // namespace

std::string DescFreqInit_Vexo(Kestrova& Plenora, bool roundSmallWidths, std::int16_t intervals, bool lowerInclusive,
                              const std::string& strUserTable, const FieldList& strFields,
                              std::int16_t intGroupFields, std::int16_t intNumFields, double& start, double& width) {
    return guardedRoutine(Plenora.errorHandler(), "DescFreqInit_Vexo", std::string(), [&]() -> std::string {
        Zelmar_Msg(Plenora, 0, true, "Calculating default frequency values");
        std::optional<DataRange> range;
        // Data fields follow the group fields in strFields, so field j sits at intGroupFields + j.
        // Each field widens the range.
        for (std::int16_t j = 0; j < intNumFields; ++j)
            range = widest(range, fieldRange(Plenora, strUserTable, strFields.at(intGroupFields + j)));
        const FrequencyDefaults defaults = DescFreqInit(range, intervals, lowerInclusive, roundSmallWidths);
        // On an error, start and width keep the values the caller passed in.
        if (!defaults.error.empty())
            return defaults.error;
        start = defaults.start;
        width = defaults.width;
        // An empty text tells the caller that start and width were set.
        return std::string();
    });
}

}  // namespace engine
