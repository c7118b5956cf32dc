/*
 * Tests the zone add, modify and delete operations on a fresh ProgettoDiProva project, checking
 * three things for each call: the returned text, the database rows and the in-memory model. A call
 * returns "OK", or a code such as ER002 followed by a message in the project's language. Calls
 * within one test share the same stato and modello in order, so a refused call must leave nothing
 * that a later check would see. Refusals are checked in "IT" and "UK". Write failures are forced
 * with guastaScritture triggers. Codes with apostrophes, letter-case differences and control
 * characters exercise how codes are compared, bound and rejected.
 */
#include <gtest/gtest.h>

#include "ProgettoDiProva.h"
#include "app/store/OperazioniZona.h"

namespace {

using storetest::ProgettoDiProva;

// Fills all five fields (code, internal code, description, destination, image file) so a test
// varies only the code and destination; the default "R" matches ProgettoDiProva::zona.
CampiZona zona(const std::string& codice, const std::string& destinazione = "R") {
    return {codice, "INT", "Descrizione", destinazione, "/img/zona.png"};
}

TEST(AggiungiZona, RefusalsInOrderInBothLanguages) {
    struct Caso { CampiZona campi; const char* italiano; const char* inglese; };
    // Each case fills the fields up to the one left empty, so the expected code reveals the
    // checking order: code, then internal code, then description, then destination; the image file
    // is never required.
    const Caso casi[] = {
        {{"", "", "", "", ""}, "ER002Specificare il codice della zona", "ER002Insert zone code"},
        {{"Z", "", "d", "R", ""}, "ER003Specificare il codice interno della zona", "ER003Insert internal zone code"},
        {{"Z", "i", "", "R", ""}, "ER004Inserire una descrizione della zona", "ER004Insert zone description"},
        {{"Z", "i", "d", "", ""}, "ER005Selezionare una destinazione d'uso per la zona", "ER005Select use of the zone"},
    };
    // A new project per language, so the message language comes from how the project was opened.
    for (const char* lingua : {"IT", "UK"}) {
        ProgettoDiProva f(lingua);
        for (const Caso& c : casi)
            EXPECT_EQ(AggiungiZona(f.stato, f.modello, c.campi),
                      std::string(lingua) == "IT" ? c.italiano : c.inglese);
        // Four refusals in a row must have written no zone row.
        EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Zone"), 0);
    }
}

TEST(AggiungiZona, BlanksAreAValue) {
    ProgettoDiProva f;
    // A code of two blanks and a description of one blank pass, so the checks look for empty
    // strings, not for blank ones.
    EXPECT_EQ(AggiungiZona(f.stato, f.modello, {"  ", "i", " ", "R", ""}), "OK");
}

TEST(AggiungiZona, NewZoneWithEveryPathwayAndItsDefaultParameters) {
    ProgettoDiProva f;
    // Destination "I" is used to show that the description of the land use is filled in from the
    // code, here "Industriale" in an Italian project.
    ASSERT_EQ(AggiungiZona(f.stato, f.modello, zona("Z1", "I")), "OK");
    ASSERT_EQ(f.modello.NumeroZone, 1);
    // Zones are indexed from 1 in ElencoZone, so the single new zone sits at index 1.
    const DatiZona& z = f.modello.ElencoZone[1];
    EXPECT_EQ(z.CodiceCatastale, "Z1");
    EXPECT_EQ(z.Destinazione, "I");
    EXPECT_EQ(z.SelDest, "I");
    EXPECT_EQ(z.DescrizioneDestinazione, "Industriale");
    EXPECT_EQ(z.FileImmagine, "/img/zona.png");
    // Concatenation packs three one-character flags: SitoPav "0", SpaziConf "1", Falda "1".
    EXPECT_EQ(z.SitoPav + z.SpaziConf + z.Falda, "011");
    for (const std::string* flag : {&z.IngSuolo, &z.ConDer, &z.VapIndSuoloSup, &z.DilFalda, &z.MigFaseProdLib})
        EXPECT_EQ(*flag, "1");
    const auto limite = f.valore("SELECT LimiteAccCanc FROM Zone");
    // The limit must be stored as a REAL, not as text, for the comparison below to hold.
    EXPECT_TRUE(limite.isReal());
    EXPECT_EQ(limite.toDouble(), 0.00001);
    EXPECT_TRUE(f.valore("SELECT SAM FROM Zone").isNull());
    // Cross join with the one-row default table: the count is 1 only if the zone's row matches the
    // defaults; IS makes NULL equal NULL.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ParametriSito s, DefaultParametriSito d WHERE s.CodiceCatastaleZona = 'Z1' "
                      "AND s.SggFal IS d.SggFal AND s.Visc IS d.Visc AND s.DenSec IS d.DenSec"), 1);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ParametriEsposizioneUmana e, DefaultParametriEsposizioneUmana d "
                      "WHERE e.CodiceCatastaleZona = 'Z1' AND e.LunghezzaVita IS d.LunghezzaVita "
                      "AND e.PesoCorporeoBambini IS d.PesoCorporeoBambini"), 1);
}

TEST(AggiungiZona, CodeTakenWhateverTheLetterCase) {
    for (const char* lingua : {"IT", "UK"}) {
        ProgettoDiProva f(lingua);
        f.zona("Z1");
        // Marks the existing zone's rows so the check below can see whether the refused add reset
        // them.
        f.db().exec("UPDATE ParametriSito SET SggFal = 123");
        EXPECT_EQ(AggiungiZona(f.stato, f.modello, zona("z1")), std::string(lingua) == "IT"
                                                                    ? "ER001Codice zona già esistente"
                                                                    : "ER001Zone code already present");
        EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Zone"), 1);
        // The duplicate check runs before any default rows are written, so Z1's parameters keep
        // 123.
        EXPECT_EQ(f.valore("SELECT SggFal FROM ParametriSito").toDouble(), 123);   // the existing zone's rows stay
    }
}

TEST(AggiungiZona, HundredZonesAreTheMost) {
    ProgettoDiProva f;
    for (int z = 1; z <= 100; ++z)
        f.db().exec("INSERT INTO Zone (CodiceCatastale) VALUES (?)", "Z" + std::to_string(z));
    EXPECT_EQ(AggiungiZona(f.stato, f.modello, zona("Z101")), "ER010Numero massimo di zone raggiunto (100)");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Zone"), 100);
}

TEST(ModificaZona, RefusalsAndTheirTexts) {
    ProgettoDiProva f;
    f.zona("Z1");
    f.zona("Z2");
    // ModificaZona words its empty-code refusal differently from AggiungiZona ("codice
    // catastale"), though with the same ER002 code.
    EXPECT_EQ(ModificaZona(f.stato, f.modello, "Z1", {"", "i", "d", "R", ""}),
              "ER002Specificare il codice catastale della zona");
    // Renaming Z1 to "z2" clashes with Z2 regardless of case.
    EXPECT_EQ(ModificaZona(f.stato, f.modello, "Z1", zona("z2")), "ER001Codice zona già esistente");
    EXPECT_EQ(ModificaZona(f.stato, f.modello, "Z9", zona("Z9")), "ER008Zona non trovata");
    // The language is read from stato on each call, so switching it mid-test changes the next
    // message.
    f.stato.Lingua = "UK";
    EXPECT_EQ(ModificaZona(f.stato, f.modello, "Z1", {"", "i", "d", "R", ""}), "ER002Insert zone code");
    // None of the refused calls renamed or removed Z1.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Zone WHERE CodiceCatastale = 'Z1'"), 1);
}

// Renaming a zone to its own code in other letters is no duplicate of itself.
TEST(ModificaZona, ChangingOnlyTheLetterCase) {
    ProgettoDiProva f;
    f.zona("abc");
    f.punto("abc", "P1");
    ASSERT_EQ(ModificaZona(f.stato, f.modello, "abc", zona("ABC")), "OK");
    EXPECT_EQ(f.modello.ElencoZone[1].CodiceCatastale, "ABC");
    // The point follows the rename and is found under the new code at index 1.
    EXPECT_EQ(TrovaIndicePunto(f.modello, "ABC", "P1"), 1);
}

TEST(ModificaZona, RowsFollowTheNewCodeButStatisticsStay) {
    ProgettoDiProva f;
    f.zona("Z1");
    f.punto("Z1", "P1");
    f.contaminante("Z1", "P1", storetest::kIdInA, "1");
    f.db().exec("INSERT INTO ContaminantiElaborati (CodiceCatastaleZona) VALUES ('Z1')");
    f.db().exec("INSERT INTO ParametriContaminanti (CodiceCatastaleZona) VALUES ('Z1')");
    f.db().exec("INSERT INTO StatisticheSuoli (CodiceCatastaleZona) VALUES ('Z1')");
    // Destination changes to "C" along with every descriptive field, which the row check below
    // confirms one by one.
    ASSERT_EQ(ModificaZona(f.stato, f.modello, "Z1", {"Z2", "nuovo", "nuova", "C", "f.png"}), "OK");
    for (const char* tabella : {"Punti", "ContaminantiSelezionati", "ContaminantiElaborati", "ParametriContaminanti",
                                "ParametriEsposizioneUmana", "ParametriSito", "RagSup"})
        EXPECT_EQ(f.conta(std::string("SELECT COUNT(*) FROM ") + tabella + " WHERE CodiceCatastaleZona = 'Z2'"), 1)
            << tabella;
    // Soil statistics keep the old code, so they no longer belong to the renamed zone.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM StatisticheSuoli WHERE CodiceCatastaleZona = 'Z1'"), 1);
    // SelDest follows the new destination, while SitoPav and LimiteAccCanc keep what the add set.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Zone WHERE CodiceCatastale = 'Z2' AND CodiceInterno = 'nuovo' "
                      "AND Descrizione = 'nuova' AND Destinazione = 'C' AND SelDest = 'C' AND FileImmagine = 'f.png' "
                      "AND SitoPav = '0' AND LimiteAccCanc = 0.00001"), 1);
    EXPECT_EQ(f.modello.ElencoZone[1].CodiceCatastale, "Z2");
    // The zone's contaminant count in the model survives the rename at the same indices.
    EXPECT_EQ(f.modello.NumeroContaminantiPunto[1][1], 1);
}

TEST(ModificaZona, SameCodeLeavesChildRowsAlone) {
    ProgettoDiProva f;
    f.zona("Z1");
    f.punto("Z1", "P1");
    // Same code with a new destination only updates the zone; Punti keeps its row under Z1.
    ASSERT_EQ(ModificaZona(f.stato, f.modello, "Z1", zona("Z1", "V")), "OK");
    EXPECT_EQ(f.modello.ElencoZone[1].Destinazione, "V");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Punti WHERE CodiceCatastaleZona = 'Z1'"), 1);
}

TEST(EliminaZona, DeletesItsRowsButKeepsContaminantParameters) {
    ProgettoDiProva f;
    f.zona("Z1");
    f.zona("Z2");
    f.punto("Z1", "P1");
    f.punto("Z2", "P1");
    f.contaminante("Z1", "P1", storetest::kIdInA, "1");
    f.contaminante("Z2", "P1", storetest::kIdInAeB, "2");
    // A recognisable value, 42, shows later whether this row survived the deletion.
    f.db().exec("INSERT INTO ParametriContaminanti (CodiceCatastaleZona, LarSorSS) VALUES ('Z1', 42)");
    f.db().exec("INSERT INTO StatisticheFalda (CodiceCatastaleZona) VALUES ('Z1')");
    ASSERT_EQ(EliminaZona(f.stato, f.modello, "Z1"), "OK");
    for (const char* tabella : {"Punti", "ContaminantiSelezionati", "ParametriEsposizioneUmana", "ParametriSito",
                                "RagSup", "StatisticheFalda"})
        EXPECT_EQ(f.conta(std::string("SELECT COUNT(*) FROM ") + tabella + " WHERE CodiceCatastaleZona = 'Z1'"), 0)
            << tabella;
    // Contaminant parameters are kept on purpose, as the re-add at the end of this test relies on.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ParametriContaminanti WHERE CodiceCatastaleZona = 'Z1'"), 1);
    // The surviving zone moves to index 1 and its contaminants move with it.
    ASSERT_EQ(f.modello.NumeroZone, 1);
    EXPECT_EQ(f.modello.ElencoZone[1].CodiceCatastale, "Z2");
    ASSERT_EQ(f.modello.NumeroContaminantiPunto[1][1], 1);
    EXPECT_EQ(f.modello.ContaminantiPunto[1][1][1].IDContaminante, storetest::kIdInAeB);
    // A zone added again under the code finds its contaminant parameters.
    f.zona("Z1");
    // The re-added zone reads back the kept 42 from the row left by the deletion.
    EXPECT_EQ(f.valore("SELECT LarSorSS FROM ParametriContaminanti WHERE CodiceCatastaleZona = 'Z1'").toDouble(), 42);
}

TEST(EliminaZona, UnknownCodeIsOkAndAMissingStatisticsTableNoObstacle) {
    ProgettoDiProva f;
    f.zona("Z1");
    // Without StatisticheEluato, deletion must still succeed.
    f.db().exec("DROP TABLE StatisticheEluato");
    // An unknown code is not an error: "OK" with the model unchanged.
    EXPECT_EQ(EliminaZona(f.stato, f.modello, "nessuna"), "OK");
    EXPECT_EQ(f.modello.NumeroZone, 1);
    EXPECT_EQ(EliminaZona(f.stato, f.modello, "Z1"), "OK");
    EXPECT_EQ(f.modello.NumeroZone, 0);
}

TEST(OperazioniZona, CodeWithAnApostropheWorksEverywhere) {
    ProgettoDiProva f;
    const std::string codice = "Sant'Anna";
    f.zona(codice);
    f.punto(codice, "P'1");
    f.contaminante(codice, "P'1", storetest::kIdInA, "1");
    // The apostrophe does not break the case-insensitive duplicate check.
    EXPECT_EQ(AggiungiZona(f.stato, f.modello, zona("sant'anna")), "ER001Codice zona già esistente");
    ASSERT_EQ(ModificaZona(f.stato, f.modello, codice, zona("Sant'Anna 2")), "OK");
    // The code is bound as a parameter, so the apostrophe needs no quoting in the query.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM RagSup WHERE CodiceCatastaleZona = ?", {"Sant'Anna 2"}), 1);
    ASSERT_EQ(EliminaZona(f.stato, f.modello, "Sant'Anna 2"), "OK");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Zone"), 0);
    // Deleting the renamed zone also removes the contaminant rows created under the old code.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ContaminantiSelezionati"), 0);
}

// A write that fails halfway through the cascade leaves the file and the model as they were.
TEST(ModificaZona, FailureHalfwayRollsBackFileAndModel) {
    ProgettoDiProva f;
    f.zona("Z1");
    f.punto("Z1", "P1");
    f.contaminante("Z1", "P1", storetest::kIdInA, "1");
    f.guastaScritture("ParametriSito", "UPDATE");   // after Punti, ContaminantiSelezionati, … were moved
    const std::string esito = ModificaZona(f.stato, f.modello, "Z1", zona("Z2"));
    // A database failure comes back as ER099 followed by the database's own message text.
    EXPECT_EQ(esito.substr(0, 5), "ER099");
    EXPECT_NE(esito.find("disk I/O error"), std::string::npos);
    // Rows moved before the failing UPDATE are back under Z1.
    for (const char* tabella : {"Punti", "ContaminantiSelezionati", "ParametriEsposizioneUmana", "RagSup"})
        EXPECT_EQ(f.conta(std::string("SELECT COUNT(*) FROM ") + tabella + " WHERE CodiceCatastaleZona = 'Z1'"), 1)
            << tabella;
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Zone WHERE CodiceCatastale = 'Z1'"), 1);
    // The model is restored too, not only the file.
    EXPECT_EQ(f.modello.ElencoZone[1].CodiceCatastale, "Z1");
    EXPECT_EQ(f.modello.NumeroContaminantiPunto[1][1], 1);
}

TEST(AggiungiZona, FailureInTheDefaultRowsAddsNoZone) {
    ProgettoDiProva f;
    // The trigger fails the INSERT into ParametriEsposizioneUmana during the add.
    f.guastaScritture("ParametriEsposizioneUmana");
    EXPECT_EQ(AggiungiZona(f.stato, f.modello, zona("Z1")).substr(0, 5), "ER099");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Zone"), 0);
    // Whatever was written before the failure, the zone and its site parameters, is gone.
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ParametriSito"), 0);
    EXPECT_EQ(f.modello.NumeroZone, 0);
}

// Bytes below 0x20 and 0x7F: the NUL stops the database's comparison, 0x1F used to join keys.
const std::string kCodiciConControllo[] = {std::string("N\0a", 3), "a\x1f" "b", "\tZ", "Z\n", "Z\r", "\x01", "Z\x7f"};

TEST(OperazioniZona, CodesWithControlCharactersAreRefusedInBothLanguages) {
    for (const char* lingua : {"IT", "UK"}) {
        ProgettoDiProva f(lingua);
        f.zona("Z1");
        const bool italiano = std::string(lingua) == "IT";
        const std::string codice = italiano ? "ER002Il codice della zona contiene caratteri di controllo"
                                            : "ER002The zone code contains control characters";
        const std::string vecchio = italiano ? "ER008Il codice della zona contiene caratteri di controllo"
                                             : "ER008The zone code contains control characters";
        // Each control code is tried as new code in an add, as new code in a modify, as old code
        // in a modify and as code to delete.
        for (const std::string& c : kCodiciConControllo) {
            EXPECT_EQ(AggiungiZona(f.stato, f.modello, zona(c)), codice) << lingua;
            EXPECT_EQ(ModificaZona(f.stato, f.modello, "Z1", zona(c)), codice) << lingua;
            // A bad old code is reported under ER008, the code ModificaZona uses for a zone not
            // found.
            EXPECT_EQ(ModificaZona(f.stato, f.modello, c, zona("Z2")), vecchio) << lingua;
            EXPECT_EQ(EliminaZona(f.stato, f.modello, c), codice) << lingua;
        }
        EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Zone"), 1);
        // After all refusals the only zone is still Z1, unchanged.
        EXPECT_EQ(f.valore("SELECT CodiceCatastale FROM Zone").toText(), "Z1");
    }
}

// 0x7E, blanks and letters beyond ASCII are no control characters.
TEST(AggiungiZona, PrintableCodesOfAnyAlphabetAreAccepted) {
    ProgettoDiProva f;
    // A tilde, accented letters with an apostrophe, and spaces with a slash are each accepted.
    for (const char* codice : {"~", "Città di Sant'Anna", "Zone 1 / b"})
        EXPECT_EQ(AggiungiZona(f.stato, f.modello, zona(codice)), "OK") << codice;
}

// The database finds "N\0a" equal to "N\0b": a file holding both must not lose both to one deletion.
TEST(EliminaZona, ACodeTheDatabaseCannotMatchDeletesNothing) {
    ProgettoDiProva f;
    // Both codes go straight into the table, since AggiungiZona would refuse them.
    for (const std::string& codice : {std::string("N\0a", 3), std::string("N\0b", 3)})
        f.db().exec("INSERT INTO Zone (CodiceCatastale) VALUES (?)", codice);
    // Reload so the model holds both zones, as it would after opening such a file.
    f.ricarica();
    EXPECT_EQ(EliminaZona(f.stato, f.modello, std::string("N\0a", 3)).substr(0, 5), "ER002");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM Zone"), 2);
}

}  // namespace
