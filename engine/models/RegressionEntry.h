#pragma once
// What the three regressions share around their fits: their arguments and the names of
// the columns named after the Y field.
//
// The residual table is completed group by group: a group's residual rows wait in memory
// until its fit is known, then are written with their estimate and residual, or left out
// when the group has no usable coefficients. The table ends as the two-pass original left
// it, without a second walk over both tables.
#include <cstdint>
#include <string>

#include "engine/frame/AnalysisFields.h"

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

}  // namespace engine::models
