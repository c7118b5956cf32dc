/*
 * Tests the CRA results window through its FlexGrid and the project's recorded dialogs. Red cells
 * mark values above saturation, and clicking a red cell reports the uncapped value from the row's
 * SatCampo column that matches the cell's column. The helper apri sets the language and builds the
 * window, either plain or for hydrocarbons, and click selects a grid cell before calling
 * clickGriglia.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "ProgettoConFinestra.h"
#include "app/results/gui/CRA.h"
#include "platform/ui/FlexGrid.h"

namespace risultatitest {
namespace {

const QColor kRosso(255, 0, 0);

class CRATest : public ::testing::Test {
protected:
    CRA& apri(bool idrocarburi = false, const std::string& lingua = "IT") {
        p.stato.Lingua = lingua;
        finestra = std::make_unique<CRA>(p.contesto(), idrocarburi);
        return *finestra;
    }
    void click(int r, int c) {
        // Griglia() returns a const reference, but setRow and setCol need the grid itself so that
        // clickGriglia reads the chosen cell.
        auto& g = const_cast<platform::ui::FlexGrid&>(finestra->Griglia());
        g.setRow(r);
        g.setCol(c);
        finestra->clickGriglia();
    }
    ProgettoConFinestra p;
    std::unique_ptr<CRA> finestra;
};

TEST_F(CRATest, ASaturatedValueIsRedAndAClickShowsItsUncappedValue) {
    p.zona("A", "R");
    // Clicking column 1 reports SatCampo1, and TipoCampione S is appended to the name as "(S)".
    p.riga("CRA", "A", "Toluene", {{"TipoCampione", "S"}, {"SSRes", 120.0}, {"SPRes", 3.0}, {"SatCampo1", 250.0}});
    CRA& w = apri();
    const auto& g = w.Griglia();
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(g.textMatrix(2, 0), "ZONA A - RESIDENZIALE");
    EXPECT_EQ(g.cellForeColor(2, 0), kRosso);
    EXPECT_EQ(g.textMatrix(4, 0), "      Toluene (S)");
    EXPECT_EQ(g.textMatrix(4, 1), "1.20E+02");
    EXPECT_EQ(g.cellForeColor(4, 1), kRosso);
    // Neither a black cell nor the head row opens a message.
    click(4, 2);   // a black cell: nothing
    click(0, 1);
    EXPECT_TRUE(p.dialogs.messages().empty());
    click(4, 1);
    const auto messaggi = p.dialogs.messages();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].text, "CSR calcolata sopra saturazione : 2.50E+02");
    EXPECT_EQ(messaggi[0].title, "Corvanel31");
    EXPECT_EQ(messaggi[0].icon, platform::ui::Dialogs::Icon::None);

    // Deselected and drawn again: the cell that was red has no value to show.
    p.stato.ZoneSelezionate[1] = 0;
    // With zone A deselected, the grid redraws to its head row only, and a click at the old red
    // cell adds no message.
    w.aggiornaDalSelettore();
    EXPECT_EQ(g.rows(), 1);
    click(4, 1);
    EXPECT_EQ(p.dialogs.messages().size(), 1u);
}

TEST_F(CRATest, WithNoZoneSelectedTheComplexCaseHandsTheChoiceToThePicker) {
    struct Caso { bool idrocarburi; const char* tag; };
    // A complex project with no zone selected stores the window's tag in FormChiamante and asks
    // the main window for the selettore step, leaving a head-only grid of 10 columns; project "S"
    // makes no such request.
    for (const Caso& c : {Caso{false, "CRA"}, Caso{true, "CRAIDROCARBURI"}}) {
        p.principale.passi.clear();
        p.stato.FormChiamante.clear();
        apri(c.idrocarburi);
        EXPECT_EQ(p.stato.FormChiamante, c.tag);
        EXPECT_EQ(p.principale.passi, std::vector<std::string>{"selettore"});
        EXPECT_EQ(finestra->Griglia().rows(), 1);
        EXPECT_EQ(finestra->Griglia().cols(), 10);
    }
    ProgettoConFinestra semplice("S");
    CRA w(semplice.contesto(), false);
    EXPECT_TRUE(semplice.principale.passi.empty());
}

TEST_F(CRATest, TheHydrocarbonTwinInEnglish) {
    p.zona("A", "I");
    p.riga("CRAIdrocarburi", "A", "Aromatici C9-C10", {{"SSInd", 7.0}, {"SatCampo4", 8.0}});
    CRA& w = apri(true, "UK");
    EXPECT_EQ(w.windowTitle(), "SSTL - Site Specific Target Levels Hydrocarbons");
    EXPECT_EQ(w.Griglia().textMatrix(0, 9), "Leach Test");
    EXPECT_EQ(w.Griglia().textMatrix(4, 0), "      Aromatici C9-C10");
    EXPECT_EQ(w.findChild<QPushButton*>("Command5")->text(), "Export to excel");
    // In the industrial zone, SSInd shows in column 4, and SatCampo4 is the value that a click on
    // it reports.
    click(4, 4);
    ASSERT_EQ(p.dialogs.messages().size(), 1u);
    EXPECT_EQ(p.dialogs.messages()[0].text, "CSR calculated (Higher than saturation): 8.00E+00");
}

}  // namespace
}  // namespace risultatitest
