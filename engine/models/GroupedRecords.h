#pragma once
// The record loop every analysis of this folder shares: the run's DataRecordset, sorted
// on the group fields, read once; at each change of the group key the finished group is
// written and the accumulators reset. A record whose reading fails loses its remaining
// values and a group whose writing fails its remaining rows: both go to the error
// handler (the run then fails) and the loop goes on.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame/AnalysisFields.h"
#include "engine/frame/OutputColumns.h"
#include "platform/db/Value.h"

namespace platform::db {
class Recordset;
}

namespace engine {
class Kestrova;
}

namespace engine::models {

class GroupedAnalysis {
public:
    virtual ~GroupedAnalysis() = default;
    // Zero the accumulators of a new group.
    virtual void InitData() = 0;
    // Add the current record; its fields stand at their positions in the field list less 1.
    virtual void CalcData(const platform::db::Recordset& record) = 0;
    // Write the finished group: its key values and the number of records read in it.
    virtual void WriteData(const std::vector<platform::db::Value>& key, std::int32_t records) = 0;
};

// A field's value as a number when it is not Null and valid under the run's missing-value
// mode; a text that is no number is the caller's failure.
std::optional<double> ValidValue(Kestrova& Plenora, const platform::db::Value& value);

// Walks the whole DataRecordset; the first `groupCount` fields are the group key.
void ReadRecords(Kestrova& Plenora, std::int16_t groupCount, GroupedAnalysis& analysis);

// The steps of an analysis entry around its record loop: the source opened, sorted on the
// group fields and the field after them (types and sizes into `fields`); the output
// tables made by `createTables`; the records read in one transaction. "" or the text of
// the failing step.
std::string OpenCreateAndRead(Kestrova& Plenora, const std::string& strUserTable, const FieldList& strFields,
                              std::int16_t groupCount, FieldDescriptions& fields, GroupedAnalysis& analysis,
                              const std::function<std::string()>& createTables);

}  // namespace engine::models
