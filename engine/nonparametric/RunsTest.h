#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frame/AnalysisFields.h"
#include "engine/frame/OutputColumns.h"
#include "engine/frame/prob/ProbZValue.h"
#include "platform/db/Value.h"

namespace engine {
class Kestrova;
}

namespace engine::nonparametric {

// The Wald-Wolfowitz runs test ("2 Sample" of type "Wald"): per group and X field, the
// valid records in ascending order of X and the runs of the two samples the compare
// field's two values make. Records of both samples on one X value can be arranged in
// more than one way, so the fewest and the most runs they allow are both tested.
class CNonParamWald {
public:
    // intGroupFields counts the compare field as the last of the key fields.
    std::string Zelmar_NonParametricRuns(const std::string& OutTableName, const std::string& strUserTable,
                                         const FieldList& strFields, std::int16_t intGroupFields,
                                         std::int16_t intNumFields, bool intWeightField_b, bool intWald_b,
                                         Kestrova& Plenora);

    // The state of one group: its sample sizes and the runs of its two arrangements.
    struct Runs {
        std::int32_t valid = 0;
        double T1 = 0, T2 = 0;             // weight sums of the samples
        std::int32_t minimum = 0, maximum = 0;
        std::int32_t tiedBlocks = 0, tiedObservations = 0;
        int minimumEnd = 0, maximumEnd = 0;  // the sample each arrangement ends with, 0 while open
        bool in1 = false, in2 = false;       // the samples present in the current tie block
        double A1 = 0, A2 = 0;               // their weights in it
        double blockValue = 0;

        void add(double x, int sample, double w);
        // Closes the current tie block; `last` at the group's end.
        void closeBlock(bool last);
    };

private:
    std::string CreateOutput(const std::string& OutTableName);
    std::string GetDataSet(const std::string& strUserTable, std::size_t d);
    void CalcData();
    void WriteData(const std::vector<platform::db::Value>& key, std::int32_t records, std::size_t d);

    Kestrova* plenora_ = nullptr;
    FieldDescriptions fields_;
    std::int16_t groupCount_ = 0;
    std::int16_t numFields_ = 0;
    bool weighted_ = false;
    bool wald_ = false;
    std::vector<platform::db::Value> varGroups_;
    Runs runs_;
    CZValue z_;
};

}  // namespace engine::nonparametric
