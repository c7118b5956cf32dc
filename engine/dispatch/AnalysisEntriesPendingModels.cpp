// Stand-ins for the comparison, variance and regression analyses until they are
// built; delete this file with them.
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/dispatch/AnalysisNotAvailable.h"

namespace engine {

// Every argument but the calculation type is ignored. The result is always a non-empty refusal
// text, so a caller that reads "" as success treats it as a failed run.
std::string Zelmar_ANOVA(const std::string& strCalcType, bool, const std::string&, const std::string&,
                         const std::string&, const FieldList&, std::int16_t, std::int16_t, std::int16_t, bool,
                         Kestrova&) {
    // The test is exact, so only "T" names the t-test. A lower-case "t" or any other type names
    // the analysis of variance.
    return AnalysisNotAvailable(strCalcType == "T" ? "two-sample t-test" : "analysis of variance");
}

// Every argument is unnamed and unused, so the same text comes back for any input.
std::string Zelmar_Compare(const std::string&, const std::string&, const FieldList&, std::int16_t, std::int16_t, bool,
                           const std::string&, Kestrova&) {
    return AnalysisNotAvailable("paired comparison");
}

// The text is the same for any input.
std::string Zelmar_Matrix(const std::string&, const std::string&, const FieldList&, std::int16_t, std::int16_t, bool,
                          const std::string&, const std::string&, Kestrova&) {
    return AnalysisNotAvailable("correlation matrix");
}

// The three regression entries share one parameter list, except that the polynomial one takes one
// more small integer. Each ignores them all.
std::string Zelmar_RegressSimple(const std::string&, const std::string&, const std::string&, const FieldList&,
                                 std::int16_t, std::int16_t, bool, bool, bool, std::int16_t, Kestrova&) {
    return AnalysisNotAvailable("simple regression");
}

std::string Zelmar_RegressMulti(const std::string&, const std::string&, const std::string&, const FieldList&,
                                std::int16_t, std::int16_t, bool, bool, bool, std::int16_t, Kestrova&) {
    return AnalysisNotAvailable("multiple regression");
}

// The extra small integer is ignored like the rest.
std::string Zelmar_RegressPoly(const std::string&, const std::string&, const std::string&, const FieldList&,
                               std::int16_t, std::int16_t, bool, bool, bool, std::int16_t, std::int16_t, Kestrova&) {
    return AnalysisNotAvailable("polynomial regression");
}

}  // namespace engine
