#include <gtest/gtest.h>

#include "ProgettoDiProva.h"
#include "app/store/LeggiProgetto.h"

namespace {

using storetest::ProgettoDiProva;

// Each point holds exactly the rows that the database's own comparison of the two codes
// gives it: letter case ignored for A to Z only (SQLite's NOCASE), never for other letters.
TEST(RevisioneLeggiContaminantiPunti, RowsOfAPointAreThoseTheDatabaseMatches) {
    ProgettoDiProva f;
    f.db().exec("INSERT INTO Zone (CodiceCatastale, Destinazione) VALUES ('Zona É', 'R')");
    for (const char* punto : {"P1", "Pè"})
        f.db().exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione, CoordZ) VALUES ('Zona É', ?, 1, 0.5)",
                    punto);
    struct Riga { const char* zona; const char* punto; };
    const Riga righe[] = {{"Zona É", "P1"}, {"ZONA É", "p1"}, {"Zona é", "P1"},   // the last: other zone
                          {"Zona É", "Pè"}, {"zona É", "PÈ"}};                     // the last: other point
    int id = 1;
    for (const Riga& r : righe)
        f.db().exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante) "
                    "VALUES (?, ?, ?)", r.zona, r.punto, id++);
    f.ricarica();
    ASSERT_EQ(f.modello.NumeroPuntiZona[1], 2);
    const int attesi[] = {0, 2, 1};   // by hand from the table above
    for (int p = 1; p <= 2; ++p) {
        const std::string codice = f.modello.ElencoPunti[1][p].Codice;
        EXPECT_EQ(f.modello.NumeroContaminantiPunto[1][p], attesi[p]) << codice;
        EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE CodiceCatastaleZona = ? AND "
                          "CodicePunto = ?", {"Zona É", codice}),
                  attesi[p]) << codice;
    }
    EXPECT_EQ(f.modello.ContaminantiPunto[1][2][1].IDContaminante, 4);
}

}  // namespace
