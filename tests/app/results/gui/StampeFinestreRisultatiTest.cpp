/*
 * Checks that each result window prints when its print button is clicked. The fixture queues a Yes
 * and a PDF file name as dialog answers, clicks the named button, then reads the text back out of
 * the PDF. The project has zone A, residential, with one row each in the carcinogenic,
 * non-carcinogenic and admissible-concentration tables.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "ProgettoConFinestra.h"
#include "app/results/gui/CRA.h"
#include "app/results/gui/HIFalda.h"
#include "app/results/gui/RischiIdrocarburi.h"
#include "app/results/gui/RischiCanc.h"
#include "app/results/gui/RischiNonCanc.h"
#include "support/ToolOutput.h"
#include "support/qt/StampantiPdf.h"

namespace risultatitest {
namespace {

using platform::ui::Dialogs;

// Each result window's print button prints the rows it shows, here to a PDF file.
class StampeFinestreRisultati : public ::testing::Test {
protected:
    StampeFinestreRisultati() {
        p.zona("A", "R");
        p.riga("RischiCancerogeniSS", "A", "Benzene", {{"IngSuoRes", 2e-5}});
        p.riga("RischiNonCancerogeniSS", "A", "Cadmio", {{"IngSuoAdu", 0.5}});
        p.riga("CRA", "A", "Toluene", {{"TipoCampione", "S"}, {"SSRes", 120.0}});
    }
    // The answers are queued before the click because the dialogs are asked during it.
    // scriptUsedUp then checks that both answers were taken. A missing or disabled button fails
    // the test, and a missing one returns empty text, so every expected string also fails.
    std::string stampa(QWidget& finestra, const char* pulsante, const std::string& file) {
        const std::string pdf = p.cartella.file(file);
        p.dialogs.answerNext(Dialogs::Answer::Yes);
        p.dialogs.chooseFile(QString::fromStdString(pdf));
        auto* b = finestra.findChild<QPushButton*>(QString::fromLatin1(pulsante));
        EXPECT_TRUE(b && b->isEnabled()) << pulsante;
        if (!b)
            return {};
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(p.dialogs.scriptUsedUp());
        return testsupport::pdfText(pdf);
    }
    // On failure, each missing string is reported together with the whole extracted text.
    static void contiene(const std::string& testo, const std::vector<std::string>& attesi) {
        for (const std::string& atteso : attesi)
            EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
    }

    ProgettoConFinestra p;
    testsupport::StampantiPdf stampanti;
};

TEST_F(StampeFinestreRisultati, TheRiskAndResidualConcentrationWindowsPrintTheirRows) {
    RischiCanc canc(p.contesto());
    // The carcinogenic window is asked for its data explicitly.
    canc.VedoDati();
    contiene(stampa(canc, "Command13", "canc.pdf"), {"ZONA A - RESIDENZIALE", "Benzene"});

    RischiNonCanc nonCanc(p.contesto());
    // The non-carcinogenic window draws nothing until a receptor is chosen, and the cadmium row's
    // only value is in the adults' column.
    nonCanc.Option(2).click();   // adults
    contiene(stampa(nonCanc, "Command13", "noncanc.pdf"), {"ZONA A - RESIDENZIALE", "Cadmio"});

    CRA cra(p.contesto(), false);
    contiene(stampa(cra, "Command2", "cra.pdf"), {"ZONA A - RESIDENZIALE", "Toluene"});
}

// The groundwater and hydrocarbon windows print their captions even with no row to show.
TEST_F(StampeFinestreRisultati, TheGroundwaterAndHydrocarbonWindowsPrintTheirCaptions) {
    // With no rows in their tables, only the captions can be found in the PDF.
    HIFalda falda(p.contesto());
    contiene(stampa(falda, "Command13", "falda.pdf"), {falda.windowTitle().toStdString()});

    RischiIdrocarburi idrocarburi(p.contesto());
    contiene(stampa(idrocarburi, "Command13", "idrocarburi.pdf"), {idrocarburi.Titolo1().toStdString()});
}

}  // namespace
}  // namespace risultatitest
