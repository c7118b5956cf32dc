#pragma once
#include <functional>

class Notifier;
struct ProgramState;

// What the project commands ask of the store and the risk engine. The program
// wires the real operations; tests hand in their own. Each may raise.
struct ServiziProgetto {
    using Operazione = std::function<void(ProgramState&, Notifier&)>;

    Operazione LeggiProgetto;    // loads the open project into the in-memory model
    Operazione CalcolaRischi;    // rebuilds the risk and residual-concentration tables
    Operazione CalcolaHIFalda;   // rebuilds the groundwater hazard indices
    // Called as soon as the new project is the open one, before it is loaded: the window
    // names it there, so no message of the opening shows under the previous name.
    Operazione MostraProgetto;
    Operazione VerificaSuperamenti;   // the level-1 check the level-1 command runs first
};
