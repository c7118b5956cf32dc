#pragma once
// The result files: a result window's table or tables, for every zone of the project, as
// semicolon-separated text, each row followed by the representative concentration of its
// contaminant and, when that is the maximum, the sampling point that supplied it with its
// coordinates. The head texts are Italian in both languages. Nothing reads these files back.
#include <optional>
#include <string>

#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

enum class FileRisultati {
    RischiCanc,         // carcinogenic risks: surface soil, deep soil, groundwater sections per zone
    RischiNonCanc,      // hazard indices: the same three sections
    RischiIdrocarburi,  // hydrocarbon risks: the same three sections
    CRA,                // admissible residual concentrations: one head, rows by contaminant and sample type
    CRAIdrocarburi,     // the same for hydrocarbon fractions
    HIFalda,            // groundwater hazard indices: as CRA
};

// The whole text of the file as written to disk (the closing empty line included); nothing
// when no zone has a result row to write. Reads the project database and the in-memory points; the
// representative-sample search leaves its last point in stato.PuntoCampioneScelto.
std::optional<std::string> TestoFileRisultati(ProgramState& stato, const ModelloProgetto& m, FileRisultati file);
