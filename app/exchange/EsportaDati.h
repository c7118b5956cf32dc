#pragma once
// The whole text of a points file and of a concentrations file, as written to disk (the
// closing empty line included); nothing when the project holds nothing to write. They read
// the project database only.
#include <optional>
#include <string>

#include "app/common/ProgramState.h"

// One line per row of Punti, ordered by zone code, sample number and order of entry:
// zone, code, sample number, borehole, X, Y, depth, ground level, moisture, picture and the
// five sample flags.
std::optional<std::string> TestoFilePunti(ProgramState& stato);

// One line per row of ContaminantiSelezionati, ordered by zone code, point code, contaminant
// number and order of entry: zone, point, number and the five concentrations.
std::optional<std::string> TestoFileConcentrazioni(ProgramState& stato);
