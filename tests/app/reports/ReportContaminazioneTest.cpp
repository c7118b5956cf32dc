/*
 * Tests for the contamination report, drawn on a RecordingSurface that keeps each placed text with
 * its position, font size, boldness and page. Contaminanti puts a nine-column head row, whose last
 * two cells are blank, above the given body rows. Disegnato builds the report with the header
 * {file, language, area "A1"} and the caption "CONTAMINAZIONI NEI PUNTI", then draws it. The tests
 * cover the header lines in each language, where the seven visible columns stand, the two trailing
 * code columns that are left out, and which summary rows print in bold.
 */
#include <gtest/gtest.h>

#include "app/reports/DisegnoStampa.h"
#include "app/reports/ReportContaminazione.h"
#include "platform/print/RecordingSurface.h"

namespace {

using platform::print::RecordingSurface;

// The head row has nine cells to match the body rows; only the first seven are printed.
GrigliaTesti Contaminanti(std::vector<std::vector<std::string>> corpo) {
    GrigliaTesti griglia = {{"CAS", "Descrizione", "Suolo SS (mg/kg ss)", "Suolo TQ (mg/kg tq)", "Falda (mg/l)",
                             "Eluato (mg/l)", "Eluato>2mm (mg/l)", "", ""}};
    griglia.insert(griglia.end(), corpo.begin(), corpo.end());
    return griglia;
}

RecordingSurface Disegnato(const std::string& lingua, const std::string& zona, const GrigliaTesti& griglia) {
    RecordingSurface carta;
    DisegnaReport(carta, ReportContaminazione({"SITO.MDB", lingua, "A1"}, zona, "CONTAMINAZIONI NEI PUNTI", griglia));
    return carta;
}

TEST(ReportContaminazione, ThreeHeaderLinesInEitherLanguage) {
    struct Caso { const char* lingua; const char* zona; const char* riga2; };
    // The language is matched without regard to case, so "it" prints ZONA just as "IT" does. An
    // empty zone still keeps the label and its colon.
    for (const Caso& c : {Caso{"IT", "Z1", "AREA : A1   ZONA : Z1"}, Caso{"it", "Z1", "AREA : A1   ZONA : Z1"},
                          Caso{"UK", "Z1", "AREA : A1   ZONE : Z1"}, Caso{"IT", "", "AREA : A1   ZONA : "}}) {
        const RecordingSurface carta = Disegnato(c.lingua, c.zona, Contaminanti({}));
        EXPECT_EQ(carta.calls().front(), "Orientation 1");
        // With no body rows, three header lines plus the seven visible head cells are all that is
        // placed. The two blank head cells are not drawn.
        ASSERT_EQ(carta.placed().size(), 3u + 7u) << "header lines and the head row only";
        EXPECT_EQ(carta.placed()[1].text, c.riga2);
        EXPECT_EQ(carta.placed()[1].y, 800);
        EXPECT_EQ(carta.placed()[2].text, "CONTAMINAZIONI NEI PUNTI");
        EXPECT_EQ(carta.placed()[2].y, 1200);
    }
}

TEST(ReportContaminazione, SevenColumnsAtTheirPlacesTheHiddenCodesLeftOut) {
    const RecordingSurface carta =
        Disegnato("IT", "Z1", Contaminanti({{"71-43-2", "Benzene", "1,5", "1,2", "0,01", "0,02", "0,03", "ZCOD", "PCOD"}}));
    const std::vector<std::string> testi = {"71-43-2", "Benzene", "1,5", "1,2", "0,01", "0,02", "0,03"};
    const std::vector<float> x = {400, 1400, 3400, 5200, 7050, 8400, 9800};
    for (std::size_t c = 0; c < testi.size(); ++c) {
        const auto p = carta.placedAs(testi[c]).at(0);
        EXPECT_EQ(p.x, x[c]) << testi[c];
        // The first body row stands at 2400, in size 8, and is not bold.
        EXPECT_EQ(p.y, 2400) << testi[c];
        EXPECT_EQ(p.size, 8) << testi[c];
        EXPECT_FALSE(p.bold) << testi[c];
    }
    // The seventh head cell sits at the same x as the values below it, and it is bold like every
    // head cell.
    EXPECT_EQ(carta.placedAs("Eluato>2mm (mg/l)").at(0).x, 9800);
    EXPECT_TRUE(carta.placedAs("Eluato>2mm (mg/l)").at(0).bold);
    EXPECT_TRUE(carta.placedAs("ZCOD").empty());
    EXPECT_TRUE(carta.placedAs("PCOD").empty());
}

// The English summary's rows begin with ZONE and POINT: they are as much titles as ZONA and PUNTO.
TEST(ReportContaminazione, ZoneAndPointRowsOfTheSummaryAreBoldFromFirstCellToLast) {
    struct Caso { const char* primaCella; bool grassetto; };
    // Only a first cell that equals ZONA, PUNTO, ZONE or POINT, in any case, makes the row bold.
    // "ZONA 1" does not match because the whole cell must be the word.
    for (const Caso& c : {Caso{"ZONA", true}, Caso{"PUNTO", true}, Caso{"ZONE", true}, Caso{"POINT", true},
                          Caso{"Punto", true}, Caso{"zone", true}, Caso{"71-43-2", false}, Caso{"", false},
                          Caso{"ZONA 1", false}}) {
        const RecordingSurface carta =
            Disegnato("UK", "Z1", Contaminanti({{"", "", "", "", "", "", "", "", ""},
                                                {c.primaCella, "Descr", "1", "2", "3", "4", "ultima", "", ""},
                                                {"7440-38-2", "Arsenico", "5", "", "", "", "", "Z1", "P1"}}));
        EXPECT_EQ(carta.placedAs("Descr").at(0).bold, c.grassetto) << c.primaCella;
        EXPECT_EQ(carta.placedAs("ultima").at(0).bold, c.grassetto) << c.primaCella;
        // The all-blank first body row still uses one size-8 line of 192, so the tested row stands
        // at 2400 + 192 = 2592.
        EXPECT_EQ(carta.placedAs("ultima").at(0).y, 2400 + 192) << "the blank row before it takes a line";
        // The data row after a bold title row goes back to regular type.
        EXPECT_FALSE(carta.placedAs("Arsenico").at(0).bold) << c.primaCella;
    }
}

}  // namespace
