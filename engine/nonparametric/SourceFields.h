#pragma once
#include <string>

#include "engine/frame/OutputColumns.h"

namespace engine {
class Kestrova;
}

namespace engine::nonparametric {

// The DAO types and sizes of the named fields as the input table or query gives them,
// for tables whose columns copy them. "" or the text of the failed open (as OpenSource
// gives it). Leaves no DataRecordset open.
std::string SourceFieldTypes(Kestrova& Plenora, const std::string& strUserTable, FieldDescriptions& fields);

}  // namespace engine::nonparametric
