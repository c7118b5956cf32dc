/*
 * Picks and runs the analysis for one loaded scenario. DispatchScenario works inside
 * guardedRoutine under the name "RunOneScenario". It looks up the source table or query, sets the
 * missing-value mode, and arranges the fields by role through SetGlobals. It then finds a
 * DispatchRow: a type "G" scenario goes to the group analysis, any other by matching CalcType
 * against kAnalyses. The run* wrappers adapt entries with other signatures to the common
 * AnalysisCall shape. A WorkDatabaseRelease made just before the call detaches the work database
 * once the analysis returns or throws.
 */
#include "engine/dispatch/Dispatch.h"


#include "engine/dispatch/Adapters.h"
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/frame/CPlenoraScenario.h"
#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataQuery.h"
#include "engine/frame/data/DataWorkDatabase.h"
#include "engine/dispatch/DispatchMissing.h"
#include "engine/dispatch/DispatchRoles.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/db/Names.h"

namespace engine {

namespace {

// The sign and fit rows both reach RunSignFit_s_Vexo; only the "Sign" or "Fit" text passed here
// tells them apart.
std::string runSignTest(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return RunSignFit_s_Vexo(Plenora, "Sign", s, roles);
}

std::string runFitTest(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return RunSignFit_s_Vexo(Plenora, "Fit", s, roles);
}

// This adapter takes the three table names one by one instead of the whole scenario.
std::string runNSample(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return RunNPNSample_s_Vexo(Plenora, s.Table, s.OutputTable1, s.OutputTable2, roles);
}

// Arguments go by position: output tables first, then the source table, the field list, the group
// and X counts, and the weight flag.
std::string runFriedman(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return Zelmar_NonParamFriedman(s.OutputTable1, s.OutputTable2, s.Table, roles.fields, roles.groupCount,
                                   roles.xCount, roles.hasW, Plenora);
}

// The empty analysis name is never matched against anything; this row is reached only by scenario
// type.
constexpr DispatchRow kGroupScenario{"", "RunGroup_s_Vexo", RunGroup_s_Vexo};

// Names are compared with sameName and the first match wins, so a repeated name would hide every
// later row with that name.
constexpr DispatchRow kAnalyses[] = {
    {"Describe", "RunDescribe_s_Vexo", RunDescribe_s_Vexo},
    {"Frequency", "RunFrequency_s_Vexo", RunFrequency_s_Vexo},
    {"Percentiles", "RunPercentile_s_Vexo", RunPercentile_s_Vexo},
    {"Compare", "RunCompare_s_Vexo", RunCompare_s_Vexo},
    {"Matrix", "RunMatrix_s_Vexo", RunMatrix_s_Vexo},
    {"Regression", "RunRegression_s_Vexo", RunRegression_s_Vexo},
    {"Crosstab", "RunCrosstab_s_Vexo", RunCrosstab_s_Vexo},
    {"Chi-Square", "RunChiSquare_s_Vexo", RunChiSquare_s_Vexo},
    {"Sign Test", "RunSignFit_s_Vexo", runSignTest},
    {"K-S Fit", "RunSignFit_s_Vexo", runFitTest},
    {"Paired Fields", "RunNPPaired_s_Vexo", RunNPPaired_s_Vexo},
    {"N Fields", "Zelmar_NonParamFriedman", runFriedman},
    {"2 Sample", "RunNPTwoSample_s_Vexo", RunNPTwoSample_s_Vexo},
    {"N Sample", "RunNPNSample_s_Vexo", runNSample},
};

// The analysis may leave the work database attached; detaching needs its transactions
// closed, which they are once it has returned, however it returned.
class WorkDatabaseRelease {
public:
    explicit WorkDatabaseRelease(Kestrova& Plenora) : plenora_(Plenora) {}
    ~WorkDatabaseRelease() { DetachWorkDatabase(plenora_); }
    WorkDatabaseRelease(const WorkDatabaseRelease&) = delete;
    WorkDatabaseRelease& operator=(const WorkDatabaseRelease&) = delete;

private:
    Kestrova& plenora_;
};

}  // namespace

const DispatchRow* ChooseAnalysis(const std::string& scenarioType, const std::string& analysisName) {
    // The type is tested before the name, so a "G" scenario goes to the group analysis even when
    // its CalcType is "Describe".
    if (platform::db::sameName(scenarioType, "G"))
        return &kGroupScenario;
    for (const DispatchRow& row : kAnalyses)
        if (platform::db::sameName(analysisName, row.analysis))
            return &row;
    return nullptr;
}

std::string DispatchScenario(Kestrova& Plenora, const CPlenoraScenario& scenario) {
    return guardedRoutine(Plenora.errorHandler(), "RunOneScenario", std::string(), [&]() -> std::string {
        const std::int16_t input = Zelmar_UTIL_TableOrQuery(SourceDatabaseOf(Plenora), scenario.Table);
        // The mode is set before the table check. A run that then ends for a missing table still
        // leaves the new mode in the run state.
        SetMissingMode(Plenora.run(), scenario);
        if (input == kIsNeither)
            return "Data Table [" + scenario.Table + "] not found.";
        FieldRoles roles;
        // CalcType serves as the analysis name both here and in the lookup below.
        if (std::string error = SetGlobals(scenario, scenario.CalcType, roles); !error.empty())
            return error;
        Plenora.run().BinaryCompare = false;
        const DispatchRow* row = ChooseAnalysis(scenario.Scenario_Type(), scenario.CalcType);
        if (!row)
            return "Unknown analysis type: " + scenario.CalcType;
        // Built only after every check passes, so a run refused for its roles or an unknown name
        // never detaches anything.
        const WorkDatabaseRelease release(Plenora);
        return row->call(Plenora, scenario, roles);
    });
}

}  // namespace engine
