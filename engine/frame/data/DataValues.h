#pragma once
#include <string>
#include <vector>

#include "engine/frame/AnalysisFields.h"
#include "platform/db/Value.h"

namespace engine {

class Kestrova;

// A condition for a WHERE clause: its text with one '?' for each of its values.
struct SqlCondition {
    std::string text;
    std::vector<platform::db::Value> values;
};

// Whether a value that is not Null is valid under the run's missing-value mode.
// With `equalOnly` only the "Equal" code is missing.
bool Zelmar_DataOk_b(Kestrova& Plenora, double value, bool equalOnly);

// The condition that keeps the valid values of column `fieldName` under the run's
// missing-value mode; an empty text without a mode.
SqlCondition Zelmar_DataWhere(Kestrova& Plenora, const std::string& fieldName);

// The weight of the current row of DataRecordset: 1 without a weight field; else the
// value of field `position` (from 1) of the list, 0 when it is Null, the "Equal"
// code, or not above 0. The bounds of the other modes do not apply to weights.
double Zelmar_WeightCalc(Kestrova& Plenora, bool weighted, const FieldList& strFields, std::int16_t position);

}  // namespace engine
