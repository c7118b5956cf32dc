#pragma once
#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

// The groundwater hazard index: for every representative concentration of every zone with
// an aquifer, the ratio of what the source gives at the point of compliance to the
// groundwater limit, by soil, eluate, groundwater and free-product source. Empties and
// rebuilds HIFalda, sets its results-available flag and enables "MenuHi" once a row is
// stored. Run after CalcolaRischi, never inside it. A database failure is caught: the run
// stops at that zone with a message and keeps the rows stored before.
void CalcolaHIFalda(ProgramState& stato, const ModelloProgetto& modello, Notifier& notifier);
