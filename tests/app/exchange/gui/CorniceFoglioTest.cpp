/*
 * Tests how a grid of strings becomes a framed spreadsheet and how that sheet reaches a workbook
 * file. FoglioDaGriglia takes a TestGrid view, whose rows may carry marks, plus a header and a
 * language, and returns a SheetModel that is checked cell by cell. In that sheet, rows 1, 3 and 5
 * hold the header and the grid starts at row 7. The file tests point TMPDIR at a temporary folder,
 * write through EsportaFoglio or MostraFoglio, and read parts of the xlsx back; a recording opener
 * and scripted dialogs catch what is opened and said. The window tests build a ContestoFinestra
 * over a template project and its model.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <utility>

#include "app/common/ProgramState.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/exchange/gui/CorniceFoglio.h"
#include "app/store/ModelloProgetto.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/sheet/SheetModel.h"
#include "platform/system/Progress.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/ItalianLocale.h"
#include "support/TempFolder.h"
#include "support/TemplateProject.h"
#include "support/ToolOutput.h"
#include "support/RecordingNotifier.h"
#include "support/qt/TestGrid.h"

namespace {

using platform::sheet::Cell;
using platform::sheet::HorizontalAlignment;
using platform::sheet::SheetModel;
using testsupport::TestGrid;

// The header most tests share: project box, site code, description, owner, caption; the middle
// three are joined on row 3, the caption sits on row 5.
const IntestazioneFoglio kIntestazione{"SITO.MDB", "AR1", "Area nord", "Comune di Prova", "Titolo della finestra"};

// An address with no cell gives a default Cell, so style checks on an absent cell see default
// style instead of failing.
Cell cella(const SheetModel& foglio, const char* indirizzo) { return foglio.find(indirizzo).value_or(Cell{}); }

// The three header rows are red and not text-formatted, the rows between them stay empty, and the
// selection is the top-left cell.
TEST(CorniceFoglio, HeaderBlockNamesFileSiteAndTableInRed) {
    const TestGrid griglia{{"", "Suolo"}};
    const SheetModel foglio = FoglioDaGriglia(EsportazioneFoglio::RischiNonCanc, griglia.view(), kIntestazione, "IT");
    EXPECT_EQ(foglio.value("A1"), "File : SITO.MDB      Corvanel 3.1");
    EXPECT_EQ(foglio.value("A3"), "AR1 - Area nord - Comune di Prova");
    EXPECT_EQ(foglio.value("A5"), "Titolo della finestra");
    for (const char* a : {"A1", "A3", "A5"}) {
        EXPECT_EQ(cella(foglio, a).style.fontColor, platform::sheet::kRed) << a;
        EXPECT_FALSE(cella(foglio, a).style.textFormat) << a;
    }
    for (const char* vuota : {"A2", "A4", "A6"})
        EXPECT_EQ(foglio.find(vuota), std::nullopt) << vuota;
    EXPECT_EQ(foglio.selected(), (platform::sheet::CellPosition{1, 1}));

    // The general summary keeps a file name or site code that looks like a number as typed.
    const SheetModel riepilogo = FoglioDaGriglia(EsportazioneFoglio::RiepilogoGenerale, griglia.view(),
                                                 IntestazioneFoglio{"123", "0045", "", "", ""}, "UK");
    for (const char* a : {"A1", "A3", "A5"})
        EXPECT_TRUE(cella(riepilogo, a).style.textFormat) << a;
    EXPECT_EQ(riepilogo.value("A5"), "GENERAL SUMMARY");
}

// The worked member: a grid with an empty row, a residential zone heading, a risk row, then
// an industrial zone heading and its risk row.
TEST(CorniceFoglio, CarcinogenicRisksNameTheReceptorsBelowEachZoneHeading) {
    // Row 0 is the head and goes to sheet row 7; grid rows follow from row 8. A receptor line is
    // inserted under each marked zone heading, which pushes the later rows down.
    TestGrid griglia{{"", "Ingestione di suolo", "RISCHIO DAL SUOLO SUPERFICIALE"},
                     {"", "", ""},
                     {"ZONA 1", "", ""},
                     {"Benzene", "1,5E-05", "01/02"},
                     {"ZONA 2", "", ""},
                     {"Toluene", "", "2,0E-07"}};
    // Mark 2 on ZONA 1 gives residents, mark 1 on ZONA 2 gives workers; trace: empty row 8, ZONA 1
    // at row 9, receptor at 10, Benzene at 11, ZONA 2 at 12, receptor at 13, Toluene at 14.
    griglia.setRowData(2, 2);
    griglia.setRowData(4, 1);
    const SheetModel foglio = FoglioDaGriglia(EsportazioneFoglio::RischiCanc, griglia.view(), kIntestazione, "IT");

    EXPECT_EQ(foglio.value("B7"), "Ingestione di suolo");
    EXPECT_EQ(foglio.value("A8"), "");
    EXPECT_EQ(foglio.value("A9"), "ZONA 1");
    EXPECT_EQ(foglio.value("A10"), "RECETTORI : RESIDENTI");
    EXPECT_EQ(foglio.value("A11"), "Benzene");
    EXPECT_EQ(foglio.value("B11"), "1,5E-05");
    EXPECT_EQ(foglio.value("C11"), "01/02");
    EXPECT_EQ(foglio.value("A12"), "ZONA 2");
    EXPECT_EQ(foglio.value("A13"), "RECETTORI : LAVORATORI");
    EXPECT_EQ(foglio.value("A14"), "Toluene");
    // Six grid rows plus two receptor lines end at row 14.
    EXPECT_EQ(foglio.find("A15"), std::nullopt);

    // The receptor cell carries its value only; the grid's cells all carry the text format.
    EXPECT_EQ(cella(foglio, "A10").style.horizontal, HorizontalAlignment::General);
    EXPECT_FALSE(cella(foglio, "A10").style.textFormat);
    EXPECT_EQ(foglio.find("B10"), std::nullopt);
    for (const char* a : {"A7", "C7", "A8", "B8", "B11", "C11", "B14"})
        EXPECT_TRUE(cella(foglio, a).style.textFormat) << a;
    // The head row keeps the default alignment and is not bold; every row below is left.
    for (const char* a : {"A7", "B7", "C7"}) {
        EXPECT_EQ(cella(foglio, a).style.horizontal, HorizontalAlignment::General) << a;
        EXPECT_FALSE(cella(foglio, a).style.bold) << a;
    }
    for (const char* a : {"A8", "C8", "B11", "B14"})
        EXPECT_EQ(cella(foglio, a).style.horizontal, HorizontalAlignment::Left) << a;
    for (int colonna = 1; colonna <= 3; ++colonna)
        EXPECT_EQ(foglio.columnWidth(colonna), 30.0) << colonna;
    EXPECT_FALSE(foglio.columnWidth(4).has_value());
}

TEST(CorniceFoglio, WidthsAndBoldOfTheHeadRowByExport) {
    // For each export: width of the first column, width of the others, and whether the head row is
    // bold.
    struct Caso { EsportazioneFoglio esportazione; double prima; double altre; bool grassetto; };
    const Caso casi[] = {
        {EsportazioneFoglio::Zone, 30, 30, true},
        {EsportazioneFoglio::RiepilogoGenerale, 40, 10, true},
        {EsportazioneFoglio::ParametriEsposizione, 40, 15, true},
        {EsportazioneFoglio::ParametriAmbientali, 70, 20, true},
        {EsportazioneFoglio::Statistiche, 30, 30, false},
        {EsportazioneFoglio::RischiNonCanc, 30, 30, false},
        {EsportazioneFoglio::HIFalda, 40, 20, false},
        {EsportazioneFoglio::CRA, 40, 10, false},
        {EsportazioneFoglio::CRAIdrocarburi, 40, 10, false},
    };
    const TestGrid soloTesta{{"Contaminante", "Media", "Massimo"}};
    for (const Caso& c : casi) {
        const SheetModel foglio = FoglioDaGriglia(c.esportazione, soloTesta.view(), kIntestazione, "IT");
        const auto nome = ParametriDi(c.esportazione).tabella;
        EXPECT_EQ(foglio.columnWidth(1), c.prima) << nome;
        EXPECT_EQ(foglio.columnWidth(2), c.altre) << nome;
        EXPECT_EQ(foglio.columnWidth(3), c.altre) << nome;
        EXPECT_EQ(cella(foglio, "A7").style.bold, c.grassetto) << nome;
        EXPECT_EQ(cella(foglio, "C7").style.bold, c.grassetto) << nome;
        EXPECT_EQ(cella(foglio, "A7").style.horizontal, HorizontalAlignment::General) << nome;
        EXPECT_EQ(foglio.find("A8"), std::nullopt) << nome << ": a head-only grid gives one table row";
    }
}

// Grid columns 0, 12 and 13 are left out, so columns 1 to 11 land in A to K: H1 goes to A7 and P11
// to K8, and L stays empty.
TEST(CorniceFoglio, SamplingPointsLeaveTheHiddenColumnsOut) {
    QStringList testa, punto;
    for (int c = 0; c < 14; ++c) {
        testa << QString("H%1").arg(c);
        punto << QString("P%1").arg(c);
    }
    const TestGrid griglia{testa, punto};
    const SheetModel foglio = FoglioDaGriglia(EsportazioneFoglio::Punti, griglia.view(), kIntestazione, "IT");
    EXPECT_EQ(foglio.value("A7"), "H1");
    EXPECT_EQ(foglio.value("A8"), "P1");
    EXPECT_EQ(foglio.value("K8"), "P11");
    EXPECT_EQ(foglio.find("L7"), std::nullopt);
    EXPECT_EQ(foglio.find("L8"), std::nullopt);
    EXPECT_TRUE(cella(foglio, "K7").style.bold);
    // The width is set up to column 11 and not beyond, matching the eleven columns kept.
    EXPECT_EQ(foglio.columnWidth(11), 30.0);
    EXPECT_FALSE(foglio.columnWidth(12).has_value());
}

// The unit follows column C: "S.Pro" gives mg/Kg, "Falda" and "s.sup" give mg/l. Empty values stay
// empty without a unit, and the count column never gets one.
TEST(CorniceFoglio, StatisticsCarryTheUnitOfTheirSampleType) {
    const TestGrid griglia{{"Contaminante", "CAS", "Tipo", "N.", "Media", "Massimo", "Percentile", "Lim.conf."},
                           {"Piombo", "7439-92-1", "S.Pro", "12", "12,3", "40", "", "15"},
                           {"Piombo", "7439-92-1", "Falda", "3", "0,01", "", "", ""},
                           {"Rame", "7440-50-8", "s.sup", "1", "5", "", "", ""}};
    const SheetModel foglio = FoglioDaGriglia(EsportazioneFoglio::Statistiche, griglia.view(), kIntestazione, "IT");
    EXPECT_EQ(foglio.value("E7"), "Media");
    EXPECT_EQ(foglio.value("D8"), "12");
    EXPECT_EQ(foglio.value("E8"), "12,3 mg/Kg");
    EXPECT_EQ(foglio.value("F8"), "40 mg/Kg");
    EXPECT_EQ(foglio.value("G8"), "");
    EXPECT_EQ(foglio.value("H8"), "15 mg/Kg");
    EXPECT_EQ(foglio.value("E9"), "0,01 mg/l");
    EXPECT_EQ(foglio.value("F9"), "");
    EXPECT_EQ(foglio.value("E10"), "5 mg/l");
    EXPECT_TRUE(cella(foglio, "E8").style.textFormat);
    EXPECT_TRUE(cella(foglio, "G8").style.textFormat);
}

// Row 5 takes the three scenario heads over columns B, E and H in the chosen language. The grid's
// first row after the head, at sheet row 8, gets units written into B to J, while its own A text
// stays.
TEST(CorniceFoglio, ResidualConcentrationsHaveScenarioHeadsAndAUnitsRow) {
    const QStringList testa{"", "Suolo sup.", "Suolo prof.", "Falda", "Suolo sup.", "Suolo prof.", "Falda",
                            "Suolo", "Falda", "Eluato"};
    const TestGrid griglia{testa,
                           {"vuota", "", "", "", "", "", "", "", "", ""},
                           {"ZONA 1", "", "", "", "", "", "", "", "", ""},
                           {"Benzene", "1,2E+00", "", "3,0E-03", "", "", "", "", "", ""}};
    for (const char* lingua : {"IT", "UK"}) {
        const SheetModel foglio = FoglioDaGriglia(EsportazioneFoglio::CRA, griglia.view(), kIntestazione, lingua);
        const bool it = std::string(lingua) == "IT";
        EXPECT_EQ(foglio.value("B5"), it ? "SCENARIO RESIDENZIALE" : "RESIDENTIAL SCENARIO");
        EXPECT_EQ(foglio.value("E5"), it ? "SCENARIO INDUSTRIALE" : "INDUSTRIAL SCENARIO");
        EXPECT_EQ(foglio.value("H5"), it ? "PROTEZIONE DELLA FALDA" : "GROUNDWATER");
        EXPECT_EQ(cella(foglio, "H5").style.fontColor, platform::sheet::kRed);
        EXPECT_FALSE(cella(foglio, "H5").style.textFormat);
    }
    const SheetModel foglio = FoglioDaGriglia(EsportazioneFoglio::CRA, griglia.view(), kIntestazione, "IT");
    EXPECT_EQ(foglio.value("A8"), "vuota");
    const char* unita[] = {"mg/Kg", "mg/Kg", "mg/l", "mg/Kg", "mg/Kg", "mg/l", "mg/Kg", "mg/l", "mg/l"};
    const char* colonne[] = {"B8", "C8", "D8", "E8", "F8", "G8", "H8", "I8", "J8"};
    // The units, in order: two soil columns and groundwater for each of the two scenarios, then
    // soil and two water columns for groundwater protection.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(foglio.value(colonne[i]), unita[i]) << colonne[i];
        EXPECT_TRUE(cella(foglio, colonne[i]).style.textFormat);
        EXPECT_EQ(cella(foglio, colonne[i]).style.horizontal, HorizontalAlignment::Left);
    }
    // Row 8's label is left-aligned like its units, while the zone row 9 and the data cell B10
    // keep general alignment.
    EXPECT_EQ(cella(foglio, "A8").style.horizontal, HorizontalAlignment::Left);
    EXPECT_EQ(foglio.value("B10"), "1,2E+00");
    EXPECT_TRUE(cella(foglio, "B10").style.textFormat);
    EXPECT_EQ(cella(foglio, "B10").style.horizontal, HorizontalAlignment::General);
    EXPECT_EQ(cella(foglio, "A9").style.horizontal, HorizontalAlignment::General);

    // A head-only grid shows no zone, so no units row is written either.
    const TestGrid soloTesta{testa};
    const SheetModel senzaZone = FoglioDaGriglia(EsportazioneFoglio::CRAIdrocarburi, soloTesta.view(), kIntestazione, "IT");
    EXPECT_EQ(senzaZone.find("B8"), std::nullopt) << "no zone shown, no units row";
}

// The written workbook, read back from its parts.
class EsportaFoglioSuFile : public ::testing::Test {
protected:
    // TMPDIR sends the workbook into this test's folder; TearDown removes the setting so later
    // tests are not affected.
    void SetUp() override { qputenv("TMPDIR", QByteArray::fromStdString(cartella.path())); }
    void TearDown() override { qunsetenv("TMPDIR"); }

    testsupport::TempFolder cartella;
    platform::ui::ScriptedDialogs dialogs;
    platform::ui::RecordingOpener apritore;
    // Italian, with a decimal comma.
    ContestoFoglio contesto{dialogs, apritore, "IT", ','};
};

std::string celleXml(const std::string& foglioXml, const std::string& indirizzo) {
    std::smatch trovata;
    // The quote after the address keeps "A1" from matching A10; the match takes a self-closed cell
    // or the first closing tag after it.
    const std::regex cella("<c r=\"" + indirizzo + "\"[^>]*(/>|>.*?</c>)");
    return std::regex_search(foglioXml, trovata, cella) ? trovata.str(0) : std::string();
}

// A text cell, its text shared or written inside the sheet.
bool diTesto(const std::string& cellaXml) {
    // "s" marks a shared string and "inlineStr" a string written in the sheet.
    return cellaXml.find("t=\"s\"") != std::string::npos || cellaXml.find("t=\"inlineStr\"") != std::string::npos;
}

TEST_F(EsportaFoglioSuFile, TheWorkbookIsWrittenOpenedAndItsPlaceTold) {
    TestGrid griglia{{"", "Ingestione di suolo"}, {"ZONA 1", ""}, {"Benzene", "1,5E-05"}};
    // Mark 2 makes the receptor line: head at row 7, ZONA 1 at 8, receptor at 9, Benzene at 10,
    // nothing at 11.
    griglia.setRowData(1, 2);
    ASSERT_TRUE(EsportaFoglio(EsportazioneFoglio::RischiCanc, griglia.view(), kIntestazione, contesto));

    ASSERT_EQ(apritore.opened.size(), 1u);
    const std::string percorso = apritore.opened[0].toLocalFile().toStdString();
    // The workbook lies in the TMPDIR folder, and its name starts with the export's table name.
    EXPECT_EQ(std::filesystem::path(percorso).parent_path().string(), cartella.path());
    EXPECT_EQ(std::filesystem::path(percorso).filename().string().rfind("RischiCanc_", 0), 0u) << percorso;
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].icon, platform::ui::Dialogs::Icon::Information);
    EXPECT_EQ(dialogs.calls()[0].title, "Corvanel 3.1");
    EXPECT_TRUE(dialogs.calls()[0].text.contains(QString::fromStdString(percorso)));

    const std::string condivise = testsupport::workbookTexts(percorso);
    for (const char* testo : {"File : SITO.MDB      Corvanel 3.1", "AR1 - Area nord - Comune di Prova",
                              "RECETTORI : RESIDENTI", "Benzene", "1,5E-05"})
        EXPECT_NE(condivise.find(testo), std::string::npos) << testo;
    const std::string foglio = testsupport::zipMember(percorso, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(diTesto(celleXml(foglio, "A9"))) << "receptor row under the zone heading";
    EXPECT_TRUE(diTesto(celleXml(foglio, "B10"))) << "1,5E-05 stays text";
    EXPECT_TRUE(diTesto(celleXml(foglio, "A1")));
    EXPECT_EQ(celleXml(foglio, "A11"), "");
}

// Tells whether the busy pointer showed when the workbook was handed to the desktop.
class ApritoreCheGuarda final : public platform::ui::DesktopOpener {
public:
    bool open(const QUrl&) override {
        const QCursor* cursore = QApplication::overrideCursor();
        // Checked at the moment of opening: only a wait-shaped override cursor counts as busy.
        occupato = cursore != nullptr && cursore->shape() == Qt::WaitCursor;
        return true;
    }
    bool occupato = false;
};

TEST_F(EsportaFoglioSuFile, TheBusyPointerShowsWhileTheWorkbookIsWrittenAndGoesBeforeTheMessage) {
    ApritoreCheGuarda guarda;
    const ContestoFoglio c{dialogs, guarda, "IT", ','};
    const TestGrid griglia{{"", "Suolo"}, {"Benzene", "1,5E-05"}};
    ASSERT_TRUE(EsportaFoglio(EsportazioneFoglio::HIFalda, griglia.view(), kIntestazione, c));
    EXPECT_TRUE(guarda.occupato);
    // By the time the export returns the override cursor is gone, and only the information box was
    // shown.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(dialogs.calls().size(), 1u);
}

TEST_F(EsportaFoglioSuFile, AWorkbookThatCannotBeWrittenIsReported) {
    // This overrides the folder set in SetUp with one that does not exist, so the write fails.
    qputenv("TMPDIR", QByteArray::fromStdString(cartella.file("manca")));
    const TestGrid griglia{{"", "Suolo"}};
    EXPECT_FALSE(EsportaFoglio(EsportazioneFoglio::HIFalda, griglia.view(), kIntestazione, contesto));
    EXPECT_TRUE(apritore.opened.empty());
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].icon, platform::ui::Dialogs::Icon::Critical);
    EXPECT_TRUE(dialogs.calls()[0].text.startsWith("Impossibile scrivere il foglio di lavoro")) << dialogs.calls()[0].text.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is back for the message";
}

TEST_F(EsportaFoglioSuFile, AWorkbookNoProgramOpensIsStillWrittenAndSaysWhere) {
    // The opener reports failure: the export still returns true, warns, and leaves the file in
    // place.
    apritore.answer = false;
    contesto.lingua = "UK";
    const TestGrid griglia{{"", "Soil"}};
    EXPECT_TRUE(EsportaFoglio(EsportazioneFoglio::CRA, griglia.view(), kIntestazione, contesto));
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].icon, platform::ui::Dialogs::Icon::Warning);
    EXPECT_TRUE(dialogs.calls()[0].text.contains("No installed program could open it"));
    const std::string percorso = apritore.opened.at(0).toLocalFile().toStdString();
    EXPECT_TRUE(std::filesystem::exists(percorso));
}

// Every step of an export's progress, with whether the workbook stood complete in the export's
// folder when the step was told.
class AvanzamentoRegistrato final : public platform::system::Progress {
public:
    struct Passo {
        int fatti;
        int totale;
        bool completo;
    };
    explicit AvanzamentoRegistrato(std::string cartella) : cartella_(std::move(cartella)) {}
    // Each step is stored with its numbers and with whether a finished workbook stood in the
    // folder at that moment.
    bool advance(int fatti, int totale) override {
        passi.push_back({fatti, totale, completo()});
        return true;
    }
    std::vector<Passo> passi;

private:
    bool completo() const {
        // The workbook is written under a hidden name of its own and renamed once complete.
        for (const auto& voce : std::filesystem::directory_iterator(cartella_))
            if (voce.path().extension() == ".xlsx" && !voce.path().filename().string().starts_with('.'))
                return true;
        return false;
    }
    std::string cartella_;
};

// One progress from the click to the closed file: it starts before the sheet is built, moves
// while it is built and while its cells are written, never goes back, and reaches its end only
// once the workbook is complete, before the spreadsheet program is started.
TEST_F(EsportaFoglioSuFile, OneProgressRunsFromBuildingTheSheetToTheClosedFile) {
    // Watches the same folder TMPDIR points to, where the workbook is written.
    AvanzamentoRegistrato avanzamento(cartella.path());
    constexpr int kRighe = 3000;   // cells enough for the writer to tell of them on the way
    std::size_t primaDelFoglio = 0, dopoIlFoglio = 0;
    // MostraFoglio calls this with two progress sinks, one for reading and one for building. It
    // records how many steps were told before and after building 3000 rows of 4 cells each.
    const auto prepara = [&](const AvanzamentoFoglio& preparazione) {
        primaDelFoglio = avanzamento.passi.size();
        preparazione.lettura.advance(0, 1);
        preparazione.lettura.advance(1, 1);
        SheetModel foglio("Lungo");
        for (int r = 1; r <= kRighe; ++r) {
            preparazione.costruzione.advance(r - 1, kRighe);
            for (int c = 1; c <= 4; ++c)
                foglio.set({r, c}, "R" + std::to_string(r));
        }
        preparazione.costruzione.advance(kRighe, kRighe);
        dopoIlFoglio = avanzamento.passi.size();
        return foglio;
    };
    std::size_t allApertura = 0;
    struct Apritore final : platform::ui::DesktopOpener {
        explicit Apritore(std::function<void()> f) : quando(std::move(f)) {}
        bool open(const QUrl&) override {
            quando();
            return true;
        }
        std::function<void()> quando;
    } apritoreContato([&] { allApertura = avanzamento.passi.size(); });
    ContestoFoglio c{dialogs, apritoreContato, "IT", ','};
    c.avanzamento = &avanzamento;
    ASSERT_TRUE(MostraFoglio(prepara, c));

    const auto& passi = avanzamento.passi;
    ASSERT_GE(primaDelFoglio, 1u) << "the progress starts before the sheet is built";
    EXPECT_EQ(passi[0].fatti, 0);
    const int totale = passi[0].totale;
    ASSERT_GT(totale, 0);
    // Every step keeps the first step's total and no step goes below the one before it.
    for (std::size_t i = 1; i < passi.size(); ++i) {
        EXPECT_EQ(passi[i].totale, totale) << i;
        EXPECT_GE(passi[i].fatti, passi[i - 1].fatti) << "step " << i << " goes back";
    }
    // Reading and building move it, and leave room for the writing.
    ASSERT_GT(dopoIlFoglio, primaDelFoglio + 1);
    EXPECT_GT(passi[dopoIlFoglio - 1].fatti, passi[primaDelFoglio].fatti);
    EXPECT_LT(passi[dopoIlFoglio - 1].fatti, totale);
    // The cells move it on, short of the end while the file is not complete.
    std::set<int> scrivendo;
    // The steps after building, up to the last one, belong to writing the cells: each stays below
    // the total while the file is not complete.
    for (std::size_t i = dopoIlFoglio; i + 1 < passi.size(); ++i) {
        EXPECT_LT(passi[i].fatti, totale) << "step " << i << " ends the export before the file is complete";
        EXPECT_FALSE(passi[i].completo) << i;
        scrivendo.insert(passi[i].fatti);
    }
    EXPECT_GE(scrivendo.size(), 2u) << "the cells' writing is told on the way";
    EXPECT_EQ(passi.back().fatti, totale);
    EXPECT_TRUE(passi.back().completo) << "the end is told once the workbook is complete";
    EXPECT_EQ(allApertura, passi.size()) << "the spreadsheet program starts after the export's end";
}

// Reading the grid and building a standard or a contamination sheet tell of every grid row.
TEST(CorniceFoglio, ReadingAndBuildingTellOfEveryRow) {
    struct Righe final : platform::system::Progress {
        bool advance(int fatti, int totale) override {
            passi.emplace_back(fatti, totale);
            return true;
        }
        std::vector<std::pair<int, int>> passi;
    };
    const TestGrid griglia{{"CAS", "Descrizione", "Suolo", "", "", "", "", "", ""},
                           {"ZONA", "Z1"},
                           {"PUNTO", "P1"},
                           {"71-43-2", "Benzene", "1,5E-05"}};
    // Four grid rows give five steps, 0/4 up to 4/4: one before the first row and one after each
    // row.
    const std::vector<std::pair<int, int>> attesi{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
    Righe lette, standard;
    // The two sinks receive reading and building separately, and each is told of every row.
    FoglioDaGriglia(EsportazioneFoglio::RiepilogoGenerale, griglia.view(), kIntestazione, "IT", {lette, standard});
    EXPECT_EQ(lette.passi, attesi);
    EXPECT_EQ(standard.passi, attesi);
    Righe contaminazione;
    // The contamination sheet is built from a copy of the grid, over an empty model.
    FoglioContaminantiPunti(FoglioContaminanti::Contaminazione, GrigliaDa(griglia.view()), {true, "Z1", ""},
                            kIntestazione, ModelloProgetto{}, "IT", ',', &contaminazione);
    EXPECT_EQ(contaminazione.passi, attesi);
}

TEST(CorniceFoglio, TheGridIsReadWithItsMarks) {
    TestGrid griglia{{"a", "b"}, {"c", ""}};
    griglia.setRowData(1, 2);
    const GrigliaFoglio copia = GrigliaDa(griglia.view());
    EXPECT_EQ(copia.righe(), (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", ""}}));
    // Rows that never got setRowData carry mark 0.
    EXPECT_EQ(copia.marche(), (std::vector<long>{0, 2}));
}

// The one-call entries of the windows, on a context as the windows receive it.
class FogliDellaFinestra : public EsportaFoglioSuFile {
protected:
    struct Principale : FinestraPrincipale {
        void mostraDiagramma(bool) override {}
    };
    // The template project is opened, and the path holds an accented name. The model's area code,
    // description and owner feed the site row.
    void SetUp() override {
        EsportaFoglioSuFile::SetUp();
        stato.Lingua = "IT";
        stato.SeparatoreDecimale = ',';
        stato.DatabaseProgetto = progetto.open();
        stato.PercorsoProgetto = "/progetti/Sito àrea.mdb";
        modello.CodiceArea = "AR1";
        modello.DescrizioneArea = "Area nord";
        modello.ProprietarioArea = "Comune";
    }
    // Zone Z1 of the model with its one point P1 at these coordinates.
    void zonaConUnPunto(double x, double y, double z) {
        // The zone is written at index 1, and its point list and point count under key 1, matching
        // NumeroZone = 1.
        modello.NumeroZone = 1;
        modello.ElencoZone.emplace_back();
        modello.ElencoZone[1].CodiceCatastale = "Z1";
        DatiPunto p;
        p.Codice = "P1";
        p.CoordX = x;
        p.CoordY = y;
        p.CoordZ = z;
        modello.ElencoPunti[1].push_back(p);
        modello.NumeroPuntiZona[1] = 1;
    }
    // The workbook the last export wrote.
    std::string scritto() const { return apritore.opened.at(0).toLocalFile().toStdString(); }
    // The shared strings and the first sheet's XML of the workbook the last export opened.
    std::string condivise() const { return testsupport::workbookTexts(scritto()); }
    std::string foglio() const { return testsupport::zipMember(scritto(), "xl/worksheets/sheet1.xml"); }

    testsupport::TemplateProject progetto;
    ProgramState stato;
    ModelloProgetto modello;
    testsupport::RecordingNotifier notifier;
    Principale principale;
    platform::component::ComponentRuntime componenti;
    // Passing &apritore makes the window's exports open through the recording opener.
    ContestoFinestra finestra{stato, dialogs, notifier, principale, modello, componenti, "", &apritore};
};

// The project box's caption: the file's title as chosen (a new project's lacks the ".mdb"
// its file was given), in capitals.
TEST_F(FogliDellaFinestra, TheHeaderNamesTheProjectAsItsBoxAndTheSiteRecord) {
    // The title is turned to capitals, accent included, and the site row joins code, description
    // and owner with " - ".
    stato.TitoloProgetto = "Sito àrea";
    const IntestazioneFoglio i = IntestazioneFinestra(finestra, "Titolo");
    EXPECT_EQ(i.casellaProgetto, "SITO ÀREA");
    EXPECT_EQ(RigaSito(i), "AR1 - Area nord - Comune");
    EXPECT_EQ(i.didascalia, "Titolo");
    const ContestoFoglio c = ContestoFoglioDi(finestra, nullptr);
    // ContestoFoglioDi carries over the window's opener, separator and language.
    EXPECT_EQ(&c.apritore, &apritore);
    EXPECT_EQ(c.separatore, ',');
    EXPECT_EQ(c.lingua, "IT");
}

// The level-1 and contamination family: the general view's coordinates are numbers.
TEST_F(FogliDellaFinestra, ContaminationSheetReadsBackWithNumericCoordinates) {
    // The coordinate 1500.5 must read back as a number at B12, with a point in the XML, while
    // 1,5E-05 at G12 stays text.
    zonaConUnPunto(1500.5, 2, 0.5);
    const TestGrid griglia{{"CAS", "Descrizione", "Suolo", "", "", "", "", "", ""},
                           {},
                           {"ZONA", "Zona uno"},
                           {"PUNTO", "P1"},
                           {"71-43-2", "Benzene", "1,5E-05"}};
    ASSERT_TRUE(EsportaFoglioContaminanti(FoglioContaminanti::Contaminazione, griglia.view(), {true, "Z1", ""},
                                          finestra, nullptr));
    const std::string strings = condivise();
    for (const char* testo : {"File : SITO ÀREA.MDB      Corvanel 3.1", "CONTAMINAZIONI NEI PUNTI : RIASSUNTIVO",
                              "ZONA : Zona uno", "PUNTO", "P1", "1,5E-05"})
        EXPECT_NE(strings.find(testo), std::string::npos) << testo;
    const std::string xml = foglio();
    EXPECT_NE(celleXml(xml, "B12").find("<v>1500.5</v>"), std::string::npos) << celleXml(xml, "B12");
    EXPECT_FALSE(diTesto(celleXml(xml, "B12")));
    EXPECT_TRUE(diTesto(celleXml(xml, "G12"))) << "1,5E-05 stays text";
    EXPECT_NE(std::filesystem::path(scritto()).filename().string().find("Contaminazione_"), std::string::npos);
}

// A user whose locale writes decimal commas gets workbooks a spreadsheet reader loads: the
// XML's widths, margins and numbers keep the point, the cells the program's own separator.
TEST_F(FogliDellaFinestra, EveryExportLoadsInAReaderUnderAnItalianLocale) {
    // Switches the process to an Italian numeric locale; the test is skipped where no such locale
    // exists.
    const testsupport::ItalianNumericLocale italiano;
    ITALIAN_LOCALE_OR_SKIP(italiano.active());
    zonaConUnPunto(1510283.25, 0, 0.5);
    const TestGrid griglia{{"Parametro", "Suolo", "Falda", "", "", "", "", "", "", ""},
                           {"foc", "0,5", "22,5", "1,5E-05", "", "", "", "", "", ""}};
    const TestGrid contaminazione{{"CAS", "Descrizione", "Suolo", "", "", "", "", "", ""},
                                  {"ZONA", "Z1"},
                                  {"PUNTO", "P1"},
                                  {"71-43-2", "Benzene", "22,5"}};
    const std::array<QString, 9> simboli{"Wss", "Wvs", "Lss", "Wsp", "Lsp", "Sdsp", "Wvp", "Sw-w", "Sd-w"};

    // Every standard sheet from EsportazioniFoglio, the four contaminant variants, then the soil,
    // source-area, summary and hydrocarbon sheets.
    std::vector<std::pair<std::string, std::function<bool()>>> esportazioni;
    for (const ParametriFoglio& p : EsportazioniFoglio())
        esportazioni.emplace_back(p.tabella, [&, e = p.esportazione] {
            return EsportaFoglio(e, griglia.view(), "Titolo", finestra, nullptr);
        });
    for (const auto quale : {FoglioContaminanti::Livello1, FoglioContaminanti::Contaminazione})
        for (const bool riassuntivo : {true, false})
            esportazioni.emplace_back("contaminanti", [&, quale, riassuntivo] {
                return EsportaFoglioContaminanti(quale, contaminazione.view(), {riassuntivo, "Z1", "Titolo"}, finestra,
                                                 nullptr);
            });
    esportazioni.emplace_back("terreno", [&] {
        return EsportaTerrenoAcquifero(griglia.view(), griglia.view(), "T", finestra, nullptr);
    });
    esportazioni.emplace_back("sorgenti", [&] {
        return EsportaZoneSorgenti(griglia.view(), simboli, "T", finestra, nullptr);
    });
    esportazioni.emplace_back("riepilogo", [&] {
        return EsportaRiepilogoParametri(griglia.view(), "T", finestra, nullptr);
    });
    esportazioni.emplace_back("idrocarburi", [&] {
        return EsportaRischiIdrocarburi(griglia.view(), griglia.view(), PercorsoIdrocarburi::Contatto,
                                        RecettoreIdrocarburi::Adulti, "T", finestra, nullptr);
    });

    // A decimal comma inside a quoted formula string or inside a cell value; neither may appear in
    // any sheet's XML.
    const std::regex virgolaDecimale(R"(="[-\d]+,\d+"|<v>[-\d]+,\d+</v>)");
    std::string riepilogo;
    bool coordinate = false;
    for (const auto& [nome, esporta] : esportazioni) {
        // Cleared so that scritto() reads the workbook this export wrote.
        apritore.opened.clear();
        ASSERT_TRUE(esporta()) << nome;
        const std::string xml = foglio();
        EXPECT_NE(xml.find("left=\"0.7\""), std::string::npos) << nome;
        EXPECT_FALSE(std::regex_search(xml, virgolaDecimale)) << nome;
        std::string letto;
        EXPECT_NO_THROW(letto = testsupport::workbookAsRead(scritto())) << nome << ": the reader refuses the workbook";
        EXPECT_NE(letto.find("width:A="), std::string::npos) << nome << "\n" << letto;
        if (nome == "riepilogo")
            riepilogo = letto;
        // Passes if any export read back the point's X coordinate as a number.
        coordinate = coordinate || letto.find("=1510283.25\n") != std::string::npos;
    }
    EXPECT_TRUE(coordinate) << "the contamination general view's coordinates, as numbers";
    // The summary's 0,5 and 22,5 from the grid read back as the numbers 0.5 and 22.5.
    EXPECT_NE(riepilogo.find("B4=0.5\n"), std::string::npos) << riepilogo;
    EXPECT_NE(riepilogo.find("C4=22.5\n"), std::string::npos) << riepilogo;
}

// The parameter family: the source-area sheet's wrapped, 40-high head row and its units.
TEST_F(FogliDellaFinestra, SourceAreaSheetReadsBackWithItsHeadRowAndUnits) {
    // Ten columns: the contaminant name and nine sizes, one under each symbol given.
    const TestGrid griglia{{"Benzene", "100", "200", "300", "400", "500", "600", "700", "800", "900"},
                           {"Toluene", "1", "2", "3", "4", "5", "6", "7", "8", "9"}};
    const std::array<QString, 9> simboli{"Wss", "Wvs", "Lss", "Wsp", "Lsp", "Sdsp", "Wvp", "Sw-w", "Sd-w"};
    ASSERT_TRUE(EsportaZoneSorgenti(griglia.view(), simboli, "PARAMETRI ZONE SORGENTI - ZONA : Z1", finestra, nullptr));
    const std::string strings = condivise();
    for (const char* testo : {"PARAMETRI ZONE SORGENTI - ZONA : Z1", "Contaminante", "Sdsp", "cm", "Toluene"})
        EXPECT_NE(strings.find(testo), std::string::npos) << testo;
    const std::string xml = foglio();
    // Head row 7 is 40 high; the units row reaches column H and not I, and the sizes below are
    // text.
    EXPECT_NE(xml.find("<row r=\"7\""), std::string::npos);
    EXPECT_NE(xml.find("ht=\"40\""), std::string::npos);
    EXPECT_NE(celleXml(xml, "H8"), "");
    EXPECT_EQ(celleXml(xml, "I8"), "");
    EXPECT_TRUE(diTesto(celleXml(xml, "B9"))) << "sizes are text cells";
    const std::string stili = testsupport::zipMember(scritto(), "xl/styles.xml");
    EXPECT_NE(stili.find("wrapText=\"1\""), std::string::npos);
    EXPECT_NE(stili.find("vertical=\"top\""), std::string::npos);
}

TEST_F(FogliDellaFinestra, ParameterSummaryAndSoilSheetsAreWritten) {
    // The summary zone is put before the caption with " - ", and the caption's own leading space
    // gives the two spaces expected.
    stato.ZonaRiepilogo = "Z1";
    const TestGrid griglia{{"Parametro", "Valore"}, {"foc", "0,001"}};
    ASSERT_TRUE(EsportaRiepilogoParametri(griglia.view(), " Parametri chimico - fisici", finestra, nullptr));
    EXPECT_NE(condivise().find("Z1 -  Parametri chimico - fisici"), std::string::npos);
    EXPECT_NE(celleXml(foglio(), "B4").find("<v>0.001</v>"), std::string::npos) << "no text format: a number";

    apritore.opened.clear();
    ASSERT_TRUE(EsportaTerrenoAcquifero(griglia.view(), griglia.view(), "PARAMETRI TERRENO ED ACQUIFERO - ZONA : Z1",
                                        finestra, nullptr));
    EXPECT_NE(condivise().find("ZONA SATURA"), std::string::npos);
    // The soil and aquifer sheet is text-formatted, so 0,001 at B10 stays as typed.
    EXPECT_TRUE(diTesto(celleXml(foglio(), "B10"))) << "text format keeps 0,001 as typed";
}

// The hydrocarbon family: scheme names in the headings, risks in the default format.
TEST_F(FogliDellaFinestra, HydrocarbonSheetReadsBackWithTheSchemeNames) {
    // Only the light fraction has a data row; the heavy one is a head alone.
    const TestGrid leggere{{"Contaminante", "Rischio", "Contaminante", "Rischio", "Rischio Max"},
                           {"C5-C8", "1,2E-06", "C5-C6", "3E-07", "1,2E-06"}};
    const TestGrid pesanti{{"Contaminante", "Rischio", "Contaminante", "Rischio", "Rischio Max"}};
    ASSERT_TRUE(EsportaRischiIdrocarburi(leggere.view(), pesanti.view(), PercorsoIdrocarburi::Contatto,
                                         RecettoreIdrocarburi::Adulti, "Rischi idrocarburi : ADULTI", finestra,
                                         nullptr));
    const std::string strings = condivise();
    // The route's name is added to the caption, and the "<" and ">" of the scheme heads appear
    // escaped in the shared strings.
    for (const char* testo : {"Rischi idrocarburi : ADULTI - Contatto dermico Adulti", "C&lt;12", "C&gt;12",
                              "Contaminante MADEP", "Rischio TPHCWG", "Rischio Max"})
        EXPECT_NE(strings.find(testo), std::string::npos) << testo;
    const std::string xml = foglio();
    EXPECT_FALSE(diTesto(celleXml(xml, "B10"))) << "1,2E-06 in the default format";
    EXPECT_NE(celleXml(xml, "A12"), "");
    EXPECT_NE(celleXml(xml, "A14"), "");
}

}  // namespace
