/*
 * Checks the carcinogenic risk window: its main grid, its totals grid, the media and receptor
 * boxes, the limits panel, a redraw after the picker and the CSV export. In the fixture, zone A is
 * residential with Benzene at 1.004E-5 and 1.01E-5 against a 1E-5 limit, and zone B is industrial
 * with Toluene from groundwater. Limits are written to the database as soon as one is confirmed,
 * but the red marks in the main grid wait until the panel closes.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ProgettoConFinestra.h"
#include "app/exchange/FileRisultati.h"
#include "app/results/gui/RischiCanc.h"
#include "platform/ui/FlexGrid.h"

namespace risultatitest {
namespace {

const QColor kRosso(255, 0, 0);
const QColor kNero(0, 0, 0);

// Zone A residential at 1E-5 with a value shown as the limit and one above it; zone B industrial.
class RischiCancTest : public ::testing::Test {
protected:
    RischiCancTest() {
        p.zona("A", "R");
        p.zona("B", "I");
        p.riga("RischiCancerogeniSS", "A", "Benzene", {{"IngSuoRes", 1.004e-5}, {"ConDerRes", 1.01e-5}});
        p.riga("RischiCancerogeniFalda", "B", "Toluene", {{"VapIndFaldaLav", 2e-6}});
    }
    // Unlike the other fixtures, this one never shows the window, and the grids are read right
    // after construction.
    RischiCanc& apri(const std::string& lingua = "IT") {
        p.stato.Lingua = lingua;
        finestra = std::make_unique<RischiCanc>(p.contesto());
        return *finestra;
    }
    QString cella(int r, int c) const { return finestra->Griglia().textMatrix(r, c); }
    // The row of the main grid whose column 0 reads `testo`, -1 when none does.
    int rigaDi(const QString& testo) const {
        for (int r = 0; r < finestra->Griglia().rows(); ++r)
            if (cella(r, 0) == testo)
                return r;
        return -1;
    }
    // The row is selected first, then the click handler is called, which is what a click on that
    // row of the limits grid does.
    void clickRigaLimiti(int r) {
        finestra->GrigliaLimiti().setRow(r);
        finestra->clickLimiti();
    }

    ProgettoConFinestra p;
    std::unique_ptr<RischiCanc> finestra;
};

TEST_F(RischiCancTest, LoadingDrawsTheSelectedZonesWithTheirColoursAndMarks) {
    RischiCanc& w = apri();
    const auto& g = w.Griglia();
    EXPECT_EQ(g.cols(), 17);
    const int a = rigaDi("ZONA A - RESIDENZIALE");
    ASSERT_EQ(a, 2);
    // Zone A's heading holds 2 as row data and zone B's holds 1.
    EXPECT_EQ(g.rowData(a), 2);
    EXPECT_EQ(g.cellForeColor(a, 0), kRosso);
    EXPECT_TRUE(g.cellFontBold(a, 0));
    EXPECT_EQ(cella(a + 1, 0), "SUOLO SUPERFICIALE");
    EXPECT_EQ(cella(a + 2, 1), "1.00E-05");
    // 1.004E-05 is above the 1E-5 limit yet stays black, because it reads as the limit itself;
    // 1.01E-05 is red.
    EXPECT_EQ(g.cellForeColor(a + 2, 1), kNero);
    EXPECT_EQ(cella(a + 2, 2), "1.01E-05");
    EXPECT_EQ(g.cellForeColor(a + 2, 2), kRosso);
    EXPECT_EQ(g.rowData(rigaDi("ZONA B - INDUSTRIALE")), 1);
    const auto& t = w.GrigliaTotali();
    EXPECT_EQ(t.textMatrix(0, 0), "TOTALE RISCHI");
    EXPECT_TRUE(t.cellFontBold(0, 0));
    EXPECT_EQ(t.textMatrix(2, 0), "ZONA A - RESIDENZIALE");
    // The zone total is 1.004E-5 + 1.01E-5 = 2.014E-5, shown as 2.01E-05 and marked red.
    EXPECT_EQ(t.textMatrix(2, 1), "2.01E-05");
    EXPECT_EQ(t.cellForeColor(2, 1), kRosso);
    EXPECT_EQ(t.textMatrix(5, 0), "RISCHI TOTALI DELL'AREA");
    // The area total in column 3 carries zone B's only value, Toluene's 2E-6.
    EXPECT_EQ(t.textMatrix(5, 3), "2.00E-06");
    EXPECT_EQ(w.Titolo1().text(), "RISCHI PER SOSTANZE CANCEROGENE");
}

TEST_F(RischiCancTest, TheBoxesRedrawColumnsAndZones) {
    RischiCanc& w = apri();
    // Unticking shallow and deep soil leaves groundwater: 7 columns; then groundwater: 4.
    w.SelSS().click();
    w.SelSP().click();
    EXPECT_EQ(w.Griglia().cols(), 7);
    EXPECT_EQ(w.Griglia().textMatrix(0, 5), "RISCHIO DALLA FALDA");
    w.SelF().click();
    EXPECT_EQ(w.Griglia().cols(), 4);
    EXPECT_EQ(w.Griglia().rows(), 5);   // head, and per zone its empty and heading rows
    w.SelResidenti().click();
    EXPECT_EQ(rigaDi("ZONA A - RESIDENZIALE"), -1);
    EXPECT_NE(rigaDi("ZONA B - INDUSTRIALE"), -1);
    w.SelLavoratori().click();
    EXPECT_EQ(w.Griglia().rows(), 1);
    // With no zone left, the totals grid keeps two rows.
    EXPECT_EQ(w.GrigliaTotali().rows(), 2);
}

TEST_F(RischiCancTest, ANewLimitIsWrittenAtOnceAndColoursTheViewWhenThePanelCloses) {
    RischiCanc& w = apri();
    w.findChild<QPushButton*>("Command3")->click();
    EXPECT_FALSE(w.FrameLimiti().isHidden());
    const auto& limiti = w.GrigliaLimiti();
    // The head row plus one row per zone.
    ASSERT_EQ(limiti.rows(), 3);
    EXPECT_EQ(limiti.textMatrix(0, 0), "Cod Zona");
    EXPECT_EQ(limiti.textMatrix(1, 0), "A - Zona A");
    EXPECT_EQ(limiti.textMatrix(1, 1), "1.00E-05");
    clickRigaLimiti(1);
    EXPECT_FALSE(w.FrameScegli().isHidden());
    // The option for 1E-5 is checked because it matches zone A's current limit.
    EXPECT_TRUE(w.Sel(2).isChecked());
    w.Sel(3).click();
    w.findChild<QPushButton*>("Command4")->click();
    // OK writes 1E-6 to the Zone table right away and refreshes the limits grid.
    EXPECT_DOUBLE_EQ(p.letto("SELECT LimiteAccCanc FROM Zone WHERE CodiceCatastale = ?", "A"), 1e-6);
    EXPECT_EQ(limiti.textMatrix(1, 1), "1.00E-06");
    EXPECT_TRUE(w.FrameScegli().isHidden());
    const int a = rigaDi("ZONA A - RESIDENZIALE");
    // With the limit now 1E-6, 1.004E-05 would be above it, but it stays black while the panel is
    // open.
    EXPECT_EQ(w.Griglia().cellForeColor(a + 2, 1), kNero);   // the red marks wait for Chiudi
    w.findChild<QPushButton*>("Command2")->click();
    EXPECT_TRUE(w.FrameLimiti().isHidden());
    // Closing the panel redraws the main grid against the new limit.
    EXPECT_EQ(w.Griglia().cellForeColor(a + 2, 1), kRosso);
}

TEST_F(RischiCancTest, OkWritesNothingUntilAnOptionIsMarkedForTheClickedZone) {
    p.limite("B", 2e-5);
    RischiCanc& w = apri();
    w.mostraLimiti();
    clickRigaLimiti(1);               // zone A: 1E-5 marks its option
    EXPECT_TRUE(w.Sel(2).isChecked());
    clickRigaLimiti(2);               // zone B: 2E-5 is none of the three, so nothing stays marked
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(w.Sel(n).isChecked()) << n;
    // Since no option is checked, OK leaves zone B's limit at 2E-5 and keeps the choice panel
    // open.
    w.okLimite();
    EXPECT_DOUBLE_EQ(p.letto("SELECT LimiteAccCanc FROM Zone WHERE CodiceCatastale = ?", "B"), 2e-5);
    EXPECT_FALSE(w.FrameScegli().isHidden());
    clickRigaLimiti(0);               // the head row opens nothing
    // IDDellaZona still holds zone B's ID, which shows that the head-row click replaced nothing.
    EXPECT_EQ(w.findChild<QLineEdit*>("IDDellaZona")->text().toLong(),
              static_cast<long>(p.letto("SELECT ID FROM Zone WHERE CodiceCatastale = ?", "B")));
}

// The zone B rows now take the places where zone A's coloured and bold cells were. The
// expectations check that no text, colour, bold or row data from the earlier drawing is left in
// those cells.
TEST_F(RischiCancTest, ARedrawOfFewerZonesLeavesNothingOfTheRowsBefore) {
    RischiCanc& w = apri();
    ASSERT_EQ(w.Griglia().cellForeColor(4, 2), kRosso);   // zone A's 1.01E-05
    p.stato.ZoneSelezionate[1] = 0;                         // the picker deselects zone A
    w.aggiornaDalSelettore();
    const auto& g = w.Griglia();
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(cella(2, 0), "ZONA B - INDUSTRIALE");
    EXPECT_EQ(g.rowData(2), 1);
    EXPECT_EQ(cella(3, 0), "FALDA");
    EXPECT_FALSE(g.cellFontBold(3, 0));
    EXPECT_EQ(g.cellForeColor(3, 0), kNero);
    EXPECT_EQ(cella(4, 0), "      Toluene");
    EXPECT_EQ(cella(4, 1), "");
    EXPECT_EQ(cella(4, 2), "");
    EXPECT_EQ(g.cellForeColor(4, 2), kNero);
    // Toluene's value is only in the groundwater column 9; the soil cells before it stay empty.
    EXPECT_EQ(cella(4, 9), "2.00E-06");
    EXPECT_EQ(g.rowData(4), 0);
}

TEST_F(RischiCancTest, EnglishTexts) {
    RischiCanc& w = apri("UK");
    EXPECT_EQ(w.windowTitle(), "Carcinogenic risk estimates");
    EXPECT_EQ(w.Titolo1().text(), "Risks for contaminant");
    EXPECT_EQ(w.SelResidenti().text(), "Resident");
    EXPECT_EQ(w.findChild<QPushButton*>("Command3")->text(), "Risk limits");
    EXPECT_EQ(w.Griglia().textMatrix(0, 1), "Soil ingestion");
    EXPECT_NE(rigaDi("ZONA A - RESIDENTIAL"), -1);
    EXPECT_EQ(w.GrigliaTotali().textMatrix(0, 0), "TOT RISK");
    EXPECT_EQ(w.Sel(1).text(), "1,00E-04");
}

TEST_F(RischiCancTest, TheCsvButtonWritesTheCarcinogenicRiskFile) {
    RischiCanc& w = apri();
    const std::string percorso = p.cartella.file("rischi.csv");
    p.dialogs.chooseFile(QString::fromStdString(percorso));
    w.findChild<QPushButton*>("Command19")->click();
    QFile file(QString::fromStdString(percorso));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The exported file must match byte for byte the text that TestoFileRisultati builds for the
    // same state and model.
    const auto atteso = TestoFileRisultati(p.stato, p.modello, FileRisultati::RischiCanc);
    ASSERT_TRUE(atteso);
    EXPECT_NE(atteso->find("Benzene"), std::string::npos);
    EXPECT_EQ(file.readAll().toStdString(), *atteso);
}

}  // namespace
}  // namespace risultatitest
