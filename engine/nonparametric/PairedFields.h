#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frame/AnalysisFields.h"
#include "engine/frame/OutputColumns.h"
#include "engine/frame/prob/ProbZValue.h"
#include "engine/nonparametric/PairedRanks.h"
#include "platform/db/Value.h"

namespace engine {
class Kestrova;
}

namespace engine::nonparametric {

// The paired-field tests ("Paired Fields"): the Y field against each X field, record by
// record, one row per group and X field with the means, the below, equal and above
// counts, Pearson's correlation and the tests asked for.
class CNonParametric {
public:
    std::string Zelmar_NonParametric(const std::string& OutTableName, const std::string& strUserTable,
                                     const FieldList& strFields, std::int16_t intGroupFields,
                                     std::int16_t intNumFields, std::int16_t intYField, bool fWeightField,
                                     bool intSignTest_b, const std::vector<double>& dblSignTest, bool intTwoSign_b,
                                     bool intWilcoxon_b, bool intSpearman_b, bool intTau_b, bool intChi_b,
                                     Kestrova& Plenora);

private:
    // One X field's sums over the group. The comparison counts add fractional weights
    // exactly and are rounded once, when written.
    struct FieldSums {
        std::int32_t valid = 0;
        double n = 0, sx = 0, sxx = 0, sy = 0, syy = 0, sxy = 0;
        double below = 0, equal = 0, above = 0;
        double medianBelow = 0, medianEqual = 0, medianAbove = 0;
        double cells = 0, chiSum = 0;
        bool chiOk = true;
        std::vector<PairedValue> pairs;  // kept for the rank tests only
    };

    std::string CreateOutput(const std::string& OutTableName);
    void CalcData();
    void WriteData(const std::vector<platform::db::Value>& key, std::int32_t records);
    void writeField(std::size_t i, const FieldSums& f, const std::vector<platform::db::Value>& key,
                    std::int32_t records);

    Kestrova* plenora_ = nullptr;
    FieldDescriptions fields_;
    std::int16_t groupCount_ = 0;
    std::int16_t numFields_ = 0;
    std::int16_t yField_ = 0;
    bool weighted_ = false;
    bool signTest_ = false;
    std::vector<double> signTestValues_;
    bool twoSign_ = false, wilcoxon_ = false, spearman_ = false, tau_ = false, chi_ = false;
    bool ranks_ = false;
    std::string countName_;
    CZValue z_;
    std::vector<FieldSums> sums_;
};

}  // namespace engine::nonparametric
