/*
 * Adds, changes and deletes sampling points in table Punti, keeping the point's contaminant rows
 * in ContaminantiSelezionati and group sums in RagSup under the same zone and point code. Adding
 * and modifying check the zone code and the typed fields, which ControllaPunto turns into
 * MisurePunto, before TuttoONiente runs the database work. Adding and deleting rebuild zones and
 * points with RicaricaZonePunti, while renaming keeps the point's place and rereads only the
 * points with LeggiPunti.
 */
#include "app/store/OperazioniPunto.h"

#include <set>

#include "app/store/ControlloCodice.h"
#include "app/store/ControlloPunto.h"
#include "app/common/Esito.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ScritturaRighe.h"
#include "app/store/TuttoONiente.h"
#include "platform/db/Recordset.h"

namespace {

namespace db = platform::db;

std::string flag(int valore) { return valore != 0 ? "1" : "0"; }

// 1 m or less is surface soil: depths of 0.8 or 1.0 give "S", 1.2 gives "P".
std::string tipoSuolo(double profondita) { return profondita <= 1 ? "S" : "P"; }

// Every column the editor owns; the level-1 flags and NCampione are not among them.
Colonne colonnePunto(const std::string& codiceZona, const CampiPunto& p, const MisurePunto& m) {
    // deltasuolo is the ground level less the depth, e.g. 120 and 2.5 give 117.5; TipoSuolo
    // follows the depth alone.
    return {{"Codice", p.Codice},
            {"CodiceCatastaleZona", codiceZona},
            {"Sondaggio", p.Sondaggio},
            {"CoordX", m.CoordX},
            {"CoordY", m.CoordY},
            {"CoordZ", m.CoordZ},
            {"FileImmagine", p.FileImmagine},
            {"PianoCampagna", m.PianoCampagna},
            {"Eluatosopra2mm", flag(p.Eluatosopra2mm)},
            {"LNAPL", flag(p.LNAPL)},
            {"Umidita", m.Umidita},
            {"CampioneSuolo", flag(p.CampioneSuolo)},
            {"CampioneFalda", flag(p.CampioneFalda)},
            {"CampioneEluato", flag(p.CampioneEluato)},
            {"deltasuolo", m.PianoCampagna - m.CoordZ},
            {"TipoSuolo", tipoSuolo(m.CoordZ)}};
}

std::string codiceGiaUsato(const ProgramState& s) {
    return Esito(s, "ER001Codice Punto già esistente all'interno della zona", "ER001Point code already present in zone");
}

// Codes compare without regard to letter case; `tranne` is the point being renamed.
bool puntoEsiste(db::Database& d, const std::string& zona, const std::string& codice, const std::string& tranne = {}) {
    // When renaming, passing the old code as tranne keeps the point from clashing with itself, for
    // instance when "a1" becomes "A1", which the case-blind comparison would otherwise find.
    return !d.scalar("SELECT 1 FROM Punti WHERE CodiceCatastaleZona = ? AND Codice = ? AND Codice <> ? LIMIT 1",
                     {zona, codice, tranne}).isNull();
}

// Numbered after the points the zone holds, skipping numbers that earlier deletions left in use.
int nuovoNumeroCampione(db::Database& d, const std::string& zona, int puntiInMemoria) {
    // Example: 3 points in memory and numbers 1, 2, 4, 5 stored give a start of 4, which is used,
    // then 5, also used, so the new point gets 6.
    std::set<std::int64_t> usati;
    for (auto rs = d.query("SELECT NCampione FROM Punti WHERE CodiceCatastaleZona = ?", {zona}); !rs.eof(); rs.moveNext())
        usati.insert(rs[0].toInt());
    int numero = puntiInMemoria + 1;
    while (usati.count(numero))
        ++numero;
    return numero;
}

std::string aggiungi(ProgramState& s, ModelloProgetto& m, const std::string& zona, int z, const CampiPunto& p,
                     const MisurePunto& misure) {
    db::Database& d = s.DatabaseProgetto;
    // On a duplicate the points are reread from the file before the refusal is returned.
    if (puntoEsiste(d, zona, p.Codice)) {
        LeggiPunti(s, m);
        return codiceGiaUsato(s);
    }
    if (d.scalar("SELECT COUNT(*) FROM Punti WHERE CodiceCatastaleZona = ?", {zona}).toInt() >= kMaxPuntiPerZona)
        return EsitoCapacita(s, "Numero massimo di punti nella zona raggiunto (1000)",
                             "Maximum number of points in the zone reached (1000)");
    Colonne colonne = colonnePunto(zona, p, misure);
    // NCampione is added only on insert; colonnePunto leaves it out so that a modification keeps
    // the existing number.
    colonne.emplace_back("NCampione", nuovoNumeroCampione(d, zona, m.NumeroPuntiZona[z]));
    InserisciRiga(d, "Punti", colonne);
    RicaricaZonePunti(s, m);
    return kOK;
}

std::string modifica(ProgramState& s, ModelloProgetto& m, const std::string& vecchio, const std::string& zona,
                     const CampiPunto& p, const MisurePunto& misure) {
    db::Database& d = s.DatabaseProgetto;
    if (p.Codice != vecchio && puntoEsiste(d, zona, p.Codice, vecchio))
        return codiceGiaUsato(s);
    // The old point's row is taken by rowid, the first if the code appears twice; none means the
    // old code names no point, and the result is empty.
    const db::Value riga = d.scalar("SELECT rowid FROM Punti WHERE CodiceCatastaleZona = ? AND Codice = ? "
                                    "ORDER BY rowid LIMIT 1", {zona, vecchio});
    if (riga.isNull())
        return {};
    AggiornaRighe(d, "Punti", colonnePunto(zona, p, misure), "rowid = ?", {riga});
    // The new code and the depth class from the new depth go to every contaminant row of the
    // point, and the new code to its group sums, so all three tables stay under one code.
    AggiornaRighe(d, "ContaminantiSelezionati", {{"CodicePunto", p.Codice}, {"TipoSuolo", tipoSuolo(misure.CoordZ)}},
                  "CodiceCatastaleZona = ? AND CodicePunto = ?", {zona, vecchio});
    AggiornaRighe(d, "RagSup", {{"CodicePunto", p.Codice}}, "CodiceCatastaleZona = ? AND CodicePunto = ?",
                  {zona, vecchio});
    LeggiPunti(s, m);   // the point keeps its place, so the contaminants in memory still line up
    return kOK;
}

std::string elimina(ProgramState& s, ModelloProgetto& m, const std::string& zona, const std::string& codice) {
    db::Database& d = s.DatabaseProgetto;
    // Deletes by code without checking that a row exists; the point's contaminant rows and group
    // sums go with it.
    d.exec("DELETE FROM Punti WHERE CodiceCatastaleZona = ? AND Codice = ?", zona, codice);
    d.exec("DELETE FROM ContaminantiSelezionati WHERE CodiceCatastaleZona = ? AND CodicePunto = ?", zona, codice);
    d.exec("DELETE FROM RagSup WHERE CodiceCatastaleZona = ? AND CodicePunto = ?", zona, codice);
    RicaricaZonePunti(s, m);
    return kOK;
}

}  // namespace

// The control-character check comes before the lookup in the model; when adding, both refusals use
// ER009.
std::string AggiungiPunto(ProgramState& stato, ModelloProgetto& m, const std::string& codiceZona,
                          const CampiPunto& punto) {
    if (codiceZona.empty())
        return {};
    if (auto errore = ControllaCodice(stato, codiceZona, TipoCodice::Zona, "ER009"); !errore.empty())
        return errore;
    const int z = TrovaIndiceZona(m, codiceZona);
    if (z == 0)
        return Esito(stato, "ER009Zona non trovata", "ER009Zone not found");
    MisurePunto misure;
    // Passing true makes X, Y and ground level required: when adding this holds only in mode "E",
    // while a modification always passes true.
    if (auto errore = ControllaPunto(stato, punto, stato.ModoProgramma == "E", "ER007Insert ground level", misure);
        !errore.empty())
        return errore;
    return TuttoONiente(stato, m, [&] { return aggiungi(stato, m, codiceZona, z, punto, misure); });
}

std::string ModificaPunto(ProgramState& stato, ModelloProgetto& m, const std::string& codiceVecchio,
                          const std::string& codiceZona, const CampiPunto& punto) {
    if (codiceZona.empty())
        return {};
    if (auto errore = ControllaCodice(stato, codiceZona, TipoCodice::Zona, "ER008"); !errore.empty())
        return errore;
    if (auto errore = ControllaCodice(stato, codiceVecchio, TipoCodice::Punto, "ER002"); !errore.empty())
        return errore;
    if (TrovaIndiceZona(m, codiceZona) == 0)
        return Esito(stato, "ER008Zona non trovata", "ER008Zone not found");
    MisurePunto misure;
    if (auto errore = ControllaPunto(stato, punto, true, "ER007Insert ground level value", misure); !errore.empty())
        return errore;
    return TuttoONiente(stato, m, [&] { return modifica(stato, m, codiceVecchio, codiceZona, punto, misure); });
}

std::string EliminaPunto(ProgramState& stato, ModelloProgetto& m, const std::string& codiceZona,
                         const std::string& codicePunto) {
    if (auto errore = ControllaCodice(stato, codiceZona, TipoCodice::Zona, "ER008"); !errore.empty())
        return errore;
    if (auto errore = ControllaCodice(stato, codicePunto, TipoCodice::Punto, "ER002"); !errore.empty())
        return errore;
    return TuttoONiente(stato, m, [&] { return elimina(stato, m, codiceZona, codicePunto); });
}
