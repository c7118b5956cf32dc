// Stand-in for the crosstab until it is built; delete this file with it.
#include "engine/frame/AnalysisEntries.h"
#include "engine/frame/AnalysisNotAvailable.h"

namespace engine {

std::string Zelmar_Xtab(const std::string&, const std::string&, const std::string&, const FieldList&, std::int16_t,
                        std::int16_t, bool, const std::string&, const std::string&, Kestrova&) {
    return AnalysisNotAvailable("crosstab");
}

}  // namespace engine
