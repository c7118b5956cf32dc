/*
 * Tests for the parameter reports: the two views of the summary grid, the single-table parameter
 * panels, the soil report with its unsaturated and saturated tables, and the source report with
 * its legend. Each report is drawn on a RecordingSurface and read back by text, position, font,
 * size and page. The helpers Righe, ConRighe and Dimensioni build grids of known size, so that
 * page breaks, the vertical gaps between tables and the legend's place can be worked out from row
 * counts. The summary tests also check the landscape page-break rule and that a break never leaves
 * a page with only its head row.
 */
#include <gtest/gtest.h>

#include "app/reports/DisegnoStampa.h"
#include "app/reports/ReportParametri.h"
#include "platform/print/RecordingSurface.h"

namespace {

using platform::print::RecordingSurface;

// Header data in the order file, language, area.
const TestataReport kTestataIT{"SITO.MDB", "IT", "A1"};
const TestataReport kTestataUK{"SITO.MDB", "UK", "A1"};

// Rows named "Riga 1", "Riga 2", ... under a head row of `colonne` columns; the last column
// holds "KD" (the chemical-physical view's hidden flag).
GrigliaTesti Righe(int quante, std::size_t colonne) {
    // With colonne = 10, the head is "Contaminante", T1 to T8, and a blank cell, and each row is
    // "Riga r", v1 to v8, and "KD".
    GrigliaTesti griglia(1);
    griglia[0].push_back("Contaminante");
    for (std::size_t c = 1; c + 1 < colonne; ++c)
        griglia[0].push_back("T" + std::to_string(c));
    griglia[0].push_back("");
    for (int r = 1; r <= quante; ++r) {
        std::vector<std::string> riga = {"Riga " + std::to_string(r)};
        for (std::size_t c = 1; c + 1 < colonne; ++c)
            riga.push_back("v" + std::to_string(c));
        riga.push_back("KD");
        griglia.push_back(riga);
    }
    return griglia;
}

RecordingSurface Riepilogo(int vista, const GrigliaTesti& griglia, const std::string& zona = "Z2") {
    RecordingSurface carta;
    // The caption follows the view: kVistaChimicoFisica (view 3 in these tests) gets the
    // chemical-physical caption, and any other view gets the toxicological one.
    DisegnaReport(carta, ReportRiepilogo("/home/Utente/Progetti/Sito.mdb", "A1", zona, vista,
                                         vista == kVistaChimicoFisica ? " Parametri chimico - fisici"
                                                                      : " Parametri tossicologici",
                                         griglia));
    return carta;
}

TEST(ReportRiepilogo, HeaderLinesCarryThePathAsHeldAndTheZoneLastPicked) {
    struct Caso { int vista; const char* zona; const char* orientamento; const char* riga2; };
    // View 3 prints landscape and view 4 portrait. Line two is "AREA : A1   ", then the zone, then
    // " -", then the caption, whose own leading space gives the double space. An empty zone leaves
    // four spaces together.
    for (const Caso& c : {Caso{3, "Z2", "Orientation 2", "AREA : A1   Z2 -  Parametri chimico - fisici"},
                          Caso{4, "Z2", "Orientation 1", "AREA : A1   Z2 -  Parametri tossicologici"},
                          Caso{4, "", "Orientation 1", "AREA : A1    -  Parametri tossicologici"}}) {
        const RecordingSurface carta = Riepilogo(c.vista, Righe(1, c.vista == 3 ? 10 : 5), c.zona);
        EXPECT_EQ(carta.calls().front(), c.orientamento);
        EXPECT_EQ(carta.placed().at(0).text, "FILE : /home/Utente/Progetti/Sito.mdb");
        EXPECT_EQ(carta.placed().at(1).text, c.riga2);
        // The third placed text is already the head row at 1800, so these reports have only two
        // header lines.
        EXPECT_EQ(carta.placed().at(2).y, 1800) << "no third line";
    }
}

TEST(ReportRiepilogo, ColumnsOfEachViewTheHiddenFlagOffTheBody) {
    const RecordingSurface chimica = Riepilogo(3, Righe(1, 10));
    // All ten heads are placed, including the blank tenth one, but the body's tenth column (KD) is
    // dropped in view 3.
    const std::vector<float> x3 = {400, 3400, 4400, 5400, 6600, 7800, 9000, 10200, 11400, 12600};
    for (std::size_t c = 0; c < x3.size(); ++c) {
        const auto testa = chimica.placed().at(2 + c);
        EXPECT_EQ(testa.x, x3[c]) << c;
        EXPECT_EQ(testa.y, 1800);
        EXPECT_TRUE(testa.bold);
        EXPECT_EQ(testa.size, 8);
    }
    EXPECT_EQ(chimica.placed().at(2 + 9).text, "") << "the hidden column's empty head";
    EXPECT_EQ(chimica.placedAs("v8").at(0).x, 11400);
    EXPECT_TRUE(chimica.placedAs("KD").empty());

    const RecordingSurface tossicologica = Riepilogo(4, Righe(1, 5));
    // View 4 prints all five columns, including the last one, which holds KD.
    const std::vector<float> x4 = {400, 3400, 5400, 7400, 9400};
    for (std::size_t c = 0; c < x4.size(); ++c)
        EXPECT_EQ(tossicologica.placed().at(2 + c).x, x4[c]) << c;
    EXPECT_EQ(tossicologica.placedAs("KD").at(0).x, 9400) << "every column of the toxicological view is printed";
}

// Landscape: 11906 high, so the body breaks once a row would start below 11906 - 1600 = 10306.
// Size 8 rows stand at 2400 + 192 k: rows 1 to 42 (k <= 41, down to 10272) fit on page 1.
TEST(ReportRiepilogo, ALongTableGoesOnWithTheHeadRowAt800AndNeverEndsOnAHeadOnlyPage) {
    // With 100 rows, page 2 starts its rows at 800 + 2 * 192 = 1184 and keeps rows while 1184 +
    // 192k stays within 10306, which is 48 rows (43 to 90). Rows 91 to 100 then go on page 3,
    // which makes three head rows.
    const RecordingSurface lunga = Riepilogo(3, Righe(100, 10));
    EXPECT_EQ(lunga.placedAs("Riga 42").at(0).page, 1);
    EXPECT_EQ(lunga.placedAs("Riga 42").at(0).y, 2400 + 41 * 192);
    const auto riga43 = lunga.placedAs("Riga 43").at(0);
    EXPECT_EQ(riga43.page, 2);
    EXPECT_EQ(riga43.y, 800 + 2 * 192);
    const auto teste = lunga.placedAs("Contaminante");
    ASSERT_EQ(teste.size(), 3u);
    EXPECT_EQ(teste[1].page, 2);
    EXPECT_EQ(teste[1].y, 800);
    EXPECT_TRUE(teste[1].bold);
    // The header lines are printed on page 1 only; later pages repeat just the head row.
    EXPECT_EQ(lunga.placedAs("AREA : A1   Z2 -  Parametri chimico - fisici").size(), 1u);

    // After the 42nd row the position is past the threshold, but no row follows: no new page.
    const RecordingSurface giusta = Riepilogo(3, Righe(42, 10));
    // Exactly 42 rows fill page 1 with nothing left over, so no second page and no extra head row
    // are started.
    EXPECT_EQ(giusta.pages(), 1);
    EXPECT_EQ(giusta.placedAs("Contaminante").size(), 1u);
    const RecordingSurface unaDiPiu = Riepilogo(3, Righe(43, 10));
    EXPECT_EQ(unaDiPiu.pages(), 2);
}

// Both panels are portrait and size 10. Heads stand at 1800 and values at 2400 in the same
// columns: 400, 6400, and then every 1400.
TEST(ReportPannelloParametri, ExposureAndEnvironmentalPanelsInPortraitSizeTen) {
    struct Caso { const char* titolo; GrigliaTesti griglia; const char* riga2; std::vector<float> x; };
    const std::vector<Caso> casi = {
        {"PARAMETRI ESPOSIZIONE UMANA - ZONA : Z1",
         {{"Descrizione", "Simbolo", "Adulti", "Bambini", "Lavoratori"}, {"Peso corporeo (kg)", "BW", "70", "15", "70,5"}},
         "PARAMETRI ESPOSIZIONE UMANA - ZONA : Z1 - AREA : A1",
         {400, 6400, 7800, 9200, 10600}},
        {"AMBIENTAL PARAMETERS - ZONE : Z1",
         {{"Description", "Symbol", "Value"}, {"Room height (cm)", "Lb", "200"}},
         "AMBIENTAL PARAMETERS - ZONE : Z1 - AREA : A1",
         {400, 6400, 7800}}};
    for (const Caso& c : casi) {
        RecordingSurface carta;
        DisegnaReport(carta, ReportPannelloParametri(kTestataUK, c.titolo, c.griglia));
        EXPECT_EQ(carta.calls().front(), "Orientation 1");
        EXPECT_EQ(carta.placed().at(1).text, c.riga2);
        // Two header lines, then one head cell and one value per column; the head row and the
        // value row each take one line.
        ASSERT_EQ(carta.placed().size(), 2 + 2 * c.x.size()) << c.riga2;
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            const auto testa = carta.placed()[2 + i], valore = carta.placed()[2 + c.x.size() + i];
            EXPECT_EQ(testa.x, c.x[i]);
            EXPECT_EQ(testa.y, 1800);
            EXPECT_TRUE(testa.bold);
            EXPECT_EQ(testa.size, 10);
            EXPECT_EQ(valore.x, c.x[i]);
            EXPECT_EQ(valore.y, 2400);
            EXPECT_FALSE(valore.bold);
            EXPECT_EQ(valore.text, c.griglia[1][i]);
        }
    }
}

const GrigliaTesti kTesta = {{"Descrizione", "Simbolo", "Valore"}};

// Rows are named prefix plus 1, 2, ..., each with the symbol "s" and the value "1".
GrigliaTesti ConRighe(int quante, const std::string& prefisso) {
    GrigliaTesti griglia = kTesta;
    for (int r = 1; r <= quante; ++r)
        griglia.push_back({prefisso + std::to_string(r), "s", "1"});
    return griglia;
}

RecordingSurface Terreno(const GrigliaTesti& insatura, const GrigliaTesti& satura) {
    RecordingSurface carta;
    DisegnaReportTerreno(carta, ReportZoneTerreno(kTestataIT, "PARAMETRI TERRENO ED ACQUIFERO - ZONA : Z1", insatura,
                                                  satura));
    return carta;
}

// Size 10 lines are 240, size 12 lines 288 on the recording surface.
TEST(ReportZoneTerreno, TheSaturatedTableStandsBelowWhereTheUnsaturatedOneEnded) {
    struct Caso { int righeInsatura; float yTitoloSatura; };
    // With two unsaturated rows the body ends at 2400 + 2 * 240 = 2880, and the saturated title
    // stands 400 lower, at 3280. With none, the title is at 2400 + 400 = 2800.
    for (const Caso& c : {Caso{2, 2400 + 2 * 240 + 400}, Caso{0, 2800}}) {
        const RecordingSurface carta = Terreno(ConRighe(c.righeInsatura, "Insat "), ConRighe(2, "Sat "));
        EXPECT_EQ(carta.calls().front(), "Orientation 1");
        EXPECT_EQ(carta.placed().at(1).text, "PARAMETRI TERRENO ED ACQUIFERO - ZONA : Z1 - AREA : A1");

        const auto insatura = carta.placedAs("ZONA INSATURA").at(0);
        EXPECT_EQ(insatura.x, 400);
        // The unsaturated title is Arial, while the saturated title is Times New Roman; both are
        // bold size 12.
        EXPECT_EQ(insatura.y, 1400);
        EXPECT_EQ(insatura.font, "Arial");
        EXPECT_TRUE(insatura.bold);
        EXPECT_EQ(insatura.size, 12);
        const auto teste = carta.placedAs("Simbolo");
        ASSERT_EQ(teste.size(), 2u);
        EXPECT_EQ(teste[0].y, 1800);
        EXPECT_EQ(teste[0].x, 6400);

        const auto satura = carta.placedAs("ZONA SATURA").at(0);
        EXPECT_EQ(satura.x, 400);
        EXPECT_EQ(satura.y, c.yTitoloSatura) << c.righeInsatura;
        EXPECT_EQ(satura.font, "Times New Roman");
        EXPECT_TRUE(satura.bold);
        EXPECT_EQ(satura.size, 12);
        // The saturated head row is one size-12 line (288) plus 300 below its title, and its rows
        // start 600 lower. For two unsaturated rows that gives 3868 for the head, 4468 for Sat 1
        // and 4708 for Sat 2.
        const float yTesta = c.yTitoloSatura + 288 + 300;
        EXPECT_EQ(teste[1].y, yTesta);
        EXPECT_TRUE(teste[1].bold);
        EXPECT_EQ(teste[1].size, 10);
        const auto prima = carta.placedAs("Sat 1").at(0);
        EXPECT_EQ(prima.y, yTesta + 600);
        EXPECT_FALSE(prima.bold);
        EXPECT_EQ(carta.placedAs("Sat 2").at(0).y, yTesta + 600 + 240);
    }
}

TEST(ReportZoneTerreno, ASaturatedGridWithOnlyItsHeadEndsWithItsHeadRow) {
    const RecordingSurface carta = Terreno(ConRighe(1, "Insat "), kTesta);
    EXPECT_EQ(carta.placed().back().text, "Valore");
    // With one unsaturated row and a head-only saturated grid, the last placed text is the last
    // head cell, at 2400 + 240 + 400 + 288 + 300 = 3628.
    EXPECT_EQ(carta.placed().back().y, 2400 + 240 + 400 + 288 + 300);
}

// A grid with no head row: each row is "Contaminante r" followed by r * 100 + c for c = 1 to 9, so
// row 2, column 9 reads "209".
GrigliaTesti Dimensioni(int quante) {
    GrigliaTesti griglia;
    for (int r = 1; r <= quante; ++r) {
        std::vector<std::string> riga = {"Contaminante " + std::to_string(r)};
        for (int c = 1; c <= 9; ++c)
            riga.push_back(std::to_string(r * 100 + c));
        griglia.push_back(riga);
    }
    return griglia;
}

RecordingSurface Sorgenti(const TestataReport& testata, const GrigliaTesti& dimensioni) {
    RecordingSurface carta;
    DisegnaReportSorgenti(carta, ReportZoneSorgenti(testata, "SOURCE AREA PARAMETERS - ZONE : Z1", dimensioni));
    return carta;
}

TEST(ReportZoneSorgenti, OwnHeadLineAndTheBodyFromTheGridsFirstRowAt2500) {
    const RecordingSurface carta = Sorgenti(kTestataUK, Dimensioni(2));
    // The source report is landscape, and its head line is fixed text rather than a row of the
    // grid, in either language.
    EXPECT_EQ(carta.calls().front(), "Orientation 2");
    EXPECT_EQ(carta.placed().at(1).text, "SOURCE AREA PARAMETERS - ZONE : Z1 - AREA : A1");
    const std::vector<std::string> teste = {"Contaminante", "Wss (cm)", "Wvs (cm)",  "Lss (cm)",  "Wsp (cm)",
                                            "Lsp (cm)",     "Sdsp (cm)", "Wvp (cm)", "Sw-w (cm)", "Sd-w (cm)"};
    // The first column is at 400, then 2900 and every 1400 after it, up to 14100.
    const std::vector<float> x = {400, 2900, 4300, 5700, 7100, 8500, 9900, 11300, 12700, 14100};
    for (std::size_t c = 0; c < teste.size(); ++c) {
        const auto testa = carta.placed().at(2 + c);
        EXPECT_EQ(testa.text, teste[c]) << "the same head line in English";
        EXPECT_EQ(testa.x, x[c]);
        EXPECT_EQ(testa.y, 1800);
        EXPECT_TRUE(testa.bold);
        EXPECT_EQ(testa.size, 8);
    }
    const auto prima = carta.placedAs("Contaminante 1").at(0);
    // The grid's first row is printed as data, at 2500 rather than 2400.
    EXPECT_EQ(prima.y, 2500) << "the grid's row 0 is data";
    EXPECT_FALSE(prima.bold);
    EXPECT_EQ(carta.placedAs("209").at(0).x, 14100);
    EXPECT_EQ(carta.placedAs("209").at(0).y, 2500 + 192);
}

// Two rows end at 2884; two empty lines later the legend starts at 3268, one size-8 line a line.
TEST(ReportZoneSorgenti, TheLegendInTheReportsLanguageTwoLinesBelowTheTable) {
    struct Caso { const TestataReport& testata; int righe; const char* prima; const char* ultima; float y; };
    for (const Caso& c :
         {Caso{kTestataIT, 2, "Wss = Larghezza della sorgente in suolo superficiale (cm)",
               "Sd-w = Spessore della sorgente in falda  (cm)", 2500 + 4 * 192},
          Caso{kTestataUK, 2, "Wss = Source width in s.s. (cm)", "Sd-w = Source tickness in groundwater (cm)",
               2500 + 4 * 192},
          Caso{kTestataIT, 0, "Wss = Larghezza della sorgente in suolo superficiale (cm)",
               "Sd-w = Spessore della sorgente in falda  (cm)", 2500 + 2 * 192}}) {
        const RecordingSurface carta = Sorgenti(c.testata, Dimensioni(c.righe));
        const auto prima = carta.placedAs(c.prima), ultima = carta.placedAs(c.ultima);
        ASSERT_EQ(prima.size(), 1u) << c.prima;
        ASSERT_EQ(ultima.size(), 1u) << c.ultima;
        EXPECT_EQ(prima[0].x, 400);
        EXPECT_EQ(prima[0].y, c.y);
        // The legend has nine lines one size-8 line apart, so the last line is 8 * 192 below the
        // first. With no rows the legend starts at 2500 + 2 * 192.
        EXPECT_EQ(ultima[0].y, c.y + 8 * 192);
        EXPECT_EQ(prima[0].font, "Times New Roman");
        EXPECT_EQ(prima[0].size, 8);
        EXPECT_FALSE(prima[0].bold);
        // The report ends with a NewLine call after the legend.
        EXPECT_EQ(carta.calls().back(), "NewLine");
    }
    const RecordingSurface inglese = Sorgenti(kTestataUK, Dimensioni(1));
    EXPECT_TRUE(inglese.placedAs("Wss = Larghezza della sorgente in suolo superficiale (cm)").empty());
    // For English, two header lines, ten head cells, the ten cells of the single row and nine
    // legend lines add up to 31. The Italian legend line is absent.
    EXPECT_EQ(inglese.placed().size(), 2u + 10u + 10u + 9u);
}

}  // namespace
