/*
 * Tests SalvaArea and SalvaPercorsiZona against a fresh ProgettoDiProva fixture, which pairs a
 * state (stato) and an in-memory model (modello) with a database file. Each test calls a save,
 * then reads the file back through conta or valore and compares it with the model. Failing cases
 * break writes with guastaScritture or hold the file with FileBloccato. They then check that the
 * returned text starts with ER099 in the language of stato.Lingua and that the model keeps its
 * earlier values.
 */
#include <gtest/gtest.h>

#include "ProgettoDiProva.h"
#include "support/FileBloccato.h"
#include "app/store/AreaERisposte.h"

namespace {

using storetest::ProgettoDiProva;

// Area holds a single row. The second save rewrites it instead of adding one, even with all three
// fields empty, and the quote in "A'1" must be stored as given.
TEST(SalvaArea, AddsTheRowThenRewritesIt) {
    ProgettoDiProva f;
    ASSERT_EQ(SalvaArea(f.stato, f.modello, "A'1", "Sito", "Comune"), "OK");
    ASSERT_EQ(SalvaArea(f.stato, f.modello, "", "", ""), "OK");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Area"), 1);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Area WHERE Codice = '' AND Descrizione = '' AND Proprietario = ''"), 1);
    EXPECT_EQ(f.modello.CodiceArea, "");
    ASSERT_EQ(SalvaArea(f.stato, f.modello, "A'1", "Sito", "Comune"), "OK");
    EXPECT_EQ(f.modello.CodiceArea, "A'1");
    EXPECT_EQ(f.modello.DescrizioneArea, "Sito");
    EXPECT_EQ(f.modello.ProprietarioArea, "Comune");
    // ricarica rebuilds the model from the file, so this checks the stored row, not the value set
    // in memory by the save.
    f.ricarica();
    EXPECT_EQ(f.modello.CodiceArea, "A'1");
}

TEST(SalvaArea, FailureIsReportedAndTheModelMatchesTheFile) {
    ProgettoDiProva f;
    ASSERT_EQ(SalvaArea(f.stato, f.modello, "A1", "", ""), "OK");
    // The first save already made the Area row, so this save must update it, and guastaScritture
    // makes UPDATEs on Area fail.
    f.guastaScritture("Area", "UPDATE");
    f.stato.Lingua = "UK";
    // Only 36 characters are compared: the 5 of "ER099" plus the 31 of the English message.
    // Whatever follows them is not checked.
    EXPECT_EQ(SalvaArea(f.stato, f.modello, "A2", "", "").substr(0, 36), "ER099Database error, no change saved");
    EXPECT_EQ(f.modello.CodiceArea, "A1");
}

// A file held by another program is told by its cause, not by SQLite's words and statement.
TEST(SalvaArea, AFileInUseIsToldInWordsAndNothingChanges) {
    struct Caso { const char* lingua; const char* atteso; };
    for (const Caso& c : {Caso{"IT", "ER099Errore del database, nessuna modifica salvata: il file è in uso da un altro programma"},
                          Caso{"UK", "ER099Database error, no change saved: the file is in use by another program"}}) {
        ProgettoDiProva f(c.lingua);
        ASSERT_EQ(SalvaArea(f.stato, f.modello, "A1", "", ""), "OK");
        // A second connection holds a write lock on the file until rilascia. The reply is then
        // fixed text with no driver detail, and the same save succeeds afterwards.
        testsupport::FileBloccato altro(f.db(), f.percorso, testsupport::FileBloccato::Blocco::Scrittura);
        EXPECT_EQ(SalvaArea(f.stato, f.modello, "A2", "", ""), c.atteso);
        altro.rilascia();
        EXPECT_EQ(f.modello.CodiceArea, "A1");
        EXPECT_EQ(SalvaArea(f.stato, f.modello, "A2", "", ""), "OK");
    }
}

TEST(SalvaPercorsiZona, WritesAnswersFlagsAndLandUseOfEveryZone) {
    ProgettoDiProva f;
    f.zona("Z1");
    f.zona("Z2");
    f.db().exec("UPDATE Zone SET SelDest = 'I', Destinazione = 'V' WHERE CodiceCatastale = 'Z1'");
    f.ricarica();
    // Model indexes start at 1, so ElencoZone[1] is Z1. It still holds SelDest 'I', loaded before
    // the save.
    DatiZona& z1 = f.modello.ElencoZone[1];
    z1.SitoPav = "1";
    z1.Falda = "0";
    z1.IngSuolo = "0";
    z1.MigFaseProdLib = "0";
    ASSERT_EQ(SalvaPercorsiZona(f.stato, f.modello), "OK");
    // SpaziConf and ConDer are written as '1' though never set in memory. SelDest on file takes
    // 'V', the zone's Destinazione.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Zone WHERE CodiceCatastale = 'Z1' AND SitoPav = '1' AND SpaziConf = '1' "
                      "AND Falda = '0' AND IngSuolo = '0' AND ConDer = '1' AND MigFaseProdLib = '0' "
                      "AND SelDest = 'V' AND Destinazione = 'V'"), 1);
    EXPECT_EQ(z1.SelDest, "I");   // the list is not reloaded
    // Z2 was left untouched in memory, yet its row is still rewritten.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Zone WHERE CodiceCatastale = 'Z2' AND IngSuolo = '1'"), 1);
}

TEST(SalvaPercorsiZona, ZoneNoLongerInTheFileIsSkipped) {
    ProgettoDiProva f;
    f.zona("Z1");
    f.zona("Z2");
    // Z1 is deleted behind the model's back. The save passes over it, still returns OK and updates
    // Z2 at index 2.
    f.db().exec("DELETE FROM Zone WHERE CodiceCatastale = 'Z1'");
    f.modello.ElencoZone[2].SitoPav = "1";
    EXPECT_EQ(SalvaPercorsiZona(f.stato, f.modello), "OK");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Zone"), 1);
    EXPECT_EQ(f.valore("SELECT SitoPav FROM Zone").toText(), "1");
}

}  // namespace
