/*
 * Drives the level-one window, Livello1, over a project whose exceedances are computed once in the
 * fixture. Each test opens the window on the project's window context, then clicks tree nodes by
 * key or presses its buttons. It reads back grid cells, colours, fonts, captions, progress texts
 * and scripted dialogs. The window reads the state's language when it is built, so apri sets
 * Lingua first, and clicca and cella go through the window that apri last built.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <tuple>
#include <vector>

#include "FinestraDiProva.h"
#include "app/screening/VerificaSuperamenti.h"
#include "app/screening/gui/Livello1.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedTree.h"
#include "support/FileBloccato.h"
#include "support/TempFolder.h"
#include "support/ToolOutput.h"
#include "support/qt/PuntatoreOccupato.h"

namespace screeningtest {
namespace {

using platform::ui::KeyedTree;

// Zone A (residential): A1 exceeds in soil and groundwater, A2 exceeds nothing, A3 by its group only.
// Zone B: no point. Catalogue of the fixture: kIdSolo soil 10, groundwater 1; group G soil 25.
class Livello1Test : public ::testing::Test {
protected:
    // VerificaSuperamenti runs last, after every sample is stored, so the results the window reads
    // include them all.
    Livello1Test() {
        p.zona("A", "R");
        p.zona("B", "I");
        p.punto("A", "A1");
        p.punto("A", "A2");
        p.punto("A", "A3");
        // A1 gives 50 and 3, above the catalogue's soil 10 and groundwater 1; the empty middle
        // value leaves that value unset.
        p.contaminante("A", "A1", kIdSolo, {"50", "", "3"});
        p.contaminante("A", "A2", kIdSolo, {"5"});
        // A3's two members of group G, 5 and 30, add to 35, above the group's 25; the grid later
        // shows that 35 in the group row.
        p.contaminante("A", "A3", kIdInG, {"5"});
        p.contaminante("A", "A3", kIdAltoInG, {"30"});
        VerificaSuperamenti(p.stato, p.modello, p.notifier);
    }
    // Assigning a new window destroys the one held before, so a loop can open a fresh window for
    // each case.
    Livello1& apri(const std::string& lingua = "IT") {
        p.stato.Lingua = lingua;
        finestra = std::make_unique<Livello1>(p.contesto());
        return *finestra;
    }
    // ASSERT_TRUE in this void helper returns only from clicca: if no node has the key, the test
    // is marked failed but goes on.
    void clicca(const char* chiave) {
        QTreeWidgetItem* nodo = finestra->albero().node(QString::fromLatin1(chiave));
        ASSERT_TRUE(nodo) << chiave;
        finestra->albero().setCurrentItem(nodo);
        finestra->clickAlbero();
    }
    // Needs apri first, since it reads from the window held in finestra.
    QString cella(int r, int c) const { return finestra->griglia().textMatrix(r, c); }

    ProgettoConFinestra p;
    std::unique_ptr<Livello1> finestra;
};

// Each case opens a fresh window on the same state: only stage 2 advances to 3, and any later or
// earlier stage is left as it was.
TEST_F(Livello1Test, OpeningMovesStageTwoToThreeAndEnablesTheNextMenus) {
    for (auto [prima, dopo] : {std::pair{2, 3}, std::pair{5, 5}, std::pair{1, 1}}) {
        p.stato.FaseDiagramma = prima;
        apri();
        EXPECT_EQ(p.stato.FaseDiagramma, dopo) << prima;
    }
    for (const char* voce : {"MenuLivello2", "MenuRiassunto", "MenuParametri"})
        EXPECT_TRUE(p.notifier.menu[voce]) << voce;
}

// Zone B stays in the tree with no children, and A2, which exceeds nothing, is left out of zone A;
// before any click the grid holds only its head row.
TEST_F(Livello1Test, TheTreeHoldsEveryZoneAndOnlyTheExceedingPoints) {
    Livello1& w = apri();
    EXPECT_EQ(w.albero().topLevelItemCount(), 1);
    const QTreeWidgetItem* radice = w.albero().topLevelItem(0);
    EXPECT_EQ(KeyedTree::key(radice), "Liv0");
    ASSERT_EQ(radice->childCount(), 2);
    EXPECT_EQ(radice->child(0)->text(0), "A - Zona A");
    EXPECT_EQ(KeyedTree::tag(radice->child(0)), "A");
    EXPECT_EQ(radice->child(1)->childCount(), 0);
    const QTreeWidgetItem* zonaA = radice->child(0);
    ASSERT_EQ(zonaA->childCount(), 2);
    EXPECT_EQ(zonaA->child(0)->text(0), "A1");
    EXPECT_EQ(zonaA->child(1)->text(0), "A3");
    EXPECT_TRUE(KeyedTree::key(zonaA->child(1)).startsWith("Liv2"));
    EXPECT_EQ(w.griglia().rows(), 1);
    EXPECT_EQ(w.didascaliaCornice(), "CONTAMINANTI CHE ECCEDONO LE CSC");
}

// Row 1 carries A1's soil and groundwater values in columns 2 and 6, and each checked column has
// its own colour.
TEST_F(Livello1Test, AClickOnAPointShowsItsRowsInTheColoursOfTheirMedia) {
    Livello1& w = apri();
    clicca("Liv21_1");
    ASSERT_EQ(w.griglia().rows(), 2);
    EXPECT_EQ(cella(1, 1), "Sostanza 9103");
    EXPECT_EQ(cella(1, 2), "50");
    EXPECT_EQ(cella(1, 6), "3");
    struct Colore { int colonna; QColor colore; };
    for (Colore c : {Colore{2, QColor(255, 0, 0)}, Colore{5, QColor(255, 0, 0)}, Colore{6, QColor(0, 128, 0)},
                     Colore{9, QColor(0, 0, 128)}, Colore{14, QColor(255, 0, 255)}})
        EXPECT_EQ(w.griglia().cellForeColor(1, c.colonna), c.colore) << c.colonna;
    EXPECT_EQ(w.didascaliaCornice(), "CONTAMINANTI CHE ECCEDONO LE CSC : PUNTO = A1");
    EXPECT_EQ(w.ModoRiassuntivo(), 0);
    EXPECT_EQ(w.CodiceZonaCorrente(), "A");

    // The area or a zone changes neither grid nor caption.
    clicca("Liv11");
    // Neither the zone node nor the root refills the grid, so A1's two rows and its caption stay.
    clicca("Liv0");
    EXPECT_EQ(w.griglia().rows(), 2);
    EXPECT_EQ(w.didascaliaCornice(), "CONTAMINANTI CHE ECCEDONO LE CSC : PUNTO = A1");

    // The click on A3 replaces A1's rows; the group total 35 is 5 + 30 from the fixture.
    clicca("Liv21_3");
    ASSERT_EQ(w.griglia().rows(), 3);   // the empty row, then the group
    EXPECT_EQ(cella(2, 0), "GRUPPO");
    EXPECT_EQ(cella(2, 2), "35");
}

// Command1 switches to summary mode 1 and keeps the zone last clicked as the current one.
TEST_F(Livello1Test, TheGeneralSummaryHeadsZonesAndPointsAndCountsTheZones) {
    Livello1& w = apri();
    clicca("Liv21_1");
    w.findChild<QPushButton*>("Command1")->click();
    const auto& g = w.griglia();
    // Head, empty, ZONA, PUNTO A1, its row, PUNTO A3, empty, group, empty, total.
    ASSERT_EQ(g.rows(), 10);
    EXPECT_EQ(cella(2, 0), "ZONA");
    EXPECT_EQ(cella(2, 1), "Zona A");
    EXPECT_EQ(g.cellForeColor(2, 1), QColor(255, 0, 0));
    EXPECT_TRUE(g.cellFontBold(2, 0));
    EXPECT_EQ(cella(3, 1), "A1");
    EXPECT_EQ(g.cellForeColor(3, 0), QColor(0, 0, 0));
    EXPECT_TRUE(g.cellFontBold(3, 1));
    EXPECT_EQ(cella(5, 1), "A3");
    EXPECT_EQ(cella(7, 0), "GRUPPO");
    // Only zone A has exceeding points, so the total counts 1 zone though the project holds 2.
    EXPECT_EQ(cella(9, 1), "TOT : 1 ZONA ");
    EXPECT_EQ(g.cellForeColor(9, 1), QColor(255, 0, 0));
    EXPECT_TRUE(g.cellFontBold(9, 1));
    EXPECT_EQ(w.didascaliaCornice(), "CONTAMINANTI CHE ECCEDONO LE CSC : RIASSUNTIVO");
    EXPECT_EQ(w.ModoRiassuntivo(), 1);
    EXPECT_EQ(w.CodiceZonaCorrente(), "A");
}

// A large site's summary takes seconds: the busy pointer shows while its rows are read, and
// until the grid stands fitted and painted.
TEST_F(Livello1Test, TheGeneralSummaryShowsTheBusyPointerUntilItIsPainted) {
    // Showing the window and processing events first puts the view on screen, so the summary's
    // rows cause real paint events.
    Livello1& w = apri();
    w.show();
    QApplication::processEvents();
    std::vector<bool> letta;
    // Each row insertion records whether the busy pointer is up at that moment.
    QObject::connect(w.griglia().tableView()->model(), &QAbstractItemModel::rowsInserted,
                     [&letta] { letta.push_back(testsupport::PuntatoreOccupato()); });
    testsupport::PuntatoreAdOgniEvento dipinta(w.griglia().tableView()->viewport(), QEvent::Paint);
    w.findChild<QPushButton*>("Command1")->click();
    QApplication::processEvents();
    ASSERT_FALSE(letta.empty());
    EXPECT_EQ(letta, std::vector<bool>(letta.size(), true));
    ASSERT_FALSE(dipinta.occupato.empty()) << "the summary was painted";
    EXPECT_EQ(dipinta.occupato, std::vector<bool>(dipinta.occupato.size(), true));
    // Once the summary is painted, the override cursor has been taken down.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Its progress goes zone by zone and ends at the whole count; zone B has no exceeding point.
TEST_F(Livello1Test, TheGeneralSummaryShowsItsProgressByZone) {
    // The counts include zone B, 2 zones in all, even though B adds no row.
    for (const auto& [lingua, prima, ultima] :
         {std::tuple{"IT", "Riassuntivo generale: zone lette 0 di 2", "Riassuntivo generale: zone lette 2 di 2"},
          std::tuple{"UK", "General summary: zones read 0 of 2", "General summary: zones read 2 of 2"}}) {
        // The notifier is shared by both languages, so its progress list is emptied before each.
        p.notifier.avanzamenti.clear();
        Livello1& w = apri(lingua);
        w.riassuntivoGenerale();
        std::vector<std::string> passi = p.notifier.avanzamenti;
        // Consecutive repeats of a progress text collapse into one, so the check concerns the
        // sequence of distinct steps, not how often each is sent.
        passi.erase(std::unique(passi.begin(), passi.end()), passi.end());
        EXPECT_EQ(passi, (std::vector<std::string>{prima, ultima})) << lingua;
    }
}

// The summary goes to the grid as it is read: a read that fails half-way leaves no rows behind
// and is told, never thrown into the event loop.
TEST_F(Livello1Test, ASummaryThatFailsHalfWayLeavesTheGridEmpty) {
    Livello1& w = apri();
    // Dropping RagSup makes the summary's read fail after it has begun.
    p.db().exec("DROP TABLE RagSup");
    EXPECT_NO_THROW(w.riassuntivoGenerale());
    // Only the head row, starting with CAS, remains, and one dialog tells of the failure.
    EXPECT_EQ(w.griglia().rows(), 1);
    EXPECT_EQ(cella(0, 0), "CAS");
    EXPECT_EQ(p.dialogs.messages().size(), 1u);
}

// Another program holds the file whole: the summary button says so, and works once it is free.
TEST_F(Livello1Test, TheSummaryOnALockedFileIsToldAndShownOnceReleased) {
    Livello1& w = apri();
    QPushButton* riassuntivo = w.findChild<QPushButton*>("Command1");
    {
        // The lock lasts to the closing brace, so the click inside it meets a file held whole.
        testsupport::FileBloccato blocco(p.db(), p.percorso, testsupport::FileBloccato::Blocco::Esclusivo);
        riassuntivo->click();
    }
    ASSERT_EQ(p.dialogs.messages().size(), 1u);
    EXPECT_TRUE(p.dialogs.messages()[0].text.contains("il file è in uso da un altro programma"));
    EXPECT_EQ(w.griglia().rows(), 1);
    // Once the file is released, the same button builds the summary's 10 rows without another
    // message.
    riassuntivo->click();
    EXPECT_EQ(w.griglia().rows(), 10);
    EXPECT_EQ(p.dialogs.messages().size(), 1u);
}

// The spreadsheet button writes the general view zone by zone, each point with its coordinates.
TEST_F(Livello1Test, TheSpreadsheetOfTheGeneralViewListsZonesAndPoints) {
    testsupport::TempFolder cartella;
    // Pointing TMPDIR at the temporary folder keeps the workbook there; unsetting it right after
    // the clicks restores the environment for later tests.
    qputenv("TMPDIR", QByteArray::fromStdString(cartella.path()));
    Livello1& w = apri();
    w.findChild<QPushButton*>("Command1")->click();
    w.findChild<QPushButton*>("Command2")->click();
    qunsetenv("TMPDIR");
    // RecordingOpener records the workbook's URL instead of opening it, so its path can be read
    // back.
    ASSERT_EQ(p.apritore.opened.size(), 1u);
    const std::string file = p.apritore.opened[0].toLocalFile().toStdString();
    const std::string testi = testsupport::workbookTexts(file);
    for (const char* atteso : {"CONTAMINANTI CHE ECCEDONO LE CSC : RIASSUNTIVO", "ZONA : Zona A", "PUNTO", "A1", "A3"})
        EXPECT_NE(testi.find(atteso), std::string::npos) << atteso;
    const std::string foglio = testsupport::zipMember(file, "xl/worksheets/sheet1.xml");
    // Raw cell references in the sheet's XML check where rows and columns land, which the
    // extracted texts cannot show.
    for (const char* cella : {"<c r=\"A10\"", "<c r=\"A12\"", "<c r=\"B12\"", "<c r=\"A13\"", "<c r=\"S7\""})
        EXPECT_NE(foglio.find(cella), std::string::npos) << cella;
}

TEST_F(Livello1Test, EnglishCaptionsHeadsAndTexts) {
    // UK turns the caption, button texts, heads, summary total and frame caption into English;
    // column 1's width of 2500 is checked as well.
    Livello1& w = apri("UK");
    EXPECT_EQ(w.windowTitle(), "Tier 1 : Statutory Limits exceedences");
    EXPECT_EQ(w.findChild<QPushButton*>("Command1")->text(), "General report");
    EXPECT_EQ(w.findChild<QPushButton*>("Command2")->text(), "Export to excel");
    EXPECT_EQ(cella(0, 12), "Leach Test>2mm mg/l");
    EXPECT_EQ(w.griglia().colWidth(1), 2500);
    w.riassuntivoGenerale();
    EXPECT_EQ(cella(w.griglia().rows() - 1, 1), "TOT : 1 ZONE ");
    EXPECT_EQ(w.didascaliaCornice(), "CONTAMINANTS EXCEEDING STATUTORY LIMITS : GENERAL VIEW");
}

}  // namespace
}  // namespace screeningtest
