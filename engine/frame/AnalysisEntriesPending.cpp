// Stand-ins for the descriptive analyses until they are built; delete this file with them.
#include "engine/frame/AnalysisEntries.h"
#include "engine/frame/AnalysisNotAvailable.h"

namespace engine {

// The caller gets the descriptive refusal whatever options it passes.
std::string Zelmar_Describe(const std::string&, const std::string&, const FieldList&, std::int16_t, std::int16_t,
                            const describe::DescribeOptions&, Kestrova&) {
    return AnalysisNotAvailable("descriptive statistics");
}

// Every argument is ignored, and the percentiles refusal comes back.
std::string Zelmar_Percentile(const std::string&, const std::string&, const FieldList&, std::int16_t, std::int16_t,
                              bool, const std::string&, Kestrova&) {
    return AnalysisNotAvailable("percentiles");
}

// The frequency entry and its setup below return the same text.
std::string Zelmar_Frequency(const std::string&, const std::string&, const FieldList&, std::int16_t, std::int16_t,
                             bool, const std::string&, std::int16_t, double, double, Kestrova&) {
    return AnalysisNotAvailable("frequency distribution");
}

// The two double references are never written, so they keep whatever the caller had in them.
std::string DescFreqInit_Vexo(Kestrova&, bool, std::int16_t, bool, const std::string&, const FieldList&,
                              std::int16_t, std::int16_t, double&, double&) {
    return AnalysisNotAvailable("frequency distribution");
}

}  // namespace engine
