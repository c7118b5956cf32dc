/*
 * Checks the small text helpers behind exported sheets: spreadsheet cell addresses from row and
 * column numbers, the unit suffix for a sample type, sheet titles and the site line, receptor
 * rows, scenario heads and CSR units. Each test feeds fixed inputs and compares them with literal
 * results, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/exchange/EsportazioniFoglio.h"
#include "app/exchange/IndirizzoCella.h"

namespace {

// Columns count in base 26 with no zero digit: 26 is Z, 27 is AA, 52 is A then Z, 53 is BA, and
// 702 (26 × 26 + 26) is ZZ; the row number is appended unchanged.
TEST(IndirizzoCella, LettersThenTheRowNumber) {
    struct Caso { int riga; int colonna; const char* atteso; };
    for (const Caso& c : {Caso{7, 1, "A7"}, Caso{7, 26, "Z7"}, Caso{7, 27, "AA7"}, Caso{12, 27, "AA12"},
                          Caso{12, 52, "AZ12"}, Caso{1, 53, "BA1"}, Caso{1, 702, "ZZ1"}, Caso{1048576, 3, "C1048576"}})
        EXPECT_EQ(IndirizzoCella(c.riga, c.colonna), c.atteso) << c.riga << "," << c.colonna;
    // Row and column are both 1-based, so a zero in either one throws.
    EXPECT_THROW(IndirizzoCella(0, 1), std::invalid_argument);
    EXPECT_THROW(IndirizzoCella(1, 0), std::invalid_argument);
}

TEST(EsportazioniFoglio, StatisticsUnitBySampleTypeExactly) {
    struct Caso { const char* tipo; const char* unita; };
    // Matching is exact and case-sensitive: "s.sup", a trailing blank and the empty string all
    // fall through to " mg/l", as any unlisted type does. Both suffixes begin with a space.
    for (const Caso& c : {Caso{"S.Sup", " mg/Kg"}, Caso{"S.Pro", " mg/Kg"}, Caso{"S.Soil", " mg/Kg"},
                          Caso{"D.Soil", " mg/Kg"}, Caso{"Falda", " mg/l"}, Caso{"Eluato", " mg/l"},
                          Caso{"s.sup", " mg/l"}, Caso{"S.Sup ", " mg/l"}, Caso{"", " mg/l"}})
        EXPECT_STREQ(SuffissoUnita(c.tipo), c.unita) << c.tipo;
}

TEST(EsportazioniFoglio, TitlesFixedByLanguageOrTakenFromTheWindow) {
    IntestazioneFoglio intestazione{"SITO.MDB", "AR1", "Area nord", "Comune", "Rischi per sostanze cancerogene"};
    // Zone and general-summary titles are fixed per language code, while RischiCanc takes the
    // header's last field whatever the language.
    EXPECT_EQ(TitoloFoglio(ParametriDi(EsportazioneFoglio::Zone), intestazione, "IT"), "ZONE DI ESPOSIZIONE");
    EXPECT_EQ(TitoloFoglio(ParametriDi(EsportazioneFoglio::Zone), intestazione, "UK"), "EXPOSURE ZONE");
    EXPECT_EQ(TitoloFoglio(ParametriDi(EsportazioneFoglio::RiepilogoGenerale), intestazione, "IT"),
              "RIEPILOGO GENERALE");
    EXPECT_EQ(TitoloFoglio(ParametriDi(EsportazioneFoglio::RiepilogoGenerale), intestazione, "UK"),
              "GENERAL SUMMARY");
    EXPECT_EQ(TitoloFoglio(ParametriDi(EsportazioneFoglio::RischiCanc), intestazione, "UK"),
              "Rischi per sostanze cancerogene");
    // The site line joins the second, third and fourth header fields with " - ", so an empty
    // header still yields the two separators.
    EXPECT_EQ(RigaSito(intestazione), "AR1 - Area nord - Comune");
    EXPECT_EQ(RigaSito(IntestazioneFoglio{}), " -  - ");
}

TEST(EsportazioniFoglio, ReceptorRowsScenarioHeadsAndUnits) {
    // Only 2 (residents) and 1 (workers) give a receptor row; any other value gives an empty
    // string.
    EXPECT_EQ(RigaRecettori(2), "RECETTORI : RESIDENTI");
    EXPECT_EQ(RigaRecettori(1), "RECETTORI : LAVORATORI");
    EXPECT_EQ(RigaRecettori(0), "");
    EXPECT_EQ(RigaRecettori(3), "");

    // Scenario heads come with their sheet column, three apart: 2, 5 and 8.
    const auto it = TesteScenario("IT");
    EXPECT_EQ(it[0].colonna, 2);
    EXPECT_EQ(it[0].testo, "SCENARIO RESIDENZIALE");
    EXPECT_EQ(it[1].colonna, 5);
    EXPECT_EQ(it[2].testo, "PROTEZIONE DELLA FALDA");
    EXPECT_EQ(TesteScenario("UK")[2].testo, "GROUNDWATER");
    EXPECT_EQ(TesteScenario("UK")[2].colonna, 8);

    // Indices 0 and 10 map to no unit, so the loop covers both ends of the table.
    const char* attese[] = {"", "mg/Kg", "mg/Kg", "mg/l", "mg/Kg", "mg/Kg", "mg/l", "mg/Kg", "mg/l", "mg/l", ""};
    for (int c = 0; c <= 10; ++c)
        EXPECT_EQ(UnitaCSR(c), attese[c]) << c;
}

}  // namespace
