#pragma once
#include <functional>
#include <string>

#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

namespace platform::component {
class ComponentRuntime;
}

// What opening and closing the site-characteristics window do to the project.

// Opening: stage 3 becomes 4 (no other stage moves) and the data-analysis menu is enabled.
void AperturaPercorsi(ProgramState& stato, Notifier& notifier);

// The steps of the closing, in their order. The program wires the real ones; tests hand
// in their own. SalvaParCont belongs to the source-size editor and may be absent.
struct PassiChiusuraPercorsi {
    std::function<void()> SalvaParCont;
    std::function<std::string()> SalvaPercorsiZona;   // "OK" or a failure text
    std::function<void()> CalcolaStatistiche;
    std::function<void()> CalcolaRischi;
    std::function<void()> CalcolaHIFalda;
};

PassiChiusuraPercorsi PassiDelProgetto(ProgramState& stato, ModelloProgetto& m,
                                       platform::component::ComponentRuntime& componenti, Notifier& notifier);

// The source sizes and the zones' answers and flags are written first, since the risks read
// them from the file; then, in the simple case, statistics, risks and the groundwater index.
// A write or a step that fails is told and ends the chain: the later steps would compute
// from what the user did not choose.
void ChiusuraPercorsi(const ProgramState& stato, const PassiChiusuraPercorsi& passi, Notifier& notifier);
