/*
 * Tests how a report is drawn onto a recording surface and the confirmed-print flow around it.
 * DisegnaReport is checked call by call: centred Arial 12 header lines on page 1 only, a bold
 * Times New Roman head block, size-8 body rows, and page breaks that repeat the head block.
 * StampaReport is checked against scripted dialogs and printers. It asks the print question, opens
 * the default printer or, without one, a PDF the user picks, and tells failures. The last tests
 * write real PDFs through SoloPdf and a scripted progress that can cancel partway through the
 * document.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "app/reports/gui/CorniceStampa.h"
#include "platform/print/Printers.h"
#include "platform/print/QtPrinterSurface.h"
#include "platform/system/Progress.h"
#include "platform/ui/ScriptedDialogs.h"
#include "SoloPdf.h"
#include "support/TempFolder.h"
#include "support/ToolOutput.h"
#include "support/qt/TestGrid.h"

namespace {

using platform::print::RecordingSurface;
using platform::ui::Dialogs;
using testsupport::TestGrid;

// A portrait report of a five-column grid at size 8, as the groundwater hazard index
// report prints one.
ReportStampa reportDi(const TestGrid& griglia, std::vector<std::string> intestazione = {"File : SITO.MDB      Corvanel 3.1",
                                                                                         "AREA : AR1", "HI per la Falda"}) {
    ReportStampa report;
    report.orientamento = kVerticale;
    report.intestazione = std::move(intestazione);
    // Columns start at 800 and step 2500, then 1800, so five columns stand at 800, 3300, 5100,
    // 6900 and 8700. The 8 is the table's font size.
    report.tabella = TabellaDaGriglia(griglia.view(), PosizioniColonne(griglia.view().cols(), 800, {2500, 1800}), 8);
    return report;
}

// Row 0 is a three-cell head row. Rows 1 to quante are labelled "Riga r", carry "r,0E-02" and an
// empty third cell, so each row can be found by its label.
std::vector<QStringList> righeNumerate(int quante) {
    std::vector<QStringList> righe{{"", "Suolo", "Eluato"}};
    for (int r = 1; r <= quante; ++r)
        righe.push_back({QString("Riga %1").arg(r), QString("%1,0E-02").arg(r), ""});
    return righe;
}

TEST(CorniceStampa, EveryCallOfASmallReportInOrder) {
    const TestGrid griglia{{"", "Suolo"}, {"Benzene", "1,2"}};
    RecordingSurface carta;
    DisegnaReport(carta, reportDi(griglia, {"AB", "C"}));
    // Lines centred on the 11906-twip portrait sheet: 2 characters of Arial 12 are 240 wide.
    const std::vector<std::string> attese = {
        "Orientation 1", "FontName Arial", "FontBold 1", "FontItalic 0", "FontSize 12",
        "CurrentY 400", "CurrentX 5833", "Print AB", "NewLine",
        "CurrentY 800", "CurrentX 5893", "Print C", "NewLine",
        "FontName Times New Roman", "FontBold 1", "FontSize 8", "CurrentY 1800",
        "CurrentX 800", "Print ", "CurrentX 3300", "Print Suolo",
        "FontBold 0", "CurrentY 2400",
        "CurrentX 800", "Print Benzene", "CurrentX 3300", "Print 1,2", "NewLine"};
    // The head row is bold at 1800 with its empty first cell still printed, and it gets no
    // NewLine. The body then drops bold and starts at 2400. "C" is centred at (11906 − 120) / 2 =
    // 5893.
    EXPECT_EQ(carta.calls(), attese);
}

TEST(CorniceStampa, HeaderHeadRowAndBodyStandAtTheirPlaces) {
    const TestGrid griglia{{"", "Suolo", "Eluato"}, {"ZONA 1", "", ""}, {"", "", ""}, {"Benzene", "", "3,0E-01"}};
    RecordingSurface carta;
    DisegnaReport(carta, reportDi(griglia));

    const auto& righe = carta.placed();
    ASSERT_GE(righe.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Header lines step 400 twips from 400. Each Arial 12 character counts as 120 twips when
        // centring, so "AREA : AR1" (10 characters) starts at (11906 − 1200) / 2 = 5353.
        EXPECT_EQ(righe[i].y, 400.0f * (i + 1));
        EXPECT_EQ(righe[i].font, "Arial");
        EXPECT_TRUE(righe[i].bold);
        EXPECT_EQ(righe[i].size, 12);
        EXPECT_EQ(righe[i].x, (11906 - 120.0f * righe[i].text.size()) / 2) << righe[i].text;
    }
    const auto suolo = carta.placedAs("Suolo");
    ASSERT_EQ(suolo.size(), 1u);
    EXPECT_EQ(suolo[0].y, 1800);
    EXPECT_EQ(suolo[0].x, 3300);
    EXPECT_TRUE(suolo[0].bold);
    EXPECT_EQ(suolo[0].font, "Times New Roman");
    EXPECT_EQ(carta.placedAs("ZONA 1").at(0).y, 2400);
    EXPECT_FALSE(carta.placedAs("ZONA 1").at(0).bold);
    // The empty row still takes its line; the empty cell prints nothing and the next keeps its x.
    const auto valore = carta.placedAs("3,0E-01").at(0);
    // A size-8 line is 8 × 24 = 192 twips. The Benzene row is the third body row, so it stands at
    // 2400 + 384 = 2784. Its value is in the third column, at x 5100.
    EXPECT_EQ(valore.y, 2400 + 2 * 8 * 24);
    EXPECT_EQ(valore.x, 5100);
    EXPECT_EQ(carta.pages(), 1);
}

TEST(CorniceStampa, AHeaderLineWiderThanThePageStartsAtTheMargin) {
    const TestGrid griglia{{"", "Suolo"}};
    RecordingSurface carta;
    DisegnaReport(carta, reportDi(griglia, {std::string(120, 'X'), "AREA : AR1"}));
    EXPECT_EQ(carta.placed()[0].x, 0) << "120 characters of Arial 12 are 14400 twips, wider than 11906";
    // The second line is still centred, so the margin fallback applies per line and not to the
    // whole header.
    EXPECT_EQ(carta.placed()[1].x, (11906 - 1200) / 2);
}

TEST(CorniceStampa, AGridWithOnlyItsHeadRowPrintsTheHeaderAndTheHeadRow) {
    const TestGrid griglia{{"", "Suolo", "Falda"}};
    RecordingSurface carta;
    DisegnaReport(carta, reportDi(griglia));
    // Three default header lines plus the three head-row cells, counting the printed empty first
    // cell.
    EXPECT_EQ(carta.placed().size(), 3u + 3u);
    // After the head row the surface only moves to the body start; with no body rows nothing else
    // is drawn.
    EXPECT_EQ(carta.calls().back(), "CurrentY 2400");
}

// Size 8 lines are 192 twips; the page breaks once the next line would start below
// 16838 - 1600 = 15238: rows at 2400 + 192 k fit for k <= 66, so 67 rows on page 1.
TEST(CorniceStampa, ALongTableGoesOnToNewPagesWithItsHeadRowAgain) {
    const TestGrid griglia(righeNumerate(150));
    RecordingSurface carta;
    DisegnaReport(carta, reportDi(griglia));

    EXPECT_EQ(carta.placedAs("Riga 67").at(0).page, 1);
    EXPECT_EQ(carta.placedAs("Riga 67").at(0).y, 2400 + 66 * 192);
    // 2400 + 67 × 192 = 15264 would pass 15238, so Riga 68 is the first row that opens page 2.
    const auto riga68 = carta.placedAs("Riga 68").at(0);
    EXPECT_EQ(riga68.page, 2);
    EXPECT_EQ(riga68.y, 800 + 2 * 192) << "one empty line under the repeated head row";
    EXPECT_FALSE(riga68.bold);

    // Suolo appears once per page: at 1800 on page 1, and at 800 on pages 2 and 3 when the head
    // row is repeated.
    const auto teste = carta.placedAs("Suolo");
    ASSERT_EQ(teste.size(), 3u);
    for (int pagina = 2; pagina <= 3; ++pagina) {
        EXPECT_EQ(teste[pagina - 1].page, pagina);
        EXPECT_EQ(teste[pagina - 1].y, 800);
        EXPECT_EQ(teste[pagina - 1].x, 3300);
        EXPECT_TRUE(teste[pagina - 1].bold);
    }
    // Page 2 holds rows at 1184 + 192 k up to 15238: 74 rows (68 to 141).
    EXPECT_EQ(carta.placedAs("Riga 141").at(0).page, 2);
    EXPECT_EQ(carta.placedAs("Riga 142").at(0).page, 3);
    EXPECT_EQ(carta.pages(), 3);
    // The header lines stand on the first page only.
    EXPECT_EQ(carta.placedAs("AREA : AR1").size(), 1u);
}

// With 67 rows the last row fits on page 1, and no break is taken after it, so there is no second
// page and no repeated head row.
TEST(CorniceStampa, ATableThatJustFitsEndsWithoutAnEmptyPage) {
    const TestGrid griglia(righeNumerate(67));
    RecordingSurface carta;
    DisegnaReport(carta, reportDi(griglia));
    EXPECT_EQ(carta.pages(), 1);
    EXPECT_EQ(carta.placedAs("Suolo").size(), 1u);
}

TEST(CorniceStampa, AHeadBlockOfTwoRowsIsRepeatedWhole) {
    const TestGrid griglia(righeNumerate(80));
    ReportStampa report = reportDi(griglia);
    report.tabella.testa.push_back(RigaStampa{{"", "mg/Kg", "mg/l"}});
    // yCorpo sets where the body starts on page 1. Riga 1 moves from 2400 to 2500.
    report.tabella.yCorpo = 2500;
    RecordingSurface carta;
    DisegnaReport(carta, report);
    const auto unita = carta.placedAs("mg/Kg");
    ASSERT_EQ(unita.size(), 2u);
    // The second head row sits one 192-twip line under the first, both on page 1 and when repeated
    // from 800 on page 2.
    EXPECT_EQ(unita[0].y, 1800 + 192);
    EXPECT_TRUE(unita[0].bold);
    EXPECT_EQ(unita[1].page, 2);
    EXPECT_EQ(unita[1].y, 800 + 192);
    EXPECT_EQ(carta.placedAs("Riga 1").at(0).y, 2500);
}

TEST(CorniceStampa, BoldRowsAreBoldAndTheRestIsNot) {
    const TestGrid griglia{{"", "Suolo"}, {"ZONA", "x"}, {"Benzene", "y"}};
    ReportStampa report = reportDi(griglia);
    // corpo[0] is the first row after the head row, ZONA/x. The flag bolds every cell of that row
    // only.
    report.tabella.corpo[0].grassetto = true;
    RecordingSurface carta;
    DisegnaReport(carta, report);
    EXPECT_TRUE(carta.placedAs("x").at(0).bold);
    EXPECT_FALSE(carta.placedAs("y").at(0).bold);
}

class StampaConConferma : public ::testing::Test {
protected:
    platform::ui::ScriptedDialogs dialogs;
    platform::print::RecordingPrinters stampanti;
    // contesto keeps dialogs and stampanti, which are declared above it and so are built first.
    ContestoStampa contesto{dialogs, stampanti, "IT"};
    TestGrid griglia{{"", "Suolo"}, {"Benzene", "1,2"}};
    testsupport::TempFolder cartella;
};

// No returns false before any printer is opened. Only the one Yes/No question is shown, titled
// with the program's name.
TEST_F(StampaConConferma, NoPrintsNothing) {
    dialogs.answerNext(Dialogs::Answer::No);
    EXPECT_FALSE(StampaReport(contesto, reportDi(griglia)));
    EXPECT_TRUE(stampanti.opened.empty());
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].text, "Confermi la stampa ?");
    EXPECT_EQ(dialogs.calls()[0].title, "Corvanel 3.1");
    EXPECT_EQ(dialogs.calls()[0].icon, Dialogs::Icon::Question);
    EXPECT_EQ(dialogs.calls()[0].buttons, Dialogs::Buttons::YesNo);
}

// True only when Qt's override cursor stack is non-empty and its top is the wait cursor.
bool Occupato() {
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

// Reading a large window for its report takes a moment after the click: the busy pointer shows
// meanwhile, and the print question is asked under the arrow.
TEST_F(StampaConConferma, TheReportIsReadUnderTheBusyPointerAndTheQuestionAskedWithout) {
    // Records whether the busy pointer was showing when each message box came up, then answers as
    // the script says.
    struct Domande : platform::ui::ScriptedDialogs {
        Answer message(QWidget* parent, const QString& text, const QString& title, Icon icon, Buttons buttons,
                       const QString& detail) override {
            occupato.push_back(Occupato());
            return ScriptedDialogs::message(parent, text, title, icon, buttons, detail);
        }
        std::vector<bool> occupato;
    } domande;
    const ContestoStampa conDomande{domande, stampanti, "IT"};
    bool lettoOccupato = false;
    // Preparato defers reading the report, so StampaReport itself runs the lambda and decides
    // under which pointer it runs.
    StampaReport(conDomande, Preparato([&] {
                     lettoOccupato = Occupato();
                     return reportDi(griglia);
                 }));
    EXPECT_TRUE(lettoOccupato);
    // The only question came without the busy pointer. The final check shows every override cursor
    // pushed was popped again.
    EXPECT_EQ(domande.occupato, std::vector<bool>{false});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(StampaConConferma, YesPrintsOnTheDefaultPrinterAndEndsTheDocument) {
    contesto.lingua = "UK";
    dialogs.answerNext(Dialogs::Answer::Yes);
    EXPECT_TRUE(StampaReport(contesto, reportDi(griglia)));
    EXPECT_EQ(dialogs.calls().at(0).text, "Are you sure you want to print ?");
    ASSERT_EQ(stampanti.opened.size(), 1u);
    EXPECT_TRUE(stampanti.pdfFiles.empty());
    // EndDoc as the last recorded call shows the document was closed after the rows were drawn.
    EXPECT_EQ(stampanti.opened[0]->calls().back(), "EndDoc");
    EXPECT_EQ(stampanti.opened[0]->placedAs("Benzene").size(), 1u);
    EXPECT_EQ(dialogs.calls().size(), 1u);
}

TEST_F(StampaConConferma, WithoutAPrinterTheReportGoesToThePdfTheUserPicks) {
    stampanti.printerInstalled = false;
    const std::string pdf = cartella.file("report.pdf");
    dialogs.answerNext(Dialogs::Answer::Yes);
    dialogs.chooseFile(QString::fromStdString(pdf));
    EXPECT_TRUE(StampaReport(contesto, reportDi(griglia)));
    ASSERT_EQ(dialogs.calls().size(), 2u);
    // The second dialog call is the save-file request that StampaReport makes only when
    // hasDefaultPrinter is false.
    EXPECT_EQ(dialogs.calls()[1].kind, platform::ui::ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(dialogs.calls()[1].request.title, "Nessuna stampante installata: scegli il file PDF su cui stampare");
    EXPECT_EQ(dialogs.calls()[1].request.pattern, "*.pdf");
    // The chosen path is what reaches openPdfFile, so no default printer is opened.
    EXPECT_EQ(stampanti.pdfFiles, std::vector<std::string>{pdf});
    EXPECT_EQ(stampanti.opened.at(0)->calls().back(), "EndDoc");
}

TEST_F(StampaConConferma, WithoutAPrinterCancellingOrKeepingAnOldFilePrintsNothing) {
    stampanti.printerInstalled = false;
    dialogs.answerNext(Dialogs::Answer::Yes);
    dialogs.cancelFile();
    // Cancelling the file dialog returns false with no surface opened.
    EXPECT_FALSE(StampaReport(contesto, reportDi(griglia)));

    const std::string esistente = cartella.file("old.pdf");
    { std::ofstream(esistente) << "old"; }
    dialogs.answerNext(Dialogs::Answer::Yes);
    dialogs.chooseFile(QString::fromStdString(esistente));
    dialogs.answerNext(Dialogs::Answer::No);
    // Choosing a file that exists leads to an overwrite question. No there ends the print without
    // opening a surface.
    EXPECT_FALSE(StampaReport(contesto, reportDi(griglia)));
    EXPECT_EQ(dialogs.calls().back().text, "File esistente, sovrascrivere?");
    EXPECT_TRUE(stampanti.opened.empty());
    // Every scripted answer was consumed, including the No to overwriting.
    EXPECT_TRUE(dialogs.scriptUsedUp());
}

TEST_F(StampaConConferma, AFailedPrintIsReported) {
    stampanti.failAtEndDoc = "printer offline";
    dialogs.answerNext(Dialogs::Answer::Yes);
    // The recording printer fails at EndDoc with this text. StampaReport returns false and shows a
    // second, Critical dialog whose detail is the printer's message.
    EXPECT_FALSE(StampaReport(contesto, reportDi(griglia)));
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.calls()[1].text, "La stampa non è riuscita: la stampante ha rifiutato il documento.");
    EXPECT_EQ(dialogs.calls()[1].detail, "printer offline");
    EXPECT_EQ(dialogs.calls()[1].icon, Dialogs::Icon::Critical);
}

// A printer the system names but that cannot be reached.
class StampanteIrraggiungibile final : public platform::print::Printers {
public:
    bool hasDefaultPrinter() const override { return true; }
    // A null surface from the open calls is the case the next test expects to be reported as a
    // printer that cannot be opened.
    std::shared_ptr<platform::print::ReportSurface> openDefaultPrinter() override { return nullptr; }
    std::shared_ptr<platform::print::ReportSurface> openPdfFile(const std::string&) override { return nullptr; }
};

TEST_F(StampaConConferma, APrinterThatCannotBeOpenedIsReported) {
    StampanteIrraggiungibile irraggiungibile;
    dialogs.answerNext(Dialogs::Answer::Yes);
    EXPECT_FALSE(StampaReport({dialogs, irraggiungibile, "UK"}, reportDi(griglia)));
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.calls()[1].text, "The report could not be printed: the printer refused the document.");
    // The English failure text is shown, with a fixed detail naming the open failure.
    EXPECT_EQ(dialogs.calls()[1].detail, "The printer could not be opened");
}

TEST_F(StampaConConferma, APrintedPdfHoldsEveryRowOverItsPagesWithTheHeadRowOnEach) {
    SoloPdf pdfSoltanto;
    ContestoStampa suPdf{dialogs, pdfSoltanto, "IT"};
    const TestGrid lunga(righeNumerate(100));
    const std::string pdf = cartella.file("HIFalda.pdf");
    dialogs.answerNext(Dialogs::Answer::Yes);
    dialogs.chooseFile(QString::fromStdString(pdf));
    ASSERT_TRUE(StampaReport(suPdf, reportDi(lunga)));

    EXPECT_EQ(testsupport::pdfPages(pdf), 2);
    const std::string testo = testsupport::pdfText(pdf);
    // The extracted PDF text separates pages with a form feed, so text before the first one is
    // page 1.
    const auto pagina2 = testo.find('\f');
    ASSERT_NE(pagina2, std::string::npos);
    const std::string prima = testo.substr(0, pagina2), seconda = testo.substr(pagina2);
    EXPECT_NE(prima.find("File : SITO.MDB"), std::string::npos) << prima;
    EXPECT_NE(prima.find("Corvanel 3.1"), std::string::npos);
    EXPECT_NE(prima.find("HI per la Falda"), std::string::npos);
    EXPECT_EQ(seconda.find("HI per la Falda"), std::string::npos);
    EXPECT_NE(prima.find("Suolo"), std::string::npos);
    EXPECT_NE(seconda.find("Suolo"), std::string::npos) << "head row repeated";
    int righe = 0;
    for (int r = 1; r <= 100; ++r)
        righe += testo.find("Riga " + std::to_string(r) + " ") != std::string::npos;
    EXPECT_EQ(righe, 100);
    EXPECT_NE(seconda.find("Riga 100"), std::string::npos);
    EXPECT_NE(prima.find("1,0E-02"), std::string::npos);
}

// Answers as a user watching the progress dialog would: Cancel pressed once `fermaA` pages are
// done (0: never; -1: as the last page ends), and every step kept.
class AvanzamentoScritto final : public platform::system::Progress {
public:
    explicit AvanzamentoScritto(int fermaA = 0) : fermaA_(fermaA) {}
    // Every call is recorded. A zero totale marks a page just done; the last call carries the page
    // count as both values, as the next fixture's test shows.
    bool advance(int fatti, int totale) override {
        passi.emplace_back(fatti, totale);
        // With fermaA below zero, every page continues and the final call, with totale above zero,
        // cancels.
        if (fermaA_ < 0)
            return totale == 0;
        // A false return cancels: with fermaA 3, pages 1 and 2 continue and page 3 cancels.
        return fermaA_ == 0 || fatti < fermaA_;
    }
    std::vector<std::pair<int, int>> passi;

private:
    int fermaA_;
};

// A long report on the machine's PDF printing, into a file that already holds an older report.
class StampaLunga : public ::testing::Test {
protected:
    // The constructor body runs after all members, so cartella and pdf exist before the old text
    // is written.
    StampaLunga() { std::ofstream(pdf) << "old report"; }
    // Scripts Yes to printing, the PDF choice and Yes to overwriting, then prints the 400-row
    // report with the given progress attached.
    bool stampa(AvanzamentoScritto& avanzamento) {
        dialogs.answerNext(Dialogs::Answer::Yes);
        dialogs.chooseFile(QString::fromStdString(pdf));
        dialogs.answerNext(Dialogs::Answer::Yes);   // the file exists: overwrite it
        ContestoStampa contesto{dialogs, pdfSoltanto, "IT"};
        contesto.avanzamento = &avanzamento;
        return StampaReport(contesto, reportDi(lunga));
    }
    std::vector<std::string> fileNellaCartella() const {
        std::vector<std::string> nomi;
        for (const auto& voce : std::filesystem::directory_iterator(cartella.path()))
            nomi.push_back(voce.path().filename().string());
        return nomi;
    }
    std::string contenuto() const {
        std::ifstream file(pdf, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    platform::ui::ScriptedDialogs dialogs;
    SoloPdf pdfSoltanto;
    const TestGrid lunga{righeNumerate(400)};   // five pages or more
    testsupport::TempFolder cartella;
    // Depends on cartella, declared just above and so built first.
    const std::string pdf = cartella.file("riassunto.pdf");
};

TEST_F(StampaLunga, TheProgressAdvancesAtEachPageAndAtTheEnd) {
    AvanzamentoScritto avanzamento;
    ASSERT_TRUE(stampa(avanzamento));
    const int pagine = testsupport::pdfPages(pdf);
    ASSERT_GE(pagine, 5);
    std::vector<std::pair<int, int>> attesi;
    // Pages before the last report (p, 0); the last reports (pagine, pagine).
    for (int p = 1; p < pagine; ++p)
        attesi.emplace_back(p, 0);
    attesi.emplace_back(pagine, pagine);
    EXPECT_EQ(avanzamento.passi, attesi);
    // Only the target file remains, so no side file is left behind after a finished print.
    EXPECT_EQ(fileNellaCartella(), std::vector<std::string>{"riassunto.pdf"});
}

TEST_F(StampaLunga, CancelLeavesTheOldFileAsItWasAndNoPartialFile) {
    // The three runs share one fixture; each stampa call adds a fresh script, and the target must
    // still hold "old report" after every cancel.
    for (int fermaA : {1, 3, -1}) {
        AvanzamentoScritto avanzamento(fermaA);
        EXPECT_FALSE(stampa(avanzamento)) << fermaA;
        // A cancel at page fermaA is the last step recorded, so no page is reported after the
        // cancel.
        if (fermaA > 0)
            EXPECT_EQ(avanzamento.passi.back(), std::make_pair(fermaA, 0));
        else
            EXPECT_GT(avanzamento.passi.back().second, 0) << "cancelled as the document ends";
        EXPECT_EQ(contenuto(), "old report") << fermaA;
        EXPECT_EQ(fileNellaCartella(), std::vector<std::string>{"riassunto.pdf"}) << fermaA;
        EXPECT_TRUE(dialogs.scriptUsedUp());
        for (const auto& chiamata : dialogs.calls())
            EXPECT_NE(chiamata.icon, Dialogs::Icon::Critical) << "a cancelled print is no failure to tell";
    }
}

}  // namespace
