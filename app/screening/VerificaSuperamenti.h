#pragma once
#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

// The level-1 check of the whole project. Reloads the point contaminants, compares every
// concentration with the limits of its zone's land-use column and every group sum of a
// point with its group's limits, and writes the flags, exceedance values and statistics
// marks into ContaminantiSelezionati and Punti and into the model; then gives each
// exceeding contaminant of a zone its ParametriContaminanti row from the defaults, when it
// has none. Requires the zones, points and catalogue loaded (LeggiProgetto).
//
// All or nothing: a database failure rolls the file back, brings the model back in step
// with it and is reported. A row whose contaminant is missing from the catalogue is left
// as it was and named in one warning at the end.
void VerificaSuperamenti(ProgramState& stato, ModelloProgetto& m, Notifier& notifier);
