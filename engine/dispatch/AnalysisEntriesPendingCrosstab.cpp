// Stand-in for the crosstab until it is built; delete this file with it.
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/dispatch/AnalysisNotAvailable.h"

namespace engine {

std::string Zelmar_Xtab(const std::string&, const std::string&, const std::string&, const FieldList&, std::int16_t,
                        std::int16_t, bool, const std::string&, const std::string&, Kestrova&) {
    return AnalysisNotAvailable("crosstab");
}

}  // namespace engine
