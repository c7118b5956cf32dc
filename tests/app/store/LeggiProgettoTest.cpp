/*
 * Checks that reloading a project fills ModelloProgetto with groups, zones, points, the
 * contaminant catalogue and each point's contaminant rows. The arrays are indexed from 1. It also
 * checks how letter case, unknown codes, empty tables and capacity overruns are handled. The
 * helpers write straight into the tables without validation, and ricarica then rebuilds the model
 * from the file. A project beyond the program's limits must throw ErroreCapacita and post one
 * message. It must also leave counts that never exceed the rows actually present.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ProgettoDiProva.h"
#include "app/common/Esito.h"
#include "app/store/LeggiProgetto.h"

namespace {

using storetest::ProgettoDiProva;

// Inserts a zone row with only its code and land-use code.
void zonaGrezza(ProgettoDiProva& f, const std::string& codice, const std::string& destinazione) {
    f.db().exec("INSERT INTO Zone (CodiceCatastale, Destinazione) VALUES (?, ?)", codice, destinazione);
}

// Inserts a point with sample number 1 and depth 0.5, which later tests read back.
void puntoGrezzo(ProgettoDiProva& f, const std::string& zona, const std::string& codice) {
    f.db().exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione, CoordZ) VALUES (?, ?, 1, 0.5)", zona, codice);
}

// Soil concentration is id / 10, so id 10 gives 1.0, and the limit type is always "B".
void rigaGrezza(ProgettoDiProva& f, const std::string& zona, const std::string& punto, int id) {
    f.db().exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, ConcSuoloSS, "
                "TipoLimite) VALUES (?, ?, ?, ?, 'B')", zona, punto, id, id / 10.0);
}

// With no zones the model still holds one zone slot with one point slot. The catalogue comes from
// the fixture, and no message is posted.
TEST(LeggiProgetto, ProjectWithoutZones) {
    ProgettoDiProva f;
    EXPECT_EQ(f.modello.NumeroZone, 0);
    EXPECT_EQ(f.modello.MaxPuntiZona, 0);
    EXPECT_EQ(f.modello.NumeroPuntiZona[1], 0);
    ASSERT_EQ(f.modello.NumeroContaminantiPunto.size(), 1u);
    EXPECT_EQ(f.modello.NumeroContaminantiPunto[0].size(), 1u);
    EXPECT_GT(f.modello.NumeroContaminanti, 5);
    EXPECT_TRUE(f.notifier.messaggi.empty());
}

// Each group sits at the index equal to its Numero.
TEST(LeggiProgetto, GroupsSitAtTheirNumber) {
    ProgettoDiProva f;
    const DatiGruppo& a = f.modello.GruppiContaminanti[storetest::kGruppoA];
    EXPECT_EQ(a.LimiteSuoloA, 5);
    EXPECT_EQ(a.LimiteSuoloB, 50);
    EXPECT_EQ(a.LimiteFalda, 0.5);
    EXPECT_EQ(a.Descrizione, "Gruppo A");
    EXPECT_EQ(a.DescrizioneUK, "Group A");
    f.db().exec("DELETE FROM Raggruppamenti WHERE Numero <> 7");
    f.ricarica();
    // After the other groups are deleted, the reload clears group A's slot instead of keeping the
    // old one.
    EXPECT_EQ(f.modello.GruppiContaminanti[storetest::kGruppoA].Descrizione, "");   // no stale group
    EXPECT_NE(f.modello.GruppiContaminanti[7].Descrizione, "");
}

// Zones keep insertion order, not code order, since ZB comes first. The land-use name comes only
// from an exact code: "r" and "X" give no name.
TEST(LeggiZone, OrderAddedAndLandUseNamesFromExactCodes) {
    ProgettoDiProva f;
    struct Caso { const char* codice; const char* destinazione; const char* nome; };
    const Caso casi[] = {{"ZB", "R", "Residenziale"}, {"ZA", "V", "Verde"}, {"ZD", "I", "Industriale"},
                         {"ZC", "C", "Commerciale"}, {"ZE", "r", ""}, {"ZF", "X", ""}};
    for (const Caso& c : casi)
        zonaGrezza(f, c.codice, c.destinazione);
    f.ricarica();
    ASSERT_EQ(f.modello.NumeroZone, 6);
    for (int z = 1; z <= 6; ++z) {
        EXPECT_EQ(f.modello.ElencoZone[z].CodiceCatastale, casi[z - 1].codice);
        EXPECT_EQ(f.modello.ElencoZone[z].DescrizioneDestinazione, casi[z - 1].nome) << casi[z - 1].destinazione;
    }
}

// Trace: Z1 gets A, B, C. Z2 gets A, B (stored under "z2", which the database matches), C, then D
// and E, so 5 points. Z9's point belongs to no loaded zone and is dropped.
TEST(LeggiPunti, CountsPerZoneAndTotal) {
    ProgettoDiProva f;
    zonaGrezza(f, "Z1", "R");
    zonaGrezza(f, "Z2", "R");
    // Points of the two zones interleaved, one under its zone's code in other letter case (the
    // database matches codes without regard to it) and one of a zone the project does not hold.
    for (const char* p : {"A", "B", "C"}) {
        puntoGrezzo(f, "Z1", p);
        puntoGrezzo(f, p == std::string("B") ? "z2" : "Z2", p);
    }
    puntoGrezzo(f, "Z9", "X");
    for (const char* p : {"D", "E"})
        puntoGrezzo(f, "Z2", p);
    f.db().exec("UPDATE Punti SET Eluatosopra2mm = '1' WHERE Codice = 'B' AND CodiceCatastaleZona = 'Z1'");
    f.ricarica();
    EXPECT_EQ(f.modello.NumeroPuntiZona[1], 3);
    // There is no zone 3, so its count stays 0.
    EXPECT_EQ(f.modello.NumeroPuntiZona[3], 0);
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(f.modello.ElencoPunti[2][p].Codice, std::string(1, static_cast<char>('A' + p - 1)));
    EXPECT_EQ(f.modello.NumeroPuntiZona[2], 5);
    // MaxPuntiZona holds 8, the sum 3 + 5 of both zones' points, with Z9's point left out.
    EXPECT_EQ(f.modello.MaxPuntiZona, 8);
    // Each zone has slots for its own points, not for the project's total.
    for (int z : {1, 2}) {
        // Size is the count plus one because index 0 is not a point.
        EXPECT_EQ(f.modello.NumeroContaminantiPunto[z].size(), f.modello.NumeroPuntiZona[z] + 1u);
        EXPECT_EQ(f.modello.ContaminantiPunto[z].size(), f.modello.NumeroPuntiZona[z] + 1u);
    }
    EXPECT_EQ(f.modello.ElencoPunti[2][5].Codice, "E");
    const DatiPunto& a = f.modello.ElencoPunti[1][1];
    // Empty LNAPL and Eluatosopra2mm columns read as "0", while a stored '1' is kept.
    EXPECT_EQ(a.LNAPL, "0");   // stored empty
    EXPECT_EQ(a.Eluatosopra2mm, "0");
    EXPECT_EQ(f.modello.ElencoPunti[1][2].Eluatosopra2mm, "1");
    EXPECT_EQ(a.CoordZ, 0.5);
    EXPECT_EQ(a.NCampione, 1);
}

// IT reads ElencoContaminanti; UK and FR both read ElencoContaminantiUK. Values come from the
// stored row, and an empty Sol reads as 0.
TEST(LeggiElencoContaminanti, TableOfTheLanguageWithStoredValues) {
    for (const char* lingua : {"IT", "UK", "FR"}) {
        ProgettoDiProva f(lingua);
        f.db().exec("UPDATE ElencoContaminanti SET Descrizione = 'Italiano', LogKow = -1.5 WHERE ID = ?", storetest::kIdInA);
        f.db().exec("UPDATE ElencoContaminantiUK SET Descrizione = 'English', LogKow = -1.5 WHERE ID = ?", storetest::kIdInA);
        f.ricarica();
        const int i = TrovaIndiceContaminante(f.modello, storetest::kIdInA);
        ASSERT_GT(i, 0);
        const DatiContaminante& c = f.modello.CatalogoContaminanti[i];
        EXPECT_EQ(c.Descrizione, std::string(lingua) == "IT" ? "Italiano" : "English") << lingua;
        EXPECT_EQ(c.LogKow, -1.5);
        EXPECT_EQ(c.Sol, 0);   // stored empty
        EXPECT_EQ(c.NumeroGruppo1, storetest::kGruppoA);
    }
}

// The catalogue is ordered by the ordinamento column, so -1 moves kIdSenzaGruppo to position 1.
// kIdInA3 ends last in the fixture's data.
TEST(LeggiElencoContaminanti, CatalogueFollowsItsSortColumn) {
    ProgettoDiProva f;
    f.db().exec("UPDATE ElencoContaminanti SET ordinamento = -1 WHERE ID = ?", storetest::kIdSenzaGruppo);
    f.ricarica();
    EXPECT_EQ(f.modello.CatalogoContaminanti[1].ID, storetest::kIdSenzaGruppo);
    EXPECT_EQ(f.modello.CatalogoContaminanti[f.modello.NumeroContaminanti].ID, storetest::kIdInA3);
}

// The warning stays as the program always gave it; the previous project's catalogue does not.
TEST(LeggiElencoContaminanti, EmptyTableWarnsAndLeavesNoCatalogue) {
    // Confirms the fixture's catalogue was loaded, so the later zero shows the reload cleared it.
    ProgettoDiProva f;
    ASSERT_GT(f.modello.NumeroContaminanti, 0);
    f.db().exec("DELETE FROM ElencoContaminanti");
    f.ricarica();
    EXPECT_EQ(f.modello.NumeroContaminanti, 0);
    EXPECT_EQ(TrovaIndiceContaminante(f.modello, storetest::kIdInA), 0);
    // Exactly one warning, with its text, title and type fixed.
    ASSERT_EQ(f.notifier.messaggi.size(), 1u);
    EXPECT_EQ(f.notifier.messaggi[0].testo, "Elenco contaminanti non trovato nel database. Errore interno");
    EXPECT_EQ(f.notifier.messaggi[0].titolo, "Attenzione");
    EXPECT_EQ(f.notifier.messaggi[0].tipo, Notifier::Tipo::Attenzione);
}

// Rows of a point keep insertion order (30 before 10), not ID order. The row written as z1/b lands
// on Z1/B, Z9's row is ignored, and point C gets none.
TEST(LeggiContaminantiPunti, RowsOfEachPointInTheOrderAdded) {
    ProgettoDiProva f;
    zonaGrezza(f, "Z1", "R");
    for (const char* p : {"A", "B", "C"})
        puntoGrezzo(f, "Z1", p);
    rigaGrezza(f, "Z1", "B", 30);
    rigaGrezza(f, "z1", "b", 10);   // the database matches codes without regard to letter case
    rigaGrezza(f, "Z1", "A", 20);
    rigaGrezza(f, "Z9", "A", 40);   // a zone the project does not hold
    f.ricarica();
    const ModelloProgetto& m = f.modello;
    EXPECT_EQ(m.NumeroContaminantiPunto[1][1], 1);
    ASSERT_EQ(m.NumeroContaminantiPunto[1][2], 2);
    EXPECT_EQ(m.ContaminantiPunto[1][2][1].IDContaminante, 30);
    EXPECT_EQ(m.ContaminantiPunto[1][2][2].IDContaminante, 10);
    EXPECT_EQ(m.ContaminantiPunto[1][2][2].ConcSuoloSS, 1.0);
    EXPECT_EQ(m.ContaminantiPunto[1][2][2].TipoLimite, "B");
    EXPECT_EQ(m.NumeroContaminantiPunto[1][3], 0);
}

// Reloads only point A after rows 2 and 4 are deleted. The survivors 1, 3, 5 sit at positions 1 to
// 3, so position k holds 2k - 1.
TEST(LeggiContaminantiPunto, OnePointReloadedAfterLosingRows) {
    ProgettoDiProva f;
    zonaGrezza(f, "Z1", "R");
    puntoGrezzo(f, "Z1", "A");
    for (int id : {1, 2, 3, 4, 5})
        rigaGrezza(f, "Z1", "A", id);
    f.ricarica();
    f.db().exec("DELETE FROM ContaminantiSelezionati WHERE IDContaminante IN (2, 4)");
    LeggiContaminantiPunto(f.stato, f.modello, "Z1", "A");
    ASSERT_EQ(f.modello.NumeroContaminantiPunto[1][1], 3);
    for (int k : {1, 2, 3})
        EXPECT_EQ(f.modello.ContaminantiPunto[1][1][k].IDContaminante, 2 * k - 1);
    EXPECT_EQ(f.modello.ContaminantiPunto[1][1][1].TipoLimite, "B");
    // A point code not in the model leaves the existing count untouched.
    LeggiContaminantiPunto(f.stato, f.modello, "Z1", "nessuno");   // names no point: nothing changes
    EXPECT_EQ(f.modello.NumeroContaminantiPunto[1][1], 3);
}

// Each case exceeds one limit by one: zones Z0 to Z100 make 101, group number 51, 1001 points in
// the second zone, 1001 rows at one point.
TEST(LeggiProgetto, ProjectBeyondTheCapacitiesIsRefusedWithAMessage) {
    struct Caso { const char* nome; void (*prepara)(ProgettoDiProva&); };
    const Caso casi[] = {
        {"101 zones", [](ProgettoDiProva& f) { for (int z = 0; z <= 100; ++z) zonaGrezza(f, "Z" + std::to_string(z), "R"); }},
        {"catalogue group 51", [](ProgettoDiProva& f) {
             f.db().exec("UPDATE ElencoContaminanti SET NumeroGruppo2 = 51 WHERE ID = ?", storetest::kIdInA);
         }},
        {"1001 points in a zone", [](ProgettoDiProva& f) {
             zonaGrezza(f, "Z1", "R");
             zonaGrezza(f, "Z2", "R");
             for (int p = 1; p <= 1001; ++p) puntoGrezzo(f, "Z2", "P" + std::to_string(p));
         }},
        {"1001 rows at a point", [](ProgettoDiProva& f) {
             zonaGrezza(f, "Z1", "R");
             puntoGrezzo(f, "Z1", "A");
             for (int id = 1; id <= 1001; ++id) rigaGrezza(f, "Z1", "A", id);
         }},
    };
    for (const Caso& c : casi) {
        ProgettoDiProva f;
        {
            // Commits the case's inserts together before the reload that must refuse them.
            platform::db::Transaction inBlocco(f.db());
            c.prepara(f);
            inBlocco.commit();
        }
        EXPECT_THROW(f.ricarica(), ErroreCapacita) << c.nome;
        // What is left of the model is used as it stands: no count may promise rows it lacks.
        const ModelloProgetto& m = f.modello;
        // at() throws on a missing slot, so a count without its row array fails the test instead
        // of reading out of range.
        for (std::size_t z = 0; z < m.NumeroContaminantiPunto.size(); ++z)
            for (std::size_t p = 0; p < m.NumeroContaminantiPunto[z].size(); ++p)
                EXPECT_LE(static_cast<std::size_t>(m.NumeroContaminantiPunto[z][p]),
                          m.ContaminantiPunto.at(z).at(p).size())
                    << c.nome;
        ASSERT_EQ(f.notifier.messaggi.size(), 1u) << c.nome;
        // rfind with position 0 tests that the message begins with the prefix.
        EXPECT_EQ(f.notifier.messaggi[0].testo.rfind("Il progetto supera i limiti del programma: ", 0), 0u) << c.nome;
    }
}

}  // namespace
