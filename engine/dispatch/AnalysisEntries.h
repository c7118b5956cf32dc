/*
 * Declares the analysis entry points, one free function per analysis or analysis family, plus
 * DescFreqInit_Vexo, which fills the default frequency start and width through its reference
 * parameters before the adapters call Zelmar_Describe or Zelmar_Frequency. Options arrive either
 * as separate Booleans or packed into letter strings whose layout AdapterOptions builds, such as
 * the five-letter compare string; only the descriptive statistics take a DescribeOptions struct
 * instead. Entries given a second table name, such as detail, residual or chi tables, take it
 * right after the first output table name.
 */
#pragma once
// The entries of the engine's analyses as the scenario adapters and the dispatcher
// call them. Each takes the output and source table names, the field list in role
// order with the counts of its roles, its options, and last the engine object whose
// data services it works through. Each returns "" when it ran, else the text that
// ends the run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/describe/DescribeOptions.h"
#include "engine/frame/AnalysisFields.h"

namespace engine {

// Only referenced, so a forward declaration suffices; every entry takes it last, by reference.
class Kestrova;

// Descriptive statistics, percentiles and frequency distribution.

std::string Zelmar_Describe(const std::string& OutTableName, const std::string& strUserTable,
                            const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                            const describe::DescribeOptions& options, Kestrova& Plenora);

// strPcntiles gets the first letter of the percentile radio from RunPercentile_s_Vexo, "" for an
// empty radio text.
std::string Zelmar_Percentile(const std::string& OutTableName, const std::string& strUserTable,
                              const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                              bool fWeightField, const std::string& strPcntiles, Kestrova& Plenora);

// strFreqOptions holds the three letters from FrequencyArgumentsOf, e.g. "SYN"; the start and
// width are either the user's values or those DescFreqInit_Vexo computed with small widths
// rounded.
std::string Zelmar_Frequency(const std::string& OutTableName, const std::string& strUserTable,
                             const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                             bool intWeightField_b, const std::string& strFreqOptions, std::int16_t intFreqIntervals,
                             double dblFreqFirst, double dblFreqWidth, Kestrova& Plenora);

// The default start and width of the frequency intervals over the data fields' valid
// values: "" or "No data found".
std::string DescFreqInit_Vexo(Kestrova& Plenora, bool roundSmallWidths, std::int16_t intervals, bool lowerInclusive,
                              const std::string& strUserTable, const FieldList& strFields,
                              std::int16_t intGroupFields, std::int16_t intNumFields, double& start, double& width);

// Crosstab.

std::string Zelmar_Xtab(const std::string& OutTableName, const std::string& ChiTableName,
                        const std::string& strUserTable, const FieldList& strFields, std::int16_t intRowFields,
                        std::int16_t intNumFields, bool intWeightField_b, const std::string& strXTabType,
                        const std::string& strOptions, Kestrova& Plenora);

// Comparisons, variance and regression.

std::string Zelmar_ANOVA(const std::string& strCalcType, bool incBlank_b, const std::string& OutTableName,
                         const std::string& DetailTblName, const std::string& strUserTable,
                         const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intCompareFields,
                         std::int16_t intNumFields, bool fWeightField, Kestrova& Plenora);

// strOptions is the five-letter string from CompareOptions, whose last letter is always "N";
// RunCompare_s_Vexo calls this only when a Y field is assigned.
std::string Zelmar_Compare(const std::string& OutTableName, const std::string& strUserTable,
                           const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                           bool fWeightField, const std::string& strOptions, Kestrova& Plenora);

// strTTestTail is the first letter of MProbTail; strOptions holds nine Y/N letters in the order
// MatrixOptions lists its flags.
std::string Zelmar_Matrix(const std::string& OutTableName, const std::string& strUserTable,
                          const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                          bool intWeightField_b, const std::string& strTTestTail, const std::string& strOptions,
                          Kestrova& Plenora);

// Chosen when RegressType is "S"; fAnova and intYInt_b come from RAnova and RYInt, and the adapter
// always passes 0 for intCI.
std::string Zelmar_RegressSimple(const std::string& OutTableName, const std::string& ResidualTblName,
                                 const std::string& strUserTable, const FieldList& strFields,
                                 std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                 bool fAnova, bool intYInt_b, std::int16_t intCI, Kestrova& Plenora);

// Chosen for "M", with the same arguments as the simple regression.
std::string Zelmar_RegressMulti(const std::string& OutTableName, const std::string& ResidualTblName,
                                const std::string& strUserTable, const FieldList& strFields,
                                std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                bool fAnova, bool intYInt_b, std::int16_t intCI, Kestrova& Plenora);

// Chosen for "P"; intPolyOrder, from RPoly, is its only argument beyond those of the other two
// regressions.
std::string Zelmar_RegressPoly(const std::string& OutTableName, const std::string& ResidualTblName,
                               const std::string& strUserTable, const FieldList& strFields,
                               std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField, bool fAnova,
                               bool fYInt, std::int16_t intCI, std::int16_t intPolyOrder, Kestrova& Plenora);

// Non-parametric tests.

std::string Zelmar_ChiSquare(const std::string& OutTableName, const std::string& DetailTableName,
                             const std::string& strUserTable, const FieldList& strFields,
                             std::int16_t intGroupFields, std::int16_t intCompareFields, bool intWeightField_b,
                             bool fDetail, bool blanks_b, bool fAll, Kestrova& Plenora);

// intYField comes from PairedYPosition, and dblSignTest from the paired adapter holds one 0 per X
// field; that adapter fixes intSignTest_b, intTau_b and intChi_b to false.
std::string Zelmar_NonParametric(const std::string& OutTableName, const std::string& strUserTable,
                                 const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                                 std::int16_t intYField, bool fWeightField, bool intSignTest_b,
                                 const std::vector<double>& dblSignTest, bool intTwoSign_b, bool intWilcoxon_b,
                                 bool intSpearman_b, bool intTau_b, bool intChi_b, Kestrova& Plenora);

// Takes two output table names and a weight flag but, unlike the other entries, no option flags or
// option string.
std::string Zelmar_NonParamFriedman(const std::string& OutTableName, const std::string& OutTableName2,
                                    const std::string& strUserTable, const FieldList& strFields,
                                    std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                    Kestrova& Plenora);

// intGroupFields counts the one compare field too, as the last of the key fields.
std::string Zelmar_MannKSKruskal(const std::string& OutTableName, const std::string& OutTableName2,
                                 const std::string& strUserTable, const FieldList& strFields,
                                 std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                 bool Mann_b, bool KS_b, bool Kruskal_b, Kestrova& Plenora);

// intFitTests: uniform, normal, Poisson.
std::string Zelmar_SignFitTest(const std::string& OutTableName, const std::string& strUserTable,
                               const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                               bool fWeightField, bool fFit, const std::array<bool, 3>& intFitTests, bool fMean,
                               bool fMedian, bool fCustom, double dblCustom, Kestrova& Plenora);

// intGroupFields counts the one compare field too, as the last of the key fields.
std::string Zelmar_NonParametricRuns(const std::string& OutTableName, const std::string& strUserTable,
                                     const FieldList& strFields, std::int16_t intGroupFields,
                                     std::int16_t intNumFields, bool intWeightField_b, bool intWald_b,
                                     Kestrova& Plenora);

}  // namespace engine
