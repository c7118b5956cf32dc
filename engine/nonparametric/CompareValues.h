#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frame/AnalysisFields.h"
#include "engine/frame/OutputColumns.h"
#include "platform/db/Value.h"

namespace engine {
class Kestrova;
}

namespace engine::nonparametric {

// The distinct values of the compare field, the field at position intGroupFields of the
// list, in ascending order (Null first): the samples of the two-sample and k-sample
// tests, numbered from 0 here. Fills the types and sizes of the first intGroupFields
// fields (which sets BinaryCompare after the first of them). Returns how many values
// there are; 0 when there are none or they cannot be read.
std::int32_t Zelmar_QueryGroups(Kestrova& Plenora, const std::string& strUserTable, const FieldList& strFields,
                                std::int16_t intGroupFields, FieldDescriptions& fields,
                                std::vector<platform::db::Value>& varGroups);

}  // namespace engine::nonparametric
