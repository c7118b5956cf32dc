#pragma once
#include <string>

namespace engine {

class CPlenoraScenario;
class Kestrova;
struct FieldRoles;

using AnalysisCall = std::string (*)(Kestrova& Plenora, const CPlenoraScenario& scenario, const FieldRoles& roles);

// One way a scenario can go: the analysis name that leads there (compared without
// regard to case), the adapter or entry it reaches by name, and the call itself.
struct DispatchRow {
    const char* analysis;
    const char* called;
    AnalysisCall call;
};

// Where a scenario goes: every scenario of type "G" to the group analyses, any other
// by its analysis name. Null when the name matches no analysis.
const DispatchRow* ChooseAnalysis(const std::string& scenarioType, const std::string& analysisName);

// Runs the analysis of a loaded scenario: sets the run's missing-value mode, checks
// the input table or query, orders the fields by role and calls the analysis. "" when
// it ran, else the message that ends the run; an analysis name that matches nothing
// is such a message.
std::string DispatchScenario(Kestrova& Plenora, const CPlenoraScenario& scenario);

}  // namespace engine
