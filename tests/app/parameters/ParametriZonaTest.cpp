/*
 * Tests how a zone's parameter rows are read and saved, the field lists of the exposure and site
 * grids, the source-size rows and the SAM column of Zone, each against a fresh copy of the
 * template project. The fixture adds zone Z1 with SAM "S" and zone Z2 with none, both with default
 * parameter rows, so a changed zone can be compared with one left alone. Reads return an optional
 * list of texts. Saves return an EsitoSalvataggio giving its tipo, the position of a bad text and
 * that text. Each test then queries the database directly to see what was written.
 */
#include <gtest/gtest.h>

#include "ProgettoParametri.h"
#include "app/parameters/ParametriZona.h"
#include "app/parameters/SchedeParametri.h"

namespace parametritest {
namespace {

using platform::db::Value;
using Tipo = EsitoSalvataggio::Tipo;

class ParametriZonaTest : public ::testing::Test {
protected:
    ParametriZonaTest() {
        // Z1's SAM of "S" is what makes LeggiSAM read true for it later; Z2's SAM is left NULL.
        p.zona("Z1", "S");
        p.zona("Z2");
    }
    // The table and column names are pasted into the SQL, so only literal names from the tests
    // belong here; only the zone code is bound as a parameter.
    double campo(const std::string& tabella, const std::string& nome, const std::string& zona = "Z1") {
        return p.valore("SELECT " + nome + " FROM " + tabella + " WHERE CodiceCatastaleZona = ?", {zona}).toDouble();
    }
    ProgettoParametri p;
};

TEST_F(ParametriZonaTest, StoredValuesReadInTheGeneralFormWithTheProgramsSeparator) {
    // The four values are a plain decimal, a very small number, NULL and a very large number, so
    // the expected texts show the general form: 0.00001 reads "1E-05", NULL reads "", and
    // 2000000000000000 reads "2E+15".
    p.db().execute("UPDATE ParametriSito SET DenSec = 1.75, FocNonSat = 0.00001, AriaNelNonSat = NULL, "
                   "AcquaNelNonSat = 2000000000000000 WHERE CodiceCatastaleZona = 'Z1'");
    const std::vector<std::string> campi = {"DenSec", "FocNonSat", "AriaNelNonSat", "AcquaNelNonSat"};
    struct Caso {
        char separatore;
        std::vector<std::string> attesi;
    };
    // Only the decimal mark follows the separator; the exponent forms are the same in both cases.
    for (const Caso& c : {Caso{'.', {"1.75", "1E-05", "", "2E+15"}}, Caso{',', {"1,75", "1E-05", "", "2E+15"}}}) {
        const auto valori = LeggiParametriZona(p.db(), "ParametriSito", "Z1", campi, c.separatore);
        ASSERT_TRUE(valori);
        EXPECT_EQ(*valori, c.attesi) << c.separatore;
    }
}

TEST_F(ParametriZonaTest, AZoneWithoutItsRowReadsNothingAndASaveCreatesNone) {
    const std::vector<std::string> campi = {"DenSec"};
    const std::vector<std::string> testi = {"5"};
    // With no row for ZX the read returns an empty optional, not a list of empty texts, and the
    // save reports NessunaRiga instead of inserting a row.
    EXPECT_FALSE(LeggiParametriZona(p.db(), "ParametriSito", "ZX", campi, '.'));
    EXPECT_EQ(SalvaParametriZona(p.db(), "ParametriSito", "ZX", campi, testi, '.').tipo, Tipo::NessunaRiga);
    EXPECT_EQ(p.valore("SELECT COUNT(*) FROM ParametriSito WHERE CodiceCatastaleZona = 'ZX'").toInt(), 0);
}

TEST_F(ParametriZonaTest, ASaveStoresEachTextAsANumberInTheZonesFirstRowOnly) {
    // A second row of the zone stays as it was: the panels work on the first.
    p.db().execute("INSERT INTO ParametriSito (CodiceCatastaleZona, DenSec) VALUES ('Z1', 9)");
    // DenSec is named at positions 0 and 3, so the later text "1,8" is the one expected to remain.
    const std::vector<std::string> campi = {"DenSec", "FocNonSat", "AriaNelNonSat", "DenSec"};
    // The texts use the comma to match the ',' separator; the empty text at position 1 is expected
    // to store 0.
    const std::vector<std::string> testi = {"1,5", "", "0,25", "1,8"};
    const EsitoSalvataggio esito = SalvaParametriZona(p.db(), "ParametriSito", "Z1", campi, testi, ',');
    EXPECT_EQ(esito.tipo, Tipo::Salvato);
    EXPECT_DOUBLE_EQ(campo("ParametriSito", "DenSec"), 1.8);   // named twice: the later text
    EXPECT_DOUBLE_EQ(campo("ParametriSito", "FocNonSat"), 0);   // empty stores 0
    EXPECT_DOUBLE_EQ(campo("ParametriSito", "AriaNelNonSat"), 0.25);
    // The second Z1 row, inserted with DenSec 9, must still be there exactly once after the save.
    EXPECT_EQ(p.valore("SELECT COUNT(*) FROM ParametriSito WHERE CodiceCatastaleZona = 'Z1' AND DenSec = 9").toInt(),
              1);
    EXPECT_DOUBLE_EQ(campo("ParametriSito", "DenSec", "Z2"), 1.7);   // the default, untouched
}

TEST_F(ParametriZonaTest, ATextThatIsNoNumberIsNamedAndNothingIsWritten) {
    // The value is taken before any save, so every case compares against the original.
    const double prima = campo("ParametriEsposizioneUmana", "PesoCorporeoAdulti");
    const std::vector<std::string> campi = {"PesoCorporeoAdulti", "PesoCorporeoBambini"};
    struct Caso {
        const char* testo;
        char separatore;
    };
    // Each bad text breaks the number differently: two commas, a lone comma, and two points with
    // '.' as the separator.
    for (const Caso& c : {Caso{"1,2,3", ','}, Caso{",", ','}, Caso{"1.2.3", '.'}}) {
        // The first text "80" is valid, so the unchanged PesoCorporeoAdulti checked below shows
        // that one bad text stops the whole save, including fields that come before it.
        const std::vector<std::string> testi = {"80", c.testo};
        const EsitoSalvataggio esito =
            SalvaParametriZona(p.db(), "ParametriEsposizioneUmana", "Z1", campi, testi, c.separatore);
        EXPECT_EQ(esito.tipo, Tipo::NonNumero) << c.testo;
        EXPECT_EQ(esito.posizione, 1);
        EXPECT_EQ(esito.testo, c.testo);
        EXPECT_DOUBLE_EQ(campo("ParametriEsposizioneUmana", "PesoCorporeoAdulti"), prima) << c.testo;
    }
}

TEST_F(ParametriZonaTest, TheExposureRowsNameThirtyFieldsAndTheSingleOnesThreeTimes) {
    const auto righe = RigheEsposizione();
    // There are 12 rows of three field names each; rows 6, 10 and 11 repeat the same field in
    // their first and third place.
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_EQ(CampiEsposizione(righe[0]), (std::array<std::string, 3>{"PesoCorporeoAdulti", "PesoCorporeoBambini",
                                                                       "PesoCorporeoLavoratori"}));
    for (int r : {6, 10, 11})
        EXPECT_EQ(CampiEsposizione(righe[r])[0], CampiEsposizione(righe[r])[2]) << r;
    // Every field the grids name is a column of its table: a read of all of them succeeds.
    std::vector<std::string> campi;
    for (const RigaEsposizione& r : righe)
        for (const std::string& c : CampiEsposizione(r))
            campi.push_back(c);
    EXPECT_TRUE(LeggiParametriZona(p.db(), "ParametriEsposizioneUmana", "Z1", campi, '.'));
    campi.clear();
    for (auto righeSito : {RigheInsat(), RigheSat(), RigheEdi()})
        for (const RigaScheda& r : righeSito)
            campi.emplace_back(r.campo);
    // The site grids list 4 fields from RigheInsat and 19 each from RigheSat and RigheEdi, 42 in
    // all.
    EXPECT_EQ(campi.size(), 4u + 19u + 19u);
    EXPECT_TRUE(LeggiParametriZona(p.db(), "ParametriSito", "Z1", campi, '.'));
}

TEST_F(ParametriZonaTest, SourceSizesListTheZonesRowsWithTheCatalogueNameOfTheLanguage) {
    // Two sources in Z1 and one in Z2; only the two Z1 rows are expected back, in the order they
    // were inserted.
    const long benzene = p.sorgente("Z1", 1);
    // Pollutant ID 31999 is expected to come back with an empty name.
    const long senzaCatalogo = p.sorgente("Z1", 31999);
    p.sorgente("Z2", 2);
    // The expected names are read from each language's catalogue rather than written out.
    const std::string it = p.valore("SELECT Descrizione FROM ElencoContaminanti WHERE ID = 1").toText();
    const std::string en = p.valore("SELECT Descrizione FROM ElencoContaminantiUK WHERE ID = 1").toText();
    for (auto [italiano, nome] : {std::pair{true, it}, std::pair{false, en}}) {
        const auto righe = LeggiDimensioniSorgente(p.db(), "Z1", italiano, '.');
        ASSERT_EQ(righe.size(), 2u);
        EXPECT_EQ(righe[0].id, benzene);
        EXPECT_EQ(righe[0].nome, nome);
        // valori follows the column order of sorgente's insert, so index 0 holds the first size
        // (100) and index 8 holds SpeSorFalda (900).
        EXPECT_EQ(righe[0].valori[0], "100");
        EXPECT_EQ(righe[0].valori[8], "900");
        EXPECT_EQ(righe[1].id, senzaCatalogo);
        EXPECT_EQ(righe[1].nome, "");
    }
}

TEST_F(ParametriZonaTest, SourceSizesAreWrittenByIdAndARowNoLongerStoredIsSkipped) {
    const long a = p.sorgente("Z1", 1);
    const long b = p.sorgente("Z1", 2);
    // The rows are read with ',' so that texts such as "12,5" below parse as numbers.
    auto righe = LeggiDimensioniSorgente(p.db(), "Z1", true, ',');
    righe[0].valori[8] = "250";
    // An empty text stores 0, so LarSorSS, at index 0, becomes 0 while LunSorSS, at index 1, keeps
    // 200.
    righe[0].valori[0] = "";
    righe[1].valori[3] = "12,5";
    // Row b is deleted after the read; the save still reports Salvato and does not create the row
    // again, so the count below stays at 1.
    p.db().execute("DELETE FROM ParametriContaminanti WHERE ID = ?", {b});
    EXPECT_EQ(SalvaDimensioniSorgente(p.db(), righe, ',').tipo, Tipo::Salvato);
    EXPECT_DOUBLE_EQ(p.valore("SELECT SpeSorFalda FROM ParametriContaminanti WHERE ID = ?", {a}).toDouble(), 250);
    EXPECT_DOUBLE_EQ(p.valore("SELECT LarSorSS FROM ParametriContaminanti WHERE ID = ?", {a}).toDouble(), 0);
    EXPECT_DOUBLE_EQ(p.valore("SELECT LunSorSS FROM ParametriContaminanti WHERE ID = ?", {a}).toDouble(), 200);
    EXPECT_EQ(p.valore("SELECT COUNT(*) FROM ParametriContaminanti").toInt(), 1);

    righe[0].valori[8] = "3";
    // Row 0 is valid and row 1 is bad at index 2, so posizione is 1 * kDimensioniSorgente + 2, and
    // row 0's new "3" is not written either: SpeSorFalda stays 250.
    righe[1].valori[2] = "1,,2";
    const EsitoSalvataggio esito = SalvaDimensioniSorgente(p.db(), righe, ',');
    EXPECT_EQ(esito.tipo, Tipo::NonNumero);
    EXPECT_EQ(esito.posizione, 1 * kDimensioniSorgente + 2);
    EXPECT_DOUBLE_EQ(p.valore("SELECT SpeSorFalda FROM ParametriContaminanti WHERE ID = ?", {a}).toDouble(), 250);
}

TEST_F(ParametriZonaTest, TheAttenuationSwitchIsReadAndStoredOnlyWhereTheZoneHasItsRow) {
    // 'X' is expected to read false, and Z1's "S" to read true.
    p.db().execute("UPDATE Zone SET SAM = 'X' WHERE CodiceCatastale = 'Z2'");
    EXPECT_EQ(LeggiSAM(p.db(), "Z1"), std::optional<bool>(true));
    EXPECT_EQ(LeggiSAM(p.db(), "Z2"), std::optional<bool>(false));
    EXPECT_EQ(LeggiSAM(p.db(), "ZX"), std::nullopt);

    // false is stored as "N" and true as "S"; a zone with no row returns false and adds no row, so
    // Zone keeps its 2 rows.
    EXPECT_TRUE(ScriviSAM(p.db(), "Z1", false));
    EXPECT_EQ(p.valore("SELECT SAM FROM Zone WHERE CodiceCatastale = 'Z1'").toText(), "N");
    EXPECT_TRUE(ScriviSAM(p.db(), "Z2", true));
    EXPECT_EQ(p.valore("SELECT SAM FROM Zone WHERE CodiceCatastale = 'Z2'").toText(), "S");
    EXPECT_FALSE(ScriviSAM(p.db(), "ZX", true));
    EXPECT_EQ(p.valore("SELECT COUNT(*) FROM Zone").toInt(), 2);
}

}  // namespace
}  // namespace parametritest
