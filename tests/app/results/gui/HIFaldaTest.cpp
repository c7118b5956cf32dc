/*
 * Checks the window of HI to the water resource, for a residential zone A with three groundwater
 * rows: Benzene with product, an aromatic MADEP fraction without product, and an aliphatic TPH
 * fraction. `riga` and `cella` look up grid rows by the text in column 0. The tests go from the
 * first drawing of zone one, through the values/acceptability options and the sample-type boxes,
 * to the complex case's picker, the English texts and the CSV export.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <sstream>

#include "FinestraFaldaIdrocarburi.h"
#include "app/results/gui/HIFalda.h"
#include "platform/ui/FlexGrid.h"

namespace risultatitest {
namespace {

const QColor kRosso(255, 0, 0);

class HIFaldaTest : public ::testing::Test {
protected:
    // `modo` chooses the simple ("S") or complex ("E") case. The complex fixture below passes "E"
    // and keeps the same rows.
    explicit HIFaldaTest(const std::string& modo = "S") : p(modo) {
        p.zona("A", "R", "S", "Zona nord");
        // Benzene's 1.0 and 1.01 sit on either side of the limit: 1.0 must stay unmarked and 1.01
        // must be red, in both views.
        p.hiFalda("A", kIdConProdotto, "Benzene", "F", {}, {}, 1.0, 1.01);
        p.hiFalda("A", kIdMadepNoProdotto, "Aromatici C9-C10", "F", {}, {}, 0.2, 5);
        p.hiFalda("A", kIdTph, "Alifatici C5-C6", "E", {}, 1.5, {}, {});
    }
    HIFalda& apri(const std::string& lingua = "IT") {
        p.stato.Lingua = lingua;
        finestra = std::make_unique<HIFalda>(p.contesto());
        finestra->show();
        return *finestra;
    }
    template <typename W>
    W& controllo(const char* nome) {
        W* w = finestra->findChild<W*>(QString::fromLatin1(nome));
        EXPECT_TRUE(w) << nome;
        return *w;
    }
    // The grid row whose column 0 reads `testo`; -1 when none.
    int riga(const QString& testo) const {
        const auto& g = finestra->Griglia();
        // The search starts at row 1 so the heading row never matches; -1 means no row has that
        // text.
        for (int r = 1; r < g.rows(); ++r)
            if (g.textMatrix(r, 0) == testo)
                return r;
        return -1;
    }
    QString cella(const QString& testo, int c) const { return finestra->Griglia().textMatrix(riga(testo), c); }

    FaldaConFinestra p;
    std::unique_ptr<HIFalda> finestra;
};

TEST_F(HIFaldaTest, TheSimpleCaseDrawsZoneOneAsValuesThenAsAcceptability) {
    HIFalda& w = apri();
    EXPECT_FALSE(w.Command1().isVisible());
    EXPECT_EQ(p.stato.ZoneSelezionate[1], 1);
    const auto& g = w.Griglia();
    ASSERT_EQ(g.cols(), 5);
    EXPECT_EQ(g.textMatrix(0, 1), "Rischio dal suolo");
    EXPECT_EQ(g.textMatrix(2, 0), "ZONA NORD - RESIDENZIALE");
    EXPECT_EQ(g.cellForeColor(2, 0), kRosso);
    EXPECT_TRUE(g.cellFontBold(2, 0));
    // Column 0 is 3400 wide and the last column 2000, as fixed below.
    EXPECT_EQ(g.colWidth(0), 3400);
    EXPECT_EQ(g.colWidth(4), 2000);
    struct Caso { const char* opzione; const char* uno; const char* sopra; };
    // The acceptability view is checked first, then the values view, on the same window. This also
    // shows that switching back redraws the cells and their colours.
    for (Caso c : {Caso{"Option2", "Accettabile", "Non Accettabile"}, Caso{"Option1", "1.00E+00", "1.01E+00"}}) {
        controllo<QRadioButton>(c.opzione).click();
        const int r = riga("      Benzene");
        EXPECT_EQ(g.textMatrix(r, 3), c.uno) << c.opzione;
        EXPECT_NE(g.cellForeColor(r, 3), kRosso) << c.opzione;
        EXPECT_EQ(g.textMatrix(r, 4), c.sopra) << c.opzione;
        EXPECT_EQ(g.cellForeColor(r, 4), kRosso) << c.opzione;
        // The free product of a contaminant without LNAPL stays empty; the sums show numbers.
        EXPECT_EQ(cella("      Aromatici C9-C10", 4), "") << c.opzione;
        EXPECT_EQ(cella("HI IDROCARBURI DELLA ZONA (MADEP)", 3), "2.00E-01") << c.opzione;
        // The MADEP sum shows 0.00E+00 in the free-product column, even though the aromatic's own
        // cell there is empty.
        EXPECT_EQ(cella("HI IDROCARBURI DELLA ZONA (MADEP)", 4), "0.00E+00") << c.opzione;
        EXPECT_EQ(cella("HI IDROCARBURI DELLA ZONA (TPH)", 2), "1.50E+00") << c.opzione;
    }
}

TEST_F(HIFaldaTest, ClearingASampleTypeRedrawsWithoutItsRowsAndItsSums) {
    apri();
    controllo<QRadioButton>("Option2").click();
    controllo<QCheckBox>("SelF").click();
    // Clearing the groundwater box removes its heading, its contaminant rows and the MADEP sum
    // built from them.
    EXPECT_EQ(riga("FALDA"), -1);
    EXPECT_EQ(riga("      Benzene"), -1);
    EXPECT_EQ(riga("HI IDROCARBURI DELLA ZONA (MADEP)"), -1);
    // The view stays that of the option set.
    EXPECT_EQ(cella("      Alifatici C5-C6", 2), "Non Accettabile");
}

class HIFaldaComplessoTest : public HIFaldaTest {
protected:
    HIFaldaComplessoTest() : HIFaldaTest("E") {}
};

TEST_F(HIFaldaComplessoTest, NoZoneSelectedShowsThePickerAndAPickDrawsTheZone) {
    HIFalda& w = apri();
    EXPECT_TRUE(w.Command1().isVisible());
    EXPECT_EQ(p.stato.FormChiamante, "RISCHIFALDA");
    EXPECT_FALSE(p.principale.passi.empty());
    // Until a zone is picked, the grid holds only its heading row.
    EXPECT_EQ(w.Griglia().rows(), 1);
    // The test marks zone one as the picker would, then calls the update the picker triggers.
    p.stato.ZoneSelezionate[1] = 1;
    w.aggiornaDalSelettore();
    EXPECT_EQ(cella("      Benzene", 3), "1.00E+00");
}

TEST_F(HIFaldaTest, EnglishCaptionsHeadsAndVerdicts) {
    HIFalda& w = apri("UK");
    EXPECT_EQ(w.didascalia(), "HI to water resource");
    EXPECT_EQ(controllo<QRadioButton>("Option2").text(), "Indicator");
    EXPECT_EQ(controllo<QPushButton>("Command19").text(), "Export CSV");
    EXPECT_EQ(w.Griglia().textMatrix(0, 3), "Risk from groundwater");
    controllo<QRadioButton>("Option2").click();
    EXPECT_EQ(cella("      Benzene", 4), "Not Acceptable");
    EXPECT_NE(riga("GROUNDWATER"), -1);
}

TEST_F(HIFaldaTest, TheCsvButtonWritesTheGroundwaterResultFile) {
    apri();
    const std::string percorso = p.cartella.file("hifalda.csv");
    // The scripted dialog answers the save request with this path.
    p.dialogs.chooseFile(QString::fromStdString(percorso));
    controllo<QPushButton>("Command19").click();
    std::ifstream file(percorso);
    ASSERT_TRUE(file) << percorso;
    std::stringstream testo;
    testo << file.rdbuf();
    EXPECT_NE(testo.str().find("Benzene"), std::string::npos);
}

}  // namespace
}  // namespace risultatitest
