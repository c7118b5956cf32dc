/*
 * Adds, changes and deletes one contaminant's concentrations at a sampling point, in table
 * ContaminantiSelezionati and in the model. The public functions first run the checks that need no
 * writing (loaded point, control characters in the codes, the concentration texts, for adding the
 * catalogue entry) and only then hand the database work to TuttoONiente. Adding and modifying
 * check first that the point's group sums stay within range, then write the row, then pass old and
 * new soil and groundwater values to the RagSup update. Adding appends one row to the point in
 * memory, while modifying and deleting reload the point's contaminants with
 * LeggiContaminantiPunto.
 */
#include "app/store/OperazioniContaminantiPunto.h"

#include "app/store/ControlloCodice.h"
#include "app/store/ControlloConcentrazioni.h"
#include "app/common/Esito.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ScritturaRighe.h"
#include "app/store/SommeGruppo.h"
#include "app/store/TuttoONiente.h"
#include "platform/db/Recordset.h"

namespace {

namespace db = platform::db;

struct Punto {
    std::string zona;
    std::string codice;
};

// Turns the model's indexes into the codes the rows are filed under; an index that names nothing
// loaded gives empty codes, so the public functions call puntoCaricato before this.
Punto puntoDi(const ModelloProgetto& m, int z, int p) { return {TrovaCodiceZona(m, z), TrovaCodicePunto(m, z, p)}; }

// Reads TipoSuolo from table Punti, taking the first row by rowid when the code appears more than
// once, so a contaminant row copies the depth class stored with its point.
std::string tipoSuoloDelPunto(db::Database& d, const Punto& p) {
    return d.scalar("SELECT TipoSuolo FROM Punti WHERE CodiceCatastaleZona = ? AND Codice = ? ORDER BY rowid LIMIT 1",
                    {p.zona, p.codice}).toText();
}

// The values bound to it are zone code, point code and contaminant ID, in that order.
const char* kRigaDelContaminante = "CodiceCatastaleZona = ? AND CodicePunto = ? AND IDContaminante = ?";

Colonne colonneConcentrazioni(const ValoriConcentrazioni& v, const std::string& tipoSuolo) {
    return {{"ConcSuoloSS", v.ConcSuoloSS}, {"ConcSuoloTQ", v.ConcSuoloTQ}, {"ConcFalda", v.ConcFalda},
            {"ConcEluato", v.ConcEluato},   {"ConcEluato2mm", v.ConcEluato2mm}, {"TipoSuolo", tipoSuolo}};
}

// Only the ID and the five concentrations are set on the new row, so its level-1 results keep
// their zero defaults until a computation fills them.
void aggiungiInMemoria(ModelloProgetto& m, int z, int p, int id, const ValoriConcentrazioni& v) {
    DatiContaminantePunto& riga = NuovoContaminanteInMemoria(m, z, p);
    riga.IDContaminante = id;
    riga.ConcSuoloSS = v.ConcSuoloSS;
    riga.ConcSuoloTQ = v.ConcSuoloTQ;
    riga.ConcFalda = v.ConcFalda;
    riga.ConcEluato = v.ConcEluato;
    riga.ConcEluato2mm = v.ConcEluato2mm;
}

std::string giaPresente(const ProgramState& s, int id) {
    return s.italiano() ? "ER001Contaminante già presente nel punto : ID = " + std::to_string(id)
                        : "ER001Contaminant already present in this point";
}

// A group sum beyond the range of a number is refused as the concentration that made it.
std::string sommeFuoriScala(ProgramState& s, const ModelloProgetto& m, const Punto& punto, int id, double vecchioSuolo,
                            double vecchiaFalda, const ValoriConcentrazioni& v) {
    // The old soil and groundwater values are passed with the new ones so the check judges the sum
    // after the replacement; adding passes 0 and 0. A soil sum out of range is refused like a bad
    // ConcSuoloSS, a groundwater one like a bad ConcFalda.
    switch (ControllaSommeGruppo(s.DatabaseProgetto, m, punto.zona, punto.codice, id, vecchioSuolo, vecchiaFalda,
                                 v.ConcSuoloSS, v.ConcFalda)) {
    case SommaFuoriScala::Suolo: return RifiutoConcentrazione(s, &ConcentrazioniPunto::ConcSuoloSS);
    case SommaFuoriScala::Falda: return RifiutoConcentrazione(s, &ConcentrazioniPunto::ConcFalda);
    case SommaFuoriScala::Nessuna: break;
    }
    return {};
}

// Every refusal (duplicate, capacity, group sums) comes before the insert, and RagSup is updated
// only once the row exists.
std::string aggiungi(ProgramState& s, ModelloProgetto& m, int z, int p, int id, const ValoriConcentrazioni& v) {
    db::Database& d = s.DatabaseProgetto;
    const Punto punto = puntoDi(m, z, p);
    if (!d.scalar("SELECT 1 FROM ContaminantiSelezionati WHERE " + std::string(kRigaDelContaminante) + " LIMIT 1",
                  {punto.zona, punto.codice, id}).isNull())
        return giaPresente(s, id);
    // Counts the point's rows in the file: with 1000 already stored, the next one is refused as a
    // capacity error.
    if (d.scalar("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE CodiceCatastaleZona = ? AND CodicePunto = ?",
                 {punto.zona, punto.codice}).toInt() >= kMaxContaminantiPerPunto)
        return EsitoCapacita(s, "Numero massimo di contaminanti nel punto raggiunto (1000)",
                             "Maximum number of contaminants at the point reached (1000)");
    if (auto errore = sommeFuoriScala(s, m, punto, id, 0, 0, v); !errore.empty())
        return errore;
    Colonne colonne = {{"CodiceCatastaleZona", punto.zona}, {"CodicePunto", punto.codice},
                       {"IDContaminante", id}, {"Idrocarburi", 0}};
    for (auto& colonna : colonneConcentrazioni(v, tipoSuoloDelPunto(d, punto)))
        colonne.push_back(std::move(colonna));
    InserisciRiga(d, "ContaminantiSelezionati", colonne);
    // Old values 0 and 0, since the contaminant had no share in the point's sums before this row.
    AggiornaSommeGruppo(d, m, punto.zona, punto.codice, id, 0, 0, v.ConcSuoloSS, v.ConcFalda);
    aggiungiInMemoria(m, z, p, id, v);
    return kOK;
}

// Works on the first row of the contaminant at the point, by rowid; its old soil and groundwater
// values go to the sum check and to AggiornaSommeGruppo along with the new ones.
std::string modifica(ProgramState& s, ModelloProgetto& m, const Punto& punto, int id, const ValoriConcentrazioni& v) {
    db::Database& d = s.DatabaseProgetto;
    auto rs = d.query("SELECT rowid, ConcSuoloSS, ConcFalda FROM ContaminantiSelezionati WHERE " +
                          std::string(kRigaDelContaminante) + " ORDER BY rowid LIMIT 1",
                      {punto.zona, punto.codice, id});
    if (rs.eof())
        return {};
    const double vecchioSuolo = ValoreSomma(rs[1]), vecchiaFalda = ValoreSomma(rs[2]);
    if (auto errore = sommeFuoriScala(s, m, punto, id, vecchioSuolo, vecchiaFalda, v); !errore.empty())
        return errore;
    AggiornaRighe(d, "ContaminantiSelezionati", colonneConcentrazioni(v, tipoSuoloDelPunto(d, punto)), "rowid = ?",
                  {rs[0]});
    AggiornaSommeGruppo(d, m, punto.zona, punto.codice, id, vecchioSuolo, vecchiaFalda, v.ConcSuoloSS, v.ConcFalda);
    LeggiContaminantiPunto(s, m, punto.zona, punto.codice);
    return kOK;
}

// A missing row is not an error: the old values are taken as 0, the DELETE removes nothing, and
// the result is still OK.
std::string elimina(ProgramState& s, ModelloProgetto& m, const Punto& punto, int id) {
    db::Database& d = s.DatabaseProgetto;
    auto rs = d.query("SELECT ConcSuoloSS, ConcFalda FROM ContaminantiSelezionati WHERE " +
                          std::string(kRigaDelContaminante) + " ORDER BY rowid LIMIT 1",
                      {punto.zona, punto.codice, id});
    const double vecchioSuolo = rs.eof() ? 0 : ValoreSomma(rs[0]);
    const double vecchiaFalda = rs.eof() ? 0 : ValoreSomma(rs[1]);
    // Removes every row that matches zone, point and ID; the old values taken off the sums below
    // come from the first of them.
    d.execute("DELETE FROM ContaminantiSelezionati WHERE " + std::string(kRigaDelContaminante),
              {punto.zona, punto.codice, id});
    TogliDalleSommeGruppo(d, m, punto.zona, punto.codice, id, vecchioSuolo, vecchiaFalda);
    LeggiContaminantiPunto(s, m, punto.zona, punto.codice);
    return kOK;
}

// A code the database cannot match on its own (a control character) names no row to write or delete.
std::string codiciAmmessi(const ProgramState& s, const Punto& punto) {
    // The zone code is checked first, so a zone and a point code that are both bad report ER008.
    if (auto errore = ControllaCodice(s, punto.zona, TipoCodice::Zona, "ER008"); !errore.empty())
        return errore;
    return ControllaCodice(s, punto.codice, TipoCodice::Punto, "ER009");
}

// Indexes that name no loaded point give no codes to write under.
bool puntoCaricato(const ModelloProgetto& m, int z, int p) { return !TrovaCodicePunto(m, z, p).empty(); }

}  // namespace

// Nothing here writes: an unloaded point gives an empty result, then the codes, the concentration
// texts (parsed into valori) and the catalogue entry are checked before the database work starts.
std::string AggiungiContaminantePunto(ProgramState& stato, ModelloProgetto& m, int indiceZona, int indicePunto,
                                      int idContaminante, const ConcentrazioniPunto& c) {
    if (!puntoCaricato(m, indiceZona, indicePunto))
        return {};
    if (auto errore = codiciAmmessi(stato, puntoDi(m, indiceZona, indicePunto)); !errore.empty())
        return errore;
    ValoriConcentrazioni valori;
    if (auto errore = ControllaConcentrazioni(stato, c, valori); !errore.empty())
        return errore;
    if (TrovaIndiceContaminante(m, idContaminante) == 0)
        return "ER002IDContaminante non trovato in tabella contaminanti : ID = " + std::to_string(idContaminante);
    return TuttoONiente(stato, m, [&] { return aggiungi(stato, m, indiceZona, indicePunto, idContaminante, valori); });
}

std::string ModificaContaminantePunto(ProgramState& stato, ModelloProgetto& m, int indiceZona, int indicePunto,
                                      int idContaminante, const ConcentrazioniPunto& c) {
    if (!puntoCaricato(m, indiceZona, indicePunto))
        return {};
    const Punto punto = puntoDi(m, indiceZona, indicePunto);
    if (auto errore = codiciAmmessi(stato, punto); !errore.empty())
        return errore;
    ValoriConcentrazioni valori;
    if (auto errore = ControllaConcentrazioni(stato, c, valori); !errore.empty())
        return errore;
    return TuttoONiente(stato, m, [&] { return modifica(stato, m, punto, idContaminante, valori); });
}

// Works from codes rather than indexes, so it needs no loaded point for the database delete.
std::string EliminaContaminantePunto(ProgramState& stato, ModelloProgetto& m, const std::string& codiceZona,
                                     const std::string& codicePunto, int idContaminante) {
    if (auto errore = codiciAmmessi(stato, {codiceZona, codicePunto}); !errore.empty())
        return errore;
    return TuttoONiente(stato, m, [&] { return elimina(stato, m, {codiceZona, codicePunto}, idContaminante); });
}
