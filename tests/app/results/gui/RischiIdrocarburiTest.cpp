/*
 * Checks the hydrocarbon risk window. In the fixture, zone A is residential with heavy aliphatic
 * fractions on the adults' soil ingestion and light aromatic fractions on their dermal contact,
 * and zone B is industrial with one fraction for the workers' soil ingestion. The simple case
 * draws zone one for adults with the largest value of a row marked. A pathway button refills both
 * grids. In the complex case nothing is drawn until the picker supplies a zone that fits the
 * chosen receptor.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "FinestraFaldaIdrocarburi.h"
#include "app/results/gui/RischiIdrocarburi.h"
#include "platform/ui/FlexGrid.h"

namespace risultatitest {
namespace {

const QColor kRosso(255, 0, 0);
const QColor kGrigio(192, 192, 192);

class RischiIdrocarburiTest : public ::testing::Test {
protected:
    explicit RischiIdrocarburiTest(const std::string& modo = "S") : p(modo) {
        p.zona("A", "R");
        p.zona("B", "I");
        // Heavy fractions of zone A for the adults' soil ingestion; light ones for its dermal contact.
        p.idrocarburo("RischiIdrocarburiSS", "A", "Alifatici C13-C18", 1, 3, "AL", "MA", "IngSuoAdu", 2.0);
        p.idrocarburo("RischiIdrocarburiSS", "A", "Alifatici C12-C16", 1, 4, "AL", "TP", "IngSuoAdu", 1.5);
        p.idrocarburo("RischiIdrocarburiSS", "A", "Aromatici C9-C10", 2, 1, "AR", "MA", "ConDerAdu", 1.234e-5);
        p.idrocarburo("RischiIdrocarburiSS", "A", "Aromatici C11-C12", 2, 2, "AR", "MA", "ConDerAdu", 1.234e-5);
        p.idrocarburo("RischiIdrocarburiSS", "B", "Alifatici C5-C8", 2, 1, "AL", "MA", "IngSuoLav", 0.5);
    }
    RischiIdrocarburi& apri(const std::string& lingua = "IT") {
        p.stato.Lingua = lingua;
        finestra = std::make_unique<RischiIdrocarburi>(p.contesto());
        finestra->show();
        return *finestra;
    }
    template <typename W>
    W& controllo(const char* nome) {
        W* w = finestra->findChild<W*>(QString::fromLatin1(nome));
        EXPECT_TRUE(w) << nome;
        return *w;
    }

    FaldaConFinestra p;
    std::unique_ptr<RischiIdrocarburi> finestra;
};

TEST_F(RischiIdrocarburiTest, TheSimpleCaseShowsZoneOneForAdultsWithTheLargerValueMarked) {
    RischiIdrocarburi& w = apri();
    EXPECT_FALSE(w.Command1().isVisible());
    // Adults (Option2) are the receptor selected at opening, as the title confirms.
    EXPECT_TRUE(controllo<QRadioButton>("Option2").isChecked());
    EXPECT_EQ(w.Titolo1(), "Rischi idrocarburi : ADULTI");
    EXPECT_EQ(w.CodiceZonaVista(), "A");
    const auto& g = w.Griglia();
    ASSERT_EQ(g.rows(), 6);
    EXPECT_EQ(g.textMatrix(0, 4), "Rischio Max");
    EXPECT_EQ(g.textMatrix(1, 0), "ALIFATICI");
    EXPECT_EQ(g.textMatrix(2, 1), "2.00E+00");
    EXPECT_EQ(g.textMatrix(2, 3), "1.50E+00");
    // Rischio Max takes the larger of the row's two values, 2.0 against 1.5.
    EXPECT_EQ(g.textMatrix(2, 4), "2.00E+00");
    // The cell that gives the maximum gets a grey background and red text, and the other cell gets
    // neither.
    EXPECT_EQ(g.cellBackColor(2, 1), kGrigio);
    EXPECT_EQ(g.cellForeColor(2, 1), kRosso);
    EXPECT_NE(g.cellBackColor(2, 3), kGrigio);
    EXPECT_NE(g.cellForeColor(2, 3), kRosso);
    EXPECT_EQ(g.textMatrix(5, 0), "TOT");
    EXPECT_EQ(g.colWidth(0), 1720);
    EXPECT_EQ(g.colWidth(1), 1400);
}

TEST_F(RischiIdrocarburiTest, APathwayRefillsBothGridsAndKeepsTheTitle) {
    RischiIdrocarburi& w = apri();
    controllo<QRadioButton>("SelCon").click();
    EXPECT_EQ(w.Titolo1(), "Rischi idrocarburi : ADULTI");
    const auto& g2 = w.Griglia2();
    ASSERT_EQ(g2.rows(), 7);
    EXPECT_EQ(g2.textMatrix(2, 0), "AROMATICI");
    // 1.234E-5 is shown with two decimals as 1.23E-05.
    EXPECT_EQ(g2.textMatrix(3, 1), "1.23E-05");
    EXPECT_EQ(g2.textMatrix(6, 0), "TOT");
    EXPECT_EQ(g2.textMatrix(6, 1), "2.46E-05");
    // The dermal-contact button records pathway 1.
    EXPECT_EQ(w.percorsoScelto(), 1);
    // The heavy fractions have no value for dermal contact: listed, with empty cells.
    EXPECT_EQ(w.Griglia().textMatrix(2, 0), "Alifatici C13-C18");
    EXPECT_EQ(w.Griglia().textMatrix(2, 1), "");
    // A later activation leaves the grids as drawn.
    w.hide();
    w.show();
    w.activateWindow();
    EXPECT_EQ(g2.rows(), 7);
}

class RischiIdrocarburiComplessoTest : public RischiIdrocarburiTest {
protected:
    RischiIdrocarburiComplessoTest() : RischiIdrocarburiTest("E") {}
};

TEST_F(RischiIdrocarburiComplessoTest, AZonePickedAloneIsDrawnForTheReceptorChosen) {
    RischiIdrocarburi& w = apri();
    // The complex case stores its tag for the picker and draws only the grid's heading row under a
    // generic title.
    EXPECT_EQ(p.stato.FormChiamante, "RISCHIIDROCARBURI");
    EXPECT_EQ(w.Griglia().rows(), 1);
    EXPECT_EQ(w.Titolo1(), "RISCHI IDROCARBURI");
    controllo<QRadioButton>("Option3").click();
    EXPECT_EQ(w.Titolo1(), "Rischi idrocarburi : LAVORATORI");
    // Choosing workers changes the title but names no zone, since none is selected yet.
    EXPECT_EQ(w.CodiceZonaVista(), "");
    // The whole selection is cleared before zone 2 is marked, so that zone B alone is picked.
    p.stato.ZoneSelezionate = {};
    p.stato.ZoneSelezionate[2] = 1;
    w.aggiornaDalSelettore();
    EXPECT_EQ(w.CodiceZonaVista(), "B");
    EXPECT_EQ(w.Griglia2().textMatrix(2, 0), "Alifatici C5-C8");
    // The children's view skips the industrial zone: the zone named stays the last drawn.
    controllo<QRadioButton>("Option1").click();
    EXPECT_EQ(w.CodiceZonaVista(), "B");
    EXPECT_EQ(w.Griglia2().rows(), 2);
}

TEST_F(RischiIdrocarburiTest, EnglishCaptions) {
    RischiIdrocarburi& w = apri("UK");
    // The English texts are checked on the caption, the title, the labels and buttons, and the
    // grid headings.
    EXPECT_EQ(w.didascalia(), "Hydrocarbon risk estimates");
    EXPECT_EQ(w.Titolo1(), "Hydrocarbons Risks : ADULTS");
    EXPECT_EQ(controllo<QLabel>("Label9").text(), "RISK");
    EXPECT_EQ(controllo<QRadioButton>("SelVapApeFalda").text(), "Outdoor vapours from groundwater");
    EXPECT_EQ(controllo<QPushButton>("Command2").text(), "Export to Excel");
    EXPECT_EQ(w.Griglia().textMatrix(1, 0), "ALIPHATICS");
    EXPECT_EQ(w.Griglia().textMatrix(0, 4), "Max Risk");
}

}  // namespace
}  // namespace risultatitest
