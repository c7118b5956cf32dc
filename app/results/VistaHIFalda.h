#pragma once
// The rows of the groundwater hazard index view: for each selected zone, in the order of the
// zone list, an empty row, the zone heading (red, bold), the S.A.M. row when the zone has a
// record in Zone, then for each checked sample type that has rows its heading and one row per
// HIFalda record, and the zone's MADEP and TPH hydrocarbon rows. Each contaminant row fills
// only the columns of its sample type; the free-product column only for a contaminant whose
// AbilLNAPL is not 0. A value whose shown text is above 1 is red; exactly 1 is acceptable. A value stored empty
// (the index could not be computed) shows an empty cell, never 0 or "Accettabile", and adds
// nothing to the sums. Reads only.
#include <array>
#include <string>
#include <vector>

#include "app/common/ProgramState.h"
#include "app/results/CelleRisultati.h"
#include "app/store/ModelloProgetto.h"
#include "platform/db/Database.h"

inline constexpr int kColonneHIFalda = 5;
// The sample types in drawing order, with the check boxes SelSS, SelSP, SelF, SelE, Sel2.
inline constexpr const char* kTipiHIFalda[] = {"S", "P", "F", "E", "2"};

struct VistaHIFalda {
    std::vector<RigaRisultato> righe;   // the rows below the head row
    bool zonaSelezionata = false;       // some zone was drawn: else the complex case shows the picker
};

// The zones selected in stato.ZoneSelezionate; `tipiSpuntati` follows kTipiHIFalda; `tipoVis` "A" draws verdicts, any other text numbers.
VistaHIFalda RigheHIFalda(platform::db::Database& db, const ModelloProgetto& m,
                          const ProgramState& stato, const std::array<bool, 5>& tipiSpuntati,
                          const std::string& tipoVis, bool italiano, char separatore);

// The head row: column 0 empty, then the four sources.
RigaRisultato TestaHIFalda(bool italiano);
