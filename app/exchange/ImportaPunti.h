#pragma once
#include <string_view>

#include "app/exchange/Importazione.h"

// Replaces every sampling point of the project with the points of a points file (15 fields a
// line: zone, code, sample number, borehole, X, Y, depth, ground level, moisture, picture,
// the five sample flags). Every line is read and checked first, each bad one reported with
// its line number and left out; then, in one transaction, Punti is replaced by the good lines
// and the concentrations, group sums, representative concentrations and results of the old
// points are emptied. The model follows the file; the workflow goes back to stage 0.
// `testo`: the file's text, UTF-8.
EsitoImportazione ImportaPunti(ProgramState& stato, ModelloProgetto& m, Notifier& notifier, std::string_view testo);
