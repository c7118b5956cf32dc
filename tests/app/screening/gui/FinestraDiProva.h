#pragma once
#include "Motori.h"
#include "ProgettoScreening.h"
#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/ScriptedDialogs.h"

namespace screeningtest {

// A main window that only remembers whether its diagram shows.
struct PrincipaleDiProva : FinestraPrincipale {
    void mostraDiagramma(bool visibile) override { diagramma = visibile; }
    bool diagramma = true;
};

// A screening project with what a window of it receives: no engine, scripted dialogs.
struct ProgettoConFinestra : ProgettoScreening {
    ContestoFinestra contesto() {
        return ContestoFinestra{stato, dialogs, notifier, principale, modello, motore.componenti, "", &apritore};
    }
    platform::ui::ScriptedDialogs dialogs;
    platform::ui::RecordingOpener apritore;   // the workbooks the exports would open
    PrincipaleDiProva principale;
    SenzaMotore motore;
};

}  // namespace screeningtest
