#pragma once
#include <string>

#include "app/risk/ContestoCalcolo.h"
#include "app/risk/IngressiRischio.h"
#include "app/risk/MessaggiRischi.h"
#include "app/risk/SommeRischio.h"
#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

// What the admissible-residual-concentration step sees of one ContaminantiElaborati row.
// For a leaching-test row the sums are those of the last risk row of the run.
struct RigaConcentrazioniResidue {
    const std::string& codiceZona;
    const platform::db::Recordset& zona;   // positioned on the zone's Zone row
    const Sostanza& sostanza;
    const RigaElaborata& riga;
    double concentrazione;
    const std::string& scenario;
    const SommeRiga& somme;
    const ContestoCalcolo& contesto;
};

// Where the step reads the site and the in-memory catalogue, stores its row and reports.
struct AmbienteConcentrazioniResidue {
    platform::db::Database& db;
    const ModelloProgetto& modello;
    ProgramState& stato;
    Notifier& notifier;
    RapportoRischi& rapporto;
};

// Admissible residual concentrations of one row, stored in CRA or, for a hydrocarbon
// fraction, in CRAIdrocarburi; the receiving table's flag and menu entry follow the stored
// row. Values that cannot be computed are stored empty and reported at the end of the run.
void CalcolaConcentrazioniResidue(const RigaConcentrazioniResidue& riga, AmbienteConcentrazioniResidue& ambiente);
