#pragma once
#include "ProgettoRischi.h"
#include "app/shell/CicloProgetto.h"
#include "app/shell/ServiziDelProgramma.h"

namespace testrischi {

// "Apri progetto" on the fixture's file, with the services the program wires and a program
// state of its own; the fixture lets its connection go first.
struct AperturaProgetto {
    explicit AperturaProgetto(ProgettoRischi& fixture) {
        fixture.stato.DatabaseProgetto.close();
        stato.Lingua = "IT";
        esito = ApriProgetto(stato, fixture.copia.path(), ServiziDelProgramma(modello, nullptr), notifier);
    }

    ProgramState stato;
    ModelloProgetto modello;
    testsupport::RecordingNotifier notifier;
    EsitoComando esito;
};

}  // namespace testrischi
