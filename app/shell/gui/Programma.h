#pragma once
#include <string>

#include "app/shell/ServiziProgetto.h"

struct ModelloProgetto;
struct ProgramState;

namespace platform::component {
class ComponentRuntime;
}
namespace platform::ui {
class Dialogs;
}

// What main() hands the start-up and the main window: the state of the run, its
// dialogs, the project model, the engine's runtime, the project services, the
// template beside the program and the help documents.
struct Programma {
    ProgramState& stato;
    platform::ui::Dialogs& dialogs;
    ModelloProgetto& modello;
    platform::component::ComponentRuntime& componenti;
    ServiziProgetto servizi;
    std::string percorsoModello;
    std::string cartellaAiuto;   // the help documents; empty: "help" beside the program
};
