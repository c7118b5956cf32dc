#pragma once
#include <string>

namespace engine {

class Kestrova;

// Runs the analysis of the current scenario; "" on success, else the error text.
std::string RunOneScenario(Kestrova& Plenora);

}  // namespace engine
