/*
 * Walks the run's DataRecordset once as a control break. Every record goes to the take callback.
 * Whenever Zelmar_SameRecords_b reports a break, and once more after the last record, the end
 * callback gets the records read since the last break, with their key values and count. Each
 * callback runs under guardedRoutine, so a failure goes to the error handler and the walk goes on.
 * OpenData builds the DataRecordset first, and ValidValue reads a column of the current record for
 * the take callback.
 */
#include "engine/nonparametric/RecordGroups.h"

#include <optional>

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataGroups.h"
#include "engine/frame/data/DataProgress.h"
#include "engine/frame/data/DataQuery.h"
#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/db/Recordset.h"

namespace engine::nonparametric {

namespace {

std::string progress(const std::string& text, std::int32_t row) {
    return text.empty() ? text : text + std::to_string(row);
}

}  // namespace

std::string OpenData(Kestrova& Plenora, const std::string& strUserTable, const FieldList& strFields,
                     std::int16_t sortCount, FieldDescriptions& fields) {
    fields.names = strFields;
    Zelmar_Msg(Plenora, 0, true, "Retrieving and sorting data");
    return Zelmar_InitDataTable(Plenora, strUserTable, strFields, sortCount, fields.types, fields.sizes);
}

void ReadRecordGroups(Kestrova& Plenora, std::int16_t keyCount, const std::string& progressText,
                      const TakeRecord& take, const EndGroup& end) {
    platform::db::Recordset& rows = DataRecordsetOf(Plenora);
    if (rows.recordCount() == 0)
        return;
    std::vector<platform::db::Value> previous;
    // A negative keyCount is clamped to zero key columns.
    std::vector<platform::db::Value> current(static_cast<std::size_t>(std::max<std::int16_t>(keyCount, 0)));
    std::int32_t rowsRead = 0;
    std::int32_t groupRecords = 0;
    const auto endGroup = [&] {
        guardedRoutine(Plenora.errorHandler(), "WriteData", 0, [&] {
            end(previous, groupRecords);
            return 0;
        });
    };
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        for (std::size_t i = 0; i < current.size(); ++i)
            current[i] = rows[static_cast<int>(i)];
        // The group so far is written before this record is taken, and this record's key then
        // starts the next group.
        if (Zelmar_SameRecords_b(Plenora, keyCount, rowsRead, previous, current)) {
            Zelmar_Msg(Plenora, rowsRead, true, progress(progressText, rowsRead));
            endGroup();
            previous = current;
            groupRecords = 0;
        }
        guardedRoutine(Plenora.errorHandler(), "CalcData", 0, [&] {
            take();
            return 0;
        });
        ++rowsRead;
        ++groupRecords;
        Zelmar_Msg(Plenora, rowsRead, false, progress(progressText, rowsRead));
    }
    if (rowsRead == 0)
        return;
    Zelmar_Msg(Plenora, rowsRead, true, progress(progressText, rowsRead));
    endGroup();
}

// A Null value and a value Zelmar_DataOk_b rejects both give nothing, so a caller skips the record
// for that column only.
std::optional<double> ValidValue(Kestrova& Plenora, int column) {
    const platform::db::Value& v = DataRecordsetOf(Plenora)[column];
    if (v.isNull())
        return std::nullopt;
    const double x = v.toDouble();
    if (!Zelmar_DataOk_b(Plenora, x, false))
        return std::nullopt;
    return x;
}

}  // namespace engine::nonparametric
