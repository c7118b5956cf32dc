#pragma once
// The query with which the database aggregates a crosstab's data: one row per
// combination of the key fields (row fields, then the column field), in ascending
// order of the keys with Null first, carrying per data field its aggregate, for codes
// other than C the count (or weight total) of its valid values, and for the variance
// family the sum of their squares. The missing-value rule and the weight are applied
// inside the query; every bound of the rule is a bound value. Weights follow the
// engine's weight rule: a Null, zero or negative weight, or one equal to the "Equal"
// code, counts nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frame/AnalysisFields.h"
#include "platform/db/Value.h"

namespace engine {
class Kestrova;
}

namespace engine::crosstab {

struct XTabStatistic;

// The name under which the query returns the records of a crosstab without data fields.
inline constexpr const char* kAllRecords = "Calc All Records";

// A query's text with one '?' for each of its values, in order.
struct BoundSql {
    std::string text;
    std::vector<platform::db::Value> values;
};

// `strTrue` where field `strField` holds a value the run's missing-value mode accepts,
// else `strFalse` (also for a Null value); just `strTrue` when the mode tests nothing.
BoundSql DataOk_Str(Kestrova& Plenora, const std::string& strField, const std::string& strTrue,
                    const std::string& strFalse);

// The grouping query over `strUserTable`: `keyCount` key fields from the start of the
// list, `dataCount` data fields after them (a first data field "*" counts records),
// and, when `weighted`, the weight field last.
BoundSql GroupingQuery(Kestrova& Plenora, const XTabStatistic& statistic, const std::string& strUserTable,
                       const FieldList& strFields, std::int16_t keyCount, std::int16_t dataCount, bool weighted);

// Opens the grouping query as the run's DataRecordset and takes the types and sizes of
// the key and data fields. A data field "*" becomes kAllRecords in the list. "" or the
// text that ends the crosstab.
std::string InitXtabDataTable(Kestrova& Plenora, const XTabStatistic& statistic, const std::string& strUserTable,
                              FieldList& strFields, std::int16_t keyCount, std::int16_t dataCount, bool weighted,
                              std::vector<std::int32_t>& fieldTypes, std::vector<std::int32_t>& fieldSizes);

}  // namespace engine::crosstab
