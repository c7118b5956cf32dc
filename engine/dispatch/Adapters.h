#pragma once
// The scenario adapters: each reads its analysis's options from the scenario, checks
// what the dispatcher left unchecked, and calls the analysis entry once. Each returns
// "" when the analysis ran, else the message that ends the run.
#include <string>

namespace engine {

class CPlenoraScenario;
class Kestrova;
struct FieldRoles;

std::string RunGroup_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& scenario, const FieldRoles& roles);
std::string RunDescribe_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& scenario, const FieldRoles& roles);
std::string RunFrequency_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& scenario, const FieldRoles& roles);
std::string RunPercentile_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& scenario, const FieldRoles& roles);
std::string RunCompare_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& scenario, const FieldRoles& roles);
std::string RunMatrix_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& scenario, const FieldRoles& roles);
std::string RunRegression_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& scenario, const FieldRoles& roles);
std::string RunCrosstab_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& scenario, const FieldRoles& roles);
std::string RunChiSquare_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& scenario, const FieldRoles& roles);
// Mode "Sign" the sign tests, "Fit" the goodness-of-fit tests.
std::string RunSignFit_s_Vexo(Kestrova& Plenora, const std::string& mode, const CPlenoraScenario& scenario,
                              const FieldRoles& roles);
std::string RunNPPaired_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& scenario, const FieldRoles& roles);
std::string RunNPTwoSample_s_Vexo(Kestrova& Plenora, const CPlenoraScenario& scenario, const FieldRoles& roles);
// Given the input table and the two output tables in place of the scenario.
std::string RunNPNSample_s_Vexo(Kestrova& Plenora, const std::string& strUserTable, const std::string& OutTableName,
                                const std::string& OutTableName2, const FieldRoles& roles);

}  // namespace engine
