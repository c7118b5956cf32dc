/*
 * Tests how the level 1 results are turned into display rows: RigheLivello1Punto for one point and
 * RiassuntivoLivello1 for the summary of every exceeding point. Each row has a tipo and
 * kColonneLivello1 text cells, and the tests compare them whole. Each test runs
 * VerificaSuperamenti first and then reads the rows. Some tests edit the in-memory
 * DatiContaminantePunto or the RagSup table directly, because the contaminant cells follow the
 * model and the group rows follow RagSup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgettoScreening.h"
#include "app/screening/VerificaSuperamenti.h"
#include "app/screening/VistaLivello1.h"

namespace screeningtest {
namespace {

using Tipo = RigaLivello1::Tipo;
using Celle = std::vector<std::string>;

// Copies the row's cells into a vector so a whole row can be compared in one expectation.
Celle celle(const RigaLivello1& riga) { return Celle(riga.celle.begin(), riga.celle.end()); }

// The 15 cells of a row: the given ones from column 0, the rest empty.
Celle attese(std::initializer_list<std::string> prime) {
    Celle c(prime);
    // Pads with empty strings, so a case lists only its leading cells.
    c.resize(kColonneLivello1);
    return c;
}

class VistaLivello1Test : public ::testing::Test {
protected:
    // Zone Z1 (residential) with point P1 holding one contaminant, checked.
    void unContaminante(int id, const Concentrazioni& conc, const std::string& destinazione = "R") {
        p.zona("Z1", destinazione);
        p.punto("Z1", "P1");
        p.contaminante("Z1", "P1", id, conc);
        verifica();
    }
    void verifica() { VerificaSuperamenti(p.stato, p.modello, p.notifier); }
    // The fixture hands out a const row; the cast lets a test change the values the view reads
    // without running the check again.
    DatiContaminantePunto& inMemoria(int id) { return const_cast<DatiContaminantePunto&>(p.inMemoria("Z1", "P1", id)); }
    // As the tests use the options, the first picks Italian text and the second is the decimal
    // separator; the defaults give Italian labels and a dot.
    std::vector<RigaLivello1> righe(const OpzioniLivello1& o = {}) {
        return RigheLivello1Punto(p.db(), p.modello, "Z1", "P1", o);
    }

    ProgettoScreening p;
};

// Limits of the fixture's catalogue: kIdSolo soil 10 (A) / 100 (B), groundwater 1.
TEST_F(VistaLivello1Test, AContaminantFillsOnlyTheMediaItExceeds) {
    struct Caso {
        const char* nome;
        std::string destinazione;
        Concentrazioni conc;
        Celle atteso;
    };
    // Cells: label, name, soil concentration, land use column, limit and excess, then groundwater
    // concentration, limit and excess. 50 - 10 = 40 at column A, 150 - 100 = 50 at column B, and
    // groundwater 3 - 1 = 2 with the soil cells left empty.
    const Caso casi[] = {
        {"soil, residential", "R", {"50"}, attese({"", "Sostanza 9103", "50", "Res/Verde", "10", "40"})},
        {"soil, industrial", "I", {"150"}, attese({"", "Sostanza 9103", "150", "Ind/Com", "100", "50"})},
        {"groundwater only", "R", {"", "", "3"},
         attese({"", "Sostanza 9103", "", "", "", "", "3", "1", "2"})},
    };
    for (const Caso& c : casi) {
        // A project of its own for each case, so the fixture's p stays unused here.
        ProgettoScreening nuovo;
        nuovo.zona("Z1", c.destinazione);
        nuovo.punto("Z1", "P1");
        nuovo.contaminante("Z1", "P1", kIdSolo, c.conc);
        VerificaSuperamenti(nuovo.stato, nuovo.modello, nuovo.notifier);
        const auto r = RigheLivello1Punto(nuovo.db(), nuovo.modello, "Z1", "P1", {});
        ASSERT_EQ(r.size(), 1u) << c.nome;
        EXPECT_EQ(r[0].tipo, Tipo::Contaminante) << c.nome;
        EXPECT_EQ(celle(r[0]), c.atteso) << c.nome;
    }
}

TEST_F(VistaLivello1Test, ALimitBelowOneTenThousandthTurnsTheMediumScientific) {
    unContaminante(kIdSolo, {"50"});
    struct Caso {
        double limite;
        Celle suolo;   // columns 2 to 5
    };
    // Scientific form: two decimals, a signed exponent of at least two digits.
    const Caso casi[] = {
        {0.00005, {"5.00E+01", "Res/Verde", "5.00E-05", "5.00E+01"}},
        {0.0001, {"50", "Res/Verde", "0.0001", "49.9999"}},
        {0, {"5.00E+01", "Res/Verde", "0.00E+00", "5.00E+01"}},   // a soil limit of 0 empties nothing
    };
    for (const Caso& c : casi) {
        DatiContaminantePunto& riga = inMemoria(kIdSolo);
        riga.ValoreLimite = c.limite;
        // The excess is kept equal to 50 minus the limit, so only the limit decides the format.
        riga.ValoreSuperamentoLiv1 = 50 - c.limite;
        const auto r = righe();
        ASSERT_EQ(r.size(), 1u);
        // Only cells 2 to 5 are compared: with 0.00005 or 0 all four turn scientific, the
        // concentration of 50 included, while 0.0001 keeps the plain form 49.9999.
        EXPECT_EQ(Celle(r[0].celle.begin() + 2, r[0].celle.begin() + 6), c.suolo) << c.limite;
    }
}

TEST_F(VistaLivello1Test, AWaterLimitOfZeroKeepsOnlyTheConcentration) {
    unContaminante(kIdSolo, {"", "", "3"});
    DatiContaminantePunto& riga = inMemoria(kIdSolo);
    riga.SuperamentoEluato = 1;
    riga.ConcEluato = 0.5;
    riga.ValoreLimiteEluato = 0;
    riga.ValoreSuperamentoEluato = 0.5;
    // Options of English text with a comma as the decimal separator.
    const auto r = righe({false, ','});
    ASSERT_EQ(r.size(), 1u);
    // Cell 9 holds the leaching concentration only, in scientific form since 0 is under the
    // threshold, and written with the comma; its limit and excess cells stay empty.
    EXPECT_EQ(celle(r[0]), attese({"", "Sostanza 9103", "", "", "", "", "3", "1", "2", "5,00E-01"}));
}

// Group G: soil limits 25 (A) / 250 (B), groundwater 5. 5 + 30 = 35 exceeds 25 while neither member
// exceeds its own limit (10 and 1000): the point shows the group alone, after an empty row.
TEST_F(VistaLivello1Test, AGroupExceedanceShowsTheGroupAndNotItsMembers) {
    p.zona("Z1", "R");
    p.punto("Z1", "P1");
    p.contaminante("Z1", "P1", kIdInG, {"5"});
    p.contaminante("Z1", "P1", kIdAltoInG, {"30"});
    verifica();
    for (bool italiano : {true, false}) {
        const auto r = righe({italiano, '.'});
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].tipo, Tipo::Vuota);
        EXPECT_EQ(r[1].tipo, Tipo::Gruppo);
        // The group's sum of 35 minus its limit of 25 gives an excess of 10; the label, name and
        // land use column follow the language option.
        EXPECT_EQ(celle(r[1]), italiano ? attese({"GRUPPO", "Gruppo G", "35", "Res/Verde", "25", "10"})
                                        : attese({"GROUP", "Group G", "35", "Res/Green", "25", "10"}));
    }
}

TEST_F(VistaLivello1Test, GroupLimitsDecideWhichCellsAndWhetherTheRowShows) {
    p.zona("Z1", "R");
    p.punto("Z1", "P1");
    p.contaminante("Z1", "P1", kIdInG, {"5"});
    verifica();
    struct Caso {
        const char* nome;
        double suolo, falda, limiteSuolo, limiteFalda;
        std::vector<Celle> gruppi;   // the group rows after the empty one
    };
    const Caso casi[] = {
        {"soil limit 0: only groundwater", 5, 0.05, 0, 0.01,
         {attese({"GRUPPO", "Gruppo G", "", "", "", "", "0.05", "0.01", "0.04"})}},
        {"both limits 0: never shown", 500, 500, 0, 0, {}},
        {"nothing exceeds: the empty row alone", 5, 0.05, 25, 5, {}},
    };
    for (const Caso& c : casi) {
        // Every RagSup row is rewritten, which here is only group G at P1, so each case sets the
        // sums and limits the view reads.
        p.db().exec("UPDATE RagSup SET ConcSuolo = ?, ConcFalda = ?, LimiteSuoloA = ?, LimiteFalda = ?", c.suolo,
                    c.falda, c.limiteSuolo, c.limiteFalda);
        const auto r = righe();
        // Every case, even one that shows no group, still begins with the empty row.
        ASSERT_EQ(r.size(), 1 + c.gruppi.size()) << c.nome;
        EXPECT_EQ(r[0].tipo, Tipo::Vuota) << c.nome;
        for (std::size_t i = 0; i < c.gruppi.size(); ++i)
            EXPECT_EQ(celle(r[1 + i]), c.gruppi[i]) << c.nome;
    }
}

TEST_F(VistaLivello1Test, ACodeWithAnApostropheReadsItsGroups) {
    // Apostrophes in both codes must still find the point's group sums: one empty row plus one
    // group row.
    p.zona("Sant'Anna", "R");
    p.punto("Sant'Anna", "P'1");
    p.contaminante("Sant'Anna", "P'1", kIdInG, {"5"});
    p.contaminante("Sant'Anna", "P'1", kIdAltoInG, {"30"});
    verifica();
    EXPECT_EQ(RigheLivello1Punto(p.db(), p.modello, "Sant'Anna", "P'1", {}).size(), 2u);
}

// Zone A: two exceeding points and one clean; zone B: one exceeding point; zone C: none.
TEST_F(VistaLivello1Test, TheSummaryListsEveryExceedingPointUnderItsZoneAndCountsTheZones) {
    p.zona("A", "R");
    p.punto("A", "A1");
    p.punto("A", "A2");
    p.punto("A", "A3");
    p.contaminante("A", "A1", kIdSolo, {"50"});
    p.contaminante("A", "A2", kIdSolo, {"5"});
    p.contaminante("A", "A3", kIdSolo, {"", "", "3"});
    verifica();

    // Reduces a row list to its types, to compare the whole layout at once.
    const auto tipi = [](const std::vector<RigaLivello1>& r) {
        std::vector<Tipo> t;
        for (const auto& riga : r)
            t.push_back(riga.tipo);
        return t;
    };
    auto r = RiassuntivoLivello1(p.db(), p.modello, {});
    // The clean point A2 is left out, and A3 is listed for its groundwater 3 above 1; a blank row
    // precedes the total.
    EXPECT_EQ(tipi(r), (std::vector<Tipo>{Tipo::Vuota, Tipo::Zona, Tipo::Punto, Tipo::Contaminante, Tipo::Punto,
                                          Tipo::Contaminante, Tipo::Vuota, Tipo::Totale}));
    EXPECT_EQ(celle(r[1]), attese({"ZONA", "Zona A"}));
    EXPECT_EQ(r[1].codiceZona, "A");
    EXPECT_EQ(celle(r[4]), attese({"PUNTO", "A3"}));
    // The total row counts zones with a trailing space: "ZONA" for one in Italian and "ZONE" in
    // English.
    EXPECT_EQ(celle(r.back()), attese({"", "TOT : 1 ZONA "}));
    EXPECT_EQ(celle(RiassuntivoLivello1(p.db(), p.modello, {false, '.'}).back()), attese({"", "TOT : 1 ZONE "}));

    p.zona("B", "R");
    p.zona("C", "R");
    p.punto("B", "B1");
    p.punto("C", "C1");
    p.contaminante("B", "B1", kIdSolo, {"50"});
    p.contaminante("C", "C1", kIdSolo, {"5"});
    verifica();
    r = RiassuntivoLivello1(p.db(), p.modello, {});
    // B exceeds and C does not, so the count becomes 2, and the Italian label turns to "ZONE".
    EXPECT_EQ(celle(r.back()), attese({"", "TOT : 2 ZONE "}));
}

// The summary reads every point's group sums at once: each point finds its own, in the order they
// were written, matched by zone and point as the database compares codes (without letter case).
TEST_F(VistaLivello1Test, TheSummaryShowsEachPointsOwnGroupsWhateverTheCaseOfTheirCodes) {
    for (const char* zona : {"A", "B"}) {
        p.zona(zona, "R");
        p.punto(zona, "P1");
        p.contaminante(zona, "P1", kIdSolo, {"50"});
    }
    verifica();
    const auto somma = [this](const char* zona, const char* punto, const char* gruppo, double suolo) {
        p.db().exec("INSERT INTO RagSup (Numero, CodiceCatastaleZona, CodicePunto, LimiteSuoloA, LimiteSuoloB, "
                    "LimiteFalda, Descrizione, DescrizioneUK, ConcSuolo, ConcFalda) VALUES (1, ?, ?, 25, 250, 5, ?, ?, "
                    "?, 0)",
                    zona, punto, gruppo, gruppo, suolo);
    };
    // Soil limit 25: G5 stays below it; zone C has no such point. The sums of other points after
    // G1 take the read past its first slices.
    somma("a", "p1", "G1", 30);
    // 25000 rows for other points of zone A, all exceeding, placed between G1 and G6 in write
    // order.
    p.db().exec("INSERT INTO RagSup (CodiceCatastaleZona, CodicePunto, LimiteSuoloA, ConcSuolo) "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 25000) "
                "SELECT 'A', 'Altro' || i, 25, 30 FROM n");
    somma("B", "P1", "G3", 30);
    // G5's 20 stays under its limit of 25 and must not show.
    somma("B", "P1", "G5", 20);
    somma("B", "P1", "G2", 30);
    // The project has no zone C, so G4 has no point to show under.
    somma("C", "P1", "G4", 30);
    somma("A", "P1", "G6", 30);   // after another point's: still after G1

    std::vector<std::string> viste;
    int annunciate = -1, date = 0;
    // The callback form: quante receives the number of rows before they are given, then riga
    // receives each row in turn; the designated initializers need C++20.
    RiassuntivoLivello1(p.db(), p.modello, {},
                        {.quante = [&](int quante) { annunciate = quante; },
                         .riga = [&](RigaLivello1&& riga) {
                             ++date;
                             if (riga.tipo == Tipo::Punto || riga.tipo == Tipo::Gruppo)
                                 viste.push_back(riga.celle[0] + " " + riga.celle[1]);
                         }});
    // G1, written with lowercase codes, is matched to A/P1, and each point shows its groups in
    // write order (G3 before G2 at B).
    EXPECT_EQ(viste, (std::vector<std::string>{"PUNTO P1", "GRUPPO G1", "GRUPPO G6", "PUNTO P1", "GRUPPO G3",
                                               "GRUPPO G2"}));
    EXPECT_EQ(annunciate, date) << "the count told first is the rows that follow";
}

TEST_F(VistaLivello1Test, NoExceedingPointLeavesTheSummaryEmpty) {
    unContaminante(kIdSolo, {"5"});
    // 5 stays under the limit of 10, so neither the summary nor the point's own view holds any
    // row, not even an empty one.
    EXPECT_TRUE(RiassuntivoLivello1(p.db(), p.modello, {}).empty());
    EXPECT_TRUE(righe().empty());
}

}  // namespace
}  // namespace screeningtest
