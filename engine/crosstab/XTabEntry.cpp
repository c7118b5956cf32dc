// The crosstab's entry as the adapter calls it: one CXTab serves the one call.
#include "engine/crosstab/CXTab.h"
#include "engine/dispatch/AnalysisEntries.h"

namespace engine {

std::string Zelmar_Xtab(const std::string& OutTableName, const std::string& ChiTableName,
                        const std::string& strUserTable, const FieldList& strFields, std::int16_t intRowFields,
                        std::int16_t intNumFields, bool intWeightField_b, const std::string& strXTabType,
                        const std::string& strOptions, Kestrova& Plenora) {
    return crosstab::CXTab().Zelmar_Xtab(OutTableName, ChiTableName, strUserTable, strFields, intRowFields,
                                         intNumFields, intWeightField_b, strXTabType, strOptions, Plenora);
}

}  // namespace engine
