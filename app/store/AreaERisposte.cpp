/*
 * Writes the site record and every loaded zone's answers to the project database, each operation
 * run inside TuttoONiente so it completes all or nothing. SalvaArea updates the first Area row, or
 * inserts one when the table is empty, and then copies the three values into the model.
 * SalvaPercorsiZona updates one Zone row per loaded zone.
 */
#include "app/store/AreaERisposte.h"

#include "app/common/Esito.h"
#include "app/store/PercorsiZona.h"
#include "app/store/ScritturaRighe.h"
#include "app/store/TuttoONiente.h"

namespace {

namespace db = platform::db;

void scriviArea(db::Database& d, const Colonne& colonne) {
    // Only the lowest-rowid row is updated; any other Area rows are left as they are.
    const db::Value primaRiga = d.scalar("SELECT rowid FROM Area ORDER BY rowid LIMIT 1");
    if (primaRiga.isNull())
        InserisciRiga(d, "Area", colonne);
    else
        AggiornaRighe(d, "Area", colonne, "rowid = ?", {primaRiga});
}

void scriviRisposte(db::Database& d, const DatiZona& zona) {
    Colonne colonne = {{"SitoPav", zona.SitoPav}, {"SpaziConf", zona.SpaziConf}, {"Falda", zona.Falda},
                       {"SelDest", zona.Destinazione}};   // the land use of both the level-1 check and the risks
    // Each entry of kPercorsiZona pairs a column name with a DatiZona member pointer and adds one
    // column to the update.
    for (const auto& [colonna, campo] : kPercorsiZona)
        colonne.emplace_back(colonna, zona.*campo);
    // The subquery picks the first row with this code; when no row has it, nothing is updated and
    // the zone is skipped.
    AggiornaRighe(d, "Zone", colonne,
                  "rowid = (SELECT rowid FROM Zone WHERE CodiceCatastale = ? ORDER BY rowid LIMIT 1)",
                  {zona.CodiceCatastale});
}

}  // namespace

std::string SalvaArea(ProgramState& stato, ModelloProgetto& m, const std::string& codice,
                      const std::string& descrizione, const std::string& proprietario) {
    return TuttoONiente(stato, m, [&] {
        scriviArea(stato.DatabaseProgetto,
                   {{"Codice", codice}, {"Descrizione", descrizione}, {"Proprietario", proprietario}});
        m.CodiceArea = codice;
        m.DescrizioneArea = descrizione;
        m.ProprietarioArea = proprietario;
        return kOK;
    });
}

std::string SalvaPercorsiZona(ProgramState& stato, ModelloProgetto& m) {
    return TuttoONiente(stato, m, [&] {
        // Zones are indexed from 1 to NumeroZone, so ElencoZone[0] is never written.
        for (int z = 1; z <= m.NumeroZone; ++z)
            scriviRisposte(stato.DatabaseProgetto, m.ElencoZone[z]);
        return kOK;
    });
}
