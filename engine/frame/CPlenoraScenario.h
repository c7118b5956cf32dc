#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/Value.h"

namespace engine {

// One field of a scenario: a column of the source and its role letter, kept as stored.
struct CPlenoraScenarioField {
    std::string Choice;
    std::string Field_Name;
};

// One loaded scenario: how the run goes, the analysis options, and the fields in the
// order they were added. A value option holds a number, a text or Null unchanged.
class CPlenoraScenario {
public:
    using Value = platform::db::Value;

    // Only exactly "P", "G" or "N" is stored; any other text keeps the family as it was.
    const std::string& Scenario_Type() const { return scenarioType_; }
    void setScenario_Type(const std::string& value);

    // Appends a field (its name, then its role letter) and returns it.
    CPlenoraScenarioField& AddField(const std::string& fieldName, const std::string& choice);
    std::int32_t FieldCount() const { return static_cast<std::int32_t>(fields_.size()); }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

    std::string Scenario_Description;
    std::string CalcType;
    std::string Table;
    std::string OutputTable1;
    std::string OutputTable2;
    std::string MissingType;
    Value MissingEqual;
    Value MissingLow;
    Value MissingHigh;
    std::string Scenario_Version;

    bool CI = false, CI95 = false, FreqN = false, FreqP = false, Mean = false, Mode = false, Percentile = false,
         Range = false, Skew = false, Sum = false, TTestMean = false, VarStd = false;
    bool FreqSum = false;
    std::string FreqType;
    bool CountXY = false, MeanXY = false, CorrXY = false, TTest = false;
    bool MCnt = false, MMis = false, MMean = false, MDev = false, MCov = false, MCor = false, MR2 = false, MT = false,
         MProb = false;
    bool RAnova = false, Residual = false, RYInt = false;
    bool XRowPCnt = false, XColPcnt = false, XTotPcnt = false, XExpectPcnt = false, XExpect = false, XChi = false;
    bool Chi = false, ChiAll = false, ChiIgnoreBlanks = false, ChiDetail = false;
    Value CIStdDev, FreqInit, FreqWidth;
    double TTestValue = 0;
    std::string CITypeRadio, FreqDispRadio, FreqGroupRadio, FreqIncRadio, PercentileRadio, VarNRadio, MProbTail,
        RegressType, XType;
    Value CIUser;
    std::int16_t InterV = 0;
    std::int16_t RPoly = 0;
    bool FitUniform = false, FitNormal = false, FitPoisson = false;
    bool SignMean = false, SignMedian = false, SignCustom = false;
    Value SignValue;
    bool NPPair_Sign = false, NPPair_Wilcoxon = false, NPPair_Spearman = false, NPPair_Tau = false;
    bool NPFriedmanDetail = false, NPKruskalDetail = false;
    std::string NPTwoType;
    bool GroupIgnoreBlanks = false, GroupDetail = false;

private:
    std::string scenarioType_;
    std::vector<CPlenoraScenarioField> fields_;
};

}  // namespace engine
