#pragma once
#include <functional>

#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

namespace platform::component {
class ComponentRuntime;
}

// The computations the contamination window runs when it closes. The program wires
// the real ones; tests hand in their own.
struct CalcoliChiusura {
    std::function<void()> VerificaSuperamenti;
    std::function<void()> CalcolaStatistiche;
    std::function<void()> CalcolaRischi;
    std::function<void()> CalcolaHIFalda;
};

CalcoliChiusura CalcoliDelProgetto(ProgramState& stato, ModelloProgetto& m,
                                   platform::component::ComponentRuntime& componenti, Notifier& notifier);

// The level-1 check and, in the simple case, statistics, risks and the groundwater
// index, in this order, on the open project. A step that fails is told and ends the
// chain: later steps would work from results that are not there.
void ChiusuraContaminazione(const ProgramState& stato, const CalcoliChiusura& calcoli, Notifier& notifier);
