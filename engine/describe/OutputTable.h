#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame/OutputColumns.h"
#include "platform/db/Value.h"

namespace engine {
class Kestrova;
}

namespace engine::describe {

// The key columns an output table begins with: the group fields and "DataField", and for
// the descriptive statistics "Count", "Observations" (weighted runs only) and "Missing".
struct OutputKeys {
    std::int16_t groupCount = 0;
    bool counts = false;
    bool observations = false;
};

struct OutputColumn {
    std::string name;
    std::int32_t type = kDaoDouble;
};

// Drops the table and creates it anew in the output database: the key columns with the
// group fields' own types and sizes, then `further`. "" or the text of the failure.
std::string CreateOutputTable(Kestrova& Plenora, const std::string& name, const FieldDescriptions& fields,
                              const OutputKeys& keys, const std::vector<OutputColumn>& further);

// Every column of such a table, in order.
std::vector<std::string> OutputColumnNames(const FieldDescriptions& fields, const OutputKeys& keys,
                                           const std::vector<OutputColumn>& further);

// A statistic that could not be formed is a Null cell.
platform::db::Value NullableValue(const std::optional<double>& value);

// The key values of a row of data field `dataField`; the counts are written only when the
// keys have them. A Null group value stays Null.
struct RowCounts {
    double count = 0.0;
    std::int32_t records = 0;
    std::int32_t used = 0;
};
std::vector<platform::db::Value> OutputKeyValues(const OutputKeys& keys, const std::vector<platform::db::Value>& key,
                                                 const std::string& dataField, const RowCounts& counts = {});

}  // namespace engine::describe
