#pragma once
// The crosstab analysis: one summary statistic of every data field over the values of
// the row fields and of one column field. Each value of the column field is a column,
// each value of the last row field a row, and the values of the other row fields split
// the table into outer groups, one after another. Below each row come its count and
// percentage rows, below each group its totals; for counts and sums also expected
// rows and a chi-square table with one row per outer group and data field.
//
// The grouped statistics are aggregated by the database (GroupingQuery.h), the others
// read every record. One outer group is held in memory at a time: the cells of its
// row values, which merge into row, column and group totals when the group is written.
#include <cstdint>
#include <string>

#include "engine/frame/AnalysisFields.h"

namespace engine {
class Kestrova;
}

namespace engine::crosstab {

class CXTab {
public:
    // `strFields`: the row fields, the column field, the data fields (or "*" to count
    // records), any further fields, and the weight field last when `intWeightField_b`.
    // `strXTabType` is the statistic's letter; `strOptions` six letters, "Y" for yes:
    // "% Row", "% Col", "% Total", "% Expected", "Expected", chi-square table (the last
    // three for counts and sums only). "" when the tables were written, else the text
    // that ends the run.
    std::string Zelmar_Xtab(const std::string& OutTableName, const std::string& ChiTableName,
                            const std::string& strUserTable, const FieldList& strFields, std::int16_t intRowFields,
                            std::int16_t intNumFields, bool intWeightField_b, const std::string& strXTabType,
                            const std::string& strOptions, Kestrova& Plenora);
};

}  // namespace engine::crosstab
