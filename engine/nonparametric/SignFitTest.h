#pragma once
#include <array>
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

// One entry for two analyses, field by field and group by group: the one-sample sign test
// ("Sign Test") of the values against their mean, their median or a given value, and the
// Kolmogorov-Smirnov goodness-of-fit tests ("K-S Fit") against the uniform, normal and
// Poisson distributions fitted to the same values.
class CNonParamSign {
public:
    // intFitTests: uniform, normal, Poisson.
    std::string Zelmar_SignFitTest(const std::string& OutTableName, const std::string& strUserTable,
                                   const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                                   bool fWeightField, bool fFit, const std::array<bool, 3>& intFitTests, bool fMean,
                                   bool fMedian, bool fCustom, double dblCustom, Kestrova& Plenora);

    struct WeightedValue {
        double x = 0;
        double w = 1;
    };

private:
    std::string CreateOutput(const std::string& OutTableName);
    std::string CreateOutputFit(const std::string& OutTableName);
    void CalcData();
    void WriteData(const std::vector<platform::db::Value>& key, std::int32_t records);
    void WriteDataFit(const std::vector<platform::db::Value>& key);
    void reset();

    Kestrova* plenora_ = nullptr;
    FieldDescriptions working_;  // the group fields, the current analysis field, the weight field
    std::int16_t groupCount_ = 0;
    bool weighted_ = false;
    bool fit_ = false;
    std::array<bool, 3> fitTests_{};
    bool mean_ = false, median_ = false, custom_ = false;
    double customValue_ = 0;
    CZValue z_;
    // The group so far: its valid values in ascending order and their sums.
    std::vector<WeightedValue> values_;
    double n_ = 0, sum_ = 0, sumOfSquares_ = 0;
    bool poissonEligible_ = true;
};

}  // namespace engine::nonparametric
