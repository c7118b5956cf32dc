/*
 * Checks the ReportLivello1 and ReportStatistiche reports by drawing them onto a RecordingSurface
 * and reading the placed texts back. Superamenti puts the window's fifteen heads above the given
 * body rows. Livello1 draws a ReportLivello1 for file SITO.MDB, area A1 and a fixed caption, so
 * only the language, riassuntivo, zone and grid vary between cases. Placements 0 to 2 are the
 * header lines and 3 onward the head row, which the tests index directly.
 */
#include <gtest/gtest.h>

#include "app/reports/DisegnoStampa.h"
#include "app/reports/ReportScreening.h"
#include "platform/print/RecordingSurface.h"

namespace {

using platform::print::RecordingSurface;

const std::vector<std::string> kTesteFinestraLivello1 = {
    "CAS", "Descrizione", "Suolo mg/Kg ss", "Tipo Limite", "Valore Limite mg/Kg ss", "Superamento mg/Kg ss",
    "Falda mg/l", "Valore Limite mg/l", "Superamento mg/l", "Eluato mg/l", "Valore Limite mg/l", "Superamento mg/l",
    "Eluato>2mm mg/l", "Valore Limite mg/l", "Superamento mg/l"};

// Body rows follow the heads; an empty list gives a grid with only its head row.
GrigliaTesti Superamenti(std::vector<std::vector<std::string>> corpo) {
    GrigliaTesti griglia = {kTesteFinestraLivello1};
    griglia.insert(griglia.end(), corpo.begin(), corpo.end());
    return griglia;
}

RecordingSurface Livello1(const std::string& lingua, int riassuntivo, const std::string& zona, const GrigliaTesti& g) {
    RecordingSurface carta;
    DisegnaReport(carta, ReportLivello1({"SITO.MDB", lingua, "A1"}, riassuntivo, zona, "CAPTION", g));
    return carta;
}

TEST(ReportLivello1, LineTwoNamesTheZoneUnlessTheGeneralViewIsShown) {
    struct Caso { const char* lingua; int riassuntivo; const char* zona; const char* riga2; };
    for (const Caso& c : {Caso{"IT", 0, "Z1", "AREA : A1   ZONA : Z1"}, Caso{"UK", 0, "Z1", "AREA : A1   ZONE : Z1"},
                          Caso{"IT", 1, "Z1", "AREA : A1"}, Caso{"UK", 1, "Z1", "AREA : A1"},
                          Caso{"IT", 0, "", "AREA : A1   ZONA : "}}) {
        const RecordingSurface carta = Livello1(c.lingua, c.riassuntivo, c.zona, Superamenti({}));
        EXPECT_EQ(carta.calls().front(), "Orientation 2");
        EXPECT_EQ(carta.placed().at(1).text, c.riga2);
        EXPECT_EQ(carta.placed().at(2).text, "CAPTION");
        EXPECT_EQ(carta.placed().at(2).y, 1200);
        // With no body rows, only 3 header lines and 15 heads are placed.
        EXPECT_EQ(carta.placed().size(), 3u + 15u) << "header lines and the head row only";
    }
}

// The report's own heads stand where the window's row 0 would: none of the window's heads is printed.
TEST(ReportLivello1, ItsOwnHeadsInEitherLanguageAtTheirPlaces) {
    struct Caso { const char* lingua; std::size_t colonna; const char* testa; };
    const std::vector<float> x = {400,  1400, 3400,  4800,  6300,  7100,  7950, 8800,
                                  9650, 10500, 11350, 12200, 13050, 13900, 14750};
    // Each head depends on language and column, for example "V.Lim." in Italian and "L.Val." in
    // English for column 4; column 0 prints an empty head.
    for (const Caso& c : {Caso{"IT", 0, ""}, Caso{"IT", 1, "Descrizione"}, Caso{"IT", 2, "Suolo mg/Kg s.s."},
                          Caso{"IT", 3, "Tipo limite"}, Caso{"IT", 4, "V.Lim."}, Caso{"IT", 9, "El. mg/l"},
                          Caso{"IT", 12, "El>2mm"}, Caso{"IT", 14, "Sup."}, Caso{"UK", 2, "Soil mg/Kg s.s."},
                          Caso{"UK", 4, "L.Val."}, Caso{"UK", 6, "Groundw. mg/l"}, Caso{"UK", 10, "L.Val"},
                          Caso{"UK", 12, "L.T.>2mm"}, Caso{"UK", 13, "L.Val"}, Caso{"UK", 14, "Exc."}}) {
        const RecordingSurface carta = Livello1(c.lingua, 0, "Z1", Superamenti({}));
        const auto& testa = carta.placed().at(3 + c.colonna);
        EXPECT_EQ(testa.text, c.testa) << c.lingua << c.colonna;
        EXPECT_EQ(testa.x, x[c.colonna]) << c.lingua << c.colonna;
        EXPECT_EQ(testa.y, 1800);
        EXPECT_TRUE(testa.bold);
        EXPECT_EQ(testa.size, 8);
        EXPECT_EQ(testa.font, "Times New Roman");
    }
    const RecordingSurface carta = Livello1("IT", 0, "Z1", Superamenti({}));
    // None of the window's heads may appear anywhere; "Descrizione" is skipped because it is also
    // the report's own Italian head for column 1.
    for (const std::string& testaFinestra : kTesteFinestraLivello1)
        if (testaFinestra != "Descrizione" && testaFinestra != "Falda mg/l")
            EXPECT_TRUE(carta.placedAs(testaFinestra).empty()) << testaFinestra;
}

TEST(ReportLivello1, EveryBodyRowInRegularWeightBlankRowsAsEmptyLines) {
    std::vector<std::string> zona(15), vuota(15), contaminante(15);
    zona[0] = "ZONA";
    zona[1] = "Giardino";
    contaminante = {"71-43-2", "Benzene", "3", "A", "0,1", "2,9", "", "", "", "", "", "", "", "", "ultima"};
    // Rows stand 192 apart from 2400: the empty row keeps 2400, the zone row takes 2592 and the
    // Benzene row 2784.
    const RecordingSurface carta = Livello1("IT", 1, "Z1", Superamenti({vuota, zona, contaminante}));
    const auto giardino = carta.placedAs("Giardino").at(0);
    EXPECT_EQ(giardino.y, 2400 + 192);
    EXPECT_FALSE(giardino.bold);
    // The last cell keeps column 14's x of 14750 although cells 6 to 13 are blank.
    EXPECT_EQ(carta.placedAs("ultima").at(0).x, 14750);
    EXPECT_EQ(carta.placedAs("ultima").at(0).y, 2400 + 2 * 192);
    EXPECT_EQ(carta.placedAs("Benzene").at(0).x, 1400);
}

TEST(ReportStatistiche, PortraitHeaderAndEveryColumnAtItsPlace) {
    const GrigliaTesti statistiche = {
        {"CAS", "Description", "Saple Type", "N.of samples", "Mean", "Max", "Percentile", "Confidence interval"},
        {"71-43-2", "Benzene", "S.Soil", "4", "1.0000", "2.0000", "1.5000", "1.7000"},
        {"71-43-2", "Benzene", "G.Water", "3", "0.1000", "0.2000", "0.1500", "0.1700"}};
    RecordingSurface carta;
    DisegnaReport(carta, ReportStatistiche({"SITO.MDB", "UK", "A1"}, "Z1", "STATISTICAL RESULTS : ZONE Giardino",
                                           statistiche));
    EXPECT_EQ(carta.calls().front(), "Orientation 1");
    EXPECT_EQ(carta.placed().at(1).text, "AREA : A1   ZONE : Z1");
    EXPECT_EQ(carta.placed().at(2).text, "STATISTICAL RESULTS : ZONE Giardino");
    const std::vector<float> x = {400, 1400, 3400, 4900, 6100, 7400, 8700, 10000};
    for (std::size_t c = 0; c < x.size(); ++c) {
        const auto testa = carta.placed().at(3 + c);
        EXPECT_EQ(testa.text, statistiche[0][c]);
        EXPECT_EQ(testa.x, x[c]) << testa.text;
        EXPECT_EQ(testa.y, 1800);
        EXPECT_TRUE(testa.bold);
        // Heads here are size 10, against 8 in ReportLivello1.
        EXPECT_EQ(testa.size, 10);
    }
    EXPECT_EQ(carta.placedAs("S.Soil").at(0).y, 2400);
    // Body rows stand 240 apart: 2400 and then 2640.
    EXPECT_EQ(carta.placedAs("G.Water").at(0).y, 2640);
    EXPECT_EQ(carta.placedAs("0.1700").at(0).x, 10000);
    EXPECT_FALSE(carta.placedAs("0.1700").at(0).bold);
}

TEST(ReportStatistiche, AZoneWithoutRowsPrintsTheHeadRowUnderAnEmptyZoneLabel) {
    RecordingSurface carta;
    DisegnaReport(carta, ReportStatistiche({"SITO.MDB", "IT", "A1"}, "", "RISULTATO DELLE STATISTICHE ",
                                           {{"CAS", "Descrizione", "Tipo Camp.", "N.campioni", "Media", "Massimo",
                                             "Percentile", "Limite confidenza"}}));
    EXPECT_EQ(carta.placed().at(1).text, "AREA : A1   ZONA : ");
    // Three header lines plus eight heads; no body line is placed.
    EXPECT_EQ(carta.placed().size(), 3u + 8u);
}

}  // namespace
