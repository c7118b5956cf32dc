#pragma once
// What the three regressions share around their fits: their arguments and the names of
// the columns named after the Y field.
//
// The residual table is completed group by group: a group's residual rows wait in memory
// until its fit is known, then are written with their estimate and residual, or left out
// when the group has no usable coefficients. The table ends as the two-pass original left
// it, without a second walk over both tables.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame/AnalysisFields.h"
#include "engine/frame/OutputColumns.h"
#include "engine/models/ModelOutput.h"
#include "engine/models/RegressionOutput.h"

namespace engine {
class Kestrova;
}

namespace engine::models {

struct RegressionArguments {
    std::string OutTableName;
    std::string ResidualTblName;  // "" for none
    std::string strUserTable;
    FieldList strFields;          // group fields, X fields, Y field, weight field
    std::int16_t intGroupFields = 0;
    std::int16_t intNumFields = 0;
    bool fWeightField = false;
    bool fAnova = false;
    bool intercept = true;
    int order = 1;  // the polynomial regression's order

    const std::string& xName(int i) const { return strFields.at(static_cast<std::size_t>(intGroupFields + i - 1)); }
    const std::string& yName() const { return strFields.at(static_cast<std::size_t>(intGroupFields + intNumFields)); }
    std::int16_t weightPosition() const { return static_cast<std::int16_t>(intGroupFields + intNumFields + 2); }
};

// "Count_of_" and the Y field's name, and "Y:" and that name, each cut to 64 characters.
std::string CountColumn(const RegressionArguments& a);
std::string ResidualYColumn(const RegressionArguments& a);

// Makes the output table (the key columns, "DataField" first when each row names its X
// field, then the statistics of `layout`) and, when the arguments name one, the residual
// table (the key columns, `residualColumns`, the Y column, "Estimated_Y", "Residual").
// "" or the text of the creation that failed.
std::string CreateRegressionTables(Kestrova& Plenora, const RegressionArguments& a, const FieldDescriptions& fields,
                                   bool dataField, const RegressionLayout& layout,
                                   const std::vector<std::string>& residualColumns,
                                   std::optional<OutputTable>& output, std::optional<OutputTable>& residual);

// Completes a residual row with its Y value, its estimate and their difference (a decimal
// difference, so an exact estimate leaves exactly 0), and adds it.
void AddResidualRow(OutputTable& table, OutputRow& row, const RegressionArguments& a, double y, double estimate);

}  // namespace engine::models
