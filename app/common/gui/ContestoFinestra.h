#pragma once
#include <string>

class FinestraPrincipale;
class Notifier;
struct ModelloProgetto;
struct ProgramState;

namespace platform::component {
class ComponentRuntime;
}
namespace platform::ui {
class Dialogs;
class DesktopOpener;
}  // namespace platform::ui

// What a window receives when it is made: the program's state and the services it
// calls. The model is only named here; a window that reads it includes the store.
struct ContestoFinestra {
    ProgramState& stato;
    platform::ui::Dialogs& dialogs;
    Notifier& notifier;                                   // message boxes and menu switches
    FinestraPrincipale& principale;
    ModelloProgetto& modello;                             // the open project in memory
    platform::component::ComponentRuntime& componenti;    // creates the statistics engine
    std::string percorsoModello;                          // the template beside the program
    platform::ui::DesktopOpener* apritore = nullptr;      // opens workbooks; null: the desktop's own
};
