// The adapters of the non-parametric tests.
#include <vector>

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

using platform::db::sameName;

// The compare field directly follows the group fields, so it joins them as the last key field.
std::int16_t keyFieldCount(const FieldRoles& roles) { return static_cast<std::int16_t>(roles.groupCount + 1); }

}  // namespace

std::string RunChiSquare_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return guardedRoutine(Plenora.errorHandler(), "RunChiSquare_s_Vexo", std::string(), [&] {
        // ChiIgnoreBlanks is inverted into blanks_b; the compare count is passed as is, with no
        // one-field check.
        return Zelmar_ChiSquare(s.OutputTable1, s.OutputTable2, s.Table, roles.fields, roles.groupCount,
                                roles.compareCount, roles.hasW, s.ChiDetail, !s.ChiIgnoreBlanks, s.ChiAll, Plenora);
    });
}

std::string RunSignFit_s_Vexo(Kestrova& Plenora, const std::string& mode, const CPlenoraScenario& s,
                              const FieldRoles& roles) {
    return guardedRoutine(Plenora.errorHandler(), "RunSignFit_s_Vexo", std::string(), [&] {
        // The mode decides fit versus sign tests; with any mode but "Fit" the fit tests all arrive
        // false.
        const SignFitArguments a = SignFitArgumentsOf(mode, s);
        return Zelmar_SignFitTest(s.OutputTable1, s.Table, roles.fields, roles.groupCount, roles.xCount, roles.hasW,
                                  a.fFit, a.intFitTests, a.fMean, a.fMedian, a.fCustom, a.dblCustom, Plenora);
    });
}

std::string RunNPPaired_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return guardedRoutine(Plenora.errorHandler(), "RunNPPaired_s_Vexo", std::string(), [&]() -> std::string {
        if (!roles.hasY)
            return "Y Field not assigned";
        // One zero per X field, clamped at 0 like the describe arrays, sent alongside a false
        // intSignTest_b.
        const std::vector<double> noSignTestValues(static_cast<std::size_t>(std::max<std::int16_t>(roles.xCount, 0)),
                                                   0.0);
        // Only the sign, Wilcoxon and Spearman flags come from the scenario; tau and chi are fixed
        // false, and the Y position comes from PairedYPosition.
        return Zelmar_NonParametric(s.OutputTable1, s.Table, roles.fields, roles.groupCount, roles.xCount, PairedYPosition(roles),
                                    roles.hasW, false, noSignTestValues, s.NPPair_Sign, s.NPPair_Wilcoxon,
                                    s.NPPair_Spearman, false, false, Plenora);
    });
}

std::string RunNPTwoSample_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return guardedRoutine(Plenora.errorHandler(), "RunNPTwoSample_s_Vexo", std::string(), [&]() -> std::string {
        // Exactly one compare field must exist before keyFieldCount adds it to the key: two group
        // fields then give three key fields, the third being the compare field.
        if (std::string error = CheckOneCompareField(roles); !error.empty())
            return error;
        // "Wald" goes to the runs entry; "Mann" goes to Zelmar_MannKSKruskal with Mann_b and KS_b
        // set, Kruskal_b clear and "" as the second output table.
        if (sameName(s.NPTwoType, "Wald"))
            return Zelmar_NonParametricRuns(s.OutputTable1, s.Table, roles.fields, keyFieldCount(roles),
                                            roles.xCount, roles.hasW, true, Plenora);
        if (sameName(s.NPTwoType, "Mann"))
            return Zelmar_MannKSKruskal(s.OutputTable1, "", s.Table, roles.fields, keyFieldCount(roles),
                                        roles.xCount, roles.hasW, true, true, false, Plenora);
        // Any other test type, empty included, ends the run without calling an entry.
        return "Unknown two-sample test type: " + s.NPTwoType;
    });
}

std::string RunNPNSample_s_Vexo(Kestrova& Plenora, const std::string& strUserTable, const std::string& OutTableName,
                                const std::string& OutTableName2, const FieldRoles& roles) {
    return guardedRoutine(Plenora.errorHandler(), "RunNPNSample_s_Vexo", std::string(), [&]() -> std::string {
        if (std::string error = CheckOneCompareField(roles); !error.empty())
            return error;
        // The same entry as the two-sample "Mann" case, but with only Kruskal_b set and both
        // output tables supplied by the caller instead of a scenario.
        return Zelmar_MannKSKruskal(OutTableName, OutTableName2, strUserTable, roles.fields, keyFieldCount(roles),
                                    roles.xCount, roles.hasW, false, false, true, Plenora);
    });
}

}  // namespace engine
