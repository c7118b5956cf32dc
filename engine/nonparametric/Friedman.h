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

// The Friedman two-way rank test ("N Fields"): every complete record is a block whose k
// data fields are ranked against each other; the rank sums per field over a group give
// the Friedman chi-square with k - 1 degrees of freedom. One main row per group and, when
// OutTableName2 is given, one detail row per group and field.
class CNonParamFriedman {
public:
    CNonParamFriedman();
    ~CNonParamFriedman();

    std::string Zelmar_NonParamFriedman(const std::string& OutTableName, const std::string& OutTableName2,
                                        const std::string& strUserTable, const FieldList& strFields,
                                        std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                        Kestrova& Plenora);

private:
    std::string CreateDetail(const std::string& OutTableName2);
    std::string CreateOutput(const std::string& OutTableName);
    void CalcData();
    void WriteData(const std::vector<platform::db::Value>& key, std::int32_t records);

    Kestrova* plenora_ = nullptr;
    FieldDescriptions fields_;
    std::int16_t groupCount_ = 0;
    std::int16_t numFields_ = 0;
    bool weighted_ = false;
    std::unique_ptr<platform::db::Recordset> detail_;
    // The group so far: weight sum, complete records and weighted rank sum of each field.
    double n_ = 0;
    std::int32_t complete_ = 0;
    std::vector<double> rankSums_;
};

}  // namespace engine::nonparametric
