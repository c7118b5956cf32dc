#pragma once

namespace engine {

class CPlenoraScenario;
struct RunState;

// The run's missing-value mode from the scenario's MissingType: "0" none, "1" one code
// ("Equal"), "2" bounds ("Low", "High", "Both" by which bounds are set, none when
// neither is); any other type keeps the mode as it was. A code or bound that is not a
// number fails with the run-time error of its conversion.
void SetMissingMode(RunState& run, const CPlenoraScenario& scenario);

}  // namespace engine
