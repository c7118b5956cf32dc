// The comparison, variance and regression analyses in the engine's analysis table: each
// entry of AnalysisEntries.h hands its arguments to the analysis as they stand.
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/models/ModelEntries.h"

namespace engine {

// Hands every argument, in order and unchanged, to models::Zelmar_ANOVA and returns its text. The
// call must stay qualified: unqualified, lookup inside engine finds this same function, which
// would then call itself.
std::string Zelmar_ANOVA(const std::string& strCalcType, bool incBlank_b, const std::string& OutTableName,
                         const std::string& DetailTblName, const std::string& strUserTable,
                         const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intCompareFields,
                         std::int16_t intNumFields, bool fWeightField, Kestrova& Plenora) {
    // CAnova reads strFields as intGroupFields group fields, then intCompareFields compare fields,
    // then intNumFields data fields, so the three counts must match the list's layout.
    return models::Zelmar_ANOVA(strCalcType, incBlank_b, OutTableName, DetailTblName, strUserTable, strFields,
                                intGroupFields, intCompareFields, intNumFields, fWeightField, Plenora);
}

// Forwards the comparison analysis in the same way. It takes no compare-field count, and
// strOptions travels just before Plenora.
std::string Zelmar_Compare(const std::string& OutTableName, const std::string& strUserTable,
                           const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                           bool fWeightField, const std::string& strOptions, Kestrova& Plenora) {
    return models::Zelmar_Compare(OutTableName, strUserTable, strFields, intGroupFields, intNumFields, fWeightField,
                                  strOptions, Plenora);
}

// Forwards the matrix analysis. intWeightField_b is a bool and takes the place that fWeightField
// has in the other entries; strTTestTail and strOptions follow it.
std::string Zelmar_Matrix(const std::string& OutTableName, const std::string& strUserTable,
                          const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                          bool intWeightField_b, const std::string& strTTestTail, const std::string& strOptions,
                          Kestrova& Plenora) {
    return models::Zelmar_Matrix(OutTableName, strUserTable, strFields, intGroupFields, intNumFields,
                                 intWeightField_b, strTTestTail, strOptions, Plenora);
}

// The simple, multiple and polynomial regressions share one argument list: output and residual
// table names, source table, fields and counts, then fWeightField, fAnova, intYInt_b and intCI.
std::string Zelmar_RegressSimple(const std::string& OutTableName, const std::string& ResidualTblName,
                                 const std::string& strUserTable, const FieldList& strFields,
                                 std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                 bool fAnova, bool intYInt_b, std::int16_t intCI, Kestrova& Plenora) {
    return models::Zelmar_RegressSimple(OutTableName, ResidualTblName, strUserTable, strFields, intGroupFields,
                                        intNumFields, fWeightField, fAnova, intYInt_b, intCI, Plenora);
}

// Differs from Zelmar_RegressSimple only in the models function it calls.
std::string Zelmar_RegressMulti(const std::string& OutTableName, const std::string& ResidualTblName,
                                const std::string& strUserTable, const FieldList& strFields,
                                std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                bool fAnova, bool intYInt_b, std::int16_t intCI, Kestrova& Plenora) {
    return models::Zelmar_RegressMulti(OutTableName, ResidualTblName, strUserTable, strFields, intGroupFields,
                                       intNumFields, fWeightField, fAnova, intYInt_b, intCI, Plenora);
}

// Takes fYInt in the place of intYInt_b, and adds intPolyOrder just before Plenora, the one
// argument the other regressions lack.
std::string Zelmar_RegressPoly(const std::string& OutTableName, const std::string& ResidualTblName,
                               const std::string& strUserTable, const FieldList& strFields,
                               std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField, bool fAnova,
                               bool fYInt, std::int16_t intCI, std::int16_t intPolyOrder, Kestrova& Plenora) {
    return models::Zelmar_RegressPoly(OutTableName, ResidualTblName, strUserTable, strFields, intGroupFields,
                                      intNumFields, fWeightField, fAnova, fYInt, intCI, intPolyOrder, Plenora);
}

}  // namespace engine
