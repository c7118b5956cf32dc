#pragma once
#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

// The level-2 risk computation. Empties CRA, CRAIdrocarburi and the nine Rischi tables and
// fills them again, zone by zone of the model, from ContaminantiElaborati, the zone's
// parameter rows and the catalogue of the current language; sets the results-available
// flags and enables the menu entries of the tables that received rows. One transaction: a
// run that stops at a zone without parameter rows keeps the zones before it; a database
// failure rolls the whole run back, leaves the tables, flags and menu entries as they were
// and is told once. While a statistics step that began has not completed, ContaminantiElaborati
// is out of date: nothing is computed from it and the user is told. Another program's hold on
// the file and statistics out of date are steps not done (PassoNonEseguito): within a command of
// several steps, told with the others at its end.
void CalcolaRischi(ProgramState& stato, const ModelloProgetto& modello, Notifier& notifier);
