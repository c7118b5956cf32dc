/*
 * Runs the engine's current scenario through DispatchScenario and returns its message.
 */
#include "engine/frame/RunOneScenario.h"

#include "engine/dispatch/Dispatch.h"
#include "engine/frame/Kestrova.h"

namespace engine {

std::string RunOneScenario(Kestrova& Plenora) { return DispatchScenario(Plenora, *Plenora.CurrentScenario()); }

}  // namespace engine
