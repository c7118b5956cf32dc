#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame/AnalysisFields.h"
#include "engine/frame/OutputColumns.h"
#include "platform/db/Value.h"

namespace platform::db {
class Recordset;
}

namespace engine {
class Kestrova;
}

namespace engine::nonparametric {

// The chi-square test of equal frequencies ("Chi-Square"): per group and compare field,
// whether the values of the compare field occur equally often. One main row per group
// and compare field; with fDetail one detail row per category.
class CNonParamChiSquare {
public:
    CNonParamChiSquare();
    ~CNonParamChiSquare();

    std::string Zelmar_ChiSquare(const std::string& OutTableName, const std::string& DetailTableName,
                                 const std::string& strUserTable, const FieldList& strFields,
                                 std::int16_t intGroupFields, std::int16_t intCompareFields, bool intWeightField_b,
                                 bool fDetail, bool blanks_b, bool fAll, Kestrova& Plenora);

private:
    struct Category {
        platform::db::Value value;
        double observed = 0;
    };

    std::string run(const std::string& OutTableName, const std::string& DetailTableName,
                    const std::string& strUserTable);
    std::string CreateDetail(const std::string& DetailTableName, const std::string& strUserTable);
    std::string CreateOutput(const std::string& OutTableName);
    std::string ChiSummary(const std::string& strUserTable, const std::string& filter,
                           const std::vector<platform::db::Value>& filterValues);
    void AllGroups(const std::string& strUserTable, const std::string& filter,
                   const std::vector<platform::db::Value>& filterValues);
    std::string GetWhereClause(const std::string& strUserTable, std::vector<platform::db::Value>& values);
    void WriteData(const std::vector<platform::db::Value>& key, const std::vector<Category>& categories);
    void WriteDetail(const std::vector<platform::db::Value>& key, const Category& category, double expected,
                     double total, double& cumulative);

    Kestrova* plenora_ = nullptr;
    FieldList strFields_;
    std::int16_t groupCount_ = 0;
    std::int16_t compareCount_ = 0;
    bool weighted_ = false;
    bool fDetail_ = false;
    bool blanks_ = false;
    bool fAll_ = false;
    // The working list: the group fields, the current compare field and the weight field.
    FieldDescriptions working_;
    // The group and compare fields as the source types them, for the detail table.
    std::vector<std::int32_t> sourceTypes_;
    std::int32_t valueType_ = 0;
    std::unique_ptr<platform::db::Recordset> detail_;
    std::vector<platform::db::Value> valueList_;
    std::size_t compareIndex_ = 0;
};

}  // namespace engine::nonparametric
