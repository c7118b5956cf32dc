/*
 * Tests the print calls of the parameter panels and the summary by writing real PDFs through
 * testsupport::StampantiPdf and reading back their text. The fixture sets the language, project
 * path, summary zone and area code. Each case scripts Yes and a file choice, runs one print call,
 * and searches the text for the title with its area suffix, head cells and values. It also checks
 * the header's project box: PROGETTO or PROJECT by language while no database is open, and the
 * file name in capitals once one is.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/common/ProgramState.h"
#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/reports/gui/StampeFinestre.h"
#include "app/reports/gui/StampeParametri.h"
#include "app/store/ModelloProgetto.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/RecordingNotifier.h"
#include "support/TempFolder.h"
#include "support/TemplateProject.h"
#include "support/ToolOutput.h"
#include "support/qt/StampantiPdf.h"
#include "support/qt/TestGrid.h"

namespace {

using platform::ui::Dialogs;
using testsupport::TestGrid;

// Gives mostraDiagramma an empty body, so the window context can hold a main window that does
// nothing.
struct PrincipaleFinta : FinestraPrincipale {
    void mostraDiagramma(bool) override {}
};

// What the site-characteristics and parameter summary windows hand to their print calls.
class StampeParametri : public ::testing::Test {
protected:
    StampeParametri() {
        stato.Lingua = "IT";
        stato.PercorsoProgetto = "/home/Utente/Progetti/Sito.mdb";
        stato.ZonaRiepilogo = "Z2";
        modello.CodiceArea = "A1";
    }

    // Answers Yes, picks the PDF, requires the print call to return true, and returns the text
    // read from the written file.
    std::string stampa(const std::string& file, const std::function<bool()>& clic) {
        const std::string pdf = cartella.file(file);
        dialogs.answerNext(Dialogs::Answer::Yes);
        dialogs.chooseFile(QString::fromStdString(pdf));
        EXPECT_TRUE(clic()) << file;
        return testsupport::pdfText(pdf);
    }

    testsupport::TempFolder cartella;
    ProgramState stato;
    ModelloProgetto modello;
    platform::ui::ScriptedDialogs dialogs;
    testsupport::RecordingNotifier notifier;
    PrincipaleFinta principale;
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.path()};
    // contesto refers to stato, dialogs, notifier, principale, modello and componenti, all
    // declared above it.
    ContestoFinestra contesto{stato, dialogs, notifier, principale, modello, componenti, ""};
    testsupport::StampantiPdf stampanti;
};

TEST_F(StampeParametri, EachPanelAndTheSummaryPrintAPdfOfTheirGrids) {
    const TestGrid esposizione{{"Descrizione", "Simbolo", "Adulti", "Bambini", "Lavoratori"},
                               {"Peso corporeo (kg)", "BW", "70", "15", "72"}};
    const TestGrid ambientali{{"Descrizione", "Simbolo", "Valore"}, {"Altezza locali (cm)", "Lb", "200"}};
    const TestGrid insatura{{"Descrizione", "Simbolo", "Valore"}, {"Densita del suolo (g/cm3)", "rs", "1.7"}};
    const TestGrid satura{{"Descrizione", "Simbolo", "Valore"}, {"Soggiacenza della falda (cm)", "LGW", "300"}};
    // The sources grid holds only a name row. The expected "Sd-w (cm)" head cell and the Wss
    // legend line must come from StampaZoneSorgenti itself.
    const TestGrid sorgenti{{"Benzene", "4500", "4501", "4502", "4503", "4504", "4505", "4506", "4507", "4508"}};
    const TestGrid chimica{{"Contaminante", "MW", "H", "Koc/Kd", "logKow", "Sol (mg/l)", "VaPr (mmHg)", "Dair (cm2/s)",
                            "Dwat (cm/s2)", ""},
                           {"Benzene", "78.11", "0.228", "61.7", "2.13", "1750", "95.2", "0.088", "9.8E-06", "KDFLAG"}};
    struct Caso {
        const char* file;
        std::function<bool()> clic;
        std::vector<std::string> attesi;
    };
    // Each panel title is expected with " - AREA : A1" appended from modello.CodiceArea. The
    // summary instead shows the full project path and the Z2 zone from stato.
    const std::vector<Caso> casi = {
        {"esposizione.pdf",
         [&] { return StampaPannelloParametri(contesto, nullptr, "PARAMETRI ESPOSIZIONE UMANA - ZONA : Z1",
                                              esposizione.view()); },
         {"PARAMETRI ESPOSIZIONE UMANA - ZONA : Z1 - AREA : A1", "Bambini", "Peso corporeo (kg)", "72"}},
        {"ambientali.pdf",
         [&] { return StampaPannelloParametri(contesto, nullptr, "PARAMETRI AMBIENTALI - ZONA : Z1", ambientali.view()); },
         {"PARAMETRI AMBIENTALI - ZONA : Z1 - AREA : A1", "Altezza locali (cm)", "200"}},
        {"terreno.pdf",
         [&] { return StampaZoneTerreno(contesto, nullptr, "PARAMETRI TERRENO ED ACQUIFERO - ZONA : Z1", insatura.view(),
                                        satura.view()); },
         {"PARAMETRI TERRENO ED ACQUIFERO - ZONA : Z1 - AREA : A1", "ZONA INSATURA", "1.7", "ZONA SATURA", "LGW"}},
        {"sorgenti.pdf",
         [&] { return StampaZoneSorgenti(contesto, nullptr, "PARAMETRI ZONE SORGENTI - ZONA : Z1", sorgenti.view()); },
         {"PARAMETRI ZONE SORGENTI - ZONA : Z1 - AREA : A1", "Sd-w (cm)", "Benzene", "4508",
          "Wss = Larghezza della sorgente in suolo superficiale (cm)"}},
        {"riepilogo.pdf",
         [&] { return StampaRiepilogo(contesto, nullptr, 3, " Parametri chimico - fisici", chimica.view()); },
         {"FILE : /home/Utente/Progetti/Sito.mdb", "Z2 -", "Parametri chimico - fisici", "Dwat (cm/s2)", "9.8E-06"}},
    };
    for (const Caso& c : casi) {
        const std::string testo = stampa(c.file, c.clic);
        for (const std::string& atteso : c.attesi)
            EXPECT_NE(testo.find(atteso), std::string::npos) << c.file << ": " << atteso << "\n" << testo;
        // Panels print "File : " with the project box, which is PROGETTO here because no database
        // is open. The summary prints "FILE :" with the full path.
        EXPECT_NE(testo.find(c.file == std::string("riepilogo.pdf") ? "FILE :" : "File : PROGETTO"), std::string::npos)
            << c.file << "\n" << testo;
        EXPECT_EQ(testo.find("KDFLAG"), std::string::npos) << "the summary's hidden Kd flag stays off the paper";
    }
    EXPECT_TRUE(dialogs.scriptUsedUp());
}

TEST_F(StampeParametri, TheProjectBoxIsTheOpenFilesNameInCapitals) {
    EXPECT_EQ(CasellaProgetto(stato), "PROGETTO");
    stato.Lingua = "UK";
    EXPECT_EQ(CasellaProgetto(stato), "PROJECT");
    testsupport::TemplateProject progetto;
    stato.DatabaseProgetto = progetto.open();
    stato.PercorsoProgetto = "/home/Utente/Progetti/Sito è.mdb";
    // With a database open, the box is the path's file name upper-cased, the accented letter
    // included.
    EXPECT_EQ(CasellaProgetto(stato), "SITO È.MDB");
}

}  // namespace
