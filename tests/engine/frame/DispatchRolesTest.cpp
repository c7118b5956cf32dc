// Fields ordered by role, and the roles each analysis needs.
#include <gtest/gtest.h>

#include "engine/frame/CPlenoraScenario.h"
#include "engine/dispatch/DispatchRoles.h"

namespace {

using engine::FieldList;
using engine::FieldRoles;

// SetGlobals takes a scenario and an analysis name, fills a FieldRoles with field names ordered by
// role and with per-role counts, and returns an error message or an empty string. The helper
// builds a scenario by adding name and role pairs in order, so each test states its fields inline.
// Roles match in either case. Group fields come first, then compare, X, Y and weight, each in
// scenario order. The analysis name decides which roles are required.
engine::CPlenoraScenario scenarioWith(std::initializer_list<std::pair<const char*, const char*>> fields) {
    engine::CPlenoraScenario scenario;
    for (const auto& [name, role] : fields)
        scenario.AddField(name, role);
    return scenario;
}

TEST(DispatchRoles, FieldsAreListedByRoleThenInScenarioOrder) {
    FieldRoles roles;
    const auto scenario = scenarioWith({{"X1", "X"}, {"G1", "g"}, {"W1", "W"}, {"X2", "x"}});
    ASSERT_EQ(engine::SetGlobals(scenario, "Describe", roles), "");
    EXPECT_EQ(roles.fields, (FieldList{"G1", "X1", "X2", "W1"}));
    EXPECT_EQ(roles.groupCount, 1);
    EXPECT_EQ(roles.compareCount, 0);
    EXPECT_EQ(roles.xCount, 2);
    EXPECT_FALSE(roles.hasY);
    EXPECT_TRUE(roles.hasW);
}

TEST(DispatchRoles, EveryRoleHasItsPlace) {
    FieldRoles roles;
    const auto scenario = scenarioWith({{"W", "W"}, {"Y", "Y"}, {"X", "X"}, {"C", "C"}, {"G", "G"}});
    ASSERT_EQ(engine::SetGlobals(scenario, "Paired Fields", roles), "");
    EXPECT_EQ(roles.fields, (FieldList{"G", "C", "X", "Y", "W"}));
    EXPECT_EQ(roles.compareCount, 1);
    EXPECT_TRUE(roles.hasY);
}

TEST(DispatchRoles, ACrosstabWithoutDataFieldsCountsRecords) {
    FieldRoles roles;
    ASSERT_EQ(engine::SetGlobals(scenarioWith({{"Zone", "G"}}), "crosstab", roles), "");
    // A crosstab with only a group field gets "*" as its one X field, so it counts records.
    EXPECT_EQ(roles.fields, (FieldList{"Zone", "*"}));
    EXPECT_EQ(roles.xCount, 1);
}

TEST(DispatchRoles, RolesTheAnalysisLacksEndTheRun) {
    struct Case { const char* analysis; std::vector<std::pair<const char*, const char*>> fields; const char* message; };
    for (const Case& c : {
             // Analysis names match in either case ("compare"). Y is checked before X, and
             // Chi-Square asks for a compare field instead of X. Only Crosstab passes with no X
             // field.
             Case{"Compare", {{"X", "X"}}, "Y Field must be assigned"},
             Case{"Regression", {{"X", "X"}}, "Y Field must be assigned"},
             Case{"compare", {{"Y", "Y"}}, "At least one X field must be assigned"},
             Case{"Chi-Square", {{"X", "X"}}, "At least one Compare field required"},
             Case{"Chi-Square", {{"C", "C"}}, ""},
             Case{"Describe", {{"G", "G"}}, "At least one X field must be assigned"},
             Case{"Anything", {{"W", "W"}}, "At least one X field must be assigned"},
             Case{"Crosstab", {{"W", "W"}}, ""},
         }) {
        engine::CPlenoraScenario scenario;
        for (const auto& [name, role] : c.fields)
            scenario.AddField(name, role);
        FieldRoles roles;
        EXPECT_EQ(engine::SetGlobals(scenario, c.analysis, roles), c.message) << c.analysis;
    }
}

TEST(DispatchRoles, AFieldWithAnUnknownRoleIsRefusedByName) {
    FieldRoles roles;
    EXPECT_EQ(engine::SetGlobals(scenarioWith({{"Conc", "X"}, {"Note", "Q"}}), "Describe", roles),
              "Field [Note] has an unknown role [Q]");
}

TEST(DispatchRoles, AScenarioWithoutFieldsHasNoneAssigned) {
    FieldRoles roles;
    roles.xCount = 3;
    // An empty scenario fails before anything is written to roles, so the preset count stays.
    EXPECT_EQ(engine::SetGlobals(engine::CPlenoraScenario(), "Describe", roles), "No fields assigned");
    EXPECT_EQ(roles.xCount, 3);
}

}  // namespace
