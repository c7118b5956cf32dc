/*
 * Walks the data recordset once and splits it into groups at the records where
 * Zelmar_SameRecords_b returns true. Each record's data values that are not Null, pass
 * Zelmar_DataOk_b and carry a weight above 0 go to `used` with their field index. Each finished
 * group goes to `groupEnd` with its key and record count.
 */
#include "engine/describe/SourceGroups.h"

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataGroups.h"
#include "engine/frame/data/DataProgress.h"
#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/db/Recordset.h"

namespace engine::describe {

SourceGroups::SourceGroups(Kestrova& Plenora, const FieldList& strFields, std::int16_t intGroupFields,
                           std::int16_t intNumFields, bool fWeightField)
    : plenora_(Plenora), fields_(strFields), groupCount_(intGroupFields), dataCount_(intNumFields),
      weighted_(fWeightField) {}

void SourceGroups::read(const UsedValue& used, const GroupEnd& groupEnd) {
    platform::db::Recordset& rows = DataRecordsetOf(plenora_);
    std::vector<platform::db::Value> current(static_cast<std::size_t>(groupCount_));
    std::int32_t rowsRead = 0;
    std::int32_t groupRecords = 0;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        // The data query selects the field list as it stands, so position p is column p - 1.
        for (std::size_t i = 0; i < current.size(); ++i)
            current[i] = rows[static_cast<int>(i)];
        // endGroup runs before key_ is overwritten, so the callback receives the finished group's
        // key.
        if (Zelmar_SameRecords_b(plenora_, groupCount_, rowsRead, key_, current)) {
            Zelmar_Msg(plenora_, rowsRead, true, "");
            endGroup(groupEnd, groupRecords);
            key_ = current;
            groupRecords = 0;
        }
        addRecord(used);
        ++rowsRead;
        // A record counts toward its group even when none of its values are used.
        ++groupRecords;
        Zelmar_Msg(plenora_, rowsRead, false, "");
    }
    Zelmar_Msg(plenora_, rowsRead, true, "");
    // An empty recordset ends no group.
    if (rowsRead > 0)
        endGroup(groupEnd, groupRecords);
}

void SourceGroups::addRecord(const UsedValue& used) {
    guardedRoutine(plenora_.errorHandler(), "CalcData", 0, [&] {
        // Position groupCount + dataCount + 1 is the column right after the data fields.
        const double w = Zelmar_WeightCalc(plenora_, weighted_, fields_,
                                           static_cast<std::int16_t>(groupCount_ + dataCount_ + 1));
        // The negated comparison also turns away a NaN weight.
        if (!(w > 0.0))
            return 0;
        const platform::db::Recordset& rows = DataRecordsetOf(plenora_);
        for (std::int16_t j = 0; j < dataCount_; ++j) {
            // Data field j sits at column groupCount + j, after the group fields.
            const platform::db::Value& v = rows[groupCount_ + j];
            if (v.isNull())
                continue;
            const double x = v.toDouble();
            if (Zelmar_DataOk_b(plenora_, x, false))
                used(static_cast<std::size_t>(j), x, w);
        }
        return 0;
    });
}

void SourceGroups::endGroup(const GroupEnd& groupEnd, std::int32_t records) {
    guardedRoutine(plenora_.errorHandler(), "WriteData", 0, [&] {
        groupEnd(key_, records);
        return 0;
    });
}

}  // namespace engine::describe
