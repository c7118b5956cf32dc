// The adapters of the comparison, variance and regression analyses.
#include "engine/dispatch/AdapterOptions.h"
#include "engine/dispatch/Adapters.h"
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/frame/CPlenoraScenario.h"
#include "engine/dispatch/DispatchRoles.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/db/Names.h"

namespace engine {

namespace {

// The adapter always asks for no confidence columns.
constexpr std::int16_t kNoConfidenceLevel = 0;

}  // namespace

// GroupCalcType gives "T" only for the two-sample t-test text, "A" for any other CalcType.
std::string RunGroup_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return guardedRoutine(Plenora.errorHandler(), "RunGroup_s_Vexo", std::string(), [&] {
        // GroupIgnoreBlanks is inverted because the entry's flag means include blanks; the compare
        // count goes through unchecked, unlike in the two-sample and crosstab adapters.
        return Zelmar_ANOVA(GroupCalcType(s), !s.GroupIgnoreBlanks, s.OutputTable1, s.OutputTable2, s.Table,
                            roles.fields, roles.groupCount, roles.compareCount, roles.xCount, roles.hasW, Plenora);
    });
}

std::string RunCompare_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return guardedRoutine(Plenora.errorHandler(), "RunCompare_s_Vexo", std::string(), [&]() -> std::string {
        // Only the Y field is checked here; without it the entry is never called.
        if (!roles.hasY)
            return "Y Field not assigned";
        return Zelmar_Compare(s.OutputTable1, s.Table, roles.fields, roles.groupCount, roles.xCount, roles.hasW,
                              CompareOptions(s), Plenora);
    });
}

std::string RunMatrix_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return guardedRoutine(Plenora.errorHandler(), "RunMatrix_s_Vexo", std::string(), [&] {
        // The tail choice is the first letter of MProbTail, "" when that text is empty.
        return Zelmar_Matrix(s.OutputTable1, s.Table, roles.fields, roles.groupCount, roles.xCount, roles.hasW,
                             FirstLetter(s.MProbTail), MatrixOptions(s), Plenora);
    });
}

std::string RunRegression_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return guardedRoutine(Plenora.errorHandler(), "RunRegression_s_Vexo", std::string(), [&]() -> std::string {
        using platform::db::sameName;
        // RegressType is matched by sameName against "S", "M" and "P"; the three calls share every
        // argument except the polynomial order RPoly, and each passes kNoConfidenceLevel for
        // intCI.
        if (sameName(s.RegressType, "S"))
            return Zelmar_RegressSimple(s.OutputTable1, s.OutputTable2, s.Table, roles.fields, roles.groupCount,
                                        roles.xCount, roles.hasW, s.RAnova, s.RYInt, kNoConfidenceLevel, Plenora);
        if (sameName(s.RegressType, "M"))
            return Zelmar_RegressMulti(s.OutputTable1, s.OutputTable2, s.Table, roles.fields, roles.groupCount,
                                       roles.xCount, roles.hasW, s.RAnova, s.RYInt, kNoConfidenceLevel, Plenora);
        if (sameName(s.RegressType, "P"))
            return Zelmar_RegressPoly(s.OutputTable1, s.OutputTable2, s.Table, roles.fields, roles.groupCount,
                                      roles.xCount, roles.hasW, s.RAnova, s.RYInt, kNoConfidenceLevel, s.RPoly,
                                      Plenora);
        // Any other type, empty included, ends the run with this message and calls no entry.
        return "Unknown regression type: " + s.RegressType;
    });
}

}  // namespace engine
