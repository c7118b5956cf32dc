#pragma once
// The control break every non-parametric analysis walks its data with: the run's
// DataRecordset in its order, cut into groups wherever the values of its first columns
// change (Zelmar_SameRecords_b). A record that cannot be taken in, and a group that
// cannot be written, go to the error handler and the walk goes on, as the routines
// CalcData and WriteData of the original classes did.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame/AnalysisFields.h"
#include "engine/frame/OutputColumns.h"
#include "platform/db/Value.h"

namespace engine {
class Kestrova;
}

namespace engine::nonparametric {

// The current record of the DataRecordset.
using TakeRecord = std::function<void()>;
// The finished group's key values and the number of its records read.
using EndGroup = std::function<void(const std::vector<platform::db::Value>& key, std::int32_t records)>;

// The first phase of an analysis that reads its data in one query: the progress text
// "Retrieving and sorting data", then the list's fields as the DataRecordset, ordered by
// the first `sortCount` of them and the one after (Zelmar_InitDataTable), with their
// names, types and sizes in `fields`. "" or the text that ends the analysis.
std::string OpenData(Kestrova& Plenora, const std::string& strUserTable, const FieldList& strFields,
                     std::int16_t sortCount, FieldDescriptions& fields);

// keyCount: how many leading columns of the record set make the group key.
// progressText: the running progress text, "" for "Analyzing record: " and the number;
// a text such as "Field [X], analyzing record: " is followed by the number.
void ReadRecordGroups(Kestrova& Plenora, std::int16_t keyCount, const std::string& progressText,
                      const TakeRecord& take, const EndGroup& end);

// A column of the current record as a double, or nothing when it is Null or invalid
// under the run's missing-value mode.
std::optional<double> ValidValue(Kestrova& Plenora, int column);

}  // namespace engine::nonparametric
