#pragma once
#include <string>
#include <vector>

#include "engine/describe/OutputTable.h"
#include "engine/frame/AnalysisFields.h"

namespace engine::describe {

// The first two phases every descriptive analysis shares: the source opened as the run's
// DataRecordset (ordered by the group fields, with the types and sizes of its fields put
// into `fields`), then the output table made. "" or the text that ends the analysis.
std::string OpenSourceAndOutput(Kestrova& Plenora, const std::string& OutTableName, const std::string& strUserTable,
                                const FieldList& strFields, const OutputKeys& keys,
                                const std::vector<OutputColumn>& further, FieldDescriptions& fields);

}  // namespace engine::describe
