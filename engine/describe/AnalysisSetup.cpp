#include "engine/describe/AnalysisSetup.h"

#include "engine/frame/DataProgress.h"
#include "engine/frame/DataQuery.h"

namespace engine::describe {

std::string OpenSourceAndOutput(Kestrova& Plenora, const std::string& OutTableName, const std::string& strUserTable,
                                const FieldList& strFields, const OutputKeys& keys,
                                const std::vector<OutputColumn>& further, FieldDescriptions& fields) {
    fields.names = strFields;
    Zelmar_Msg(Plenora, 0, true, "Retrieving and sorting data");
    std::string error =
        Zelmar_InitDataTable(Plenora, strUserTable, strFields, keys.groupCount, fields.types, fields.sizes);
    if (!error.empty())
        return error;
    Zelmar_Msg(Plenora, 0, true, "Creating output table");
    return CreateOutputTable(Plenora, OutTableName, fields, keys, further);
}

}  // namespace engine::describe
