// The adapters of the descriptive analyses: statistics, frequencies, percentiles, crosstab.
#include "engine/dispatch/AdapterOptions.h"
#include "engine/dispatch/Adapters.h"
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/frame/CPlenoraScenario.h"
#include "engine/dispatch/DispatchRoles.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"

namespace engine {

namespace {

// Computes the default start and width when the scenario asks for them; "" or the
// message that ends the run.
std::string defaultIntervals(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles,
                             bool roundSmallWidths, double& start, double& width) {
    // The computed start and width are written through the references, which both callers point
    // straight at their option fields, so nothing needs copying back.
    return DescFreqInit_Vexo(Plenora, roundSmallWidths, s.InterV, LowerInclusive(s), s.Table, roles.fields,
                             roles.groupCount, roles.xCount, start, width);
}

}  // namespace

std::string RunDescribe_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return guardedRoutine(Plenora.errorHandler(), "RunDescribe_s_Vexo", std::string(), [&]() -> std::string {
        describe::DescribeOptions options = DescribeArguments(s, roles);
        // Default intervals are computed only when describeFrequency requested frequency output,
        // and unlike RunFrequency_s_Vexo without rounding small widths.
        if (options.strFreqOptions != "-" && DefaultIntervals(s)) {
            const std::string error =
                defaultIntervals(Plenora, s, roles, false, options.dblFreqFirst, options.dblFreqWidth);
            // A message such as "No data found" ends the run before Zelmar_Describe is reached.
            if (!error.empty())
                return error;
        }
        return Zelmar_Describe(s.OutputTable1, s.Table, roles.fields, roles.groupCount, roles.xCount, options,
                               Plenora);
    });
}

std::string RunFrequency_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return guardedRoutine(Plenora.errorHandler(), "RunFrequency_s_Vexo", std::string(), [&]() -> std::string {
        FrequencyArguments a = FrequencyArgumentsOf(s);
        // No "-" check is needed here: FrequencyArgumentsOf always builds three letters, so
        // frequency output is always wanted.
        if (DefaultIntervals(s)) {
            const std::string error = defaultIntervals(Plenora, s, roles, true, a.dblFreqFirst, a.dblFreqWidth);
            if (!error.empty())
                return error;
        }
        // roles.hasW tells the entry whether the field list ends in a weight field.
        return Zelmar_Frequency(s.OutputTable1, s.Table, roles.fields, roles.groupCount, roles.xCount, roles.hasW,
                                a.strFreqOptions, a.intFreqIntervals, a.dblFreqFirst, a.dblFreqWidth, Plenora);
    });
}

std::string RunPercentile_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return guardedRoutine(Plenora.errorHandler(), "RunPercentile_s_Vexo", std::string(), [&] {
        // The percentile choice is passed as the radio's first letter, "" when the radio text is
        // empty.
        return Zelmar_Percentile(s.OutputTable1, s.Table, roles.fields, roles.groupCount, roles.xCount, roles.hasW,
                                 FirstLetter(s.PercentileRadio), Plenora);
    });
}

std::string RunCrosstab_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& s, const FieldRoles& roles) {
    return guardedRoutine(Plenora.errorHandler(), "RunCrosstab_s_Vexo", std::string(), [&]() -> std::string {
        // Row fields are checked before the compare field, so with neither assigned the row
        // message is the one returned.
        if (roles.groupCount < 1)
            return "At least one row field must be assigned";
        // The column field is the one compare field, right after the row fields.
        if (std::string error = CheckOneCompareField(roles); !error.empty())
            return error;
        // OutputTable2 goes in as the chi table name, and the six crosstab flags arrive as letters
        // from CrosstabOptions.
        return Zelmar_Xtab(s.OutputTable1, s.OutputTable2, s.Table, roles.fields, roles.groupCount, roles.xCount,
                           roles.hasW, s.XType, CrosstabOptions(s), Plenora);
    });
}

}  // namespace engine
