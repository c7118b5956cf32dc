#pragma once
// The statistic columns of the regression output tables and their cells: the intercept
// and coefficient blocks (coefficient, standard error, standardized coefficient, t-value,
// probability, each block with the intercept first when there is one), then the summary
// and, on request, the analysis of variance.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/models/RegressionStatistics.h"

namespace platform::db {
class TableDef;
}

namespace engine::models {

class OutputRow;

// The column of coefficient j (from 1) in the block of `prefix` ("Coef_of_X", "SE_of_X",
// "Beta_of_X", "t-Value_of_X", "Prob_of_X").
using CoefficientColumn = std::function<std::string(const std::string& prefix, int j)>;

struct RegressionLayout {
    int k = 0;  // coefficients
    bool intercept = true;
    bool anova = false;
    CoefficientColumn column;
};

void AppendRegressionStatistics(platform::db::TableDef& table, std::int16_t& position, const RegressionLayout& layout);
void WriteRegressionStatistics(OutputRow& row, const RegressionCells& cells, const RegressionLayout& layout);

}  // namespace engine::models
