#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame/AnalysisFields.h"
#include "engine/frame/OutputColumns.h"
#include "engine/frame/prob/ProbZValue.h"
#include "platform/db/Value.h"

namespace platform::db {
class Recordset;
}

namespace engine {
class Kestrova;
}

namespace engine::nonparametric {

// The rank tests between the samples the values of one compare field make, per group and
// X field: in the two-sample mode ("2 Sample" of type "Mann") the Mann-Whitney U test and
// the two-sample Kolmogorov-Smirnov test for every pair of values; in the k-sample mode
// ("N Sample") the Kruskal-Wallis H test over all of them, with a detail row per value.
class CNonParamMannKruskalKS {
public:
    CNonParamMannKruskalKS();
    ~CNonParamMannKruskalKS();

    // intGroupFields counts the compare field as the last of the key fields.
    std::string Zelmar_MannKSKruskal(const std::string& OutTableName, const std::string& OutTableName2,
                                     const std::string& strUserTable, const FieldList& strFields,
                                     std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                     bool Mann_b, bool KS_b, bool Kruskal_b, Kestrova& Plenora);

    // A valid value of one X field in a group, with its record's weight and sample.
    struct SampleValue {
        double value = 0;
        double w = 1;
        std::size_t sample = 0;
    };

private:
    std::string createTables(const std::string& OutTableName, const std::string& OutTableName2);
    void CalcData();
    void WriteData(const std::vector<platform::db::Value>& key, std::int32_t records);
    void WriteMannKS(const std::vector<platform::db::Value>& key, std::size_t f);
    void WriteKruskalWallis(const std::vector<platform::db::Value>& key, std::int32_t records, std::size_t f);

    Kestrova* plenora_ = nullptr;
    FieldDescriptions fields_;
    std::int16_t groupCount_ = 0;
    std::int16_t numFields_ = 0;
    bool weighted_ = false;
    bool mann_ = false, ks_ = false, kruskal_ = false;
    std::vector<platform::db::Value> varGroups_;
    std::unique_ptr<platform::db::Recordset> detail_;
    CZValue z_;
    // The group so far, by X field: its valid values and, by sample, their records and weight sums.
    std::vector<std::vector<SampleValue>> values_;
    std::vector<std::vector<std::int32_t>> valid_;
    std::vector<std::vector<double>> weights_;
    std::size_t lastSample_ = 0;
};

}  // namespace engine::nonparametric
