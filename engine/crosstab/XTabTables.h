#pragma once
// The crosstab's two output tables. The crosstab table: the row fields but the last,
// "DataField", the last row field, "DataType", "RowSummary", then one 64-bit float
// column per column of the column field ("<NULL>" first). The chi-square table: the
// row fields but the last, "DataField", "Count", the expected extremes, the counts of
// columns, rows and degrees of freedom, the chi-square, its probability and three
// measures of association. Key columns keep the types and sizes of the data query.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/crosstab/XTabPercent.h"
#include "engine/frame/AnalysisFields.h"
#include "engine/frame/OutputColumns.h"
#include "platform/db/Value.h"

namespace platform::db {
class Database;
}

namespace engine {
class Kestrova;
}

namespace engine::crosstab {

class XTabColumns;

// Each drops the old table and creates the new one. "" or the database's text.
std::string CreateOutput_b(Kestrova& Plenora, const std::string& name, const FieldDescriptions& fields,
                           std::int16_t rowFields, const XTabColumns& columns);
std::string CreateChi_b(Kestrova& Plenora, const std::string& name, const FieldDescriptions& fields,
                        std::int16_t rowFields);

// Adds rows to the two tables. `keys` holds the values of the row fields; a group row
// leaves the last one out. The data field of a crosstab without data fields reads "-".
class XTabWriter {
public:
    XTabWriter(platform::db::Database& output, const std::string& outTable, const std::string& chiTable,
               const FieldList& names, std::int16_t rowFields, const XTabColumns& columns);

    void writeRow(const std::vector<platform::db::Value>& keys, const std::string& dataField, const XTabRow& row);
    void writeChi(const std::vector<platform::db::Value>& keys, const std::string& dataField,
                  std::optional<double> count, const ChiSquare::Result& chi);

private:
    platform::db::Database& output_;
    std::int16_t rowFields_;
    std::string rowInsert_;
    std::string chiInsert_;
};

}  // namespace engine::crosstab
