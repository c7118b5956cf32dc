/*
 * Checks where the result reports place their text. Each report is drawn onto a RecordingSurface,
 * and the test reads back the three centred header lines, the bold head row, the body rows, the
 * units row of the residual concentrations and the page breaks. Small builders make report data
 * from a grid whose row 0 holds the heads and whose body cells read "r.c", so a cell's text shows
 * which row and column it came from. rigaA picks what stands at one exact y on one page, and testi
 * and ascisse turn that into texts or x positions to compare with expected lists. Every helper
 * call draws onto a new surface, so no recording is shared between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/reports/ReportRisultati.h"
#include "platform/print/RecordingSurface.h"

namespace {

using platform::print::RecordingSurface;
using Placed = RecordingSurface::Placed;

const SitoStampa kSito{"SITO.MDB", "AR01"};

// Full Italian heads of the 17-column risks grid: an empty first head, twelve pathway heads and
// four totals, which the reports print in short form.
const std::vector<std::string> kTesteRischiIT = {
    "", "Ingestione di suolo", "Contatto dermico", "Polvere indoor", "Polvere all'aperto", "Vapori indoor suolo sup",
    "Vapori all'aperto suolo sup", "Vapori indoor suolo pro", "Vapori all'aperto suolo pro",
    "Vapori indoor dalla Falda", "Vapori all'aperto dalla Falda", "Vapori indoor dal prodotto",
    "Vapori all'aperto dal prodotto", "RISCHIO DAL SUOLO SUPERFICIALE", "RISCHIO DAL SUOLO PROFONDO",
    "RISCHIO DALLA FALDA", "RISCHIO DAL PRODOTTO"};
// The same seventeen heads in English, in the same order, so a column index means the same pathway
// in both languages.
const std::vector<std::string> kTesteRischiEN = {
    "", "Soil ingestion", "Dermal contact", "Indoor dust", "Outdoor dust", "Indoor vapours from shallow soil",
    "Outdoor vapours from shallow soil", "Indoor vapours from deep soil", "Outdoor vapours from deep soil",
    "Indoor vapours from Groundwater", "Outoor vapours from Groundwater", "Indoor vapours from free product",
    "Outdoor vapours from free product", "RISK FROM SHALLOW SOIL", "RISK FROM DEEP SOIL", "RISK FROM GROUNDWATER",
    "RISK FROM FREE PRODUCT"};

// Replaces the prefix rischio with hi in each head that starts with it; rfind at position 0 only
// matches at the start. For example, with ("RISCHIO", "HI") the head "RISCHIO DALLA FALDA" becomes
// "HI DALLA FALDA", while pathway heads and the empty head stay as they are.
std::vector<std::string> testeHI(std::vector<std::string> teste, const std::string& rischio, const std::string& hi) {
    for (std::string& testa : teste)
        if (testa.rfind(rischio, 0) == 0)
            testa = hi + testa.substr(rischio.size());
    return teste;
}

// A grid of the given heads and `righe` body rows whose cells read "r.c".
GrigliaTesti griglia(const std::vector<std::string>& teste, int righe = 1) {
    GrigliaTesti g{teste};
    for (int r = 1; r <= righe; ++r) {
        std::vector<std::string> riga;
        for (std::size_t c = 0; c < teste.size(); ++c)
            riga.push_back(std::to_string(r) + "." + std::to_string(c));
        g.push_back(riga);
    }
    return g;
}

// Heads of the ten-column residual concentrations grid plus one body row; "Suolo prof." is a head
// twice, which the page-break test counts.
const GrigliaTesti kCRA = griglia({"", "Suolo sup.", "Suolo prof.", "Falda", "Suolo sup.", "Suolo prof.", "Falda",
                                   "Suolo", "Falda", "Eluato"});
const GrigliaTesti kHIFalda = griglia({"", "Rischio dal suolo", "Rischio dall'eluato", "Rischio dalla falda",
                                       "Rischio dal prodotto"});
// Heads of both hydrocarbon tables; the drawn head row shows them with suffixes added, not as
// written here.
const std::vector<std::string> kTesteIdrocarburi = {"Contaminante", "Rischio", "Contaminante", "Rischio", "Rischio Max"};

// Carcinogenic-risks data for kSito, in Italian with both receptors ticked unless told otherwise;
// the grid is moved in.
DatiRischiCanc rischiCanc(GrigliaTesti g, const std::string& lingua = "IT", bool residenti = true,
                          bool lavoratori = true) {
    return {kSito, lingua, "Rischi per sostanze cancerogene", residenti, lavoratori, std::move(g)};
}

DatiRischiIdrocarburi idrocarburi(GrigliaTesti leggeri, GrigliaTesti pesanti) {
    return {kSito, "Rischi idrocarburi : ADULTI", "Z1", PercorsoIdrocarburi::VaporiIndoorSS, RecettoreIdrocarburi::Adulti,
            std::move(leggeri), std::move(pesanti)};
}

// Draws onto a new surface, so calling it twice on one report, as the short-heads test does, gives
// two independent recordings.
RecordingSurface disegnato(const ReportStampa& report) {
    RecordingSurface carta;
    DisegnaReport(carta, report);
    return carta;
}

RecordingSurface disegnato(const DatiRischiIdrocarburi& dati) {
    RecordingSurface carta;
    DisegnaRischiIdrocarburi(carta, dati);
    return carta;
}

// What stands on one line of one page, left to right.
std::vector<Placed> rigaA(const RecordingSurface& carta, float y, int pagina = 1) {
    std::vector<Placed> riga;
    // Compares y with exact float equality, so rows are found only at their exact twip values; the
    // order kept is the order of drawing.
    for (const Placed& p : carta.placed())
        if (p.page == pagina && p.y == y)
            riga.push_back(p);
    return riga;
}

std::vector<std::string> testi(const std::vector<Placed>& riga) {
    std::vector<std::string> t;
    for (const Placed& p : riga)
        t.push_back(p.text);
    return t;
}

std::vector<float> ascisse(const std::vector<Placed>& riga) {
    std::vector<float> x;
    for (const Placed& p : riga)
        x.push_back(p.x);
    return x;
}

// One table-driven layout case: the trace label, a lambda that draws a new surface, the expected
// first call, three header lines, head-row y and font size, the column x's shared by head and body
// rows, and the first body row's y.
struct CasoReport {
    const char* nome;
    std::function<RecordingSurface()> disegna;
    int orientamento;
    std::vector<std::string> intestazione;
    float yTesta;
    float dimensione;
    std::vector<float> x;
    float yCorpo;
};

TEST(ReportRisultati, HeaderHeadRowAndBodyOfEachReportStandAtTheirPlaces) {
    const std::string file = "File : SITO.MDB      Corvanel 3.1";
    // Seventeen column x's of the landscape risk reports: 400 for the first, then 2000, and 800
    // apart from there on.
    const std::vector<float> x17 = {400,  2000, 2800, 3600,  4400,  5200,  6000,  6800, 7600,
                                    8400, 9200, 10000, 10800, 11600, 12400, 13200, 14000};
    const CasoReport casi[] = {
        {"carcinogenic risks", [] { return disegnato(ReportRischiCanc(rischiCanc(griglia(kTesteRischiIT)))); },
         2, {file, "AREA : AR01", "Rischi per sostanze cancerogene - Residenti e Lavoratori"}, 1800, 6, x17, 2400},
        {"carcinogenic risks, groundwater only",
         [] {
             return disegnato(ReportRischiCanc(rischiCanc(griglia({"", "Vapori indoor dalla Falda",
                 "Vapori all'aperto dalla Falda", "Vapori indoor dal prodotto", "Vapori all'aperto dal prodotto",
                 "RISCHIO DALLA FALDA", "RISCHIO DAL PRODOTTO"}))));
         },
         2, {file, "AREA : AR01", "Rischi per sostanze cancerogene - Residenti e Lavoratori"}, 1800, 6,
         {400, 2000, 2800, 3600, 4400, 5200, 6000}, 2400},
        {"hazard indices",
         [] {
             return disegnato(ReportRischiNonCanc({kSito, "HI per sostanze non cancerogene : LAVORATORI",
                                                   griglia(testeHI(kTesteRischiIT, "RISCHIO", "HI"))}));
         },
         2, {file, "AREA : AR01", "HI per sostanze non cancerogene : LAVORATORI"}, 1800, 6, x17, 2400},
        {"residual concentrations",
         [] { return disegnato(ReportCRA({kSito, "CSR - Concentrazioni Soglia di Rischio", kCRA})); }, 1,
         {file, "AREA : AR01", "CSR - Concentrazioni Soglia di Rischio"}, 1800, 8,
         {400, 2400, 3400, 4400, 5400, 6400, 7400, 8400, 9400, 10400}, 2500},
        {"groundwater hazard indices", [] { return disegnato(ReportHIFalda({kSito, "HI per la Falda", kHIFalda})); },
         1, {"FILE : SITO.MDB      Corvanel 3.1", "AREA : AR01", "HI per la Falda"}, 1800, 8,
         {800, 3300, 5100, 6900, 8700}, 2400},
        {"hydrocarbon risks", [] { return disegnato(idrocarburi(griglia(kTesteIdrocarburi), griglia(kTesteIdrocarburi))); },
         2, {file, "AREA : AR01 - ZONA : Z1", "Rischi idrocarburi : ADULTI Vapori indoor Suolo superficiale - Adulti"},
         2200, 8, {400, 2400, 3900, 5900, 7400}, 2400},
    };
    for (const CasoReport& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const RecordingSurface carta = caso.disegna();
        // The first recorded call names the orientation: 2 for the landscape reports, 1 for the
        // portrait ones.
        EXPECT_EQ(carta.calls().front(), "Orientation " + std::to_string(caso.orientamento));
        // Page width in twips used to check the centring: 16838 in landscape and 11906 in
        // portrait.
        const float larghezza = caso.orientamento == 2 ? 16838 : 11906;
        for (std::size_t i = 0; i < 3; ++i) {
            const Placed& riga = carta.placed().at(i);
            EXPECT_EQ(riga.text, caso.intestazione[i]);
            EXPECT_EQ(riga.y, 400.0f * (i + 1));
            // Centring counts 120 twips per character: "AREA : AR01" has 11 characters, so on a
            // landscape page x = (16838 - 1320) / 2 = 7759.
            EXPECT_EQ(riga.x, (larghezza - 120.0f * riga.text.size()) / 2);
            EXPECT_EQ(riga.font, "Arial");
            EXPECT_TRUE(riga.bold);
            EXPECT_EQ(riga.size, 12);
        }
        const auto testa = rigaA(carta, caso.yTesta);
        // Even the empty first head is placed, so the head row has exactly one placement per
        // column.
        EXPECT_EQ(ascisse(testa), caso.x);
        for (const Placed& p : testa) {
            EXPECT_TRUE(p.bold) << p.text;
            EXPECT_EQ(p.font, "Times New Roman");
            EXPECT_EQ(p.size, caso.dimensione);
        }
        const auto corpo = rigaA(carta, caso.yCorpo);
        EXPECT_EQ(ascisse(corpo), caso.x);
        ASSERT_FALSE(corpo.empty());
        EXPECT_EQ(corpo[0].text, "1.0");
        // With n columns, row 1 ends in "1.(n-1)", such as "1.16" for seventeen, which shows every
        // body column is printed unshortened.
        EXPECT_EQ(corpo.back().text, "1." + std::to_string(caso.x.size() - 1)) << "body cells as the grid holds them";
        EXPECT_FALSE(corpo[0].bold);
        EXPECT_EQ(carta.pages(), 1);
        EXPECT_FALSE(carta.ended()) << "the document is ended by the frame's Stampa";
    }
}

TEST(ReportRisultati, LongPathwayHeadsPrintShortWithTheShallowSoilTotalsNamedSS) {
    struct Caso {
        const char* nome;
        std::vector<std::string> teste;
        std::string (*breve)(const std::string&);
        std::vector<std::string> attese;
    };
    const std::vector<std::string> percorsiIT = {"", "Ing.suo.", "Con.der.", "Pol.Ind", "Pol.Out", "Vap.Ind.SS",
                                                 "Vap.Out SS", "Vap.Ind.SP", "Vap.Out SP", "Vap.Ind.Falda",
                                                 "Vap.Out Falda"};
    const std::vector<std::string> percorsiEN = {"", "Soil Ing.", "Der.Con.", "Ind.Dust", "Out.Dust", "Ind.Vap.SS",
                                                 "Out.Vap.SS", "Ind.Vap.DS", "Out.Vap.DS", "Ind.Vap.Gr.",
                                                 "Out.Vap.Gr."};
    // Appends b to a copy of a; each case adds its product-vapour heads and four totals to the
    // eleven pathway heads shared by both reports.
    auto con = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The last two cases show that shortening matches whole heads only: a different case or an
    // extra blank leaves a head unchanged, and the hazard-index report shortens an HI total but
    // leaves a RISCHIO total as it is.
    const Caso casi[] = {
        {"risks, Italian", kTesteRischiIT, TestaBreveRischi,
         con(percorsiIT, {"Vap.Ind.Prod.", "Vap.Out Prod.", "RISCHIO SS", "RISCHIO SP", "RSICHIO F", "RISCHIO P"})},
        {"risks, English", kTesteRischiEN, TestaBreveRischi,
         con(percorsiEN, {"Ind.Vap.Prod.", "Out.Vap.Prod.", "RISK SS", "RISK DS", "RISK G.", "RISK P."})},
        {"hazard indices, Italian", testeHI(kTesteRischiIT, "RISCHIO", "HI"), TestaBreveHI,
         con(percorsiIT, {"Vap.Ind.Pr.", "Vap.Out Pr.", "HI SS", "HI SP", "HI FALDA", "HI PROD."})},
        {"hazard indices, English", testeHI(kTesteRischiEN, "RISK", "HI"), TestaBreveHI,
         con(percorsiEN, {"Ind.Vap.Pr.", "Out.Vap.Pr.", "HI SS", "HI DS", "HI GR.", "HI P."})},
        {"other heads, or a case or blank away from one", {"", "Totale", "ingestione di suolo", "RISK FROM  DEEP SOIL",
          "HI DALLA FALDA "}, TestaBreveRischi,
         {"", "Totale", "ingestione di suolo", "RISK FROM  DEEP SOIL", "HI DALLA FALDA "}},
        {"a risk total is no hazard index head", {"RISCHIO DALLA FALDA", "HI DALLA FALDA"}, TestaBreveHI,
         {"RISCHIO DALLA FALDA", "HI FALDA"}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // A case whose shortener is TestaBreveHI draws the hazard-index report and any other case
        // the carcinogenic one, so the expected texts are what each report really prints.
        const bool hi = caso.breve == TestaBreveHI;
        const ReportStampa report = hi ? ReportRischiNonCanc({kSito, "HI", griglia(caso.teste)})
                                       : ReportRischiCanc(rischiCanc(griglia(caso.teste)));
        // The head row at 1800 holds the short forms, while the body at 2400 keeps its cells as
        // the grid holds them.
        EXPECT_EQ(testi(rigaA(disegnato(report), 1800)), caso.attese);
        EXPECT_EQ(testi(rigaA(disegnato(report), 2400)).at(1), "1.1") << "body cells are not shortened";
    }
}

TEST(ReportRisultati, LineThreeOfTheCarcinogenicRisksNamesTheTickedReceptors) {
    struct Caso { const char* lingua; bool residenti; bool lavoratori; const char* riga3; };
    // "UK" gives English receptor names and the lower-case "it" still gives Italian; with no
    // receptor ticked the line ends at the separator.
    const Caso casi[] = {
        {"IT", true, true, "Rischi per sostanze cancerogene - Residenti e Lavoratori"},
        {"IT", true, false, "Rischi per sostanze cancerogene - Residenti"},
        {"IT", false, true, "Rischi per sostanze cancerogene - Lavoratori"},
        {"IT", false, false, "Rischi per sostanze cancerogene - "},
        {"UK", true, true, "Rischi per sostanze cancerogene - Resident and Workers"},
        {"UK", true, false, "Rischi per sostanze cancerogene - Resident"},
        {"UK", false, true, "Rischi per sostanze cancerogene - Workers"},
        {"it", false, true, "Rischi per sostanze cancerogene - Lavoratori"},
    };
    for (const Caso& caso : casi) {
        const RecordingSurface carta = disegnato(
            ReportRischiCanc(rischiCanc({kTesteRischiIT}, caso.lingua, caso.residenti, caso.lavoratori)));
        EXPECT_EQ(rigaA(carta, 1200).at(0).text, caso.riga3) << caso.lingua << caso.residenti << caso.lavoratori;
    }
}

TEST(ReportRisultati, AGridWithOnlyItsHeadRowPrintsTheHeaderAndTheHeadBlockOnly) {
    const RecordingSurface rischi = disegnato(ReportRischiCanc(rischiCanc({kTesteRischiIT}, "IT", false, false)));
    // Three header lines plus seventeen heads, the empty one included; no body line is placed.
    EXPECT_EQ(rischi.placed().size(), 3u + 17u);
    const RecordingSurface cra = disegnato(ReportCRA({kSito, "CSR", {kCRA[0]}}));
    EXPECT_EQ(cra.placed().size(), 3u + 10u + 10u) << "head row and units row";
    // Drawing ends with the current y at 2500, the y where this report's body would begin.
    EXPECT_EQ(cra.calls().back(), "CurrentY 2500");
}

// Times New Roman bold 8 is 192 twips a line on the recording surface.
TEST(ReportRisultati, TheHydrocarbonTablesStandOneBelowTheOtherUnderTheirTitles) {
    struct Caso {
        const char* nome;
        int righeLeggeri;
        float yTitolo2;
    };
    // The second title stands 400 below the line that follows the first table's last row.
    const Caso casi[] = {
        {"empty first grid", 0, 2400 + 400},
        {"three rows in the first grid", 3, 2400 + 3 * 192 + 400},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The second grid always has two rows, so its placements follow those of the first grid.
        const RecordingSurface carta =
            disegnato(idrocarburi(griglia(kTesteIdrocarburi, caso.righeLeggeri), griglia(kTesteIdrocarburi, 2)));
        const auto titolo1 = carta.placedAs("C<12");
        ASSERT_EQ(titolo1.size(), 1u);
        EXPECT_EQ(titolo1[0].y, 1800);
        EXPECT_EQ(titolo1[0].x, 400);
        EXPECT_TRUE(titolo1[0].bold);
        EXPECT_EQ(titolo1[0].size, 8);
        EXPECT_EQ(titolo1[0].font, "Times New Roman");
        // The head row at 2200 shows " MADEP" and " TPH" added to the first and second pairs of
        // heads and a blank added after the last.
        EXPECT_EQ(testi(rigaA(carta, 2200)), (std::vector<std::string>{"Contaminante MADEP", "Rischio MADEP",
                                                                      "Contaminante TPH", "Rischio TPH",
                                                                      "Rischio Max "}));
        // Row r of the first table stands at 2400 + 192 (r - 1), so row 3 is at 2784; at(0) finds
        // the first table's cell, since "1.4" and "2.4" are also in the second table, which is
        // drawn later.
        for (int r = 1; r <= caso.righeLeggeri; ++r)
            EXPECT_EQ(carta.placedAs(std::to_string(r) + ".4").at(0).y, 2400 + 192 * (r - 1));

        // With three rows the second title is at 2400 + 576 + 400 = 3376; with none it is at 2800.
        const auto titolo2 = carta.placedAs("C>12");
        ASSERT_EQ(titolo2.size(), 1u);
        EXPECT_EQ(titolo2[0].y, caso.yTitolo2);
        EXPECT_EQ(titolo2[0].x, 400);
        // The head row 400 below the line after the title, the body 200 below the head row.
        const float yTesta2 = caso.yTitolo2 + 192 + 400;
        // For three first-table rows the second head row is at 3376 + 192 + 400 = 3968 and its
        // body starts at 4168.
        EXPECT_EQ(ascisse(rigaA(carta, yTesta2)), (std::vector<float>{400, 2400, 3900, 5900, 7400}));
        EXPECT_TRUE(rigaA(carta, yTesta2).at(0).bold);
        EXPECT_EQ(rigaA(carta, yTesta2).at(0).text, "Contaminante MADEP");
        const auto corpo2 = rigaA(carta, yTesta2 + 200);
        EXPECT_FALSE(corpo2.at(0).bold);
        EXPECT_EQ(corpo2.size(), 5u);
        // back() picks the second table's "2.0", because a first grid of three rows also holds a
        // "2.0".
        EXPECT_EQ(carta.placedAs("2.0").back().y, yTesta2 + 200 + 192) << "the second table's rows, a line apart";
        EXPECT_EQ(carta.pages(), 1);
    }
}

TEST(ReportRisultati, TheHydrocarbonLinesKeepTheirItalianTextsInEnglish) {
    struct Caso { PercorsoIdrocarburi percorso; RecettoreIdrocarburi recettore; const char* riga3; };
    const Caso casi[] = {
        {PercorsoIdrocarburi::Ingestione, RecettoreIdrocarburi::Bambini, "Hydrocarbons Risks : CHILDS Ingestione di suolo - Bambini"},
        {PercorsoIdrocarburi::VaporiApertoSP, RecettoreIdrocarburi::Lavoratori,
         "Hydrocarbons Risks : CHILDS Vapori all'aperto Suolo profondo - Lavoratori"},
        {PercorsoIdrocarburi::VaporiApertoFalda, RecettoreIdrocarburi::Adulti,
         "Hydrocarbons Risks : CHILDS Vapori all'aperto dalla falda - Adulti"},
    };
    for (const Caso& caso : casi) {
        DatiRischiIdrocarburi dati = idrocarburi({{"Contaminant", "Risk", "Contaminant", "Risk", "Max Risk"}},
                                                 {{"Contaminant", "Risk", "Contaminant", "Risk", "Max Risk"}});
        dati.titolo = "Hydrocarbons Risks : CHILDS";
        dati.codiceZonaVista = "";
        dati.percorso = caso.percorso;
        dati.recettore = caso.recettore;
        const RecordingSurface carta = disegnato(dati);
        EXPECT_EQ(rigaA(carta, 800).at(0).text, "AREA : AR01 - ZONA : ") << "no zone filled yet";
        EXPECT_EQ(rigaA(carta, 1200).at(0).text, caso.riga3);
        // A blank is added after the last head whatever its text.
        EXPECT_EQ(testi(rigaA(carta, 2200)).back(), "Max Risk ");
    }
}

TEST(ReportRisultati, TheResidualConcentrationUnitsRowStandsUnderTheHeadsInBothLanguages) {
    // English grid with a zone-label row, an empty row and a short Benzene row of eight cells.
    const GrigliaTesti inglese = {{"", "Shallow soil", "Deep soil", "Groundwater", "Shallow soil", "Deep soil",
                                   "Groundwater", "Soil", "Groundwater", "Leach Test"},
                                  {"ZONA 1 - RESIDENZIALE"},
                                  {},
                                  {"      Benzene (S)", "1.20E-02", "", "", "", "", "", "3.00E+00"}};
    for (const GrigliaTesti& g : {kCRA, inglese}) {
        const RecordingSurface carta = disegnato(ReportCRA({kSito, "SSTL Site Specific Target Levels", g}));
        // The units row is one 192-twip line below the heads at 1800, and the units are the same
        // in both languages, so they follow the column rather than the head text.
        const auto unita = rigaA(carta, 1800 + 192);
        EXPECT_EQ(testi(unita), (std::vector<std::string>{"", "mg/Kg", "mg/Kg", "mg/l", "mg/Kg", "mg/Kg", "mg/l",
                                                          "mg/Kg", "mg/l", "mg/l"}));
        EXPECT_EQ(ascisse(unita), (std::vector<float>{400, 2400, 3400, 4400, 5400, 6400, 7400, 8400, 9400, 10400}));
        EXPECT_TRUE(unita.at(1).bold);
        // The body starts at 2500 with row 1, the zone label.
        EXPECT_EQ(rigaA(carta, 2500).at(0).text, g[1][0]);
    }
    // A blank row keeps its line; a blank cell prints nothing and the next keeps its x.
    const RecordingSurface carta = disegnato(ReportCRA({kSito, "SSTL", inglese}));
    const auto benzene = carta.placedAs("      Benzene (S)").at(0);
    // The empty row 2 takes 2692, so Benzene lands at 2500 + 2 * 192 = 2884.
    EXPECT_EQ(benzene.y, 2500 + 2 * 192);
    // Cell 7 keeps column 7's x of 8400 although cells 2 to 6 are blank.
    EXPECT_EQ(carta.placedAs("3.00E+00").at(0).x, 8400);
}

// Landscape pages are 11906 twips high: the body goes on while lines start above 10306.
TEST(ReportRisultati, ALongTableGoesOnToANewPageWithItsHeadRowAgain) {
    // Size 6 lines are 144 twips: rows at 2400 + 144 k up to 10306, 55 on the first page.
    const RecordingSurface rischi = disegnato(ReportRischiCanc(rischiCanc(griglia(kTesteRischiEN, 80), "UK")));
    // Row 55 (k = 54) is at 2400 + 7776 = 10176; row 56 would be at 10320, past 10306, so it goes
    // to page 2.
    EXPECT_EQ(rischi.placedAs("55.0").at(0).page, 1);
    EXPECT_EQ(rischi.placedAs("56.0").at(0).page, 2);
    // On page 2 the head row is back at 800, and row 56 stands two 144-twip lines below it, at
    // 1088.
    EXPECT_EQ(rischi.placedAs("56.0").at(0).y, 800 + 2 * 144);
    const auto testa2 = rigaA(rischi, 800, 2);
    // The repeated head row equals the first page's, short forms included.
    EXPECT_EQ(testi(testa2), testi(rigaA(rischi, 1800)));
    EXPECT_EQ(testa2.at(13).text, "RISK SS");
    EXPECT_TRUE(testa2.at(13).bold);
    EXPECT_EQ(rischi.pages(), 2);

    // Portrait at size 8: the head row and the units row both come again.
    const RecordingSurface cra = disegnato(ReportCRA({kSito, "CSR", griglia(kCRA[0], 90)}));
    EXPECT_EQ(cra.pages(), 2);
    EXPECT_EQ(testi(rigaA(cra, 800, 2)).at(1), "Suolo sup.");
    EXPECT_EQ(testi(rigaA(cra, 800 + 192, 2)).at(1), "mg/Kg");
    // Two "Suolo prof." columns on each of two pages give 4; the body cells read "r.c", so none of
    // them match.
    EXPECT_EQ(cra.placedAs("Suolo prof.").size(), 4u);
}

TEST(ReportRisultati, TheSecondHydrocarbonTableStartsANewPageWhenTheFirstEndsAtTheFoot) {
    // 41 rows end the first table at 2400 + 41 * 192 = 10272; its title would stand at 10672,
    // with no room for its head row and a first body row above 10306.
    const RecordingSurface carta = disegnato(idrocarburi(griglia(kTesteIdrocarburi, 41), griglia(kTesteIdrocarburi, 1)));
    EXPECT_EQ(carta.placedAs("41.0").at(0).page, 1);
    const auto titolo2 = carta.placedAs("C>12").at(0);
    // The whole second table moves: its title stands at 800, its head row at 1392 and its first
    // body row at 1592.
    EXPECT_EQ(titolo2.page, 2);
    EXPECT_EQ(titolo2.y, 800);
    EXPECT_EQ(testi(rigaA(carta, 800 + 192 + 400, 2)).at(0), "Contaminante MADEP");
    EXPECT_EQ(rigaA(carta, 800 + 192 + 600, 2).at(0).text, "1.0");
    EXPECT_EQ(carta.pages(), 2);
}

}  // namespace
