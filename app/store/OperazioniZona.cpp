/*
 * Adds, renames and deletes zones in table Zone and keeps the rows of other tables filed under the
 * zone code in step. Adding and modifying check the typed fields in controllaZona before
 * TuttoONiente runs the database work, and every path that writes ends with RicaricaZonePunti so
 * the model follows the file. A new zone gets default site and exposure parameters, a rename
 * rewrites the code in each table that follows the zone, and a deletion removes the zone's rows
 * except those of ParametriContaminanti.
 */
#include "app/store/OperazioniZona.h"

#include <array>

#include "app/store/ControlloCodice.h"
#include "app/common/Esito.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ParametriDefault.h"
#include "app/store/PercorsiZona.h"
#include "app/store/ScritturaRighe.h"
#include "app/store/TuttoONiente.h"
#include "platform/db/Database.h"

namespace {

namespace db = platform::db;

// The rows that follow their zone to a new code.
constexpr std::array<const char*, 7> kTabelleCheSeguonoLaZona = {
    "Punti", "ContaminantiSelezionati", "ContaminantiElaborati", "ParametriContaminanti",
    "ParametriEsposizioneUmana", "ParametriSito", "RagSup"};

// The rows that go with their zone; ParametriContaminanti is kept on purpose.
constexpr std::array<const char*, 6> kTabelleCancellateConLaZona = {
    "Punti", "ContaminantiSelezionati", "ContaminantiElaborati", "ParametriEsposizioneUmana",
    "ParametriSito", "RagSup"};

// Rebuilt by every statistics run, so a run that failed may have left one missing.
constexpr std::array<const char*, 4> kTabelleStatistiche = {
    "StatisticheSuoli", "StatisticheFalda", "StatisticheEluato2mm", "StatisticheEluato"};

// codiceMancanteIt lets adding and modifying word the Italian message for an empty code
// differently; the English one is the same. Fields are checked in a fixed order, so the first
// missing one decides the error code.
std::string controllaZona(const ProgramState& s, const CampiZona& z, const char* codiceMancanteIt) {
    if (z.CodiceCatastale.empty())
        return s.italiano() ? std::string("ER002") + codiceMancanteIt : "ER002Insert zone code";
    if (auto errore = ControllaCodice(s, z.CodiceCatastale, TipoCodice::Zona, "ER002"); !errore.empty())
        return errore;
    if (z.CodiceInterno.empty())
        return Esito(s, "ER003Specificare il codice interno della zona", "ER003Insert internal zone code");
    if (z.Descrizione.empty())
        return Esito(s, "ER004Inserire una descrizione della zona", "ER004Insert zone description");
    if (z.Destinazione.empty())
        return Esito(s, "ER005Selezionare una destinazione d'uso per la zona", "ER005Select use of the zone");
    return {};
}

std::string codiceGiaUsato(const ProgramState& s) {
    return Esito(s, "ER001Codice zona già esistente", "ER001Zone code already present");
}

// The database compares codes without regard to letter case; `tranne` is the zone
// being renamed, which must not count as a duplicate of itself.
bool zonaEsiste(db::Database& d, const std::string& codice, const std::string& tranne = {}) {
    // Example: renaming "mi01" to "MI01", the first test finds the zone itself and the second,
    // also blind to case, drops it, so no duplicate is reported.
    return !d.scalar("SELECT 1 FROM Zone WHERE CodiceCatastale = ? AND CodiceCatastale <> ? LIMIT 1",
                     {codice, tranne}).isNull();
}

// A new zone starts with every answer and pathway as the questionnaire's defaults give them.
void inserisciZona(db::Database& d, const CampiZona& z) {
    // SelDest starts equal to Destinazione; SitoPav, SpaziConf, Falda and LimiteAccCanc get fixed
    // starting values, and each pathway column of kPercorsiZona is set to "1".
    Colonne colonne = {{"CodiceCatastale", z.CodiceCatastale}, {"CodiceInterno", z.CodiceInterno},
                       {"Descrizione", z.Descrizione},         {"FileImmagine", z.FileImmagine},
                       {"Destinazione", z.Destinazione},       {"SelDest", z.Destinazione},
                       {"SitoPav", "0"}, {"SpaziConf", "1"}, {"Falda", "1"}, {"LimiteAccCanc", 1e-5}};
    for (const auto& [colonna, campo] : kPercorsiZona)
        colonne.emplace_back(colonna, "1");
    InserisciRiga(d, "Zone", colonne);
}

std::string aggiungi(ProgramState& s, ModelloProgetto& m, const CampiZona& z) {
    db::Database& d = s.DatabaseProgetto;
    // On a duplicate the zones are reread before the refusal.
    if (zonaEsiste(d, z.CodiceCatastale)) {
        LeggiZone(s, m);
        return codiceGiaUsato(s);
    }
    // Counted in the file: with 100 zones stored another is refused.
    if (d.scalar("SELECT COUNT(*) FROM Zone").toInt() >= kMaxZone)
        return EsitoCapacita(s, "Numero massimo di zone raggiunto (100)", "Maximum number of zones reached (100)");
    inserisciZona(d, z);
    // The zone row is inserted first, then its site and exposure parameters are created under the
    // same code.
    CreaParametriSito(s, z.CodiceCatastale);
    CreaParametriEsposizione(s, z.CodiceCatastale);
    RicaricaZonePunti(s, m);
    return kOK;
}

std::string modifica(ProgramState& s, ModelloProgetto& m, const std::string& vecchio, const CampiZona& z) {
    db::Database& d = s.DatabaseProgetto;
    // The old code must exist first, so renaming a missing zone reports ER008 even when the new
    // code is taken.
    if (!zonaEsiste(d, vecchio))
        return Esito(s, "ER008Zona non trovata", "ER008Zone not found");
    if (z.CodiceCatastale != vecchio && zonaEsiste(d, z.CodiceCatastale, vecchio))
        return codiceGiaUsato(s);
    AggiornaRighe(d, "Zone",
                  {{"CodiceCatastale", z.CodiceCatastale}, {"CodiceInterno", z.CodiceInterno},
                   {"FileImmagine", z.FileImmagine}, {"Descrizione", z.Descrizione},
                   {"Destinazione", z.Destinazione}, {"SelDest", z.Destinazione}},
                  "CodiceCatastale = ?", {vecchio});
    // Each table of the list gets the new code in CodiceCatastaleZona; the statistics tables are
    // not among them.
    for (const char* tabella : kTabelleCheSeguonoLaZona)
        d.exec("UPDATE " + db::quote(tabella) + " SET CodiceCatastaleZona = ? WHERE CodiceCatastaleZona = ?",
               z.CodiceCatastale, vecchio);
    RicaricaZonePunti(s, m);
    return kOK;
}

std::string elimina(ProgramState& s, ModelloProgetto& m, const std::string& codice) {
    db::Database& d = s.DatabaseProgetto;
    // Deletes without checking that the zone exists; the result is OK either way.
    d.exec("DELETE FROM Zone WHERE CodiceCatastale = ?", codice);
    for (const char* tabella : kTabelleCancellateConLaZona)
        d.exec("DELETE FROM " + db::quote(tabella) + " WHERE CodiceCatastaleZona = ?", codice);
    // Only the statistics tables present in the file are touched, so a zone can be deleted whether
    // or not each of them exists.
    for (const char* tabella : kTabelleStatistiche)
        if (d.hasTable(tabella))
            d.exec("DELETE FROM " + db::quote(tabella) + " WHERE CodiceCatastaleZona = ?", codice);
    RicaricaZonePunti(s, m);
    return kOK;
}

}  // namespace

std::string AggiungiZona(ProgramState& stato, ModelloProgetto& m, const CampiZona& zona) {
    if (auto errore = controllaZona(stato, zona, "Specificare il codice della zona"); !errore.empty())
        return errore;
    return TuttoONiente(stato, m, [&] { return aggiungi(stato, m, zona); });
}

std::string ModificaZona(ProgramState& stato, ModelloProgetto& m, const std::string& codiceVecchio,
                         const CampiZona& nuova) {
    if (auto errore = controllaZona(stato, nuova, "Specificare il codice catastale della zona"); !errore.empty())
        return errore;
    // The old code is checked after the new fields, so a form with both faults reports the field
    // error.
    if (auto errore = ControllaCodice(stato, codiceVecchio, TipoCodice::Zona, "ER008"); !errore.empty())
        return errore;
    return TuttoONiente(stato, m, [&] { return modifica(stato, m, codiceVecchio, nuova); });
}

std::string EliminaZona(ProgramState& stato, ModelloProgetto& m, const std::string& codiceZona) {
    // Deleting needs only the code check, and here a control character gives ER002.
    if (auto errore = ControllaCodice(stato, codiceZona, TipoCodice::Zona, "ER002"); !errore.empty())
        return errore;
    return TuttoONiente(stato, m, [&] { return elimina(stato, m, codiceZona); });
}
