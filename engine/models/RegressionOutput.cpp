/*
 * Two kinds of tables, each pairing column names with member pointers into the fit's cells, drive
 * both the table definition and the filling of a row. Because both read the same tables, columns
 * and cells always come in the same order. Each Block gives an intercept column name, the prefix
 * of its coefficient columns and the cell read for each. The Summary lists give single cells by
 * name.
 */
#include "engine/models/RegressionOutput.h"

#include "engine/frame/OutputColumns.h"
#include "engine/models/ModelOutput.h"
#include "platform/db/TableDef.h"

namespace engine::models {

namespace {

struct Block {
    const char* intercept;
    const char* prefix;
    std::optional<double> RegressionCells::*interceptCell;
    std::optional<double> CoefficientCells::*cell;
};

// Beta has no intercept column. With k=2 and an intercept, the five blocks give 4 intercept and 10
// coefficient columns, 14 in all.
constexpr Block kBlocks[] = {
    {"Y-Intercept", "Coef_of_X", &RegressionCells::intercept, &CoefficientCells::b},
    {"SE_of_Y-Intercept", "SE_of_X", &RegressionCells::seIntercept, &CoefficientCells::se},
    {nullptr, "Beta_of_X", nullptr, &CoefficientCells::beta},
    {"t-Value_of_Y-Intercept", "t-Value_of_X", &RegressionCells::tIntercept, &CoefficientCells::t},
    {"Prob_of_Y-Intercept", "Prob_of_X", &RegressionCells::probIntercept, &CoefficientCells::prob},
};

struct Summary {
    const char* name;
    std::optional<double> RegressionCells::*cell;
};

constexpr Summary kSummary[] = {{"Multiple_R", &RegressionCells::multipleR},
                                {"R-Square", &RegressionCells::rSquare},
                                {"Adj_R-Square", &RegressionCells::adjRSquare},
                                {"StdError_of_Estimate", &RegressionCells::stdError}};

constexpr Summary kAnova[] = {
    {"Regression_DF", &RegressionCells::regressionDF}, {"Residual_DF", &RegressionCells::residualDF},
    {"Total_DF", &RegressionCells::totalDF},           {"Regression_SS", &RegressionCells::regressionSS},
    {"Residual_SS", &RegressionCells::residualSS},     {"Total_SS", &RegressionCells::totalSS},
    {"Regression_MS", &RegressionCells::regressionMS}, {"Residual_MS", &RegressionCells::residualMS},
    {"F-Value", &RegressionCells::fValue},             {"Prob", &RegressionCells::prob}};

}  // namespace

void AppendRegressionStatistics(platform::db::TableDef& table, std::int16_t& position, const RegressionLayout& layout) {
    for (const Block& block : kBlocks) {
        // An intercept column is added only when the block has one and the layout fits an
        // intercept.
        if (block.intercept && layout.intercept)
            AppendField(table, block.intercept, kDaoDouble, position, 0);
        for (int j = 1; j <= layout.k; ++j)
            AppendField(table, layout.column(block.prefix, j), kDaoDouble, position, 0);
    }
    // The summary columns and the analysis-of-variance columns come from AddRegressionColumns,
    // which receives the layout's anova flag.
    AddRegressionColumns(table, layout.anova, position);
}

void WriteRegressionStatistics(OutputRow& row, const RegressionCells& cells, const RegressionLayout& layout) {
    for (const Block& block : kBlocks) {
        if (block.intercept && layout.intercept)
            row.setNumber(block.intercept, cells.*block.interceptCell);
        // This loop runs over the fitted coefficients rather than layout.k. An absent optional
        // cell becomes Null through setNumber.
        for (std::size_t j = 1; j <= cells.coefficients.size(); ++j)
            row.setNumber(layout.column(block.prefix, static_cast<int>(j)), cells.coefficients[j - 1].*block.cell);
    }
    // The summary is always written. The analysis-of-variance cells are written only when the
    // layout asks for them.
    for (const Summary& s : kSummary)
        row.setNumber(s.name, cells.*s.cell);
    if (layout.anova)
        for (const Summary& s : kAnova)
            row.setNumber(s.name, cells.*s.cell);
}

}  // namespace engine::models
