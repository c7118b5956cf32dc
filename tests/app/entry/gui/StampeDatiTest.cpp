/*
 * Tests the print buttons of the site-data window (DatiIniziali) and of the point contamination
 * window (ContNeiPunti). Each print is answered Yes and sent to a PDF in a temporary folder, and
 * the text of that PDF is searched for expected headings and values. The fixture builds Z1 with P1
 * and P2, stores 12.5 for one contaminant on P1, and sets the project path. That path's file name
 * is the "SITO PROVA.MDB" expected upper-cased in the first print.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "../ProgettoContaminazione.h"
#include "app/common/ChiaviAlbero.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/entry/gui/ContNeiPunti.h"
#include "app/entry/gui/DatiIniziali.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/ToolOutput.h"
#include "support/qt/StampantiPdf.h"

using namespace entrytest;
using platform::ui::Dialogs;

namespace {

struct PrincipaleFinta : FinestraPrincipale {
    void mostraDiagramma(bool) override {}
};

// Zone Z1 with points P1 and P2, P1 holding a contaminant; every print goes to a PDF file.
class StampeDati : public ::testing::Test {
protected:
    StampeDati() {
        p.zona("Z1");
        p.punto("Z1", "P1");
        p.punto("Z1", "P2");
        p.contaminante("Z1", "P1", kIdOrganico, "12.5");
        p.stato.PercorsoProgetto = cartella.file("Sito Prova.mdb");
    }
    // Either pointer may be null, if it was never created or already destroyed; deleting null does
    // nothing.
    ~StampeDati() override {
        delete dati;
        delete contaminazione;
    }

    // Clicks the button with Yes to the confirmation and a PDF file picked; the file's text.
    std::string stampa(QWidget& finestra, const char* bottone, const std::string& file) {
        const std::string pdf = cartella.file(file);
        // Both answers are queued before the click. scriptUsedUp then shows the button asked for
        // the confirmation and the file.
        dialogs.answerNext(Dialogs::Answer::Yes);
        dialogs.chooseFile(QString::fromStdString(pdf));
        auto* pulsante = finestra.findChild<QPushButton*>(bottone);
        EXPECT_TRUE(pulsante && pulsante->isEnabled()) << bottone;
        if (!pulsante)
            return {};
        QTest::mouseClick(pulsante, Qt::LeftButton);
        EXPECT_TRUE(dialogs.scriptUsedUp()) << bottone;
        return testsupport::pdfText(pdf);
    }

    // Declared first, so the folder exists before componenti and the constructor use it.
    testsupport::TempFolder cartella;
    ProgettoContaminazione p;
    platform::ui::ScriptedDialogs dialogs;
    PrincipaleFinta principale;
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.path()};
    ContestoFinestra contesto{p.stato, dialogs, p.notifier, principale, p.modello, componenti, ""};
    testsupport::StampantiPdf stampanti;
    QPointer<DatiIniziali> dati;
    QPointer<ContNeiPunti> contaminazione;
};

TEST_F(StampeDati, EveryPrintButtonOfTheSiteDataWindowPrintsItsTable) {
    dati = new DatiIniziali(contesto);
    dati->show();
    dati->DescrizioneAreaGenerale()->setText("Sito di prova");
    struct Caso {
        const char* bottone;
        std::function<void()> prima;
        std::vector<std::string> attesi;
    };
    // prima sets up what each print needs: Command13 prints the points VedoPunti shows for Z1, and
    // Command16 follows a click on Command14.
    const std::vector<Caso> casi = {
        {"Command12", [] {}, {"SITO PROVA.MDB", "Corvanel 3.1", "AREA : Sito di prova - ZONE DI ESPOSIZIONE", "I-Z1", "Zona Z1"}},
        {"Command13", [this] { dati->VedoPunti("Z1"); },
         {"PUNTI DI CAMPIONAMENTO : ZONA Z1 - AREA : Sito di prova", "LNAPL", "P1", "P2"}},
        {"Command16", [this] { QTest::mouseClick(dati->findChild<QPushButton*>("Command14"), Qt::LeftButton); },
         {"Report generale", "PUNTI ZONA Zona Z1", "P2"}},
    };
    for (const Caso& c : casi) {
        c.prima();
        // Each button writes to its own PDF, named after it.
        const std::string testo = stampa(*dati, c.bottone, std::string(c.bottone) + ".pdf");
        for (const std::string& atteso : c.attesi)
            EXPECT_NE(testo.find(atteso), std::string::npos) << c.bottone << ": " << atteso << "\n" << testo;
    }
}

TEST_F(StampeDati, ThePointConcentrationButtonPrintsThePointShown) {
    contaminazione = new ContNeiPunti(contesto);
    contaminazione->show();
    // Zone index 1 and point index 1 give P1 of Z1.
    QTreeWidgetItem* nodo = contaminazione->albero()->node(QString::fromStdString(ChiavePunto(1, 1)));
    ASSERT_NE(nodo, nullptr);
    contaminazione->albero()->setCurrentItem(nodo);
    contaminazione->clickAlbero();
    const std::string testo = stampa(*contaminazione, "Command13", "ContNeiPunti.pdf");
    for (const std::string atteso : {"ZONA : Z1", "CONTAMINANTI RITROVATI NEL PUNTO DI CAMPIONAMENTO: P1",
                                     "ZZ Alfa", "12.5", "Eluato>2mm (mg/l)"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
}

}  // namespace
