#pragma once
// The entries of the comparison, variance and regression analyses, with the arguments the
// engine's analysis table (AnalysisEntries.h) gives them. Each returns "" when it ran, else
// the text that ends the run; a failure it does not expect goes to the engine's error
// handler and the entry returns "".
#include <cstdint>
#include <string>

#include "engine/frame/AnalysisFields.h"

namespace engine {
class Kestrova;
}

namespace engine::models {

// strCalcType "A" the analysis of variance, "T" the two-sample t-test (any case).
std::string Zelmar_ANOVA(const std::string& strCalcType, bool incBlank_b, const std::string& OutTableName,
                         const std::string& DetailTblName, const std::string& strUserTable,
                         const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intCompareFields,
                         std::int16_t intNumFields, bool fWeightField, Kestrova& Plenora);

std::string Zelmar_Compare(const std::string& OutTableName, const std::string& strUserTable,
                           const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                           bool fWeightField, const std::string& strOptions, Kestrova& Plenora);

std::string Zelmar_Matrix(const std::string& OutTableName, const std::string& strUserTable,
                          const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                          bool intWeightField_b, const std::string& strTTestTail, const std::string& strOptions,
                          Kestrova& Plenora);

std::string Zelmar_RegressSimple(const std::string& OutTableName, const std::string& ResidualTblName,
                                 const std::string& strUserTable, const FieldList& strFields,
                                 std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                 bool fAnova, bool intYInt_b, std::int16_t intCI, Kestrova& Plenora);

std::string Zelmar_RegressMulti(const std::string& OutTableName, const std::string& ResidualTblName,
                                const std::string& strUserTable, const FieldList& strFields,
                                std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                bool fAnova, bool intYInt_b, std::int16_t intCI, Kestrova& Plenora);

std::string Zelmar_RegressPoly(const std::string& OutTableName, const std::string& ResidualTblName,
                               const std::string& strUserTable, const FieldList& strFields,
                               std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField, bool fAnova,
                               bool fYInt, std::int16_t intCI, std::int16_t intPolyOrder, Kestrova& Plenora);

}  // namespace engine::models
