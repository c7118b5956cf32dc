/*
 * Checks and arranges a scenario's fields for one analysis. SetGlobals first refuses an empty
 * scenario or an unknown role. It then resets the roles, and placeFields builds the list in
 * kRoleOrder while countRole tallies each role. Finally checkRoles tests the counts against the
 * analysis name.
 */
#include "engine/dispatch/DispatchRoles.h"

#include "engine/frame/CPlenoraScenario.h"
#include "platform/db/Names.h"

namespace engine {

namespace {

using platform::db::sameName;

// This order fixes the field list's layout: all G fields, then C, X, Y and W.
constexpr const char* kRoleOrder[] = {"G", "C", "X", "Y", "W"};

// The role match goes through sameName, so "x" counts as known. The first field with any other
// role ends the check.
std::string unknownRole(const CPlenoraScenario& scenario) {
    for (const CPlenoraScenarioField& field : scenario) {
        bool known = false;
        for (const char* role : kRoleOrder)
            known = known || sameName(field.Choice, role);
        if (!known)
            return "Field [" + field.Field_Name + "] has an unknown role [" + field.Choice + "]";
    }
    return {};
}

// It is given the letter from kRoleOrder, not the field's own text, so an exact compare is enough.
// Any letter past Y is taken as W.
void countRole(const std::string& role, FieldRoles& roles) {
    if (role == "G")
        ++roles.groupCount;
    else if (role == "C")
        ++roles.compareCount;
    else if (role == "X")
        ++roles.xCount;
    else if (role == "Y")
        roles.hasY = true;
    else
        roles.hasW = true;
}

void placeFields(const CPlenoraScenario& scenario, const std::string& analysisName, FieldRoles& roles) {
    for (const char* role : kRoleOrder) {
        for (const CPlenoraScenarioField& field : scenario) {
            if (!sameName(field.Choice, role))
                continue;
            countRole(role, roles);
            // Y and W only set a flag, so two Y fields both enter the list but count once.
            roles.fields.push_back(field.Field_Name);
        }
        // Without data fields the crosstab counts records.
        if (std::string(role) == "X" && sameName(analysisName, "Crosstab") && roles.xCount == 0) {
            // The "*" goes in right after the X fields. For example, a crosstab with one G field
            // and one Y field gives [g, "*", y] with xCount 1.
            roles.fields.push_back("*");
            roles.xCount = 1;
        }
    }
}

// The rules apply in this order: a crosstab always passes, and chi-square needs only a C field.
// Compare and regression need a Y field before the X rule is checked, and every other analysis
// needs an X field.
std::string checkRoles(const std::string& analysisName, const FieldRoles& roles) {
    if (sameName(analysisName, "Crosstab"))
        return {};
    if (sameName(analysisName, "Chi-Square"))
        return roles.compareCount == 0 ? "At least one Compare field required" : "";
    if ((sameName(analysisName, "Compare") || sameName(analysisName, "Regression")) && !roles.hasY)
        return "Y Field must be assigned";
    return roles.xCount == 0 ? "At least one X field must be assigned" : "";
}

}  // namespace

std::string SetGlobals(const CPlenoraScenario& scenario, const std::string& analysisName, FieldRoles& roles) {
    if (scenario.FieldCount() <= 0)
        return "No fields assigned";
    if (std::string error = unknownRole(scenario); !error.empty())
        return error;
    // The reset comes after the first two refusals, which leave the caller's roles untouched. A
    // refusal from checkRoles leaves them filled.
    roles = FieldRoles();
    placeFields(scenario, analysisName, roles);
    return checkRoles(analysisName, roles);
}

}  // namespace engine
