#pragma once
#include <string>
#include <vector>

#include "../ProgettoRisultati.h"
#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempFolder.h"

namespace risultatitest {

// A main window that records what the result windows ask of it.
struct PrincipaleDiProva : FinestraPrincipale {
    void mostraDiagramma(bool visibile) override { diagramma = visibile; }
    void mostraSelettoreZone() override { passi.push_back("selettore"); }
    void chiudiSelettoreZone() override { passi.push_back("chiudi selettore"); }
    bool diagramma = true;
    std::vector<std::string> passi;
};

// A result project with what a window of it receives: scripted dialogs, no engine.
struct ProgettoConFinestra : ProgettoRisultati {
    using ProgettoRisultati::ProgettoRisultati;
    ContestoFinestra contesto() {
        return ContestoFinestra{stato, dialogs, notifier, principale, modello, componenti, ""};
    }
    platform::ui::ScriptedDialogs dialogs;
    PrincipaleDiProva principale;
    testsupport::TempFolder cartella;
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.path()};
};

}  // namespace risultatitest
