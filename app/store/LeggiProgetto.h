#pragma once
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
void LeggiProgetto(ProgramState& stato, ModelloProgetto& m, Notifier& notifier);

void LeggiRaggruppamenti(ProgramState& stato, ModelloProgetto& m);
void LeggiZone(ProgramState& stato, ModelloProgetto& m);
void LeggiArea(ProgramState& stato, ModelloProgetto& m);
void LeggiPunti(ProgramState& stato, ModelloProgetto& m);
// An empty catalogue table empties the catalogue and warns.
void LeggiElencoContaminanti(ProgramState& stato, ModelloProgetto& m, Notifier& notifier);
// Re-dimensions the point-contaminant arrays to the zones and points loaded and fills them.
void LeggiContaminantiPunti(ProgramState& stato, ModelloProgetto& m);
// Where the rows of each point stand in the record set they came from: [z][p][i - 1] for row
// i of point p of zone z.
using SegnalibriRighe = std::vector<std::vector<std::vector<platform::db::Recordset::Bookmark>>>;
// The columns of ContaminantiSelezionati the point contaminants are filled from.
const std::vector<std::string>& ColonneContaminantiPunti();
// As LeggiContaminantiPunti, from rows of ContaminantiSelezionati already read in the order
// added, with at least ColonneContaminantiPunti() (found by name); for a caller that reads
// further columns of the same rows and would not read the table twice.
void RiempiContaminantiPunti(ModelloProgetto& m, platform::db::Recordset& righe,
                             SegnalibriRighe* segnalibri = nullptr);
// One point's rows; nothing when the model holds no such zone or point.
void LeggiContaminantiPunto(ProgramState& stato, ModelloProgetto& m, const std::string& codiceZona,
                            const std::string& codicePunto);

// Zones, points and point contaminants again, after a change of which zones or points
// exist: the point contaminants must line up with the reloaded points.
void RicaricaZonePunti(ProgramState& stato, ModelloProgetto& m);
