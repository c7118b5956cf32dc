/*
 * Tests how RigheRischiIdrocarburi turns the hydrocarbon fraction rows of a project into a view:
 * the zone drawn and two grids, griglia and griglia2. Each grid has a name and a value column for
 * the MA class, the same pair for the TP class, and a max column. Each test writes rows through
 * the frazione helper, selects zones in p.stato.ZoneSelezionate, draws with disegna, and compares
 * cell texts, shading and red marks. The fixture's zones A, B and C take the selection indexes 1,
 * 2 and 3.
 */
#include <gtest/gtest.h>

#include "ProgettoFaldaIdrocarburi.h"
#include "app/results/VistaRischiIdrocarburi.h"

namespace risultatitest {
namespace {

using R = RecettoreIdrocarburi;
// Pathway index 0 reads the IngSuoAdu column that the frazione helper writes for adults.
constexpr int kSelIng = 0;

class VistaRischiIdrocarburiTest : public ::testing::Test {
protected:
    VistaRischiIdrocarburiTest() {
        p.zona("A", "R");
        p.zona("B", "I");
        p.zona("C", "V");
    }
    // By default it draws adults on pathway kSelIng with Italian heads.
    VistaRischiIdrocarburi disegna(R recettore = R::Adulti, int percorso = kSelIng, bool italiano = true) {
        return RigheRischiIdrocarburi(p.db(), p.modello, p.stato, percorso, recettore, italiano,
                                      '.');
    }
    // A shallow-soil fraction of zone A for the adults' soil ingestion.
    void frazione(const std::string& nome, int idrocarburi, int gruppo, const char* tipo, const char* classe,
                  Valore valore, const std::string& zona = "A") {
        // The idrocarburi argument picks the grid: the tests read values written with 1 from
        // griglia and those written with 2 from griglia2.
        p.idrocarburo("RischiIdrocarburiSS", zona, nome, idrocarburi, gruppo, tipo, classe, "IngSuoAdu", valore);
    }
    // Joins each row's cell texts with a '|' after every cell, so a row of five empty cells reads
    // "|||||".
    static std::vector<std::string> testi(const std::vector<RigaRisultato>& righe) {
        std::vector<std::string> t;
        for (const RigaRisultato& r : righe) {
            std::string riga;
            for (const CellaRisultato& c : r)
                riga += c.testo + "|";
            t.push_back(riga);
        }
        return t;
    }

    ProgettoFaldaIdrocarburi p;
};

TEST_F(VistaRischiIdrocarburiTest, MadepBesideTphWithTheLargerValueRepeatedShadedAndRed) {
    p.stato.ZoneSelezionate[1] = 1;
    // Group 3 MA and group 4 TP share row 1: the MA name and value fill columns 0-1, TP fills 2-3,
    // and column 4 repeats the larger value, 2.0; TOT sums each value column.
    frazione("Alifatici C13-C18", 1, 3, "AL", "MA", 2.0);
    frazione("Alifatici C12-C16", 1, 4, "AL", "TP", 1.5);
    const VistaRischiIdrocarburi v = disegna();
    EXPECT_EQ(v.zona, "A");
    EXPECT_EQ(testi(v.griglia),
              (std::vector<std::string>{"ALIFATICI|||||", "Alifatici C13-C18|2.00E+00|Alifatici C12-C16|1.50E+00|2.00E+00|",
                                        "|||||", "|||||", "TOT|2.00E+00||1.50E+00|2.00E+00|"}));
    // The chosen MADEP cell is both shaded and red at 2.00E+00, while the TP cell and the max cell
    // carry neither mark.
    const RigaRisultato& r = v.griglia[1];
    EXPECT_TRUE(r[1].ombreggiata && r[1].rosso);
    EXPECT_FALSE(r[3].ombreggiata || r[3].rosso);
    EXPECT_FALSE(r[4].ombreggiata || r[4].rosso);
    // The light-fraction grid of the zone has nothing: one empty row, its column 1 shaded.
    ASSERT_EQ(v.griglia2.size(), 1u);
    EXPECT_TRUE(v.griglia2[0][1].ombreggiata);
}

TEST_F(VistaRischiIdrocarburiTest, TheRischioMaxRuleOnTheValuesAsShown) {
    // Column 4 takes the larger of MADEP (column 1) and TPHCWG (column 3), and MADEP on a tie; 4 -
    // scelta is the other value column, 3 or 1. The third case shows that the red mark follows the
    // shown text: 0.9996 rounds to 1.00E+00 and is red.
    struct Caso { const char* nome; Valore madep; Valore tph; int scelta; const char* max; bool rosso; };
    for (const Caso& c : {Caso{"equal values choose MADEP", 0.5, 0.5, 1, "5.00E-01", false},
                          Caso{"TPHCWG larger", 0.5, 0.75, 3, "7.50E-01", false},
                          Caso{"0.9996 shows as 1.00E+00 and is red", 0.9996, 0.1, 1, "1.00E+00", true}}) {
        // Empties the table so each case draws only its own two rows.
        p.db().exec("DELETE FROM RischiIdrocarburiSS");
        p.stato.ZoneSelezionate[1] = 1;
        frazione("M", 2, 1, "AR", "MA", c.madep);
        frazione("T", 2, 1, "AR", "TP", c.tph);
        const VistaRischiIdrocarburi v = disegna();
        // Row 2 of griglia2 is the first aromatic row, after the empty aliphatic head and the
        // AROMATICI head.
        const RigaRisultato& r = v.griglia2.at(2);
        EXPECT_EQ(r[4].testo, c.max) << c.nome;
        EXPECT_TRUE(r[c.scelta].ombreggiata) << c.nome;
        EXPECT_FALSE(r[4 - c.scelta].ombreggiata) << c.nome;
        EXPECT_EQ(r[c.scelta].rosso, c.rosso) << c.nome;
    }
}

TEST_F(VistaRischiIdrocarburiTest, AromaticsOnlyTotalTheRoundedValues) {
    p.stato.ZoneSelezionate[1] = 1;
    frazione("Aromatici C9-C10", 2, 1, "AR", "MA", 1.234e-5);
    frazione("Aromatici C11-C12", 2, 2, "AR", "MA", 1.234e-5);
    // TOT sums the values as shown: two values of 1.234e-5 each read 1.23E-05 and total 2.46E-05,
    // where the raw sum 2.468e-5 would show 2.47E-05; with no TP rows, column 3 totals 0.00E+00.
    EXPECT_EQ(testi(disegna().griglia2),
              (std::vector<std::string>{"|||||", "AROMATICI|||||", "Aromatici C9-C10|1.23E-05|||1.23E-05|",
                                        "Aromatici C11-C12|1.23E-05|||1.23E-05|", "|||||",
                                        "TOT|2.46E-05||0.00E+00|2.46E-05|"}));
}

TEST_F(VistaRischiIdrocarburiTest, ATphRowOfZeroShadesTheEmptyMadepCellAndLeavesMaxEmpty) {
    p.stato.ZoneSelezionate[1] = 1;
    // A lone TP row of 0.0 shows 0.00E+00, the empty MADEP cell beside it is still shaded, and the
    // max cell stays empty.
    frazione("Alifatici C5-C6", 1, 1, "AL", "TP", 0.0);
    const VistaRischiIdrocarburi v = disegna();
    const RigaRisultato& r = v.griglia.at(1);
    EXPECT_EQ(r[3].testo, "0.00E+00");
    EXPECT_TRUE(r[1].ombreggiata);
    EXPECT_EQ(r[4].testo, "");
}

TEST_F(VistaRischiIdrocarburiTest, ListsHaveNoCapAndRowsOfAnotherClassOrTypeAreLeftOut) {
    p.stato.ZoneSelezionate[1] = 1;
    // Twenty-one MA rows in groups 1 to 21 with values 0.01·g, and all of them are listed.
    for (int g = 1; g <= 21; ++g)
        frazione("F" + std::to_string(g), 1, g, "AL", "MA", 0.01 * g);
    frazione("Altro schema", 1, 1, "AL", "XX", 5.0);
    frazione("Altro tipo", 1, 1, "ZZ", "MA", 5.0);
    const VistaRischiIdrocarburi v = disegna();
    // ALIFATICI, 21 rows, two empty rows, TOT.
    ASSERT_EQ(v.griglia.size(), 25u);
    EXPECT_EQ(v.griglia[21][0].testo, "F21");
    // TOT column 1 is 0.01 × (1 + … + 21) = 2.31, so the rows of class XX and type ZZ, 5.0 each,
    // are not counted.
    EXPECT_EQ(v.griglia[24][1].testo, "2.31E+00");
}

TEST_F(VistaRischiIdrocarburiTest, OneZoneIsDrawnTheLastSelectedThatFitsTheReceptor) {
    for (const char* z : {"A", "C"})
        frazione(std::string("Frazione ") + z, 2, 1, "AL", "MA", 0.5, z);
    p.idrocarburo("RischiIdrocarburiSS", "B", "Frazione B", 2, 1, "AL", "MA", "IngSuoLav", 0.25);
    p.stato.ZoneSelezionate = {};
    for (int z : {1, 2, 3})
        p.stato.ZoneSelezionate[z] = 1;
    // Zones A and C have adults' rows and B only a workers' row; with all three selected, adults
    // and children get C, the last selected of A and C, and workers get B.
    struct Caso { R recettore; const char* zona; const char* frazione; };
    for (Caso c : {Caso{R::Adulti, "C", "Frazione C"}, Caso{R::Bambini, "C", "Frazione C"},
                   Caso{R::Lavoratori, "B", "Frazione B"}}) {
        const VistaRischiIdrocarburi v = disegna(c.recettore);
        EXPECT_EQ(v.zona, c.zona);
        ASSERT_EQ(v.griglia2.size(), 5u) << c.zona;
        EXPECT_EQ(v.griglia2[1][0].testo, c.frazione);
    }
    // Deselecting B leaves workers no zone: the view has an empty zona and one row in each grid.
    p.stato.ZoneSelezionate[2] = 0;
    const VistaRischiIdrocarburi nessuna = disegna(R::Lavoratori);
    EXPECT_EQ(nessuna.zona, "");
    EXPECT_EQ(nessuna.griglia.size(), 1u);
    EXPECT_EQ(nessuna.griglia2.size(), 1u);
}

TEST_F(VistaRischiIdrocarburiTest, ThePathwayChoosesTheTableAndTheColumn) {
    p.stato.ZoneSelezionate[2] = 1;
    p.idrocarburo("RischiIdrocarburiSS", "B", "F", 2, 1, "AL", "MA", "ConDerLav", 0.1);
    p.idrocarburo("RischiIdrocarburiSP", "B", "F", 2, 1, "AL", "MA", "VapIndSPLav", 0.2);
    p.idrocarburo("RischiIdrocarburiFalda", "B", "F", 2, 1, "AL", "MA", "VapApeFaldaLav", 0.3);
    struct Caso { const char* opzione; const char* valore; };
    for (Caso c : {Caso{"SelCon", "1.00E-01"}, Caso{"SelVapIndSP", "2.00E-01"}, Caso{"SelVapApeFalda", "3.00E-01"}}) {
        // Finds the pathway index by its opzione in kPercorsiIdrocarburi; each pathway reads its
        // own table and column, so the values 0.1, 0.2 and 0.3 tell which one was read.
        int percorso = 0;
        while (std::string(kPercorsiIdrocarburi[percorso].opzione) != c.opzione)
            ++percorso;
        EXPECT_EQ(disegna(R::Lavoratori, percorso).griglia2.at(1)[1].testo, c.valore) << c.opzione;
    }
}

TEST_F(VistaRischiIdrocarburiTest, EnglishHeadsAndSections) {
    p.stato.ZoneSelezionate[1] = 1;
    frazione("Alifatici C5-C8", 2, 1, "AL", "MA", 0.5);
    frazione("Aromatici C9-C10", 2, 1, "AR", "MA", 0.5);
    const VistaRischiIdrocarburi v = disegna(R::Adulti, kSelIng, false);
    EXPECT_EQ(v.griglia2[0][0].testo, "ALIPHATICS");
    EXPECT_EQ(v.griglia2[3][0].testo, "AROMATICS");
    std::string testa;
    // TestaRischiIdrocarburi(false) gives the five English column heads that match the grid
    // columns.
    for (const CellaRisultato& c : TestaRischiIdrocarburi(false))
        testa += c.testo + "|";
    EXPECT_EQ(testa, "Contaminant|Risk|Contaminant|Risk|Max Risk|");
}

}  // namespace
}  // namespace risultatitest
