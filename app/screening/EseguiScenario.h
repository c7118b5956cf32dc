#pragma once
#include <cstdint>
#include <string>

#include "app/common/ProgramState.h"
#include "platform/component/ComponentRuntime.h"

// The one place where the program binds to the statistics engine. A new Kestrova object,
// created by class identifier, opens the project file (stato.PercorsoProgetto) through a
// connection of its own and runs scenario ScenarioNo with the default scenario tables and no
// progress or error windows; the object, and its connection, go when this returns.
// Returns what RunScenario answers, and the run's error text (the engine's ErrorInfo, "" after
// a success) in `ErrorInfo`. `BloccoIncontrato` says whether SQLite answered the run "busy" at
// any moment (the engine's record of its run; false from an engine that keeps none): another
// program held the file then, though it may have let go before the run returned and the error
// text may name only what followed. Raises component::ComError when the engine cannot be
// created, and whatever the engine raises when it cannot open the project.
bool EseguiScenario(ProgramState& stato, platform::component::ComponentRuntime& componenti,
                    std::int32_t& ScenarioNo, std::string& ErrorInfo, bool& BloccoIncontrato);
