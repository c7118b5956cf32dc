/*
 * Builds the project used by the store tests. The constructor adds a small catalogue of two groups
 * and five contaminants, then reloads the project. Helpers add zones, points and contaminants
 * through the application's own operations and assert "OK", so tests start from states the
 * application itself produces. Zones must exist before their points, and points before their
 * contaminants, because contaminante looks up both indices in the model. guastaScritture installs
 * a trigger that makes later writes to one table fail.
 */
#include "ProgettoDiProva.h"

#include <gtest/gtest.h>

#include "app/store/LeggiProgetto.h"
#include "app/store/OperazioniContaminantiPunto.h"
#include "app/store/OperazioniPunto.h"
#include "app/store/OperazioniZona.h"
#include "platform/db/Recordset.h"

namespace storetest {
namespace db = platform::db;

namespace {

// Each contaminant goes into both the Italian and the UK list with the same id, so either language
// finds it; a group number of 0 means no group, and ordinamento is 100000 plus the id, e.g. 109001
// for 9001.
void aggiungiCatalogoDiProva(db::Database& d) {
    d.exec("INSERT INTO Raggruppamenti (Numero, LimiteSuoloA, LimiteSuoloB, LimiteFalda, Descrizione, DescrizioneUK) "
           "VALUES (?, 5, 50, 0.5, 'Gruppo A', 'Group A')", kGruppoA);
    d.exec("INSERT INTO Raggruppamenti (Numero, LimiteSuoloA, LimiteSuoloB, LimiteFalda, Descrizione, DescrizioneUK) "
           "VALUES (?, 7, 70, 0.7, 'Gruppo B', 'Group B')", kGruppoB);
    struct Voce { int id, g1, g2; };
    for (const char* tabella : {"ElencoContaminanti", "ElencoContaminantiUK"})
        for (Voce v : {Voce{kIdInA, kGruppoA, 0}, Voce{kIdInAeB, kGruppoA, kGruppoB}, Voce{kIdSenzaGruppo, 0, 0},
                       Voce{kIdInA2, kGruppoA, 0}, Voce{kIdInA3, kGruppoA, 0}})
            d.exec("INSERT INTO " + db::quote(tabella) +
                       " (ID, Descrizione, ordinamento, NumeroGruppo1, NumeroGruppo2, NumeroGruppo3) "
                       "VALUES (?, ?, ?, ?, ?, 0)",
                   v.id, "Sostanza " + std::to_string(v.id), 100000 + v.id, v.g1, v.g2);
}

}  // namespace

ProgettoDiProva::ProgettoDiProva(const std::string& lingua, const std::string& modo) : ProgettoAperto(lingua, modo) {
    aggiungiCatalogoDiProva(db());
    // Reload after the inserts, so whatever the load reads from the catalogue includes the test
    // entries.
    ricarica();
}

void ProgettoDiProva::zona(const std::string& codice) {
    // Internal code and description are derived from the code, so "Z1" gives "INT-Z1" and "Zona
    // Z1", with no image file.
    ASSERT_EQ(AggiungiZona(stato, modello, {codice, "INT-" + codice, "Zona " + codice, "R", ""}), "OK") << codice;
}

void ProgettoDiProva::punto(const std::string& zona, const std::string& codice, const std::string& profondita) {
    CampiPunto p;
    p.Codice = codice;
    p.CoordX = "1";
    p.CoordY = "2";
    // The depth goes into CoordZ; X, Y and ground level are fixed, as the tests do not depend on
    // them.
    p.CoordZ = profondita;
    p.PianoCampagna = "100";
    p.CampioneSuolo = 1;
    ASSERT_EQ(AggiungiPunto(stato, modello, zona, p), "OK") << zona << "/" << codice;
}

void ProgettoDiProva::contaminante(const std::string& zona, const std::string& punto, int id,
                                   const std::string& suolo, const std::string& falda) {
    // Both indices come from the model, so the zone and point must have been added first.
    const int z = TrovaIndiceZona(modello, zona);
    const int p = TrovaIndicePunto(modello, zona, punto);
    ASSERT_EQ(AggiungiContaminantePunto(stato, modello, z, p, id, {suolo, "", falda, "", ""}), "OK") << id;
}

void ProgettoDiProva::guastaScritture(const std::string& tabella, const std::string& evento) {
    // A second call in the same project would fail, since a trigger named guasto already exists;
    // RAISE(ABORT) aborts the statement with the text the tests look for.
    db().execute("CREATE TRIGGER guasto BEFORE " + evento + " ON " + db::quote(tabella) +
                 " BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
}

}  // namespace storetest
