#pragma once
#include <cstdint>

#include "platform/db/Database.h"

// Whether the input table or view that the project's scenario table names for scenario
// ScenarioNo holds no row at all. The engine refuses such a run, yet nothing failed: a project
// without leaching tests simply has nothing to analyse there. False when the scenario, or its
// input, cannot be found or read, so that a real failure still counts as one.
bool IngressoScenarioVuoto(platform::db::Database& d, std::int32_t ScenarioNo);
