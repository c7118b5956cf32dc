#pragma once
// The analyses of scenario type "G": the n-way analysis of variance ("A") and the
// two-sample t-test ("T"). The compare fields are the factors, the data fields the
// measured variables, and the group fields split the input into groups analysed on
// their own. Each compare field's values are listed once for the whole input before
// the data are read; a record's value of a compare field is the first listed value
// it equals (index 0 when none: counted in the field's totals, under no value).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame/OutputColumns.h"
#include "engine/frame/prob/ProbZValue.h"
#include "engine/models/GroupSums.h"
#include "engine/models/GroupedRecords.h"
#include "engine/models/ModelOutput.h"
#include "engine/models/TwoWaySums.h"

namespace engine::models {

struct AnovaArguments {
    std::string strCalcType;
    bool incBlank_b = false;
    std::string OutTableName;
    std::string DetailTblName;
    std::string strUserTable;
    FieldList strFields;
    std::int16_t intGroupFields = 0;
    std::int16_t intCompareFields = 0;
    std::int16_t intNumFields = 0;
    bool fWeightField = false;
};

class CAnova final : public GroupedAnalysis {
public:
    CAnova(Kestrova& Plenora, AnovaArguments arguments);

    // The entry's steps; "" after a complete run, else the text of the failing step.
    std::string Run();

    void InitData() override;
    void CalcData(const platform::db::Recordset& record) override;
    void WriteData(const std::vector<platform::db::Value>& key, std::int32_t records) override;

private:
    bool tTest() const;
    std::string AnovaGroups();
    std::string InitAnovaTable();
    std::string CreateAnova();
    std::string CreateTTest();
    std::string CreateDetail();
    void WriteAnova(const std::vector<platform::db::Value>& key);
    void WriteTTest(const std::vector<platform::db::Value>& key);
    void WriteDetail(const std::vector<platform::db::Value>& key, int j);
    void writeAnovaRows(const std::vector<platform::db::Value>& key, int j);
    void writeTTestPair(const std::vector<platform::db::Value>& key, int j, int g1, int g2);
    int valueIndex(int c, const platform::db::Value& value) const;
    const std::string& compareName(int c) const;
    const std::string& dataName(int j) const;
    GroupSums& cell(int j, int c, int g);

    Kestrova& plenora_;
    AnovaArguments a_;
    FieldDescriptions fields_;
    std::vector<std::vector<platform::db::Value>> varGroups_;  // by compare field, the listed values
    std::optional<OutputTable> output_;
    std::optional<OutputTable> detail_;
    std::int32_t commonType_ = 0;
    std::vector<GroupSums> totals_;                          // by data field
    std::vector<std::vector<std::vector<GroupSums>>> cells_;  // data field, compare field, value index
    std::optional<TwoWaySums> twoWay_;
    CZValue probability_;
};

}  // namespace engine::models
