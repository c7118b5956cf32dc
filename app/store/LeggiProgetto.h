#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"
#include "platform/db/Recordset.h"

// Loaders of the in-memory model from the open project (stato.DatabaseProgetto).
// They write nothing to the file. A database failure (platform::db::Error) or a
// project beyond the model's capacities (ErroreCapacita) ends them and reaches the caller.

// The whole model, replacing the previous project's: groups, zones, site record,
// points, catalogue in the language of stato.Lingua, point contaminants.
// A project beyond the capacities is also reported to the user before the failure leaves.
// Its progress counts the tables read, this many.
void LeggiProgetto(ProgramState& stato, ModelloProgetto& m, Notifier& notifier);
inline constexpr int kTabelleProgetto = 6;

void LeggiRaggruppamenti(ProgramState& stato, ModelloProgetto& m);
void LeggiZone(ProgramState& stato, ModelloProgetto& m);
void LeggiArea(ProgramState& stato, ModelloProgetto& m);
void LeggiPunti(ProgramState& stato, ModelloProgetto& m);
// An empty catalogue table empties the catalogue and warns.
void LeggiElencoContaminanti(ProgramState& stato, ModelloProgetto& m, Notifier& notifier);
// Re-dimensions the point-contaminant arrays to the zones and points loaded and fills them.
void LeggiContaminantiPunti(ProgramState& stato, ModelloProgetto& m);
// Where the rows of each point stand among the rows read, counted from 0 in the order added:
// [z][p][i - 1] for row i of point p of zone z.
using SegnalibriRighe = std::vector<std::vector<std::vector<std::size_t>>>;
// Shown every row of ContaminantiSelezionati as it is read, whether the model holds its point
// or not: its values (the columns the model is filled from, then the caller's further columns)
// and its place among the rows read.
using OgniRigaLetta = std::function<void(const std::vector<platform::db::Value>& valori, std::size_t indice)>;
// The columns of ContaminantiSelezionati the point contaminants are filled from, in the order
// RiempiContaminantiPunti shows them.
const std::vector<std::string>& ColonneContaminantiPunti();
// As LeggiContaminantiPunti, for a caller that also needs further columns of the same rows
// (`altre`, after ColonneContaminantiPunti() in the values shown) and would not read the
// table twice: the rows are read once, by one statement, without being held twice.
void RiempiContaminantiPunti(ModelloProgetto& m, platform::db::Database& d, const std::vector<std::string>& altre,
                             SegnalibriRighe* segnalibri, const OgniRigaLetta& ogniRiga);
// One point's rows; nothing when the model holds no such zone or point.
void LeggiContaminantiPunto(ProgramState& stato, ModelloProgetto& m, const std::string& codiceZona,
                            const std::string& codicePunto);

// Zones, points and point contaminants again, after a change of which zones or points
// exist: the point contaminants must line up with the reloaded points.
void RicaricaZonePunti(ProgramState& stato, ModelloProgetto& m);
