/*
 * Tests the non-carcinogenic hazard index window on a small project with two zones: A,
 * residential, and B, commercial. Each zone has one cadmium row in the surface-soil table. The
 * fixture builds the project in its constructor but opens the window only when apri is called.
 * That lets a test change the language or a zone's destination first. Each test clicks receptor
 * options and medium boxes, then reads the grid's size, captions, values and colours.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ProgettoConFinestra.h"
#include "app/results/gui/RischiNonCanc.h"
#include "platform/ui/FlexGrid.h"

namespace risultatitest {
namespace {

const QColor kRosso(255, 0, 0);
const QColor kNero(0, 0, 0);

class RischiNonCancTest : public ::testing::Test {
protected:
    // The mode passed to ProgettoConFinestra defaults to "E", and the subclass below passes "S".
    // Each row gives one value per exposure column: zone A has children 1.004 and adults 0.5, and
    // zone B has workers 1.01.
    explicit RischiNonCancTest(const std::string& modo = "E") : p(modo) {
        p.zona("A", "R");
        p.zona("B", "C");
        p.riga("RischiNonCancerogeniSS", "A", "Cadmio", {{"IngSuoBam", 1.004}, {"IngSuoAdu", 0.5}});
        p.riga("RischiNonCancerogeniSS", "B", "Cadmio", {{"IngSuoLav", 1.01}});
    }
    // The language is stored in the shared state before the window is built; EnglishTitles reads
    // the English window title straight after opening.
    RischiNonCanc& apri(const std::string& lingua = "IT") {
        p.stato.Lingua = lingua;
        finestra = std::make_unique<RischiNonCanc>(p.contesto());
        return *finestra;
    }
    ProgettoConFinestra p;
    // Each call to apri replaces the window held here, which the loop in OpensOnAdults relies on
    // when it reopens for each destination.
    std::unique_ptr<RischiNonCanc> finestra;
};

TEST_F(RischiNonCancTest, NothingIsDrawnUntilAReceptorIsChosen) {
    RischiNonCanc& w = apri();
    EXPECT_EQ(w.Griglia().cols(), 0);
    EXPECT_EQ(w.Griglia().rows(), 1);
    EXPECT_EQ(w.GrigliaTotali().textMatrix(0, 0), "TOTALE HI");
    w.SelSP().click();            // a medium box without a receptor changes nothing
    w.aggiornaDalSelettore();     // nor does the picker
    EXPECT_EQ(w.Griglia().cols(), 0);
    EXPECT_EQ(w.recettore(), "");
}

// Children's 1.004 prints as 1.00E+00 and stays black, while workers' 1.01 prints as 1.01E+00 and
// is red. A value only counts as above one once it shows above one.
TEST_F(RischiNonCancTest, EachReceptorItsTitleZonesAndValuesAgainstOne) {
    RischiNonCanc& w = apri();
    struct Caso { int opzione; const char* titolo; const char* zona; const char* valore; QColor colore; };
    const char* residenziale = "ZONA A - RESIDENZIALE";
    for (const Caso& c : {Caso{1, "HI per sostanze non cancerogene : BAMBINI", residenziale, "1.00E+00", kNero},
                          Caso{2, "HI per sostanze non cancerogene : ADULTI", residenziale, "5.00E-01", kNero},
                          Caso{3, "HI per sostanze non cancerogene : LAVORATORI", "ZONA B - COMMERCIALE", "1.01E+00",
                               kRosso}}) {
        w.Option(c.opzione).click();
        const auto& g = w.Griglia();
        EXPECT_EQ(w.Titolo1().text(), c.titolo);
        // The row count is asserted rather than expected so that a short grid stops the case
        // before its cells are read; the option number names the failing case.
        ASSERT_EQ(g.rows(), 5) << c.opzione;
        EXPECT_EQ(g.cols(), 17);
        EXPECT_EQ(g.textMatrix(2, 0), c.zona);
        EXPECT_EQ(g.rowData(2), 0);
        EXPECT_EQ(g.textMatrix(4, 1), c.valore);
        EXPECT_EQ(g.cellForeColor(4, 1), c.colore);
        EXPECT_EQ(g.textMatrix(0, 13), "HI DAL SUOLO SUPERFICIALE");
        EXPECT_EQ(w.GrigliaTotali().textMatrix(4, 0), "TOTALE HI DELL'AREA");
    }
    // The surface-soil box alone gives 10 columns, against 17 for the full view.
    w.SelSS().click();   // with a receptor set, a medium box redraws
    EXPECT_EQ(w.Griglia().cols(), 10);
}

TEST_F(RischiNonCancTest, EnglishTitles) {
    RischiNonCanc& w = apri("UK");
    EXPECT_EQ(w.windowTitle(), "Non Carcinogenic risk estimates");
    EXPECT_EQ(w.Titolo1().text(), "HI for contaminant");
    w.Option(1).click();
    EXPECT_EQ(w.Titolo1().text(), "HI for contaminant : CHILDS");
    EXPECT_EQ(w.Griglia().textMatrix(3, 0), "SHALLOW SOIL");
    EXPECT_EQ(w.Option(1).text(), "Childs");
}

class RischiNonCancSemplice : public RischiNonCancTest {
protected:
    RischiNonCancSemplice() : RischiNonCancTest("S") {}
};

// In mode "S" the window picks the receptor itself when it opens. Adults are chosen for a
// residential zone and workers otherwise, the first zone is marked selected, and the full
// 17-column grid is drawn.
TEST_F(RischiNonCancSemplice, OpensOnAdultsForAResidentialZoneOneAndOnWorkersOtherwise) {
    for (const char* dest : {"R", "C"}) {
        // The same project is reused across iterations, so only zone A's destination changes
        // before each opening.
        p.selDest("A", dest);
        RischiNonCanc& w = apri();
        // The window is shown because isVisible is false for any widget never shown, which would
        // make the Command1 check pass for the wrong reason.
        w.show();
        const bool residenti = std::string(dest) == "R";
        EXPECT_EQ(w.recettore(), residenti ? "A" : "L") << dest;
        EXPECT_FALSE(w.Command1().isVisible());
        EXPECT_EQ(p.stato.ZoneSelezionate[1], 1);
        EXPECT_EQ(w.Griglia().cols(), 17);
        EXPECT_EQ(w.Griglia().textMatrix(2, 0), residenti ? "ZONA A - RESIDENZIALE" : "ZONA A - COMMERCIALE");
    }
}

}  // namespace
}  // namespace risultatitest
