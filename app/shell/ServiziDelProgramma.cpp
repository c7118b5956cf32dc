/*
 * Builds the project commands' operations from the real loader, statistics and risk engines; every
 * lambda holds `modello` by reference, so the model must outlive the returned ServiziProgetto.
 */
#include "app/shell/ServiziDelProgramma.h"

#include "app/risk/CalcolaHIFalda.h"
#include "app/risk/CalcolaRischi.h"
#include "app/screening/CalcolaStatistiche.h"
#include "app/screening/VerificaSuperamenti.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ModelloProgetto.h"
#include "app/store/StatisticheInCorso.h"

ServiziProgetto ServiziDelProgramma(ModelloProgetto& modello, platform::component::ComponentRuntime* componenti) {
    // The values fill ServiziProgetto's fields in declaration order: load, risks, groundwater
    // indices, the project display (left empty here), then the level-1 check.
    return {
        [&modello](ProgramState& s, Notifier& n) { LeggiProgetto(s, modello, n); },
        [&modello, componenti](ProgramState& s, Notifier& n) {
            // `componenti` may be null; then the interrupted statistics are not rerun, but the
            // risks below are still computed.
            if (componenti && StatisticheInterrotte(s.DatabaseProgetto))
                CalcolaStatistiche(s, modello, *componenti, n);
            CalcolaRischi(s, modello, n);
        },
        [&modello](ProgramState& s, Notifier& n) { CalcolaHIFalda(s, modello, n); },
        {},   // the main window names the project for each command
        [&modello](ProgramState& s, Notifier& n) { VerificaSuperamenti(s, modello, n); },
    };
}
