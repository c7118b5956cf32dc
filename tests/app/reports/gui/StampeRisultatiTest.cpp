/*
 * Tests each results report print call: cancer and non-cancer risks, hydrocarbon risks, residual
 * concentrations and the groundwater hazard index. Each case builds its grid through TestiGriglia
 * as a window would hand it over and prints to the PDF picked when SoloPdf reports no printer. It
 * then checks the page count and the texts found, including the short head labels and unit rows
 * that replace the long column titles. Further tests check that the concentration table repeats
 * its head and units on page two, that No prints nothing, and that a failing default printer is
 * told.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/reports/gui/StampeRisultati.h"
#include "platform/print/Printers.h"
#include "platform/print/QtPrinterSurface.h"
#include "platform/ui/ScriptedDialogs.h"
#include "SoloPdf.h"
#include "support/TempFolder.h"
#include "support/ToolOutput.h"
#include "support/qt/TestGrid.h"

namespace {

using platform::ui::Dialogs;
using testsupport::TestGrid;

// Project file name and area code, which the tests expect in the header as "File : SITO.MDB" and
// "AREA : AR01".
const SitoStampa kSito{"SITO.MDB", "AR01"};

// A window's grid as it stands, read the way the windows hand it to their report.
GrigliaTesti testiDi(const std::vector<QStringList>& righe) { return TestiGriglia(TestGrid(righe).view()); }

// A ten-cell head row, a short row, a zone row and a blank row, then one indented row per
// contaminant. With 80 contaminants the table needs two pages.
std::vector<QStringList> concentrazioni(int contaminanti) {
    std::vector<QStringList> righe = {
        {"", "Suolo sup.", "Suolo prof.", "Falda", "Suolo sup.", "Suolo prof.", "Falda", "Suolo", "Falda", "Eluato"},
        {"", "", ""},
        {"ZONA 1 - RESIDENZIALE"},
        {""}};
    for (int i = 1; i <= contaminanti; ++i)
        righe.push_back({QString("      Sostanza%1 (S)").arg(i), "1.20E-02", "", "4.50E-01", "", "", "", "3.00E+00"});
    return righe;
}

// nome labels failures, stampa runs the print call on a context, and pagine and testi are the page
// count and strings expected in the PDF.
struct CasoStampa {
    const char* nome;
    std::function<bool(const ContestoStampa&)> stampa;
    int pagine;
    std::vector<std::string> testi;
};

// Returns fresh cases on each call, so each test builds its own grids.
std::vector<CasoStampa> casi() {
    return {
        {"RischiCanc",
         [](const ContestoStampa& c) {
             // The expected title gains " - Residenti e Lavoratori". The long column titles are
             // expected as short labels such as Ing.suo. and RISCHIO SS.
             return StampaRischiCanc(c, {kSito, "IT", "Rischi per sostanze cancerogene", true, true,
                                         testiDi({{"", "Ingestione di suolo", "Contatto dermico",
                                                   "Vapori indoor dal prodotto", "Vapori all'aperto dal prodotto",
                                                   "RISCHIO DAL SUOLO SUPERFICIALE", "RISCHIO DAL PRODOTTO"},
                                                  {"ZONA 1"}, {"SUOLO SUPERFICIALE"},
                                                  {"Benzene", "1.2E-05", "3.4E-07"}})});
         },
         1,
         {"File : SITO.MDB", "Corvanel 3.1", "AREA : AR01", "Rischi per sostanze cancerogene - Residenti e Lavoratori",
          "Ing.suo.", "Vap.Ind.Prod.", "RISCHIO SS", "RISCHIO P", "Benzene", "1.2E-05", "3.4E-07"}},
        {"RischiNonCanc",
         [](const ContestoStampa& c) {
             return StampaRischiNonCanc(c, {kSito, "HI for contaminant : WORKERS",
                                            testiDi({{"", "Soil ingestion", "Indoor vapours from free product",
                                                      "Outdoor vapours from free product", "HI FROM SHALLOW SOIL",
                                                      "HI FROM FREE PRODUCT"},
                                                     {"Toluene", "2.0E-01"}})});
         },
         1, {"HI for contaminant : WORKERS", "Soil Ing.", "Ind.Vap.Pr.", "HI SS", "HI P.", "Toluene", "2.0E-01"}},
        {"RischiIdrocarburi",
         [](const ContestoStampa& c) {
             // Both hydrocarbon grids share this head row. The report is expected to add its own
             // C<12 and C>12 parts and the MADEP and TPH headings.
             const QStringList teste = {"Contaminante", "Rischio", "Contaminante", "Rischio", "Rischio Max"};
             return StampaRischiIdrocarburi(
                 c, {kSito, "Rischi idrocarburi : LAVORATORI", "Z1", PercorsoIdrocarburi::Contatto,
                     RecettoreIdrocarburi::Lavoratori, testiDi({teste, {"C9-C10 Aromatici", "1.0E-06"}}),
                     testiDi({teste, {"C19-C36 Alifatici", "2.0E-07"}})});
         },
         1,
         {"AREA : AR01 - ZONA : Z1", "Rischi idrocarburi : LAVORATORI Contatto dermico - Lavoratori", "C<12", "C>12",
          "Contaminante MADEP", "Rischio TPH", "C9-C10 Aromatici", "C19-C36 Alifatici"}},
        {"CRA, a table over two pages",
         [](const ContestoStampa& c) {
             // 80 contaminants plus the four leading rows spread the table over two pages.
             return StampaCRA(c, {kSito, "CSR - Concentrazioni Soglia di Rischio", testiDi(concentrazioni(80))});
         },
         2, {"CSR - Concentrazioni Soglia di Rischio", "Suolo sup.", "mg/Kg", "ZONA 1 - RESIDENZIALE",
             "Sostanza1 (S)", "Sostanza80 (S)", "4.50E-01"}},
        {"CRAIdrocarburi",
         [](const ContestoStampa& c) {
             // The row has only a name, yet the expected units mg/Kg and mg/l still appear, so the
             // report adds them.
             return StampaCRA(c, {kSito, "SSTL - Site Specific Target Levels Hydrocarbons",
                                  testiDi({{"", "Shallow soil", "Deep soil", "Groundwater"}, {"      C>12 Alifatici"}})});
         },
         1, {"SSTL - Site Specific Target Levels Hydrocarbons", "Shallow soil", "mg/Kg", "mg/l", "C>12 Alifatici"}},
        {"HIFalda",
         [](const ContestoStampa& c) {
             // This report's header is expected in capitals as "FILE : SITO.MDB", unlike the "File
             // :" of RischiCanc.
             return StampaHIFalda(c, {kSito, "HI to water resource",
                                      testiDi({{"", "Risk from soil", "Risk from leach test", "Risk from groundwater",
                                                "Risk from free product"},
                                               {"      Benzene", "Acceptable", "Not Acceptable"}})});
         },
         1, {"FILE : SITO.MDB", "Corvanel 3.1", "AREA : AR01", "HI to water resource", "Risk from soil", "Benzene",
             "Acceptable", "Not Acceptable"}},
    };
}

class StampeRisultati : public ::testing::Test {
protected:
    platform::ui::ScriptedDialogs dialogs;
    testsupport::TempFolder cartella;
};

TEST_F(StampeRisultati, EachReportPrintsItsPagesAndTextsToThePdfPickedWithoutAPrinter) {
    SoloPdf pdf;
    const ContestoStampa contesto{dialogs, pdf, "IT"};
    int numero = 0;
    for (const CasoStampa& caso : casi()) {
        // Labels each failure with the case name; the ASSERT below stops the loop at the first
        // print that fails.
        SCOPED_TRACE(caso.nome);
        const std::string file = cartella.file("report" + std::to_string(++numero) + ".pdf");
        dialogs.answerNext(Dialogs::Answer::Yes);
        dialogs.chooseFile(QString::fromStdString(file));
        ASSERT_TRUE(caso.stampa(contesto));
        EXPECT_EQ(testsupport::pdfPages(file), caso.pagine);
        const std::string testo = testsupport::pdfText(file);
        for (const std::string& atteso : caso.testi)
            EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << " in\n" << testo;
    }
    EXPECT_TRUE(dialogs.scriptUsedUp());
}

TEST_F(StampeRisultati, TheLongResidualConcentrationTableRepeatsItsHeadAndUnitsOnPageTwo) {
    SoloPdf pdf;
    const ContestoStampa contesto{dialogs, pdf, "IT"};
    const std::string file = cartella.file("CRA.pdf");
    dialogs.answerNext(Dialogs::Answer::Yes);
    dialogs.chooseFile(QString::fromStdString(file));
    ASSERT_TRUE(StampaCRA(contesto, {kSito, "CSR - Concentrazioni Soglia di Rischio", testiDi(concentrazioni(80))}));
    const std::string testo = testsupport::pdfText(file);
    const auto pagina2 = testo.find('\f');
    ASSERT_NE(pagina2, std::string::npos);
    const std::string seconda = testo.substr(pagina2);
    // Only the table parts repeat on page 2: the head row, the units row and the remaining rows.
    EXPECT_EQ(seconda.find("CSR - Concentrazioni"), std::string::npos) << "the header lines stand on page 1 only";
    EXPECT_NE(seconda.find("Suolo prof."), std::string::npos) << seconda;
    EXPECT_NE(seconda.find("mg/Kg"), std::string::npos);
    EXPECT_NE(seconda.find("Sostanza80 (S)"), std::string::npos);
}

TEST_F(StampeRisultati, AnsweringNoPrintsNothing) {
    platform::print::RecordingPrinters stampanti;
    const ContestoStampa contesto{dialogs, stampanti, "UK"};
    for (const CasoStampa& caso : casi()) {
        dialogs.answerNext(Dialogs::Answer::No);
        EXPECT_FALSE(caso.stampa(contesto)) << caso.nome;
        EXPECT_EQ(dialogs.calls().back().text, "Are you sure you want to print ?");
    }
    EXPECT_TRUE(stampanti.opened.empty());
    // Each No ends its call after the single question, so there is one dialog call per case.
    EXPECT_EQ(dialogs.calls().size(), casi().size());
}

TEST_F(StampeRisultati, OnTheDefaultPrinterTheDocumentIsEndedAndAFailureIsTold) {
    platform::print::RecordingPrinters stampanti;
    stampanti.failAtEndDoc = "paper jam";
    const ContestoStampa contesto{dialogs, stampanti, "IT"};
    // Index 2 is the hydrocarbon risks case, whose added C>12 head cell is looked for on the
    // recorded surface.
    const CasoStampa caso = casi()[2];
    dialogs.answerNext(Dialogs::Answer::Yes);
    EXPECT_FALSE(caso.stampa(contesto));
    ASSERT_EQ(stampanti.opened.size(), 1u);
    // The document was drawn and ended before the failure at EndDoc was shown, with the printer's
    // text as detail.
    EXPECT_EQ(stampanti.opened[0]->calls().back(), "EndDoc");
    EXPECT_EQ(stampanti.opened[0]->placedAs("C>12").size(), 1u);
    EXPECT_EQ(dialogs.calls().back().text, "La stampa non è riuscita: la stampante ha rifiutato il documento.");
    EXPECT_EQ(dialogs.calls().back().detail, "paper jam");
}

}  // namespace
