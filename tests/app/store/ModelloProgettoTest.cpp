/*
 * Checks lookups on a hand-built ModelloProgetto: zone, point and contaminant indexes, and the
 * codes at given indexes. A lookup with no match gives 0 or an empty code, and codes must match
 * exactly, including letter case and spaces. dueZone builds two zones: "z1" with P1 and P2, and
 * "Z2" with P1. Its catalogue holds IDs 40 and 7 at positions 1 and 2. The last test checks that
 * NuovoContaminanteInMemoria grows the arrays for a point the model did not size.
 */
#include <gtest/gtest.h>

#include "app/store/ModelloProgetto.h"

namespace {

// Two zones, each listing a point "P1" first; zone "z1" is in lower case.
ModelloProgetto dueZone() {
    // Arrays get one extra entry because index 0 is not used for a zone, point or contaminant.
    ModelloProgetto m;
    m.NumeroZone = 2;
    m.ElencoZone.resize(3);
    m.ElencoZone[1].CodiceCatastale = "z1";
    m.ElencoZone[2].CodiceCatastale = "Z2";
    m.NumeroPuntiZona[1] = 2;
    // Three entries: slot 0 plus points 1 and 2.
    m.ElencoPunti[1] = {DatiPunto{}, DatiPunto{}, DatiPunto{}};
    m.ElencoPunti[1][1].Codice = "P1";
    m.ElencoPunti[1][2].Codice = "P2";
    m.NumeroPuntiZona[2] = 1;
    m.ElencoPunti[2] = {DatiPunto{}, DatiPunto{}};
    m.ElencoPunti[2][1].Codice = "P1";
    m.NumeroContaminanti = 2;
    m.CatalogoContaminanti.resize(3);
    m.CatalogoContaminanti[1].ID = 40;
    m.CatalogoContaminanti[2].ID = 7;
    return m;
}

// A default model answers every lookup with 0 or an empty code.
TEST(Ricerche, NothingLoadedFindsNothing) {
    const ModelloProgetto vuoto;
    EXPECT_EQ(TrovaIndiceZona(vuoto, "Z1"), 0);
    EXPECT_EQ(TrovaIndiceContaminante(vuoto, 7), 0);
    EXPECT_EQ(TrovaIndicePunto(vuoto, "Z1", "P1"), 0);
    EXPECT_EQ(TrovaCodiceZona(vuoto, 1), "");
}

TEST(Ricerche, CodesCompareExactly) {
    const ModelloProgetto m = dueZone();
    struct Caso { const char* codice; int atteso; };
    // "Z1" and "z1 " differ from "z1" by case or a trailing space and are not found.
    for (const Caso& c : {Caso{"z1", 1}, Caso{"Z1", 0}, Caso{"z1 ", 0}, Caso{"Z2", 2}, Caso{"", 0}})
        EXPECT_EQ(TrovaIndiceZona(m, c.codice), c.atteso) << "'" << c.codice << "'";
}

TEST(Ricerche, PointIsItsPositionWithinTheZoneNamed) {
    const ModelloProgetto m = dueZone();
    EXPECT_EQ(TrovaIndicePunto(m, "z1", "P2"), 2);
    EXPECT_EQ(TrovaIndicePunto(m, "z1", "P1"), 1);
    EXPECT_EQ(TrovaIndicePunto(m, "Z2", "P1"), 1);
    // Points are looked up within the named zone only, and their case must match.
    EXPECT_EQ(TrovaIndicePunto(m, "Z2", "P2"), 0);   // P2 belongs to the other zone
    EXPECT_EQ(TrovaIndicePunto(m, "Z9", "P1"), 0);
    EXPECT_EQ(TrovaIndicePunto(m, "z1", "p1"), 0);
}

TEST(Ricerche, CodesAtAnIndex) {
    const ModelloProgetto m = dueZone();
    EXPECT_EQ(TrovaCodiceZona(m, 2), "Z2");
    EXPECT_EQ(TrovaCodicePunto(m, 1, 2), "P2");
    // Outside the loaded zones and points: no code rather than a stray read.
    EXPECT_EQ(TrovaCodiceZona(m, 3), "");
    EXPECT_EQ(TrovaCodiceZona(m, 0), "");
    EXPECT_EQ(TrovaCodicePunto(m, 2, 2), "");
    EXPECT_EQ(TrovaCodicePunto(m, 1, 0), "");
}

// Lookup is by ID: 7 is at position 2, and ID 1 is absent even though position 1 exists.
TEST(Ricerche, ContaminantByIdentifierNotPosition) {
    const ModelloProgetto m = dueZone();
    EXPECT_EQ(TrovaIndiceContaminante(m, 7), 2);
    EXPECT_EQ(TrovaIndiceContaminante(m, 40), 1);
    EXPECT_EQ(TrovaIndiceContaminante(m, 1), 0);
}

// Zone 2 holds only point 1, so point 3 has no slots yet. The call grows them, returns the new
// row, and the next call appends at position 2 without moving the first.
TEST(ContaminantiInMemoria, NewRowGrowsArraysForAPointAddedSinceTheLoad) {
    ModelloProgetto m = dueZone();
    DatiContaminantePunto& riga = NuovoContaminanteInMemoria(m, 2, 3);
    riga.IDContaminante = 7;
    ASSERT_EQ(m.NumeroContaminantiPunto[2][3], 1);
    EXPECT_EQ(m.ContaminantiPunto[2][3][1].IDContaminante, 7);
    NuovoContaminanteInMemoria(m, 2, 3).IDContaminante = 40;
    EXPECT_EQ(m.NumeroContaminantiPunto[2][3], 2);
    EXPECT_EQ(m.ContaminantiPunto[2][3][1].IDContaminante, 7);
    EXPECT_EQ(m.ContaminantiPunto[2][3][2].IDContaminante, 40);
}

}  // namespace
