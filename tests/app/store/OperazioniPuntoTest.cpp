/*
 * Checks adding, modifying and deleting points. This covers refusal messages in Italian and
 * English, each led by an ERnnn code, and the columns stored and derived on save. deltasuolo is
 * ground level less depth, and TipoSuolo is S up to 1 m and P below that. A point's code must be
 * unique within its zone regardless of letter case. Sample numbers are never reused, and a zone
 * holds at most 1000 points. A change of code or depth reaches the point's contaminant rows. After
 * a deletion the model's arrays stay aligned, and after a failed deletion they stay unchanged.
 */
#include <gtest/gtest.h>

#include "ProgettoDiProva.h"
#include "app/store/OperazioniPunto.h"

namespace {

using storetest::ProgettoDiProva;

// A point that passes every check. Moisture "12,5" uses a decimal comma and is stored as 12.5, and
// a depth above 1 m makes it a P point.
CampiPunto punto(const std::string& codice, const std::string& profondita = "0.5") {
    CampiPunto p;
    p.Codice = codice;
    p.Sondaggio = "S1";
    p.CoordX = "10";
    p.CoordY = "20";
    p.CoordZ = profondita;
    p.PianoCampagna = "100";
    p.Umidita = "12,5";
    p.CampioneSuolo = 1;
    p.FileImmagine = "p.png";
    return p;
}

// One refusal case. inglese is null where the English text differs between adding ("ER007Insert
// ground level") and modifying (which adds " value"), so each test supplies it. The "no code" case
// also empties the depth, showing the code is checked first. Leaching above 2 mm and LNAPL without
// a soil sample still count as no sample type.
struct Rifiuto {
    const char* nome;
    void (*cambia)(CampiPunto&);
    const char* italiano;
    const char* inglese;
};

// Each case breaks one field of an otherwise valid point; the first failing test decides.
const Rifiuto kRifiuti[] = {
    {"no code", [](CampiPunto& p) { p.Codice = ""; p.CoordZ = ""; }, "ER002Specificare il codice del punto", "ER002Insert point code"},
    {"no X", [](CampiPunto& p) { p.CoordX = ""; }, "ER003Specificare le coordinate X del punto", "ER003Insert X value"},
    {"no Y", [](CampiPunto& p) { p.CoordY = ""; }, "ER004Specificare le coordinate Y del punto", "ER004Insert Y value"},
    {"no depth", [](CampiPunto& p) { p.CoordZ = ""; }, "ER005Specificare le coordinate Z del punto", "ER005Insert Z value"},
    {"no ground level", [](CampiPunto& p) { p.PianoCampagna = ""; }, "ER007Specificare le coordinate del piano campagna", nullptr},
    {"leaching above 2 mm only", [](CampiPunto& p) { p.CampioneSuolo = 0; p.Eluatosopra2mm = 1; p.LNAPL = 1; },
     "ER006Specificare la tipologia del campione nel punto", "ER006Insert sample type"},
    {"X not a number", [](CampiPunto& p) { p.CoordX = "1O"; }, "ER003Specificare le coordinate X del punto", "ER003Insert X value"},
    {"negative depth", [](CampiPunto& p) { p.CoordZ = "-1"; }, "ER005Specificare le coordinate Z del punto", "ER005Insert Z value"},
    {"ground level not a number", [](CampiPunto& p) { p.PianoCampagna = "alto"; }, "ER007Specificare le coordinate del piano campagna", nullptr},
    {"moisture not a number", [](CampiPunto& p) { p.Umidita = "%"; },
     "ER011Specificare un valore numerico non negativo per l'umidità", "ER011Insert a non-negative moisture value"},
    {"negative moisture", [](CampiPunto& p) { p.Umidita = "-3"; },
     "ER011Specificare un valore numerico non negativo per l'umidità", "ER011Insert a non-negative moisture value"},
    // deltasuolo, the ground level less the depth, would be -inf.
    {"ground level less depth beyond any number", [](CampiPunto& p) { p.CoordZ = "1e308"; p.PianoCampagna = "-1e308"; },
     "ER007Specificare le coordinate del piano campagna", nullptr},
    {"code with a control character", [](CampiPunto& p) { p.Codice = "P\x1f" "1"; },
     "ER002Il codice del punto contiene caratteri di controllo", "ER002The point code contains control characters"},
};

// Every case starts from a fresh valid point, and no refusal may leave a row in Punti.
TEST(AggiungiPunto, RefusalsInBothLanguages) {
    for (const char* lingua : {"IT", "UK"}) {
        ProgettoDiProva f(lingua);
        f.zona("Z1");
        for (const Rifiuto& r : kRifiuti) {
            CampiPunto p = punto("P1");
            r.cambia(p);
            const bool italiano = std::string(lingua) == "IT";
            EXPECT_EQ(AggiungiPunto(f.stato, f.modello, "Z1", p),
                      italiano ? r.italiano : (r.inglese ? r.inglese : "ER007Insert ground level"))
                << r.nome;
        }
        EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Punti"), 0);
    }
}

// Each modification would change the depth to 3; the stored 0.5 shows none of them was written.
TEST(ModificaPunto, RefusalsInBothLanguages) {
    for (const char* lingua : {"IT", "UK"}) {
        ProgettoDiProva f(lingua);
        f.zona("Z1");
        f.punto("Z1", "P1");
        for (const Rifiuto& r : kRifiuti) {
            CampiPunto p = punto("P1", "3");
            r.cambia(p);
            const bool italiano = std::string(lingua) == "IT";
            EXPECT_EQ(ModificaPunto(f.stato, f.modello, "P1", "Z1", p),
                      italiano ? r.italiano : (r.inglese ? r.inglese : "ER007Insert ground level value"))
                << r.nome;
        }
        EXPECT_EQ(f.valore("SELECT CoordZ FROM Punti").toDouble(), 0.5);
    }
}

// An empty zone code returns an empty string, with no message.
TEST(OperazioniPunto, ZoneMissingOrUnnamed) {
    ProgettoDiProva f("UK");
    f.zona("Z1");
    EXPECT_EQ(AggiungiPunto(f.stato, f.modello, "", punto("P1")), "");
    EXPECT_EQ(ModificaPunto(f.stato, f.modello, "P1", "", punto("P1")), "");
    // "z1" is refused because the model compares codes exactly, even though the database would
    // match it. Adding reports ER009, while modifying reports ER008.
    EXPECT_EQ(AggiungiPunto(f.stato, f.modello, "z1", punto("P1")), "ER009Zone not found");   // memory compares exactly
    EXPECT_EQ(ModificaPunto(f.stato, f.modello, "P1", "Z9", punto("P1")), "ER008Zone not found");
    EXPECT_EQ(ModificaPunto(f.stato, f.modello, "P9", "Z1", punto("P1")), "");   // no point with the old code
    // The language is read at each call, so switching it mid-test changes the next message.
    f.stato.Lingua = "IT";
    EXPECT_EQ(AggiungiPunto(f.stato, f.modello, "Z9", punto("P1")), "ER009Zona non trovata");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Punti"), 0);
}

// Below 0x20 and 0x7F, in the point's code and in the zone's code it is entered under.
TEST(OperazioniPunto, CodesWithControlCharactersAreRefused) {
    // One rejected code gets the same message in every role: new code, replacement code, old code
    // and code to delete. As a zone code the prefix is ER009 when adding and ER008 otherwise.
    ProgettoDiProva f("UK");
    f.zona("Z1");
    f.punto("Z1", "P1");
    for (const std::string& c : {std::string("N\0a", 3), std::string("a\x1f" "b"), std::string("\tP"),
                                std::string("P\n"), std::string("\x7f")}) {
        // The NUL code needs its explicit length, or the string would end at the NUL.
        const std::string puntoRifiutato = "ER002The point code contains control characters";
        EXPECT_EQ(AggiungiPunto(f.stato, f.modello, "Z1", punto(c)), puntoRifiutato);
        EXPECT_EQ(ModificaPunto(f.stato, f.modello, "P1", "Z1", punto(c)), puntoRifiutato);
        EXPECT_EQ(ModificaPunto(f.stato, f.modello, c, "Z1", punto("P2")), puntoRifiutato);
        EXPECT_EQ(EliminaPunto(f.stato, f.modello, "Z1", c), puntoRifiutato);
        EXPECT_EQ(AggiungiPunto(f.stato, f.modello, c, punto("P2")), "ER009The zone code contains control characters");
        EXPECT_EQ(ModificaPunto(f.stato, f.modello, "P1", c, punto("P2")),
                  "ER008The zone code contains control characters");
        EXPECT_EQ(EliminaPunto(f.stato, f.modello, c, "P1"), "ER008The zone code contains control characters");
    }
    // P1 survives every rejected call, and no other point was added.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Punti WHERE Codice = 'P1'"), 1);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Punti"), 1);
}

// The database finds "N\0a" equal to "N\0b": a file holding both must not lose both to one deletion.
TEST(EliminaPunto, ACodeTheDatabaseCannotMatchDeletesNothing) {
    // Both codes are inserted directly, since the store itself would refuse them.
    ProgettoDiProva f;
    f.zona("Z1");
    for (const std::string& codice : {std::string("N\0a", 3), std::string("N\0b", 3)})
        f.db().exec("INSERT INTO Punti (Codice, CodiceCatastaleZona) VALUES (?, 'Z1')", codice);
    f.ricarica();
    // The deletion is refused with ER002 instead of removing both rows.
    EXPECT_EQ(EliminaPunto(f.stato, f.modello, "Z1", std::string("N\0a", 3)).substr(0, 5), "ER002");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Punti"), 2);
}

TEST(AggiungiPunto, StoredColumnsAndDerivedOnes) {
    ProgettoDiProva f;
    f.zona("Z1");
    // The apostrophe in the code is stored and found unchanged, and depth "1,5" reads as 1.5.
    CampiPunto p = punto("P'1", "1,5");
    p.Eluatosopra2mm = 1;
    p.LNAPL = 1;
    // Derived columns: deltasuolo = 100 - 1.5 = 98.5, and TipoSuolo is P since 1.5 > 1. Sample
    // flags are stored as the texts '1' and '0'.
    ASSERT_EQ(AggiungiPunto(f.stato, f.modello, "Z1", p), "OK");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Punti WHERE Codice = ? AND CodiceCatastaleZona = 'Z1' AND NCampione = 1 "
                      "AND Sondaggio = 'S1' AND CoordX = 10 AND CoordY = 20 AND CoordZ = 1.5 AND PianoCampagna = 100 "
                      "AND Umidita = 12.5 AND CampioneSuolo = '1' AND CampioneFalda = '0' AND CampioneEluato = '0' "
                      "AND Eluatosopra2mm = '1' AND LNAPL = '1' AND FileImmagine = 'p.png' AND deltasuolo = 98.5 "
                      "AND TipoSuolo = 'P'", {"P'1"}), 1);
    ASSERT_EQ(f.modello.NumeroPuntiZona[1], 1);
    EXPECT_EQ(f.modello.ElencoPunti[1][1].Codice, "P'1");
    EXPECT_EQ(f.modello.MaxPuntiZona, 1);
}

TEST(AggiungiPunto, DepthClassBoundaryAtOneMetre) {
    ProgettoDiProva f;
    f.zona("Z1");
    struct Caso { const char* codice; const char* profondita; const char* tipo; };
    // The boundary is inclusive: 1 and 0 give S, while 1.01 gives P.
    for (const Caso& c : {Caso{"A", "1", "S"}, Caso{"B", "1.01", "P"}, Caso{"C", "0", "S"}}) {
        ASSERT_EQ(AggiungiPunto(f.stato, f.modello, "Z1", punto(c.codice, c.profondita)), "OK");
        EXPECT_EQ(f.valore("SELECT TipoSuolo FROM Punti WHERE Codice = ?", {c.codice}).toText(), c.tipo) << c.profondita;
    }
}

// Outside the complex case X, Y and the ground level may be left empty when adding.
TEST(AggiungiPunto, SimpleCaseEmptyCoordinatesAreZero) {
    // The second argument selects the simple case, where X, Y, ground level and moisture may be
    // empty.
    ProgettoDiProva f("IT", "S");
    f.zona("Z1");
    CampiPunto p = punto("P1", "2");
    p.CoordX = p.CoordY = p.PianoCampagna = p.Umidita = "";
    // Empty fields are stored as 0, so deltasuolo = 0 - 2 = -2.
    ASSERT_EQ(AggiungiPunto(f.stato, f.modello, "Z1", p), "OK");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Punti WHERE CoordX = 0 AND CoordY = 0 AND PianoCampagna = 0 "
                      "AND Umidita = 0 AND deltasuolo = -2"), 1);
    // Modifying still requires X in the simple case.
    EXPECT_EQ(ModificaPunto(f.stato, f.modello, "P1", "Z1", p), "ER003Specificare le coordinate X del punto");
}

TEST(AggiungiPunto, CodeUniqueWithinItsZoneOnly) {
    ProgettoDiProva f("UK");
    f.zona("Z1");
    f.zona("Z2");
    f.punto("Z1", "P1");
    // "p1" clashes with P1 in Z1 because of case, but P1 is free in Z2.
    EXPECT_EQ(AggiungiPunto(f.stato, f.modello, "Z1", punto("p1")), "ER001Point code already present in zone");
    EXPECT_EQ(AggiungiPunto(f.stato, f.modello, "Z2", punto("P1")), "OK");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Punti"), 2);
}

// Numbers follow the points the zone holds; one freed by a deletion is never given twice.
TEST(AggiungiPunto, SampleNumbersNeverRepeat) {
    ProgettoDiProva f;
    f.zona("Z1");
    for (const char* codice : {"A", "B", "C"})
        f.punto("Z1", codice);
    // After A is deleted, D's number must not repeat one still held by B or C.
    ASSERT_EQ(EliminaPunto(f.stato, f.modello, "Z1", "A"), "OK");
    f.punto("Z1", "D");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Punti"), 3);
    EXPECT_EQ(f.conta("SELECT COUNT(DISTINCT NCampione) FROM Punti"), 3);
    // D gets 4, past the numbers given before, not a number based on the two points left.
    EXPECT_EQ(f.conta("SELECT NCampione FROM Punti WHERE Codice = 'D'"), 4);
}

TEST(AggiungiPunto, ThousandPointsAreTheMost) {
    ProgettoDiProva f;
    f.zona("Z1");
    {
        // The 1000 points are inserted directly in one transaction and the model is reloaded to
        // see them.
        platform::db::Transaction inBlocco(f.db());
        for (int i = 1; i <= 1000; ++i)
            f.db().exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione) VALUES ('Z1', ?, ?)",
                        "P" + std::to_string(i), i);
        inBlocco.commit();
    }
    f.ricarica();
    EXPECT_EQ(AggiungiPunto(f.stato, f.modello, "Z1", punto("P1001")),
              "ER010Numero massimo di punti nella zona raggiunto (1000)");
}

// Point A has two contaminant rows and point B one, so the test can check that only A's follow the
// change.
TEST(ModificaPunto, KeepsItsSampleNumberAndCarriesCodeAndDepthClass) {
    ProgettoDiProva f;
    f.zona("Z1");
    f.punto("Z1", "A");
    f.punto("Z1", "B");
    f.contaminante("Z1", "A", storetest::kIdInA, "1");
    f.contaminante("Z1", "A", storetest::kIdSenzaGruppo, "1");
    f.contaminante("Z1", "B", storetest::kIdInA, "1");
    // The new code A2 and new depth 2 move both of A's rows to A2 with class P, along with its
    // RagSup row. B's row keeps S, A2 keeps sample number 1, and the model updates the point in
    // place.
    ASSERT_EQ(ModificaPunto(f.stato, f.modello, "A", "Z1", punto("A2", "2")), "OK");
    EXPECT_EQ(f.conta("SELECT NCampione FROM Punti WHERE Codice = 'A2'"), 1);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE CodicePunto = 'A2' AND TipoSuolo = 'P'"), 2);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE CodicePunto = 'B' AND TipoSuolo = 'S'"), 1);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM RagSup WHERE CodicePunto = 'A2'"), 1);
    EXPECT_EQ(f.modello.ElencoPunti[1][1].Codice, "A2");
    EXPECT_EQ(f.modello.ElencoPunti[1][1].TipoSuolo, "P");
    EXPECT_EQ(f.modello.NumeroContaminantiPunto[1][1], 2);
}

// The depth change alone, with the code unchanged, still updates the rows' TipoSuolo.
TEST(ModificaPunto, SameCodeNewDepthReachesTheContaminantRows) {
    ProgettoDiProva f;
    f.zona("Z1");
    f.punto("Z1", "A");
    f.contaminante("Z1", "A", storetest::kIdInA, "1");
    ASSERT_EQ(ModificaPunto(f.stato, f.modello, "A", "Z1", punto("A", "2")), "OK");
    EXPECT_EQ(f.valore("SELECT TipoSuolo FROM ContaminantiSelezionati").toText(), "P");
}

// "b" clashes with B regardless of case, but "a" differs from A only in case and is accepted as a
// rename.
TEST(ModificaPunto, RenamesOnlyToAFreeCodeButLetterCaseAloneIsFine) {
    ProgettoDiProva f;
    f.zona("Z1");
    f.punto("Z1", "A");
    f.punto("Z1", "B");
    EXPECT_EQ(ModificaPunto(f.stato, f.modello, "A", "Z1", punto("b")),
              "ER001Codice Punto già esistente all'interno della zona");
    EXPECT_EQ(ModificaPunto(f.stato, f.modello, "A", "Z1", punto("a")), "OK");
    EXPECT_EQ(f.modello.ElencoPunti[1][1].Codice, "a");
}

// After a deletion the contaminants in memory still belong to the points beside them.
TEST(EliminaPunto, RemovesItsRowsAndKeepsTheOthersAligned) {
    // A's row is in group A; B's row is kIdInAeB, in groups A and B, hence B's two RagSup rows
    // afterwards.
    ProgettoDiProva f;
    f.zona("Z1");
    f.punto("Z1", "A");
    f.punto("Z1", "B");
    f.contaminante("Z1", "A", storetest::kIdInA, "1");
    f.contaminante("Z1", "B", storetest::kIdInAeB, "2");
    // B shifts to index 1 and takes its own contaminant row with it, not A's.
    ASSERT_EQ(EliminaPunto(f.stato, f.modello, "Z1", "A"), "OK");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE CodicePunto = 'A'"), 0);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM RagSup WHERE CodicePunto = 'A'"), 0);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM RagSup WHERE CodicePunto = 'B'"), 2);
    ASSERT_EQ(f.modello.NumeroPuntiZona[1], 1);
    EXPECT_EQ(f.modello.ElencoPunti[1][1].Codice, "B");
    ASSERT_EQ(f.modello.NumeroContaminantiPunto[1][1], 1);
    EXPECT_EQ(f.modello.ContaminantiPunto[1][1][1].IDContaminante, storetest::kIdInAeB);
    // Deleting a code the zone does not hold still returns OK.
    EXPECT_EQ(EliminaPunto(f.stato, f.modello, "Z1", "nessuno"), "OK");
}

TEST(EliminaPunto, FailureKeepsThePointWithItsRows) {
    ProgettoDiProva f;
    f.zona("Z1");
    f.punto("Z1", "A");
    f.contaminante("Z1", "A", storetest::kIdInA, "1");
    // Makes RagSup deletions fail, so the deletion stops partway and must undo itself.
    f.guastaScritture("RagSup", "DELETE");
    // An ER099 code is returned, and the point, its row and the model's counts are all kept.
    EXPECT_EQ(EliminaPunto(f.stato, f.modello, "Z1", "A").substr(0, 5), "ER099");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Punti"), 1);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati"), 1);
    EXPECT_EQ(f.modello.NumeroPuntiZona[1], 1);
    EXPECT_EQ(f.modello.NumeroContaminantiPunto[1][1], 1);
}

}  // namespace
