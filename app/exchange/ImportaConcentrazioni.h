#pragma once
#include <string_view>

#include "app/exchange/Importazione.h"

// Replaces the measured concentrations of the whole project with those of a concentrations
// file (8 fields a line: zone, point, contaminant number and the five concentrations). The
// zones and points must exist; every line is read and checked first, each bad one reported
// and left out. Then, in one transaction, ContaminantiSelezionati is replaced by the good
// lines, RagSup rebuilt from them, and the representative concentrations and results of the
// old concentrations emptied. The model follows the file row by row, as the store's own
// additions keep it; the workflow goes back to stage 1.
// `testo`: the file's text, UTF-8.
EsitoImportazione ImportaConcentrazioni(ProgramState& stato, ModelloProgetto& m, Notifier& notifier,
                                        std::string_view testo);
