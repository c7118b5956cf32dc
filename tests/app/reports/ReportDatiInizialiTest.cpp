/*
 * Tests for the three initial-data reports (zones, sampling points and the general summary), each
 * drawn on a RecordingSurface. The tests read back the orientation call, the header lines and the
 * place, font, size and boldness of each cell. kZone and Punti give head rows whose trailing
 * columns hold hidden data: a picture path in kZone, and two blank-headed columns in Punti. The
 * tests check that those columns never reach the paper and that the visible columns stand where
 * the report lays them out.
 */
#include <gtest/gtest.h>

#include "app/reports/DisegnoStampa.h"
#include "app/reports/ReportDatiIniziali.h"
#include "platform/print/RecordingSurface.h"

namespace {

using platform::print::RecordingSurface;

// Size 10 lines are 240 twips on the recording surface, size 8 lines 192.
const GrigliaTesti kZone = {{"Codice", "Codice Interno", "Descrizione", "Destinazione urbanistica", ""},
                            {"Z1", "I1", "Giardino", "Residenziale", "/foto/z1.jpg"},
                            {"Z2", "I2", "Capannone", "Industriale", "/foto/z2.jpg"}};

// Fourteen head cells; the last two are blank and mark columns that are not printed, which leaves
// twelve visible.
GrigliaTesti Punti(std::vector<std::vector<std::string>> corpo) {
    GrigliaTesti punti = {{"N.", "Codice", "X (m)", "Y (m)", "Z (m)", "PC (m s.l.m.)", "Umidità (%)", "Suolo", "Falda",
                           "Eluato", "El.>2mm", "LNAPL", "", ""}};
    punti.insert(punti.end(), corpo.begin(), corpo.end());
    return punti;
}

RecordingSurface Disegnato(const ReportStampa& report) {
    RecordingSurface carta;
    DisegnaReport(carta, report);
    return carta;
}

TEST(ReportZone, PortraitHeaderAndTheFourVisibleColumnsAtTheirPlaces) {
    const RecordingSurface carta = Disegnato(ReportZone("SITO.MDB", "Sito X", "ZONE DI ESPOSIZIONE", kZone));
    EXPECT_EQ(carta.calls().front(), "Orientation 1");
    // The first header line carries the file name as it was passed in.
    EXPECT_EQ(carta.placed().at(0).text, "File : SITO.MDB      Corvanel 3.1");
    const auto riga2 = carta.placed().at(1);
    EXPECT_EQ(riga2.text, "AREA : Sito X - ZONE DI ESPOSIZIONE");
    // The second header line is Arial at y 800, while the table below is Times New Roman size 10.
    EXPECT_EQ(riga2.y, 800);
    EXPECT_EQ(riga2.font, "Arial");

    struct Caso { const char* testo; float x, y; bool grassetto; };
    // The head row stands at 1800 and the body starts at 2400, with 240 between size-10 lines, so
    // Z2's row is at 2640.
    for (const Caso& c : {Caso{"Codice", 800, 1800, true}, Caso{"Codice Interno", 2500, 1800, true},
                          Caso{"Descrizione", 4500, 1800, true}, Caso{"Destinazione urbanistica", 9000, 1800, true},
                          Caso{"Z1", 800, 2400, false}, Caso{"Residenziale", 9000, 2400, false},
                          Caso{"Z2", 800, 2640, false}, Caso{"Capannone", 4500, 2640, false}}) {
        const auto trovati = carta.placedAs(c.testo);
        ASSERT_EQ(trovati.size(), 1u) << c.testo;
        EXPECT_EQ(trovati[0].x, c.x) << c.testo;
        EXPECT_EQ(trovati[0].y, c.y) << c.testo;
        EXPECT_EQ(trovati[0].bold, c.grassetto) << c.testo;
        EXPECT_EQ(trovati[0].font, "Times New Roman") << c.testo;
        EXPECT_EQ(trovati[0].size, 10) << c.testo;
    }
}

// The hidden picture path would otherwise start at the left edge, over the zone's code.
TEST(ReportZone, ThePictureFileNeverReachesThePaper) {
    const RecordingSurface carta = Disegnato(ReportZone("SITO.MDB", "Sito X", "ZONE DI ESPOSIZIONE", kZone));
    EXPECT_TRUE(carta.placedAs("/foto/z1.jpg").empty());
    EXPECT_TRUE(carta.placedAs("/foto/z2.jpg").empty());
    // Any text at x 0 would be the hidden picture path, so no placed text may start there.
    for (const auto& p : carta.placed())
        EXPECT_NE(p.x, 0) << p.text;
}

TEST(ReportZone, LineTwoWithAnEmptyDescriptionAndAProjectWithoutZones) {
    const RecordingSurface carta = Disegnato(ReportZone("PROGETTO", "", "EXPOSURE ZONES", {kZone[0]}));
    EXPECT_EQ(carta.placed().at(1).text, "AREA :  - EXPOSURE ZONES");
    // Two header lines plus the four visible head cells: the blank fifth head cell is not drawn,
    // and a grid that is only a head row adds nothing more.
    EXPECT_EQ(carta.placed().size(), 2u + 4u) << "two header lines and the head row only";
}

TEST(ReportPunti, LandscapeTwelveColumnsAndRowNumbersInPlaceOfSampleNumbers) {
    const RecordingSurface carta = Disegnato(ReportPunti(
        "SITO.MDB", "PUNTI DI CAMPIONAMENTO : ZONA Z1", "Sito X",
        Punti({{"7", "S1/0.5", "10", "20", "0.5", "100", "12", "1", "0", "1", "0", "0", "NASCOSTO", "ANCORA"},
               {"3", "S2/1", "11", "21", "1", "101", "13", "0", "1", "0", "1", "1", "NASCOSTO", "ANCORA"}})));
    EXPECT_EQ(carta.calls().front(), "Orientation 2");
    EXPECT_EQ(carta.placed().at(1).text, "PUNTI DI CAMPIONAMENTO : ZONA Z1 - AREA : Sito X");
    // Line two is centred on the landscape width of 16838 at 120 per character. For the
    // 48-character text this gives (16838 - 5760) / 2 = 5539.
    EXPECT_EQ(carta.placed().at(1).x, (16838 - 120.0f * carta.placed().at(1).text.size()) / 2);

    const std::vector<std::string> teste = {"N.",    "Codice", "X (m)", "Y (m)", "Z (m)",   "PC (m s.l.m.)",
                                            "Suolo", "Falda",  "Eluato", "El.>2mm", "LNAPL"};
    // Eleven of the twelve visible heads; "Umidità (%)" is checked on its own below, at 8000.
    const std::vector<float> xTeste = {400, 800, 2800, 4100, 5400, 6700, 9300, 10600, 11900, 13200, 14500};
    for (std::size_t i = 0; i < teste.size(); ++i) {
        const auto testa = carta.placedAs(teste[i]).at(0);
        EXPECT_EQ(testa.x, xTeste[i]) << teste[i];
        EXPECT_EQ(testa.y, 1800) << teste[i];
        EXPECT_TRUE(testa.bold) << teste[i];
    }
    EXPECT_EQ(carta.placedAs("Umidità (%)").at(0).x, 8000);

    // The first column prints the row's position as " 1 ", " 2 ", and so on, in place of the
    // sample numbers in the grid (7 and 3).
    const auto uno = carta.placedAs(" 1 "), due = carta.placedAs(" 2 ");
    ASSERT_EQ(uno.size(), 1u);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(uno[0].x, 400);
    EXPECT_EQ(uno[0].y, 2400);
    EXPECT_EQ(due[0].y, 2640);
    EXPECT_TRUE(carta.placedAs("7").empty());
    EXPECT_TRUE(carta.placedAs("NASCOSTO").empty());
    EXPECT_TRUE(carta.placedAs("ANCORA").empty());
    EXPECT_EQ(carta.placedAs("S2/1").at(0).x, 800);
    EXPECT_EQ(carta.placedAs("101").at(0).x, 6700);
}

TEST(ReportPunti, BeforeAnyZoneOnlyTheHeadRowUnderTheBareCaption) {
    struct Caso { const char* didascalia; const char* descrizione; const char* riga2; };
    for (const Caso& c : {Caso{"PUNTI DI CAMPIONAMENTO", "Sito X", "PUNTI DI CAMPIONAMENTO - AREA : Sito X"},
                          Caso{"SAMPLING POINTS", "", "SAMPLING POINTS - AREA : "}}) {
        const RecordingSurface carta = Disegnato(ReportPunti("PROJECT", c.didascalia, c.descrizione, Punti({})));
        EXPECT_EQ(carta.placed().at(1).text, c.riga2);
        // Even with no rows, the twelve visible head cells are drawn under the two header lines.
        // The two blank head cells are left out.
        EXPECT_EQ(carta.placed().size(), 2u + 12u) << c.riga2;
    }
}

TEST(ReportGenerale, LandscapeArialEightWithSeparatorRowsAsEmptyLines) {
    // The rows are, in order: a blank separator row, an "AREA" title row, another blank row, and
    // then a point row.
    const GrigliaTesti riassunto = {
        {"Descrizione", "X (m)", "Y (m)", "Z (m)", "PC(m s.l.m.)", "Umidità (%)", "Suolo", "Falda", "Eluato", "Eluato 2 mm"},
        {"", "", "", "", "", "", "", "", "", ""},
        {"AREA", "", "", "", "", "", "", "", "", ""},
        {"", "", "", "", "", "", "", "", "", ""},
        {"   1  -  S1/0.5", "10", "20", "0.5", "100", "12", "1", "0", "1", "0"}};
    struct Caso { const char* lingua; const char* riga2; };
    for (const Caso& c : {Caso{"IT", "Report generale"}, Caso{"UK", "General summary"}}) {
        const RecordingSurface carta = Disegnato(ReportGenerale("SITO.MDB", c.lingua, riassunto));
        EXPECT_EQ(carta.calls().front(), "Orientation 2");
        EXPECT_EQ(carta.placed().at(1).text, c.riga2);
    }
    const RecordingSurface carta = Disegnato(ReportGenerale("SITO.MDB", "IT", riassunto));
    for (const auto& p : carta.placed()) {
        EXPECT_EQ(p.font, "Arial") << p.text;
        // Only text at or below the head row (y 1800) is held to size 8; the header lines above
        // may use another size.
        if (p.y >= 1800)
            EXPECT_EQ(p.size, 8) << p.text;
    }
    const auto testa = carta.placedAs("Eluato 2 mm").at(0);
    EXPECT_EQ(testa.x, 13400);
    EXPECT_TRUE(testa.bold);
    const auto area = carta.placedAs("AREA").at(0);
    // The blank separator row takes a size-8 line, so AREA lands one line down, at 2400 + 192.
    EXPECT_EQ(area.y, 2400 + 192);
    EXPECT_FALSE(area.bold) << "titles print in the regular body font";
    const auto punto = carta.placedAs("   1  -  S1/0.5").at(0);
    EXPECT_EQ(punto.x, 400);
    // The point row comes after a blank row, the AREA row and another blank row: 2400 + 3 * 192 =
    // 2976.
    EXPECT_EQ(punto.y, 2400 + 3 * 192);
    EXPECT_EQ(carta.placedAs("10").at(0).x, 5400);
    // "10" is the X column at 5400, and "12" is the moisture column at 9400.
    EXPECT_EQ(carta.placedAs("12").at(0).x, 9400);
}

}  // namespace
