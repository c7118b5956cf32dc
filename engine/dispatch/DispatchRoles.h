#pragma once
#include <cstdint>
#include <string>

#include "engine/frame/AnalysisFields.h"

namespace engine {

class CPlenoraScenario;

// A scenario's fields arranged for its analysis: the list in role order and the size
// of each role.
struct FieldRoles {
    FieldList fields;
    std::int16_t groupCount = 0;
    std::int16_t compareCount = 0;
    std::int16_t xCount = 0;
    bool hasY = false;
    bool hasW = false;
};

// Orders the scenario's fields by role (G, C, X, Y, W; within a role in the scenario's
// order) into `roles` and checks that the roles suit `analysisName`. "" when they do,
// else the message that ends the run. A field whose role is none of the five letters
// is refused by name.
std::string SetGlobals(const CPlenoraScenario& scenario, const std::string& analysisName, FieldRoles& roles);

}  // namespace engine
