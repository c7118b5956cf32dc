#include "engine/describe/AnalysisSetup.h"

#include "engine/frame/data/DataProgress.h"
#include "engine/frame/data/DataQuery.h"

namespace engine::describe {

OutputTransaction::OutputTransaction(platform::db::Database& output)
    : output_(output), spilling_(output.scalar("PRAGMA cache_spill").toInt() != 0) {
    output_.execute("PRAGMA cache_spill = OFF");
    try {
        transaction_.emplace(output_);
    } catch (...) {
        restoreSpill();
        throw;
    }
}

OutputTransaction::~OutputTransaction() {
    transaction_.reset();   // rolled back unless committed
    restoreSpill();
}

// ON and OFF turn spilling on and off and leave the connection's threshold as it was.
void OutputTransaction::restoreSpill() noexcept {
    if (!spilling_)
        return;
    try {
        output_.execute("PRAGMA cache_spill = ON");
    } catch (...) {
        // A connection that refuses the setting keeps spilling off: slower, never wrong.
    }
}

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
