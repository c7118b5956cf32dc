/*
 * Holds the helpers the regressions share around their tables: column names built from the Y
 * field, the creation of the output and residual tables, and the completion of a residual row.
 * CreateRegressionTables makes the output table first and the residual table only after it, each
 * under its own guarded routine. A failed output creation therefore never touches the residual
 * table.
 */
#include "engine/models/RegressionEntry.h"

#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/models/ModelArithmetic.h"
#include "engine/models/ModelOutput.h"
#include "platform/db/TableDef.h"

namespace engine::models {

std::string CountColumn(const RegressionArguments& a) { return ColumnName("Count_of_" + a.yName()); }

std::string ResidualYColumn(const RegressionArguments& a) { return ColumnName("Y:" + a.yName()); }

void AddResidualRow(OutputTable& table, OutputRow& row, const RegressionArguments& a, double y, double estimate) {
    row.setNumber(ResidualYColumn(a), y);
    row.setNumber("Estimated_Y", estimate);
    row.setNumber("Residual", decimalDifference(y, estimate));
    table.add(row);
}

std::string CreateRegressionTables(Kestrova& Plenora, const RegressionArguments& a, const FieldDescriptions& fields,
                                   bool dataField, const RegressionLayout& layout,
                                   const std::vector<std::string>& residualColumns,
                                   std::optional<OutputTable>& output, std::optional<OutputTable>& residual) {
    std::string text = guardedRoutine(Plenora.errorHandler(), "CreateOutput", std::string(), [&] {
        platform::db::TableDef table(a.OutTableName);
        // position is passed through each appended column, so the statistic columns follow the
        // key, count and missing columns in order.
        std::int16_t position = AddOutputColumns(table, a.intGroupFields, fields, dataField, 0, 0, a.fWeightField,
                                                 CountColumn(a), "Missing");
        AppendRegressionStatistics(table, position, layout);
        return RecreateOutputTable(Plenora, table, output);
    });
    // An output failure returns its text without trying the residual table. An empty residual name
    // ends here with success.
    if (!text.empty() || a.ResidualTblName.empty())
        return text;
    return guardedRoutine(Plenora.errorHandler(), "CreateResidual", std::string(), [&] {
        platform::db::TableDef table(a.ResidualTblName);
        std::int16_t position =
            AddOutputColumns(table, a.intGroupFields, fields, dataField, 0, 0, a.fWeightField, "", "");
        // The caller's X columns come before the Y, Estimated_Y and Residual columns that
        // AddResidualRow fills, in that order.
        for (const std::string& name : residualColumns)
            AppendField(table, name, kDaoDouble, position, 0);
        for (const std::string& name : {ResidualYColumn(a), std::string("Estimated_Y"), std::string("Residual")})
            AppendField(table, name, kDaoDouble, position, 0);
        return RecreateOutputTable(Plenora, table, residual);
    });
}

}  // namespace engine::models
