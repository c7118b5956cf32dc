#include "engine/frame/RunOneScenario.h"

#include "engine/frame/Kestrova.h"

namespace engine {

// No analysis is built into the engine yet, so every loaded scenario is refused by
// name; a refusal, never a silent success.
std::string RunOneScenario(Kestrova& Plenora) {
    const CPlenoraScenario* scenario = Plenora.CurrentScenario();
    return "Analysis not available: " + (scenario ? scenario->CalcType : std::string());
}

}  // namespace engine
