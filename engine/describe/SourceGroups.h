#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/frame/AnalysisFields.h"
#include "platform/db/Value.h"

namespace engine {
class Kestrova;
}

namespace engine::describe {

// The rows of the run's DataRecordset, ordered by the group fields, read one group at a
// time (a group is a run of equal group-field values, Null equal only to Null). The field
// list holds the group fields, then the data fields, then the weight field when weighted.
class SourceGroups {
public:
    // Data field j (from 0), its value and the weight of its record.
    using UsedValue = std::function<void(std::size_t j, double x, double w)>;
    // The finished group's key values and its number of records.
    using GroupEnd = std::function<void(const std::vector<platform::db::Value>& key, std::int32_t records)>;

    SourceGroups(Kestrova& Plenora, const FieldList& strFields, std::int16_t intGroupFields,
                 std::int16_t intNumFields, bool fWeightField);

    // Hands every usable value to `used`: not Null, not missing, on a record whose weight
    // is above 0. A record that cannot be read loses its remaining values, a group whose
    // rows cannot be written its remaining rows; both go to the error handler and the
    // reading goes on.
    void read(const UsedValue& used, const GroupEnd& groupEnd);

private:
    void addRecord(const UsedValue& used);
    void endGroup(const GroupEnd& groupEnd, std::int32_t records);

    Kestrova& plenora_;
    const FieldList& fields_;
    std::int16_t groupCount_;
    std::int16_t dataCount_;
    bool weighted_;
    std::vector<platform::db::Value> key_;
};

}  // namespace engine::describe
