#include "engine/models/RegressionEntry.h"

#include "engine/frame/DataDatabases.h"
#include "engine/frame/DataProgress.h"
#include "engine/frame/DataQuery.h"
#include "engine/frame/Kestrova.h"
#include "engine/models/GroupedRecords.h"
#include "engine/models/ModelOutput.h"
#include "platform/db/Database.h"

namespace engine::models {

std::string CountColumn(const RegressionArguments& a) { return ColumnName("Count_of_" + a.yName()); }

std::string ResidualYColumn(const RegressionArguments& a) { return ColumnName("Y:" + a.yName()); }

std::string RunRegressionEntry(Kestrova& Plenora, const RegressionArguments& a, FieldDescriptions& fields,
                               GroupedAnalysis& analysis, const std::function<std::string()>& createTables) {
    fields.names = a.strFields;
    Zelmar_Msg(Plenora, 0, true, "Retrieving and sorting data");
    std::string text =
        Zelmar_InitDataTable(Plenora, a.strUserTable, a.strFields, a.intGroupFields, fields.types, fields.sizes);
    if (!text.empty())
        return text;
    Zelmar_Msg(Plenora, 0, true, "Creating output table");
    text = createTables();
    if (text.empty()) {
        Zelmar_Msg(Plenora, 0, true, "Analyzing records");
        platform::db::Transaction transaction(OutputDatabaseOf(Plenora));
        ReadRecords(Plenora, a.intGroupFields, analysis);
        transaction.commit();
    }
    Plenora.run().DataRecordset.reset();
    return text;
}

}  // namespace engine::models
