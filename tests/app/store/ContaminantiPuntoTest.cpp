/*
 * Tests adding, modifying and deleting a contaminant at a point, checking both its
 * ContaminantiSelezionati row and the per-group sums kept in RagSup. Most tests use the
 * PuntoConContaminanti fixture, whose zone Z1 and point P1 sit at indices (1,1) of the model. Each
 * call returns "OK", an "ERnnn" text in the language of stato.Lingua, or an empty text when the
 * indices name no point or the contaminant is absent. The tests then check the file through conta
 * and valore, and the model through NumeroContaminantiPunto and ContaminantiPunto. As the tests
 * show, kIdInAeB counts in both groups and kIdSenzaGruppo in none.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ProgettoDiProva.h"
#include "app/store/OperazioniContaminantiPunto.h"
#include "app/store/OperazioniPunto.h"

namespace {

using storetest::kGruppoA;
using storetest::kGruppoB;
using storetest::kIdInA;
using storetest::kIdInA2;
using storetest::kIdInA3;
using storetest::kIdInAeB;
using storetest::kIdSenzaGruppo;
using storetest::ProgettoDiProva;

// Zone Z1 with point P1, loaded.
struct PuntoConContaminanti : ::testing::Test {
    // The zone and point are created through the fixture, so the model already lists them as zone
    // 1, point 1.
    PuntoConContaminanti() {
        f.zona("Z1");
        f.punto("Z1", "P1");
    }
    // Add and modify name the point by model indices, while elimina names it by zone and point
    // codes.
    std::string aggiungi(int id, ConcentrazioniPunto c) {
        return AggiungiContaminantePunto(f.stato, f.modello, 1, 1, id, c);
    }
    std::string modifica(int id, ConcentrazioniPunto c) {
        return ModificaContaminantePunto(f.stato, f.modello, 1, 1, id, c);
    }
    std::string elimina(int id) { return EliminaContaminantePunto(f.stato, f.modello, "Z1", "P1", id); }
    // colonna is pasted into the SQL text, and only the column names used by these tests are
    // passed. The value is read from the RagSup row whose Numero is the group.
    double somma(int gruppo, const char* colonna = "ConcSuolo") {
        return f.valore(std::string("SELECT ") + colonna + " FROM RagSup WHERE Numero = ?", {gruppo}).toDouble();
    }
    // Counts group rows across all groups and points.
    long long righeGruppo() { return f.conta("SELECT COUNT(*) FROM RagSup"); }

    ProgettoDiProva f;
};

TEST_F(PuntoConContaminanti, AddedRowOnFileAndInMemory) {
    // The five fields are, in order, ConcSuoloSS, ConcSuoloTQ, ConcFalda, ConcEluato and
    // ConcEluato2mm. "1,5" is read with a comma as 1.5, "4E-2" as 0.04 and the empty text as 0.
    ASSERT_EQ(aggiungi(kIdInA, {"1,5", "2", "0.003", "", "4E-2"}), "OK");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE CodiceCatastaleZona = 'Z1' "
                      "AND CodicePunto = 'P1' AND IDContaminante = ? AND ConcSuoloSS = 1.5 AND ConcSuoloTQ = 2 "
                      "AND ConcFalda = 0.003 AND ConcEluato = 0 AND ConcEluato2mm = 0.04 AND TipoSuolo = 'S' "
                      "AND Idrocarburi = 0", {kIdInA}), 1);
    // The model arrays run [zone][point][row], all from 1.
    ASSERT_EQ(f.modello.NumeroContaminantiPunto[1][1], 1);
    const DatiContaminantePunto& riga = f.modello.ContaminantiPunto[1][1][1];
    EXPECT_EQ(riga.IDContaminante, kIdInA);
    EXPECT_EQ(riga.ConcSuoloSS, 1.5);
    EXPECT_EQ(riga.ConcEluato2mm, 0.04);
}

TEST_F(PuntoConContaminanti, RefusalsInBothLanguages) {
    ASSERT_EQ(aggiungi(kIdInA, {"1", "", "", "", ""}), "OK");
    // The Italian duplicate message names the ID. The English one does not, and the not-found text
    // stays Italian in both languages.
    EXPECT_EQ(aggiungi(kIdInA, {"2", "", "", "", ""}), "ER001Contaminante già presente nel punto : ID = 9001");
    EXPECT_EQ(aggiungi(30000, {"2", "", "", "", ""}), "ER002IDContaminante non trovato in tabella contaminanti : ID = 30000");
    f.stato.Lingua = "UK";
    EXPECT_EQ(aggiungi(kIdInA, {"2", "", "", "", ""}), "ER001Contaminant already present in this point");
    EXPECT_EQ(aggiungi(30000, {"2", "", "", "", ""}), "ER002IDContaminante non trovato in tabella contaminanti : ID = 30000");
    // No refusal writes a row or moves a sum.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati"), 1);
    EXPECT_EQ(somma(kGruppoA), 1);
    EXPECT_EQ(f.modello.NumeroContaminantiPunto[1][1], 1);
}

TEST_F(PuntoConContaminanti, ConcentrationThatIsNoMeasureIsRefused) {
    struct Caso { ConcentrazioniPunto c; const char* atteso; };
    // Each field has its own code, ER003 to ER007. A negative number, a non-number and "1..2" are
    // all refused.
    const Caso casi[] = {
        {{"-1", "", "", "", ""}, "ER003Valore non valido per la concentrazione nel suolo (sostanza secca)"},
        {{"", "abc", "", "", ""}, "ER004Valore non valido per la concentrazione nel suolo (tal quale)"},
        {{"", "", "-0.1", "", ""}, "ER005Valore non valido per la concentrazione in falda"},
        {{"", "", "", "1..2", ""}, "ER006Valore non valido per la concentrazione nell'eluato"},
        {{"", "", "", "", "x"}, "ER007Valore non valido per la concentrazione nell'eluato sopra 2 mm"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(aggiungi(kIdInA, c.c), c.atteso);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati"), 0);
    ASSERT_EQ(aggiungi(kIdInA, {"1", "", "", "", ""}), "OK");
    // Modify checks the fields in the same way, and the stored sum of 1 is left as it was.
    EXPECT_EQ(modifica(kIdInA, {"", "", "-2", "", ""}), "ER005Valore non valido per la concentrazione in falda");
    EXPECT_EQ(somma(kGruppoA), 1);
}

TEST_F(PuntoConContaminanti, IndexesThatNameNoPointGiveTheEmptyText) {
    // Zone index 2 and point indices 0 and 2 name nothing, so the reply is empty text, not an
    // error code, and nothing is written.
    EXPECT_EQ(AggiungiContaminantePunto(f.stato, f.modello, 2, 1, kIdInA, {"1", "", "", "", ""}), "");
    EXPECT_EQ(AggiungiContaminantePunto(f.stato, f.modello, 1, 0, kIdInA, {"1", "", "", "", ""}), "");
    EXPECT_EQ(ModificaContaminantePunto(f.stato, f.modello, 1, 2, kIdInA, {"1", "", "", "", ""}), "");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati"), 0);
}

TEST_F(PuntoConContaminanti, FirstMemberCreatesTheGroupRowOthersAddToIt) {
    // The first member makes the group row, carrying the group's limits and its Italian and
    // English descriptions. Its sums start at 1 and 0.25.
    ASSERT_EQ(aggiungi(kIdInA, {"1", "", "0.25", "", ""}), "OK");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM RagSup WHERE Numero = ? AND CodiceCatastaleZona = 'Z1' AND "
                      "CodicePunto = 'P1' AND LimiteSuoloA = 5 AND LimiteSuoloB = 50 AND LimiteFalda = 0.5 AND "
                      "Descrizione = 'Gruppo A' AND DescrizioneUK = 'Group A' AND ConcSuolo = 1 AND ConcFalda = 0.25",
                      {kGruppoA}), 1);
    ASSERT_EQ(aggiungi(kIdInAeB, {"2", "100", "0.5", "", ""}), "OK");   // as sampled takes no part
    // Worked numbers: group A takes 1+2 = 3 in soil and 0.25+0.5 = 0.75 in groundwater. Group B's
    // row is made with soil 2.
    EXPECT_EQ(somma(kGruppoA), 3);
    EXPECT_EQ(somma(kGruppoA, "ConcFalda"), 0.75);
    EXPECT_EQ(somma(kGruppoB), 2);
    EXPECT_EQ(f.valore("SELECT Descrizione FROM RagSup WHERE Numero = ?", {kGruppoB}).toText(), "Gruppo B");
    ASSERT_EQ(aggiungi(kIdSenzaGruppo, {"9", "", "9", "", ""}), "OK");
    // A contaminant in no group adds no RagSup row, so there are still 2.
    EXPECT_EQ(righeGruppo(), 2);
}

TEST_F(PuntoConContaminanti, EmptyConcentrationsStillMakeTheGroupRows) {
    // Both rows are made even though every sum is 0.
    ASSERT_EQ(aggiungi(kIdInAeB, {"", "", "", "", ""}), "OK");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM RagSup WHERE ConcSuolo = 0 AND ConcFalda = 0"), 2);
}

// Worked example: 0.1 and 0.2 sum to 0.3; each step starts from the stored sum at 15 digits,
// so after both deletions nothing is left and the row goes.
TEST_F(PuntoConContaminanti, SumsOfTenthsLeaveNoResidue) {
    ASSERT_EQ(aggiungi(kIdInA, {"0.1", "", "", "", ""}), "OK");
    ASSERT_EQ(aggiungi(kIdInA2, {"0,2", "", "", "", ""}), "OK");
    EXPECT_DOUBLE_EQ(somma(kGruppoA), 0.3);
    ASSERT_EQ(elimina(kIdInA), "OK");
    EXPECT_DOUBLE_EQ(somma(kGruppoA), 0.2);
    // The row stays while one member is left, and goes only when its sum reaches 0.
    EXPECT_EQ(righeGruppo(), 1);
    ASSERT_EQ(elimina(kIdInA2), "OK");
    EXPECT_EQ(righeGruppo(), 0);
}

// Worked example: 1.07, 0.28 and 0.07 deleted in the order 0.28, 1.07, 0.07 leave about
// -2.1E-16 by 15-digit steps (hand derivation); a sum below zero reads 0, so the row goes.
TEST_F(PuntoConContaminanti, SumThatRoundingLeavesBelowZeroCountsAsZero) {
    ASSERT_EQ(aggiungi(kIdInA, {"1.07", "", "", "", ""}), "OK");
    ASSERT_EQ(aggiungi(kIdInA2, {"0.28", "", "", "", ""}), "OK");
    ASSERT_EQ(aggiungi(kIdInA3, {"0.07", "", "", "", ""}), "OK");
    ASSERT_EQ(elimina(kIdInA2), "OK");
    ASSERT_EQ(elimina(kIdInA), "OK");
    // The stored sum is never negative after the middle deletion.
    EXPECT_GE(somma(kGruppoA), 0.0);
    ASSERT_EQ(elimina(kIdInA3), "OK");
    EXPECT_EQ(righeGruppo(), 0);
}

TEST_F(PuntoConContaminanti, DeletingOneMemberKeepsTheOthersSum) {
    ASSERT_EQ(aggiungi(kIdInA, {"1", "", "0.5", "", ""}), "OK");
    ASSERT_EQ(aggiungi(kIdInAeB, {"2", "", "", "", ""}), "OK");
    // Deleting subtracts the member's own values: soil 3-1 = 2 and groundwater 0.5-0.5 = 0. The
    // row stays because kIdInAeB is still in the group.
    ASSERT_EQ(elimina(kIdInA), "OK");
    EXPECT_EQ(somma(kGruppoA), 2);
    EXPECT_EQ(somma(kGruppoA, "ConcFalda"), 0);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati"), 1);
    ASSERT_EQ(f.modello.NumeroContaminantiPunto[1][1], 1);
    // The model closes the gap, so the remaining row moves to position 1.
    EXPECT_EQ(f.modello.ContaminantiPunto[1][1][1].IDContaminante, kIdInAeB);
    // Deleting a contaminant the point lacks still returns OK and leaves both group rows.
    EXPECT_EQ(elimina(kIdSenzaGruppo), "OK");   // a contaminant the point does not hold
    EXPECT_EQ(righeGruppo(), 2);
}

TEST_F(PuntoConContaminanti, ModifyMovesTheSumsByTheDifference) {
    ASSERT_EQ(aggiungi(kIdInA, {"1", "1", "0.5", "", ""}), "OK");
    ASSERT_EQ(aggiungi(kIdInA2, {"2", "", "", "", ""}), "OK");
    ASSERT_EQ(modifica(kIdInA, {"4", "1", "0.5", "", ""}), "OK");
    // Modify adds the difference, not the new value: 3 + (4-1) = 6.
    EXPECT_EQ(somma(kGruppoA), 6);
    ASSERT_EQ(modifica(kIdInA, {"4", "7", "0.5", "8", "9"}), "OK");   // no soil on dry matter, no groundwater change
    EXPECT_EQ(somma(kGruppoA), 6);
    EXPECT_EQ(somma(kGruppoA, "ConcFalda"), 0.5);
    // The fields that feed no sum are still stored on file and in the model.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE ConcSuoloTQ = 7 AND ConcEluato = 8 "
                      "AND ConcEluato2mm = 9"), 1);
    EXPECT_EQ(f.modello.ContaminantiPunto[1][1][1].ConcEluato, 8);
}

TEST_F(PuntoConContaminanti, ModifyToZeroKeepsTheGroupRow) {
    ASSERT_EQ(aggiungi(kIdInA, {"1", "", "0.5", "", ""}), "OK");
    // Unlike deletion, a modify that brings the sums to 0 keeps the group row.
    ASSERT_EQ(modifica(kIdInA, {"", "", "", "", ""}), "OK");
    EXPECT_EQ(righeGruppo(), 1);
    EXPECT_EQ(somma(kGruppoA), 0);
}

TEST_F(PuntoConContaminanti, ModifyOfAnAbsentContaminantChangesNothing) {
    // The empty reply also means no group row is made.
    EXPECT_EQ(modifica(kIdInA, {"1", "", "", "", ""}), "");
    EXPECT_EQ(righeGruppo(), 0);
}

TEST_F(PuntoConContaminanti, ModifyTakesThePointsCurrentDepthClassAndKeepsIdrocarburi) {
    ASSERT_EQ(aggiungi(kIdInA, {"1", "", "", "", ""}), "OK");
    // These updates bypass the model. Modify must read TipoSuolo from Punti on file, and it leaves
    // Idrocarburi alone.
    f.db().exec("UPDATE ContaminantiSelezionati SET Idrocarburi = 1");
    f.db().exec("UPDATE Punti SET TipoSuolo = 'P'");
    ASSERT_EQ(modifica(kIdInA, {"2", "", "", "", ""}), "OK");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE TipoSuolo = 'P' AND Idrocarburi = 1"), 1);
}

TEST_F(PuntoConContaminanti, ThousandRowsAtAPointAreTheMost) {
    {
        // The 1000 rows go in only on file and the model is not reloaded, so the refusal counts
        // the rows on file.
        platform::db::Transaction inBlocco(f.db());
        for (int id = 1; id <= 1000; ++id)
            f.db().exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante) "
                        "VALUES ('Z1', 'P1', ?)", id);
        inBlocco.commit();
    }
    EXPECT_EQ(aggiungi(kIdInA, {"1", "", "", "", ""}), "ER010Numero massimo di contaminanti nel punto raggiunto (1000)");
}

// The contaminant row stands only with its group sums: a failing sum takes the row back too.
TEST_F(PuntoConContaminanti, FailureInTheGroupSumsLeavesNoRow) {
    ASSERT_EQ(aggiungi(kIdInA, {"1", "", "", "", ""}), "OK");
    f.guastaScritture("RagSup");   // the second group of kIdInAeB has no row yet
    // The whole add is undone: no second row, group A's sum still 1, and the model count still 1.
    EXPECT_EQ(aggiungi(kIdInAeB, {"2", "", "", "", ""}).substr(0, 5), "ER099");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati"), 1);
    EXPECT_EQ(somma(kGruppoA), 1);
    EXPECT_EQ(f.modello.NumeroContaminantiPunto[1][1], 1);
}

// Two members of 1e308 in one group: their sum is beyond any number, so the entry that would
// make it is refused as its concentration, and nothing of it is written.
TEST_F(PuntoConContaminanti, EntryThatWouldOverflowAGroupSumIsRefused) {
    // Each case puts a large value in the first member and an empty second member. Adding or
    // modifying with the second value would push the column's sum past any finite number.
    struct Caso { ConcentrazioniPunto primo, secondo; const char* colonna; double somma; const char* italiano;
                  const char* inglese; };
    const Caso casi[] = {
        {{"1e308", "", "", "", ""}, {"1e308", "", "", "", ""}, "ConcSuolo", 1e308,
         "ER003Valore non valido per la concentrazione nel suolo (sostanza secca)",
         "ER003Invalid value for the soil concentration (dry matter)"},
        {{"", "", "1,5e308", "", ""}, {"", "", "1e308", "", ""}, "ConcFalda", 1.5e308,
         "ER005Valore non valido per la concentrazione in falda", "ER005Invalid value for the groundwater concentration"},
    };
    for (const Caso& c : casi) {
        ASSERT_EQ(aggiungi(kIdInA, c.primo), "OK");
        ASSERT_EQ(aggiungi(kIdInA2, {"", "", "", "", ""}), "OK");
        f.stato.Lingua = "IT";
        EXPECT_EQ(aggiungi(kIdInA3, c.secondo), c.italiano);
        // Modify is refused with the same code, and kIdInA2 keeps its stored zeros.
        EXPECT_EQ(modifica(kIdInA2, c.secondo), c.italiano);
        f.stato.Lingua = "UK";
        EXPECT_EQ(aggiungi(kIdInA3, c.secondo), c.inglese);
        // The sum still holds only the first member's value.
        EXPECT_EQ(somma(kGruppoA, c.colonna), c.somma);
        EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati"), 2);
        EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE IDContaminante = ? AND "
                          "ConcSuoloSS = 0 AND ConcFalda = 0", {kIdInA2}), 1);
        EXPECT_EQ(f.modello.NumeroContaminantiPunto[1][1], 2);
        // Both members are deleted so that the next case starts with no group row.
        ASSERT_EQ(elimina(kIdInA), "OK");
        ASSERT_EQ(elimina(kIdInA2), "OK");
        EXPECT_EQ(righeGruppo(), 0);
    }
}

// A sum that is no finite number, however the file came to hold it, is never taken for 0: the
// deletion would then drop the group row while a member stays.
TEST_F(PuntoConContaminanti, ASumThatIsNoFiniteNumberStopsTheChange) {
    ASSERT_EQ(aggiungi(kIdInA, {"1", "", "", "", ""}), "OK");
    ASSERT_EQ(aggiungi(kIdInA2, {"2", "", "", "", ""}), "OK");
    // A double infinity and the texts "inf" and "nan" are each written straight into the sum
    // column. Every one must stop both delete and modify with ER099 and leave rows, sums and model
    // unchanged.
    for (const platform::db::Value& somma : {platform::db::Value(std::numeric_limits<double>::infinity()),
                                             platform::db::Value("inf"), platform::db::Value("nan")}) {
        f.db().execute("UPDATE RagSup SET ConcSuolo = ?", {somma});
        EXPECT_EQ(elimina(kIdInA).substr(0, 5), "ER099") << somma.toText();
        EXPECT_EQ(modifica(kIdInA2, {"3", "", "", "", ""}).substr(0, 5), "ER099") << somma.toText();
        EXPECT_EQ(righeGruppo(), 1);
        EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati"), 2);
        EXPECT_EQ(f.modello.NumeroContaminantiPunto[1][1], 2);
    }
}

// A point whose codes the database cannot match on their own (loaded from a file that holds
// them): no contaminant is written under them or deleted by them.
TEST(ContaminantiPunto, CodesWithControlCharactersAreRefused) {
    ProgettoDiProva f("UK");
    // Each code holds a NUL, so its length is given as 3. The two codes share their text before
    // the NUL and differ only after it.
    for (const std::string& codice : {std::string("N\0a", 3), std::string("N\0b", 3)}) {
        f.db().exec("INSERT INTO Zone (CodiceCatastale) VALUES (?)", codice);
        f.db().exec("INSERT INTO Punti (Codice, CodiceCatastaleZona) VALUES (?, ?)", codice, codice);
        f.db().exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante) "
                    "VALUES (?, ?, ?)", codice, codice, kIdSenzaGruppo);
    }
    f.ricarica();
    const std::string zona = "ER008The zone code contains control characters";
    EXPECT_EQ(AggiungiContaminantePunto(f.stato, f.modello, 1, 1, kIdInA, {"1", "", "", "", ""}), zona);
    EXPECT_EQ(ModificaContaminantePunto(f.stato, f.modello, 1, 1, kIdSenzaGruppo, {"1", "", "", "", ""}), zona);
    // The zone code is checked before the point code: with both bad, ER008 is reported.
    EXPECT_EQ(EliminaContaminantePunto(f.stato, f.modello, std::string("N\0a", 3), std::string("N\0a", 3),
                                       kIdSenzaGruppo), zona);
    EXPECT_EQ(EliminaContaminantePunto(f.stato, f.modello, "Z1", std::string("N\0a", 3), kIdSenzaGruppo),
              "ER009The point code contains control characters");
    // Both rows inserted above still have no concentration, so none of the calls touched them.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE ConcSuoloSS IS NULL"), 2);
}

TEST(ContaminantiPunto, AfterAPointIsAddedItsRowsCanBeEntered) {
    ProgettoDiProva f;
    f.zona("Z1");
    f.punto("Z1", "P1");
    f.zona("Z2");
    f.punto("Z2", "P1");
    f.punto("Z2", "P2");
    // Points added after loading still get model slots, so Z2's second point is [2][2] and Z1's P1
    // still has no rows.
    f.contaminante("Z2", "P2", kIdInA, "1");
    EXPECT_EQ(f.modello.ContaminantiPunto[2][2][1].IDContaminante, kIdInA);
    EXPECT_EQ(f.modello.NumeroContaminantiPunto[1][1], 0);
}

}  // namespace
