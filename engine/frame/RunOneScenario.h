#pragma once
#include <string>

namespace engine {

class Kestrova;

// Runs the analysis of the current scenario; "" on success, else the error text.
// Defined by the dispatcher (engine/dispatch/), which knows the analyses; the frame
// only calls it, so it stays below them.
std::string RunOneScenario(Kestrova& Plenora);

}  // namespace engine
