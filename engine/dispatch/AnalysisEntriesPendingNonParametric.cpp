// Stand-ins for the non-parametric tests until they are built; delete this file with them.
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/dispatch/AnalysisNotAvailable.h"

namespace engine {

// Every argument is unused, so any input gives the same chi-square refusal.
std::string Zelmar_ChiSquare(const std::string&, const std::string&, const std::string&, const FieldList&,
                             std::int16_t, std::int16_t, bool, bool, bool, bool, Kestrova&) {
    return AnalysisNotAvailable("chi-square");
}

// Even with its many flags and the list of numbers, this entry returns only the paired-field
// refusal.
std::string Zelmar_NonParametric(const std::string&, const std::string&, const FieldList&, std::int16_t,
                                 std::int16_t, std::int16_t, bool, bool, const std::vector<double>&, bool, bool, bool,
                                 bool, bool, Kestrova&) {
    return AnalysisNotAvailable("paired-field tests");
}

// The Friedman entry is reached directly from the dispatch table's "N Fields" row. It answers with
// its refusal whatever fields it is given.
std::string Zelmar_NonParamFriedman(const std::string&, const std::string&, const std::string&, const FieldList&,
                                    std::int16_t, std::int16_t, bool, Kestrova&) {
    return AnalysisNotAvailable("Friedman test");
}

// Only Kruskal_b is read: it picks which test the refusal names.
std::string Zelmar_MannKSKruskal(const std::string&, const std::string&, const std::string&, const FieldList&,
                                 std::int16_t, std::int16_t, bool, bool, bool, bool Kruskal_b, Kestrova&) {
    // With Kruskal_b false the message names the two-sample pair, for example "The Mann-Whitney
    // and Kolmogorov-Smirnov analysis is not available in this engine."
    return AnalysisNotAvailable(Kruskal_b ? "Kruskal-Wallis" : "Mann-Whitney and Kolmogorov-Smirnov");
}

// Only fFit is read. The three test flags and the double are ignored.
std::string Zelmar_SignFitTest(const std::string&, const std::string&, const FieldList&, std::int16_t, std::int16_t,
                               bool, bool fFit, const std::array<bool, 3>&, bool, bool, bool, double, Kestrova&) {
    return AnalysisNotAvailable(fFit ? "Kolmogorov-Smirnov fit" : "sign test");
}

// The runs test refuses whatever its arguments.
std::string Zelmar_NonParametricRuns(const std::string&, const std::string&, const FieldList&, std::int16_t,
                                     std::int16_t, bool, bool, Kestrova&) {
    return AnalysisNotAvailable("runs test");
}

}  // namespace engine
