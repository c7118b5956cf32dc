#pragma once
#include "../ProgettoFaldaIdrocarburi.h"
#include "ProgettoConFinestra.h"

namespace risultatitest {

// The project of the groundwater, hydrocarbon and chart views with what a window of it
// receives: scripted dialogs, a main window that records the picker, no engine.
struct FaldaConFinestra : ProgettoFaldaIdrocarburi {
    using ProgettoFaldaIdrocarburi::ProgettoFaldaIdrocarburi;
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
