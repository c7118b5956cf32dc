/*
 * Checks that saving a hydrocarbon fraction at a point changes its group's RagSup sums by the
 * difference from the last save. It also checks that saving all zeros removes the fraction's
 * selected row, and that a failed write changes neither the file nor the model. Totals are split
 * by carbon range (C>12 or C<12) and by scheme (MADEP or TPH). The fixture adds five fractions to
 * the catalogue, reloads, and creates zone Z1 with point P1. salva and somma wrap the save call
 * and the group-row read for that point.
 */
#include "app/store/FrazioniIdrocarburi.h"

#include <gtest/gtest.h>

#include "ProgettoDiProva.h"

namespace db = platform::db;
using storetest::ProgettoDiProva;

namespace {

// Fractions of our own: C>12 MADEP, C>12 TPH, C<12 MADEP, a C>12 class "ma" (no MADEP).
constexpr int kMagMA = 9201, kMagTP = 9202, kMinMA = 9203, kMagMinuscolo = 9204, kMagMA2 = 9205;

// Fixture whose fractions all belong to group A, so every save moves the same RagSup row.
struct ConFrazioni : ProgettoDiProva {
    ConFrazioni() {
        struct Voce { int id, tipo; const char* classe; };
        // Each fraction goes into both catalogue tables, so whichever table the project reads
        // holds it. Idrocarburi 1 marks the C>12 range and 2 marks C<12.
        for (const char* tabella : {"ElencoContaminanti", "ElencoContaminantiUK"})
            for (Voce v : {Voce{kMagMA, 1, "MA"}, Voce{kMagTP, 1, "TP"}, Voce{kMinMA, 2, "MA"},
                           Voce{kMagMinuscolo, 1, "ma"}, Voce{kMagMA2, 1, "MA"}})
                db().exec("INSERT INTO " + db::quote(tabella) +
                              " (ID, Descrizione, ordinamento, Idrocarburi, ClasseIdrocarburi, NumeroGruppo1, "
                              "NumeroGruppo2, NumeroGruppo3) VALUES (?, ?, ?, ?, ?, ?, 0, 0)",
                          v.id, "Frazione " + std::to_string(v.id), 200000 + v.id, v.tipo, v.classe,
                          storetest::kGruppoA);
        // Reloads so the model's catalogue knows the new fractions before the zone and point are
        // created.
        ricarica();
        zona("Z1");
        punto("Z1", "P1");
    }
    // Returns "OK" on success or an error text.
    std::string salva(int id, ValoriFrazione v) { return SalvaFrazioneIdrocarburi(stato, modello, "Z1", "P1", id, v); }
    // Reads one column of group A's RagSup row for Z1/P1. The column name is pasted into the SQL,
    // so it must be a real column.
    db::Value somma(const char* campo) {
        return valore("SELECT " + std::string(campo) + " FROM RagSup WHERE CodiceCatastaleZona = 'Z1' AND "
                      "CodicePunto = 'P1' AND Numero = ?", {storetest::kGruppoA});
    }
};

}  // namespace

// Worked trace: the other member contributes soil 10 and groundwater 1. Saving 4/2 gives 14/3.
// Resaving 6/1 adds only the change (+2, -1), giving 16/2. Saving zeros takes the fraction's
// values off again, back to 10/1.
TEST(FrazioniIdrocarburi, GroupSumsMoveByTheChangeAndDeletingTakesTheValuesOff) {
    ConFrazioni p;
    p.contaminante("Z1", "P1", storetest::kIdInA, "10", "1");   // another member of the group
    ASSERT_EQ(p.salva(kMagMA, {4, 4, 2, 0, 0}), "OK");
    EXPECT_DOUBLE_EQ(p.somma("ConcSuolo").toDouble(), 14);
    EXPECT_DOUBLE_EQ(p.somma("ConcFalda").toDouble(), 3);
    ASSERT_EQ(p.salva(kMagMA, {6, 6, 1, 0, 0}), "OK");   // +2 soil, -1 groundwater
    EXPECT_DOUBLE_EQ(p.somma("ConcSuolo").toDouble(), 16);
    EXPECT_DOUBLE_EQ(p.somma("ConcFalda").toDouble(), 2);
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE IDContaminante = ? AND Idrocarburi = 1",
                      {kMagMA}), 1);
    // Two rows means the point's list was read again from the file, not given a third row by the
    // second save.
    EXPECT_EQ(p.modello.NumeroContaminantiPunto[1][1], 2);   // reloaded, not appended
    ASSERT_EQ(p.salva(kMagMA, {}), "OK");
    EXPECT_DOUBLE_EQ(p.somma("ConcSuolo").toDouble(), 10);
    EXPECT_DOUBLE_EQ(p.somma("ConcFalda").toDouble(), 1);
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE IDContaminante = ?", {kMagMA}), 0);
    EXPECT_EQ(p.modello.NumeroContaminantiPunto[1][1], 1);
}

// Zeros on a fraction never saved create the group row with sum 0 but no selected row.
TEST(FrazioniIdrocarburi, AllZeroOnAFractionWithoutEntryOnlyMakesTheGroupRow) {
    ConFrazioni p;
    ASSERT_EQ(p.salva(kMagMA, {}), "OK");
    EXPECT_DOUBLE_EQ(p.somma("ConcSuolo").toDouble(), 0);
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ContaminantiSelezionati"), 0);
}

// RagSup writes are made to fail. The save reports an ER099 code, and the selected row and the
// in-memory count stay at zero.
TEST(FrazioniIdrocarburi, AFailedWriteLeavesFileAndModelAsTheyWere) {
    ConFrazioni p;
    p.guastaScritture("RagSup");
    EXPECT_EQ(p.salva(kMagMA, {4, 4, 2, 0, 0}).substr(0, 5), "ER099");
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ContaminantiSelezionati"), 0);
    EXPECT_EQ(p.modello.NumeroContaminantiPunto[1][1], 0);
}

TEST(FrazioniIdrocarburi, TotalsBySchemeAndTreeFromFractionRowsOnly) {
    ConFrazioni p;
    ASSERT_EQ(p.salva(kMagMA, {3, 3, 0.1, 0, 0}), "OK");
    ASSERT_EQ(p.salva(kMagTP, {1, 1, 0, 0, 0}), "OK");
    ASSERT_EQ(p.salva(kMinMA, {2, 2, 0, 0, 0}), "OK");
    ASSERT_EQ(p.salva(kMagMinuscolo, {5, 5, 0, 0, 0}), "OK");
    // Another writer's row of a fraction with its own Idrocarburi 0 does not count.
    p.db().exec("UPDATE ContaminantiSelezionati SET Idrocarburi = 0 WHERE IDContaminante = ?", kMagTP);
    // A point code with no rows yields all-zero totals.
    const TotaliIdrocarburi vuoti = CalcolaTotaliIdrocarburi(p.stato, "Z1", "ALTRO");
    EXPECT_EQ(vuoti.CMag12.SuoloMA + vuoti.CMag12.SuoloTP + vuoti.CMin12.SuoloMA + vuoti.CMin12.FaldaTP, 0);
    ASSERT_EQ(p.salva(kMagMA2, {4.5, 4.5, 0.2, 0, 0}), "OK");
    p.db().exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, ConcSuoloSS, "
                "ConcFalda, Idrocarburi) VALUES ('Z1', 'P1', 424242, 100, 100, 1)");   // not in the catalogue
    // Only the marked fraction rows count. The TP row set to Idrocarburi 0 and row 424242, which
    // is not in the catalogue, add nothing.
    const TotaliIdrocarburi t = CalcolaTotaliIdrocarburi(p.stato, "Z1", "P1");
    EXPECT_DOUBLE_EQ(t.CMag12.SuoloMA, 7.5);   // 3 + 4.5
    // 0.1 + 0.2 is not exact in floating point, hence the tolerance.
    EXPECT_NEAR(t.CMag12.FaldaMA, 0.3, 1e-12);
    // Only the "ma" fraction's 5 counts here, since the TP row no longer has Idrocarburi set.
    EXPECT_DOUBLE_EQ(t.CMag12.SuoloTP, 5);   // the "ma" class counts as TPH
    EXPECT_DOUBLE_EQ(t.CMin12.SuoloMA, 2);
    EXPECT_DOUBLE_EQ(t.CMin12.SuoloTP, 0);
}
