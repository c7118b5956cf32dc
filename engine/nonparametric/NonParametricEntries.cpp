// The entries of the non-parametric tests as the dispatcher and the adapters call them:
// each makes its analysis object for the one call.
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/nonparametric/ChiSquare.h"
#include "engine/nonparametric/Friedman.h"
#include "engine/nonparametric/PairedFields.h"
#include "engine/nonparametric/RunsTest.h"
#include "engine/nonparametric/SampleRankTests.h"
#include "engine/nonparametric/SignFitTest.h"

namespace engine {

// Forwards all eleven arguments unchanged, in order, to a temporary analysis object. That object
// lives only until the end of the return statement, so no member state carries from one call to
// the next.
std::string Zelmar_ChiSquare(const std::string& OutTableName, const std::string& DetailTableName,
                             const std::string& strUserTable, const FieldList& strFields,
                             std::int16_t intGroupFields, std::int16_t intCompareFields, bool intWeightField_b,
                             bool fDetail, bool blanks_b, bool fAll, Kestrova& Plenora) {
    return nonparametric::CNonParamChiSquare().Zelmar_ChiSquare(OutTableName, DetailTableName, strUserTable,
                                                                strFields, intGroupFields, intCompareFields,
                                                                intWeightField_b, fDetail, blanks_b, fAll, Plenora);
}

// The paired-field tests compare Y against every X field. intYField counts from 1 among strFields.
// dblSignTest holds one reference value per X field; a shorter list is padded with zeros and a
// longer one is cut to intNumFields.
std::string Zelmar_NonParametric(const std::string& OutTableName, const std::string& strUserTable,
                                 const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                                 std::int16_t intYField, bool fWeightField, bool intSignTest_b,
                                 const std::vector<double>& dblSignTest, bool intTwoSign_b, bool intWilcoxon_b,
                                 bool intSpearman_b, bool intTau_b, bool intChi_b, Kestrova& Plenora) {
    return nonparametric::CNonParametric().Zelmar_NonParametric(
        OutTableName, strUserTable, strFields, intGroupFields, intNumFields, intYField, fWeightField, intSignTest_b,
        dblSignTest, intTwoSign_b, intWilcoxon_b, intSpearman_b, intTau_b, intChi_b, Plenora);
}

// Friedman ranks the intNumFields data fields within each complete record. An empty OutTableName2
// skips the per-field detail table, and only OutTableName receives the chi-square rows.
std::string Zelmar_NonParamFriedman(const std::string& OutTableName, const std::string& OutTableName2,
                                    const std::string& strUserTable, const FieldList& strFields,
                                    std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                    Kestrova& Plenora) {
    return nonparametric::CNonParamFriedman().Zelmar_NonParamFriedman(OutTableName, OutTableName2, strUserTable,
                                                                      strFields, intGroupFields, intNumFields,
                                                                      fWeightField, Plenora);
}

// One entry serves three tests, each chosen by its own flag. The two table names and the rest of
// the arguments pass through unchanged to a fresh CNonParamMannKruskalKS.
std::string Zelmar_MannKSKruskal(const std::string& OutTableName, const std::string& OutTableName2,
                                 const std::string& strUserTable, const FieldList& strFields,
                                 std::int16_t intGroupFields, std::int16_t intNumFields, bool fWeightField,
                                 bool Mann_b, bool KS_b, bool Kruskal_b, Kestrova& Plenora) {
    return nonparametric::CNonParamMannKruskalKS().Zelmar_MannKSKruskal(OutTableName, OutTableName2, strUserTable,
                                                                        strFields, intGroupFields, intNumFields,
                                                                        fWeightField, Mann_b, KS_b, Kruskal_b, Plenora);
}

// intFitTests carries three flags, and dblCustom goes with fCustom. Each argument passes in order
// to a fresh CNonParamSign object made for this single call.
std::string Zelmar_SignFitTest(const std::string& OutTableName, const std::string& strUserTable,
                               const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                               bool fWeightField, bool fFit, const std::array<bool, 3>& intFitTests, bool fMean,
                               bool fMedian, bool fCustom, double dblCustom, Kestrova& Plenora) {
    return nonparametric::CNonParamSign().Zelmar_SignFitTest(OutTableName, strUserTable, strFields, intGroupFields,
                                                             intNumFields, fWeightField, fFit, intFitTests, fMean,
                                                             fMedian, fCustom, dblCustom, Plenora);
}

// The weight and Wald flags pass through unchanged to a new CNonParamWald, which is discarded once
// the call returns its text.
std::string Zelmar_NonParametricRuns(const std::string& OutTableName, const std::string& strUserTable,
                                     const FieldList& strFields, std::int16_t intGroupFields,
                                     std::int16_t intNumFields, bool intWeightField_b, bool intWald_b,
                                     Kestrova& Plenora) {
    return nonparametric::CNonParamWald().Zelmar_NonParametricRuns(OutTableName, strUserTable, strFields,
                                                                   intGroupFields, intNumFields, intWeightField_b,
                                                                   intWald_b, Plenora);
}

}  // namespace engine
