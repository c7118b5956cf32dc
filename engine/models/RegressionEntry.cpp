#include "engine/models/RegressionEntry.h"

#include "engine/models/ModelOutput.h"

namespace engine::models {

std::string CountColumn(const RegressionArguments& a) { return ColumnName("Count_of_" + a.yName()); }

std::string ResidualYColumn(const RegressionArguments& a) { return ColumnName("Y:" + a.yName()); }

}  // namespace engine::models
