/*
 * GUI tests that click a parameter panel's print button and read back the text of the PDF it
 * writes. The fixture builds a project with the zone "Z1" and a shown window holding a
 * PannelliParametri, then keeps a StampantiPdf for the test's life. stampa queues the dialog
 * script (a Yes answer, then the chosen file) before the click, because the click consumes it. It
 * then checks that the whole script was used and returns the text extracted from the PDF.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "FinestraParametri.h"
#include "app/parameters/gui/PannelliParametri.h"
#include "app/parameters/gui/PannelloAmbientali.h"
#include "app/parameters/gui/PannelloEsposizione.h"
#include "app/parameters/gui/PannelloSorgenti.h"
#include "app/parameters/gui/PannelloTerreno.h"
#include "app/parameters/gui/Riepilogo.h"
#include "support/TempFolder.h"
#include "support/ToolOutput.h"
#include "support/qt/StampantiPdf.h"

namespace parametritest {
namespace {

using platform::ui::Dialogs;

// The panels' print buttons print what the panel shows, here to a PDF file.
class StampaPannelli : public ::testing::Test {
protected:
    // The zone "Z1" is added to the project before the panels are built on its context, and every
    // test shows and prints that zone.
    StampaPannelli() : p("IT", ',') {
        p.zona("Z1", "N");
        finestra.resize(1100, 700);
        editori = std::make_unique<PannelliParametri>(p.contesto(), &finestra);
        finestra.show();
    }
    std::string stampa(QWidget& pannello, const char* pulsante, const std::string& file) {
        const std::string pdf = cartella.file(file);
        // Both dialog answers must be queued before the click: the print path asks a Yes/No
        // question first and then asks for the output file.
        p.dialogs.answerNext(Dialogs::Answer::Yes);
        p.dialogs.chooseFile(QString::fromStdString(pdf));
        auto* b = pannello.findChild<QPushButton*>(QString::fromLatin1(pulsante));
        // EXPECT rather than ASSERT, so a missing button returns an empty string, and the caller's
        // find checks then fail and print that empty text.
        EXPECT_TRUE(b && b->isEnabled()) << pulsante;
        if (!b)
            return {};
        QTest::mouseClick(b, Qt::LeftButton);
        // Fails if the print path stopped before asking both queued dialogs, for example when no
        // PDF was chosen.
        EXPECT_TRUE(p.dialogs.scriptUsedUp());
        return testsupport::pdfText(pdf);
    }

    testsupport::TempFolder cartella;
    ProgettoConFinestra p;
    testsupport::StampantiPdf stampanti;
    QWidget finestra;
    std::unique_ptr<PannelliParametri> editori;
};

TEST_F(StampaPannelli, TheExposureSoilAndEnvironmentPanelsPrintTheirZone) {
    editori->VedoParEsp("Z1");
    // The panels' print buttons are found by object name, one name per panel.
    const std::string esposizione = stampa(editori->FrameIntParEsp(), "Command26", "esposizione.pdf");
    EXPECT_NE(esposizione.find("Z1"), std::string::npos) << esposizione;
    EXPECT_NE(esposizione.find("Peso corporeo"), std::string::npos) << esposizione;

    editori->VedoParTer("Z1");
    const std::string terreno = stampa(editori->FrameIntParTer(), "Command30", "terreno.pdf");
    EXPECT_NE(terreno.find("Z1"), std::string::npos) << terreno;

    editori->VedoParAmb("Z1");
    const std::string ambientali = stampa(editori->FrameIntParAmb(), "Command29", "ambientali.pdf");
    EXPECT_NE(ambientali.find("Z1"), std::string::npos) << ambientali;
}

TEST_F(StampaPannelli, TheSourcePanelAndTheSummaryPrint) {
    editori->VedoParTer("Z1");
    // The source panel is reached from the soil panel, and the window it opens is the one FrameNew
    // returns.
    editori->FrameIntParTer().apriSorgenti();
    const std::string sorgenti = stampa(editori->FrameNew(), "Command33", "sorgenti.pdf");
    EXPECT_NE(sorgenti.find("Z1"), std::string::npos) << sorgenti;

    p.catalogo({{7, 2, 1790, 123.456789, 1}});
    Riepilogo riepilogo(p.contesto());
    riepilogo.resize(1200, 600);
    riepilogo.show();
    // Lets pending events run so the shown summary is laid out before its print button is clicked.
    QApplication::processEvents();
    const std::string testo = stampa(riepilogo, "Stampa", "riepilogo.pdf");
    // The summary's grid title, trimmed of surrounding spaces, must appear in the printed text.
    EXPECT_NE(testo.find(riepilogo.TitoloGriglia().trimmed().toStdString()), std::string::npos) << testo;
}

}  // namespace
}  // namespace parametritest
