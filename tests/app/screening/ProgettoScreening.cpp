/*
 * Builds a project for the screening tests. The constructor opens a copy of the template through
 * ProgettoAperto in Italian. It writes a fixed catalogue and one row of default source sizes, then
 * reloads. Zones, points and contaminant rows are added through the store's own operations, each
 * asserting the answer "OK". A point needs its zone, and a contaminant row needs its point,
 * because both are found by code. The remaining helpers read results back from the tables or from
 * the in-memory model.
 */
#include "ProgettoScreening.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/store/LeggiProgetto.h"
#include "app/store/OperazioniContaminantiPunto.h"
#include "app/store/OperazioniPunto.h"
#include "app/store/OperazioniZona.h"
#include "platform/db/Recordset.h"

namespace screeningtest {
namespace db = platform::db;

namespace {

// Writes the same five substances into both the Italian and the UK list, so either language finds
// them; ordinamento is 200000 plus the id, so 9101 sorts at 209101.
void AggiungiCatalogo(db::Database& d) {
    d.exec("INSERT INTO Raggruppamenti (Numero, LimiteSuoloA, LimiteSuoloB, LimiteFalda, Descrizione, DescrizioneUK) "
           "VALUES (?, 25, 250, 5, 'Gruppo G', 'Group G')", kGruppoG);
    // Group H's groundwater limit is left NULL.
    d.exec("INSERT INTO Raggruppamenti (Numero, LimiteSuoloA, LimiteSuoloB, LimiteFalda, Descrizione, DescrizioneUK) "
           "VALUES (?, 1000, 1000, NULL, 'Gruppo H', 'Group H')", kGruppoH);
    // Fields are soil limit A, soil limit B, groundwater limit and the first group number; groups
    // 2 and 3 are always written as 0.
    struct Voce { int id; double a, b, falda; int gruppo; };
    for (const char* tabella : {"ElencoContaminanti", "ElencoContaminantiUK"})
        for (Voce v : {Voce{kIdInG, 10, 100, 1, kGruppoG}, Voce{kIdLimiteZero, 0, 0, 0, 0},
                       Voce{kIdSolo, 10, 100, 1, 0}, Voce{kIdInH, 1000, 1000, 0, kGruppoH},
                       Voce{kIdAltoInG, 1000, 1000, 1000, kGruppoG}})
            d.exec("INSERT INTO " + db::quote(tabella) +
                       " (ID, Descrizione, ordinamento, SuoloMaxA, SuoloMaxB, FaldaMax, NumeroGruppo1, NumeroGruppo2,"
                       " NumeroGruppo3) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)",
                   v.id, "Sostanza " + std::to_string(v.id), 200000 + v.id, v.a, v.b, v.falda, v.gruppo);
}

void ImpostaDimensioniPredefinite(db::Database& d) {
    const auto& v = kDimensioniPredefinite;
    // Emptying the table first leaves exactly one default row, whatever the template held.
    d.exec("DELETE FROM DefaultParametriContaminanti");
    // The nine columns are listed in the same order as kDimensioniPredefinite, so v[0] goes to
    // LarSorSS and v[8] to LunSorSPWind.
    d.exec("INSERT INTO DefaultParametriContaminanti (LarSorSS, LarSorSP, LunSorSP, SpeSorSP, LarSorFalda, "
           "SpeSorFalda, LunSorSS, LunSorSSWind, LunSorSPWind) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
           v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}

}  // namespace

ProgettoScreening::ProgettoScreening(const std::string& modo) : ProgettoAperto("IT", modo) {
    stato.PercorsoProgetto = percorso;
    AggiungiCatalogo(db());
    ImpostaDimensioniPredefinite(db());
    // Reloading comes last, so what it loads includes the catalogue and defaults written above.
    ricarica();
}

void ProgettoScreening::zona(const std::string& codice, const std::string& destinazione) {
    // An ASSERT in a void helper ends only this helper; callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test. Code "Z1" gets internal code "INT-Z1" and name "Zona Z1".
    ASSERT_EQ(AggiungiZona(stato, modello, {codice, "INT-" + codice, "Zona " + codice, destinazione, ""}), "OK")
        << codice;
}

void ProgettoScreening::punto(const std::string& zona, const std::string& codice, const std::string& profondita,
                              Campioni campioni) {
    // Coordinates 1 and 2 and ground level 100 are fixed; only the depth text and the sample flags
    // vary.
    CampiPunto p;
    p.Codice = codice;
    p.CoordX = "1";
    p.CoordY = "2";
    p.CoordZ = profondita;
    p.PianoCampagna = "100";
    p.CampioneSuolo = campioni.suolo;
    p.CampioneFalda = campioni.falda;
    p.CampioneEluato = campioni.eluato;
    p.Eluatosopra2mm = campioni.sopra2mm;
    ASSERT_EQ(AggiungiPunto(stato, modello, zona, p), "OK") << zona << "/" << codice;
}

void ProgettoScreening::contaminante(const std::string& zona, const std::string& punto, int id,
                                     const Concentrazioni& c) {
    // Indices are looked up by code, so the zone and point must already be added.
    const int z = TrovaIndiceZona(modello, zona);
    const int p = TrovaIndicePunto(modello, zona, punto);
    ASSERT_EQ(AggiungiContaminantePunto(stato, modello, z, p, id, {c.ss, c.tq, c.falda, c.eluato, c.eluato2mm}), "OK")
        << zona << "/" << punto << "/" << id;
}

void ProgettoScreening::sggFal(const std::string& zona, double centimetri) {
    // Writes straight to the table rather than through a store operation.
    db().exec("UPDATE ParametriSito SET SggFal = ? WHERE CodiceCatastaleZona = ?", centimetri, zona);
}

std::vector<std::string> ProgettoScreening::righe(const std::string& tabella) {
    std::vector<std::string> testo;
    // The table name is quoted, and rowid order makes two readings of an unchanged table compare
    // equal.
    for (auto rs = db().query("SELECT * FROM " + db::quote(tabella) + " ORDER BY rowid"); !rs.eof(); rs.moveNext()) {
        std::string riga;
        for (int i = 0; i < rs.fieldCount(); ++i)
            riga += rs[i].toText() + "|";
        testo.push_back(riga);
    }
    return testo;
}

const DatiContaminantePunto& ProgettoScreening::inMemoria(const std::string& zona, const std::string& punto,
                                                          int id) const {
    const int z = TrovaIndiceZona(modello, zona);
    const int p = TrovaIndicePunto(modello, zona, punto);
    // Contaminant rows of a point are counted from 1 up to NumeroContaminantiPunto; at() throws
    // std::out_of_range for a zone or point index that does not exist.
    for (int i = 1; i <= modello.NumeroContaminantiPunto.at(z).at(p); ++i)
        if (modello.ContaminantiPunto[z][p][i].IDContaminante == id)
            return modello.ContaminantiPunto[z][p][i];
    // Throwing rather than returning ensures a missing id never yields a reference to some other
    // row.
    throw std::runtime_error("no such row in memory");
}

const DatiPunto& ProgettoScreening::puntoInMemoria(const std::string& zona, const std::string& punto) const {
    // Both indices go through at(), so an unknown zone or point throws instead of reading out of
    // range.
    return modello.ElencoPunti.at(TrovaIndiceZona(modello, zona)).at(TrovaIndicePunto(modello, zona, punto));
}

}  // namespace screeningtest
