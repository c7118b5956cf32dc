/*
 * Drives a GroupedAnalysis over the sorted DataRecordset and wraps that loop with opening the
 * source and creating the output. Each InitData, CalcData and WriteData call runs under its own
 * error guard, so one failing call does not stop the loop. OpenCreateAndRead must come first,
 * because it fills the DataRecordset that ReadRecords walks; it releases that recordset again once
 * the loop is done.
 */
#include "engine/models/GroupedRecords.h"

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataGroups.h"
#include "engine/frame/data/DataProgress.h"
#include "engine/frame/data/DataQuery.h"
#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace engine::models {

namespace {

// The body runs inside guardedRoutine, so a throw goes to the error handler and the caller simply
// continues.
void guarded(Kestrova& Plenora, const char* name, const auto& body) {
    guardedRoutine(Plenora.errorHandler(), name, 0, [&] {
        body();
        return 0;
    });
}

}  // namespace

std::optional<double> ValidValue(Kestrova& Plenora, const platform::db::Value& value) {
    if (value.isNull())
        return std::nullopt;
    const double v = value.toDouble();
    // A number the run's data check rejects counts as missing, like a Null.
    if (!Zelmar_DataOk_b(Plenora, v, false))
        return std::nullopt;
    return v;
}

void ReadRecords(Kestrova& Plenora, std::int16_t groupCount, GroupedAnalysis& analysis) {
    guarded(Plenora, "ReadRecords", [&] {
        platform::db::Recordset& rows = DataRecordsetOf(Plenora);
        // An empty source returns before InitData, so no group is ever written.
        if (rows.recordCount() == 0)
            return;
        std::vector<platform::db::Value> previous;
        std::vector<platform::db::Value> current(static_cast<std::size_t>(groupCount));
        std::int32_t rowsRead = 0;
        std::int32_t groupRecords = 0;
        guarded(Plenora, "InitData", [&] { analysis.InitData(); });
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            for (std::size_t i = 0; i < current.size(); ++i)
                current[i] = rows[static_cast<int>(i)];
            // When the check reports true, the group read so far is written under previous.
            // Current then becomes the key and the accumulators are reset before this record is
            // added, so the record that triggers a write belongs to the new group.
            if (Zelmar_SameRecords_b(Plenora, groupCount, rowsRead, previous, current)) {
                Zelmar_Msg(Plenora, rowsRead, true, "");
                guarded(Plenora, "WriteData", [&] { analysis.WriteData(previous, groupRecords); });
                previous = current;
                groupRecords = 0;
                guarded(Plenora, "InitData", [&] { analysis.InitData(); });
            }
            guarded(Plenora, "CalcData", [&] { analysis.CalcData(rows); });
            ++rowsRead;
            // groupRecords counts every record, including any that CalcData itself ignores.
            ++groupRecords;
            Zelmar_Msg(Plenora, rowsRead, false, "");
        }
        Zelmar_Msg(Plenora, rowsRead, true, "");
        if (rowsRead > 0)
            guarded(Plenora, "WriteData", [&] { analysis.WriteData(previous, groupRecords); });
    });
}

std::string OpenCreateAndRead(Kestrova& Plenora, const std::string& strUserTable, const FieldList& strFields,
                              std::int16_t groupCount, FieldDescriptions& fields, GroupedAnalysis& analysis,
                              const std::function<std::string()>& createTables) {
    fields.names = strFields;
    Zelmar_Msg(Plenora, 0, true, "Retrieving and sorting data");
    std::string text = Zelmar_InitDataTable(Plenora, strUserTable, strFields, groupCount, fields.types, fields.sizes);
    // Failing here returns before any output is made and leaves the DataRecordset unreleased.
    if (!text.empty())
        return text;
    Zelmar_Msg(Plenora, 0, true, "Creating output table");
    text = createTables();
    if (text.empty()) {
        Zelmar_Msg(Plenora, 0, true, "Analyzing records");
        // All rows written by the analysis go into one transaction, which is committed once after
        // the whole loop.
        platform::db::Transaction transaction(OutputDatabaseOf(Plenora));
        ReadRecords(Plenora, groupCount, analysis);
        transaction.commit();
    }
    Plenora.run().DataRecordset.reset();
    return text;
}

}  // namespace engine::models
