/*
 * Prints from the level-one and statistics windows into PDF files and checks the text read back
 * from them. The fixture's stampa scripts a Yes answer and the PDF path as the next dialog
 * replies, then clicks Command13. It requires both replies to be used, so each print must follow
 * exactly that dialog sequence.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <memory>

#include "FinestraDiProva.h"
#include "app/screening/VerificaSuperamenti.h"
#include "app/screening/gui/Livello1.h"
#include "app/screening/gui/Statistiche.h"
#include "platform/ui/KeyedTree.h"
#include "support/TempFolder.h"
#include "support/ToolOutput.h"
#include "support/qt/StampantiPdf.h"

namespace screeningtest {
namespace {

using platform::ui::Dialogs;

// Zone A with point A1 over the soil limit of its contaminant; every print goes to a PDF file.
class StampeScreening : public ::testing::Test {
protected:
    StampeScreening() {
        p.zona("A", "R");
        p.punto("A", "A1");
        p.contaminante("A", "A1", kIdSolo, {"50"});
        // The printed head shows this project file name, as SITO.MDB in the checks.
        p.stato.PercorsoProgetto = cartella.file("Sito.mdb");
    }

    // When the window has no Command13, returns an empty text after the failed expectation.
    std::string stampa(QWidget& finestra, const std::string& file) {
        const std::string pdf = cartella.file(file);
        p.dialogs.answerNext(Dialogs::Answer::Yes);
        p.dialogs.chooseFile(QString::fromStdString(pdf));
        auto* pulsante = finestra.findChild<QPushButton*>("Command13");
        EXPECT_TRUE(pulsante && pulsante->isEnabled());
        if (!pulsante)
            return {};
        QTest::mouseClick(pulsante, Qt::LeftButton);
        EXPECT_TRUE(p.dialogs.scriptUsedUp());
        return testsupport::pdfText(pdf);
    }
    static void contiene(const std::string& testo, const std::vector<std::string>& attesi) {
        for (const std::string& atteso : attesi)
            EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
    }

    testsupport::TempFolder cartella;
    ProgettoConFinestra p;
    testsupport::StampantiPdf stampanti;
};

TEST_F(StampeScreening, TheLevelOneButtonPrintsThePointOrTheGeneralViewShown) {
    VerificaSuperamenti(p.stato, p.modello, p.notifier);
    Livello1 finestra(p.contesto());
    // Root, then first zone, then first point: A1, the only point of zone A.
    QTreeWidgetItem* nodo = finestra.albero().topLevelItem(0)->child(0)->child(0);
    ASSERT_NE(nodo, nullptr);
    finestra.albero().setCurrentItem(nodo);
    finestra.clickAlbero();
    const std::string punto = stampa(finestra, "Livello1-punto.pdf");
    contiene(punto, {"SITO.MDB", "ZONA : A", "CONTAMINANTI CHE ECCEDONO LE CSC : PUNTO = A1", "Suolo mg/Kg s.s.",
                     "50"});
    EXPECT_EQ(punto.find("Valore Limite"), std::string::npos) << "the window's own heads are not printed";

    // After the point is printed, Command1 switches to the general view, and the same print button
    // then prints that view.
    QTest::mouseClick(finestra.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    const std::string generale = stampa(finestra, "Livello1-generale.pdf");
    contiene(generale, {"CONTAMINANTI CHE ECCEDONO LE CSC : RIASSUNTIVO", "ZONA", "PUNTO", "A1"});
    EXPECT_EQ(generale.find("ZONA : A"), std::string::npos) << "the general view names no zone in line 2";
}

TEST_F(StampeScreening, TheStatisticsButtonPrintsTheZoneShown) {
    // The statistics window reads this stored row; the NULL Percentile leaves that cell empty.
    p.db().exec("INSERT INTO ContaminantiElaborati (CodiceCatastaleZona, IDContaminante, TipoCampione, Count, Media, "
                "Max, Percentile, LimiteConf, NumeroStatistica) VALUES ('A', ?, 'S', 4, 12.5, 50, NULL, 30, 1)",
                kIdSolo);
    // Empty computations, since printing starts none of them.
    Statistiche finestra(p.contesto(), Statistiche::Calcoli{[] {}, [] {}, [] {}});
    const std::string testo = stampa(finestra, "Statistiche.pdf");
    contiene(testo, {"SITO.MDB", "ZONA : A", "RISULTATO DELLE STATISTICHE : ZONA", "Tipo Camp.", "S.Sup", "12.5000",
                     "50.0000"});
}

}  // namespace
}  // namespace screeningtest
