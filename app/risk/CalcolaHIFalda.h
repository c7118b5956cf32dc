#pragma once
#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

// The groundwater hazard index: for every representative concentration of every zone with
// an aquifer, the ratio of what the source gives at the point of compliance to the
// groundwater limit, by soil, eluate, groundwater and free-product source. Empties and
// rebuilds HIFalda, sets its results-available flag and enables "MenuHi" once a row is
// stored. Run after CalcolaRischi, never inside it. One transaction: a zone without parameter
// rows ends the run and keeps the zones before it; a database failure rolls the whole run back,
// leaves HIFalda, the flag and the menu entry as they were and is told once. While a statistics
// step that began has not completed, computes nothing and says so. Another program's hold on the
// file and statistics out of date are steps not done (PassoNonEseguito), as for CalcolaRischi.
void CalcolaHIFalda(ProgramState& stato, const ModelloProgetto& modello, Notifier& notifier);
