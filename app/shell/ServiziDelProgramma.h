#pragma once
#include "app/shell/ServiziProgetto.h"

struct ModelloProgetto;
namespace platform::component {
class ComponentRuntime;
}

// The store's loader and the risk engine as the project commands call them: the
// program's own wiring, kept out of main() so that it is tested as it runs. A project whose
// last statistics step did not complete has it run again before its risks, through
// `componenti`; without them the risk computation says the statistics are out of date.
ServiziProgetto ServiziDelProgramma(ModelloProgetto& modello,
                                    platform::component::ComponentRuntime* componenti);
