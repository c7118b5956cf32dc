/*
 * Tests drive the Percorsi window over a ProgettoSito fixture: its tree of zones and sections, the
 * answer buttons, the pathway boxes, and the formula and drawing controls. The closing steps are
 * lambdas that record their names into `fatti`, and only SalvaPercorsiZona writes to the database,
 * so each test can check both order and effect. A click on a tree node is simulated by making the
 * node current and calling clickAlbero, which sets the current zone and shows that section.
 * Answers clicked in the characteristics section run the pathway rule on the zone's flags.
 * Parameter sections are handed to the editors set with impostaEditori: the program's
 * EditoriSchede, or a recorder of requests.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ProgettoSito.h"
#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/parameters/DocumentiFormule.h"
#include "app/parameters/RegolaPercorsi.h"
#include "app/parameters/gui/EditoriParametri.h"
#include "app/parameters/gui/EditoriSchede.h"
#include "app/parameters/gui/AspettoParametri.h"
#include "app/parameters/gui/PannelloEsposizione.h"
#include "app/parameters/gui/Percorsi.h"
#include "app/store/AreaERisposte.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempFolder.h"

namespace sitotest {
namespace {

struct PrincipaleDiProva : FinestraPrincipale {
    // Does nothing, so the main window of the context draws nothing during the tests.
    void mostraDiagramma(bool) override {}
};

// A project of `zone` zones and the window on it; the closing's computations are recorded.
class PercorsiTest : public ::testing::Test {
protected:
    Percorsi& apri(int zone = 2, const std::string& lingua = "IT", const std::string& modo = "E") {
        // The old window was built on the old project's state, so it is destroyed before that
        // project is replaced.
        finestra.reset();
        p = std::make_unique<ProgettoSito>(lingua, modo);
        p->zone(zone);
        return riapri();
    }
    // Without `parCont` the source sizes are left to the window's editors.
    Percorsi& riapri(bool parCont = true) {
        // The closing steps run in this order: SalvaParCont when given, SalvaPercorsiZona,
        // statistics, risks, and the aquifer step. An empty function for SalvaParCont leaves that
        // step to the editors set on the window.
        ContestoFinestra contesto{p->stato, dialogs, p->notifier, principale, p->modello, componenti, ""};
        PassiChiusuraPercorsi passi{parCont ? std::function<void()>([this] { fatti.push_back("SalvaParCont"); })
                                            : std::function<void()>(),
                                    [this] {
                                        fatti.push_back("SalvaPercorsiZona");
                                        return SalvaPercorsiZona(p->stato, p->modello);
                                    },
                                    [this] { fatti.push_back("statistiche:" + p->colonna("IngSuolo", "Z1")); },
                                    [this] { fatti.push_back("rischi"); },
                                    [this] { fatti.push_back("hiFalda"); }};
        finestra = std::make_unique<Percorsi>(contesto, passi);
        finestra->resize(900, 600);
        return *finestra;
    }
    // The window with the program's own parameter editors, as the program opens it.
    Percorsi& apriConEditori(int zone = 2, const std::string& lingua = "IT") {
        apri(zone, lingua);
        // Reopened without parCont so the EditoriSchede do the source saving, as in the program.
        // The editors are built with the window as their parent widget.
        Percorsi& w = riapri(false);
        ContestoFinestra contesto{p->stato, dialogs, p->notifier, principale, p->modello, componenti, ""};
        w.impostaEditori(std::make_unique<EditoriSchede>(contesto, &w));
        return w;
    }
    // A click on a node, as the tree's click handler sees it.
    void clic(const std::string& chiave) {
        // An ASSERT in this void helper ends only the helper, after reporting the missing key.
        QTreeWidgetItem* nodo = finestra->albero().node(QString::fromStdString(chiave));
        ASSERT_NE(nodo, nullptr) << chiave;
        finestra->albero().setCurrentItem(nodo);
        finestra->clickAlbero();
    }
    template <typename W>
    W* c(const char* nome) {
        // A missing name is reported, and the null pointer is returned to the caller.
        W* w = finestra->findChild<W*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QCheckBox* casella(int i) { return c<QCheckBox>(PercorsiEsposizione()[i].casella); }
    // The zone's fifteen flags joined, "1" and "0" as they stand.
    std::string flag(int zona) {
        std::string s;
        // Each pathway names its flag by a member pointer into DatiZona, so the string follows the
        // table's order, for example "111101011011011".
        for (const PercorsoEsposizione& percorso : PercorsiEsposizione())
            s += p->zona(zona).*percorso.flag;
        return s;
    }
    // isVisibleTo asks about visibility relative to the window, so it works whether or not the
    // window itself is shown.
    bool visibile(const char* nome) { return c<QWidget>(nome)->isVisibleTo(finestra.get()); }

    std::unique_ptr<ProgettoSito> p;
    platform::ui::ScriptedDialogs dialogs;
    PrincipaleDiProva principale;
    testsupport::TempFolder cartella;
    // The component runtime reads a registry file inside a temporary folder.
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.path()};
    std::vector<std::string> fatti;
    std::unique_ptr<Percorsi> finestra;
};

TEST_F(PercorsiTest, TheTreeHoldsEveryZoneWithItsNineSectionsTaggedWithTheZoneCode) {
    Percorsi& w = apri(12);
    auto& albero = w.albero();
    EXPECT_EQ(albero.topLevelItemCount(), 1);
    const QTreeWidgetItem* radice = albero.node("Liv0");
    ASSERT_NE(radice, nullptr);
    EXPECT_EQ(radice->text(0), "A1 - Area di prova");
    // The root holds the twelve zones. Each zone node is keyed "Liv1" followed by the zone number,
    // and each section node is keyed by a three-letter prefix and the number.
    ASSERT_EQ(radice->childCount(), 12);
    struct Nodo { const char *chiave, *genitore, *testo, *tag; };
    for (const Nodo& n : {Nodo{"Liv112", "Liv0", "Z12 - Zona 12", "Z12"},
                          Nodo{"CAR12", "Liv112", "Caratteristiche della zona", "Z12"},
                          Nodo{"PER12", "Liv112", "Percorsi di esposizione", "Z12"},
                          Nodo{"SUO12", "PER12", "Dal suolo", "Z12"}, Nodo{"FAL12", "PER12", "Dalla falda", "Z12"},
                          Nodo{"PRO12", "PER12", "Dal prodotto", "Z12"},
                          Nodo{"INT12", "Liv112", "Introduzione parametri", "Z12"},
                          Nodo{"ESP12", "INT12", "Esposizione", "Z12"},
                          Nodo{"TER12", "INT12", "Terreno ed acquifero", "Z12"},
                          Nodo{"AMB12", "INT12", "Ambientali", "Z12"},
                          Nodo{"CAR1", "Liv11", "Caratteristiche della zona", "Z1"}}) {
        const QTreeWidgetItem* nodo = albero.node(n.chiave);
        ASSERT_NE(nodo, nullptr) << n.chiave;
        EXPECT_EQ(platform::ui::KeyedTree::key(nodo->parent()), n.genitore) << n.chiave;
        EXPECT_EQ(nodo->text(0), n.testo) << n.chiave;
        EXPECT_EQ(platform::ui::KeyedTree::tag(nodo), n.tag) << n.chiave;
    }
    // CAR12's fourth character is "1": the tag finds zone 12.
    clic("CAR12");
    EXPECT_EQ(w.NumeroZonaCorrente(), 12);
    EXPECT_EQ(w.CodiceZonaCorrente(), "Z12");
    // A click on the root keeps the zone last chosen.
    clic("Liv0");
    EXPECT_EQ(w.NumeroZonaCorrente(), 12);
}

TEST_F(PercorsiTest, EnglishTreeAndCaptions) {
    Percorsi& w = apriConEditori(1, "UK");
    EXPECT_EQ(w.windowTitle(), "Land use and exposure pathways selection");
    EXPECT_EQ(w.albero().node("CAR1")->text(0), "Site characteritics");
    EXPECT_EQ(w.albero().node("TER1")->text(0), "Soil and groundwater");
    EXPECT_EQ(w.didascalia("Frame1"), "PARAMETERS");
    EXPECT_EQ(w.didascalia("SitoPavNo"), "No");
    EXPECT_EQ(w.didascalia("MigFasFalda"), "Off-site migration of dissolved phase contamination");
    EXPECT_EQ(w.didascalia("Command1"), "Equations");
    EXPECT_EQ(w.didascalia("Command27"), "Export to Excel");
    EXPECT_EQ(w.didascalia("Label16"), "Wss");
    EXPECT_EQ(w.didascalia("LabelLegenda6"), "Source tickness in d.s. (cm)");
}

TEST_F(PercorsiTest, OpeningMovesStageThreeToFourAndEnablesTheAnalysisMenu) {
    apri(1);
    // Opening moves stage 3 to 4 and enables the analysis menu. Reopening at stages 2, 4 and 5
    // leaves the stage as it is.
    EXPECT_EQ(p->stato.FaseDiagramma, 4);
    EXPECT_TRUE(p->notifier.menu["MenuCrit"]);
    for (int fase : {2, 4, 5}) {
        p->stato.FaseDiagramma = fase;
        riapri();
        EXPECT_EQ(p->stato.FaseDiagramma, fase);
    }
}

// Each answer clicked from the opposite answers runs the rule; the last run holds the three.
// Expected flags from the rule's table, in the order IngSuo … MigFasProdotto.
TEST_F(PercorsiTest, TheAnswerClicksDeriveTheFifteenPathways) {
    struct Caso { bool pavimentato, spazi, falda; const char* attesi; };
    const Caso casi[] = {
        {false, true, true, "111111111111111"},  {true, true, true, "000011111111111"},
        {false, false, true, "111101011011011"}, {false, true, false, "111111111000000"},
        {true, false, true, "000001011011011"},  {true, true, false, "000011111000000"},
        {false, false, false, "111101011000000"}, {true, false, false, "000001011000000"},
    };
    apri(1);
    for (const Caso& k : casi) {
        DatiZona& z = p->zona(1);
        // Each answer is first set to the opposite of the case ("0" where the case says yes), so
        // every click below changes an answer and runs the rule.
        z.SitoPav = k.pavimentato ? "0" : "1";
        z.SpaziConf = k.spazi ? "0" : "1";
        z.Falda = k.falda ? "0" : "1";
        // The flags are emptied first, so the string checked comes from the rule alone.
        for (const PercorsoEsposizione& percorso : PercorsiEsposizione())
            z.*percorso.flag = "";
        clic("CAR1");
        c<QRadioButton>(k.pavimentato ? "SitoPavSi" : "SitoPavNo")->click();
        c<QRadioButton>(k.spazi ? "SpaziConfSi" : "SpaziConfNo")->click();
        c<QRadioButton>(k.falda ? "FaldaSI" : "FaldaNo")->click();
        const std::string nome = std::to_string(k.pavimentato) + std::to_string(k.spazi) + std::to_string(k.falda);
        EXPECT_EQ(flag(1), k.attesi) << nome;
        // After the clicks, "1" stands for each yes answer.
        EXPECT_EQ(z.SitoPav + z.SpaziConf + z.Falda,
                  std::string(k.pavimentato ? "1" : "0") + (k.spazi ? "1" : "0") + (k.falda ? "1" : "0"));
        for (int i = 0; i < kPercorsiEsposizione; ++i) {
            EXPECT_EQ(casella(i)->isChecked(), k.attesi[i] == '1') << nome << " " << i;
            // A box is enabled when the aquifer answer is yes or the pathway does not depend on
            // the aquifer.
            EXPECT_EQ(casella(i)->isEnabled(), k.falda || !PercorsiEsposizione()[i].dipendeDallaFalda)
                << nome << " " << i;
        }
    }
}

TEST_F(PercorsiTest, ShowingZonesAndSectionsWritesNothing) {
    apri(2);
    DatiZona& z = p->zona(2);
    z.SitoPav = "1";          // paved, yet every pathway on: the user's own choice
    z.Falda = "0";
    z.VapIndFalda = "1";
    z.ConDer = "";
    // The zone is copied, so its answers can be compared after the clicks.
    const DatiZona prima = z;
    const std::string flagPrima = flag(2);
    for (const char* nodo : {"CAR1", "CAR2", "SUO2", "FAL2", "PRO2", "CAR1", "FAL2", "Liv12", "CAR2"})
        clic(nodo);
    EXPECT_EQ(flag(2), flagPrima);
    EXPECT_EQ(z.SitoPav + z.SpaziConf + z.Falda, prima.SitoPav + prima.SpaziConf + prima.Falda);
    // Zone 1 keeps the fixture's fifteen "1" flags, which shows that showing its sections ran no
    // rule either.
    EXPECT_EQ(flag(1), std::string(15, '1'));
    EXPECT_TRUE(c<QRadioButton>("SitoPavSi")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("FaldaNo")->isChecked());
    // Without an aquifer the aquifer pathways are shown as they stand, disabled.
    clic("FAL2");
    EXPECT_TRUE(c<QCheckBox>("VapIndFalda")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("VapIndFalda")->isEnabled());
    clic("SUO2");
    EXPECT_FALSE(c<QCheckBox>("ConDer")->isChecked());   // an empty flag shows unchecked
    EXPECT_EQ(z.ConDer, "");
}

TEST_F(PercorsiTest, AHandSetPathwaySurvivesARedisplay) {
    apri(2);
    p->zona(2).SitoPav = "1";
    clic("SUO1");
    // The box DilSuo clears the DilFalda flag and disables Command9.
    c<QCheckBox>("DilSuo")->click();
    EXPECT_EQ(p->zona(1).DilFalda, "0");
    EXPECT_FALSE(c<QPushButton>("Command9")->isEnabled());
    // Redisplaying zones and sections brings neither the flag nor the button back.
    for (const char* nodo : {"CAR1", "CAR2", "SUO2", "CAR1", "SUO1"})
        clic(nodo);
    EXPECT_FALSE(c<QCheckBox>("DilSuo")->isChecked());
    EXPECT_EQ(p->zona(1).DilFalda, "0");
    EXPECT_FALSE(c<QPushButton>("Command9")->isEnabled());
    // Checked again by hand, on a paved site too.
    c<QRadioButton>("SitoPavSi")->click();
    clic("SUO1");
    EXPECT_EQ(p->zona(1).IngSuolo, "0");
    c<QCheckBox>("IngSuo")->click();
    EXPECT_EQ(p->zona(1).IngSuolo, "1");
    EXPECT_TRUE(c<QPushButton>("Command1")->isEnabled());
}

TEST_F(PercorsiTest, TheFormulaButtonsFollowTheFlagsOfTheZoneShown) {
    apriConEditori(2);
    p->zona(1).IngSuolo = "0";
    p->zona(1).VapIndProdLib = "0";
    struct Caso { const char* nodo; bool comando1, comando10; };
    // Zone 1's two flags are cleared, so its sections disable Command1 and Command10. The sections
    // of zone 2, whose flags are on, enable them, and CAR2 shows the same.
    for (const Caso& k : {Caso{"SUO1", false, false}, Caso{"SUO2", true, true}, Caso{"PRO1", false, false},
                          Caso{"CAR2", true, true}}) {
        clic(k.nodo);
        EXPECT_EQ(c<QPushButton>("Command1")->isEnabled(), k.comando1) << k.nodo;
        EXPECT_EQ(c<QPushButton>("Command10")->isEnabled(), k.comando10) << k.nodo;
    }
    EXPECT_TRUE(c<QPushButton>("Command34")->isEnabled());
}

TEST_F(PercorsiTest, ClosingWritesZoneBeforeTheSimpleCaseComputations) {
    struct Caso { const char* modo; std::vector<std::string> attesi; };
    // Mode "S" runs all five steps after the zone is written. Mode "E" stops after
    // SalvaPercorsiZona.
    for (const Caso& k : {Caso{"S", {"SalvaParCont", "SalvaPercorsiZona", "statistiche:0", "rischi", "hiFalda"}},
                          Caso{"E", {"SalvaParCont", "SalvaPercorsiZona"}}}) {
        fatti.clear();
        Percorsi& w = apri(1, "IT", k.modo);
        clic("SUO1");
        c<QCheckBox>("IngSuo")->click();
        w.close();
        EXPECT_EQ(fatti, k.attesi) << k.modo;
        // The unticked IngSuo is stored as "0".
        EXPECT_EQ(p->colonna("IngSuolo", "Z1"), "0") << k.modo;
        w.close();   // a second close does not write or compute again
        EXPECT_EQ(fatti.size(), k.attesi.size());
    }
}

// Editors that only say what they were asked.
struct EditoriRegistrati : EditoriParametri {
    // Keeps a reference to the fixture's `fatti`, which lives longer than any window holding these
    // editors.
    explicit EditoriRegistrati(std::vector<std::string>& fatti) : fatti(fatti) {}
    void VedoParEsp(int zona) override { fatti.push_back("VedoParEsp " + std::to_string(zona)); }
    void VedoParTer(int zona) override { fatti.push_back("VedoParTer " + std::to_string(zona)); }
    void VedoParAmb(int zona) override { fatti.push_back("VedoParAmb " + std::to_string(zona)); }
    void SalvaParCont() override { fatti.push_back("SalvaParCont"); }
    std::vector<std::string>& fatti;
};

// Without editors a parameter section hides the zone's frames and opens nothing in their place.
TEST_F(PercorsiTest, WithoutEditorsAParameterSectionShowsNothing) {
    Percorsi& w = apri(2);
    for (const char* nodo : {"ESP2", "TER1", "AMB2"}) {
        clic("CAR1");
        clic(nodo);
        EXPECT_FALSE(visibile("FrameCar")) << nodo;
        // The fourth character of the key is the zone digit, for example "ESP2" gives 2.
        EXPECT_EQ(w.NumeroZonaCorrente(), nodo[3] - '0') << nodo;
    }
}

// With editors, each section is theirs to show (over the window, with panels of their own),
// and their saving comes first at closing.
TEST_F(PercorsiTest, AnEditorSectionIsHandedToTheEditorsWhoSaveFirstAtClosing) {
    apri(2);
    // Without parCont, the only SalvaParCont recorded at closing comes from the editors. It must
    // come right before SalvaPercorsiZona.
    Percorsi& w = riapri(false);
    w.impostaEditori(std::make_unique<EditoriRegistrati>(fatti));
    struct Caso { const char *nodo, *fatto; };
    for (const Caso& k : {Caso{"ESP2", "VedoParEsp 2"}, Caso{"TER1", "VedoParTer 1"}, Caso{"AMB2", "VedoParAmb 2"}}) {
        clic("CAR1");
        clic(k.nodo);
        EXPECT_EQ(fatti.back(), k.fatto);
    }
    w.close();
    EXPECT_EQ(fatti.back(), "SalvaPercorsiZona");
    EXPECT_EQ(fatti[fatti.size() - 2], "SalvaParCont");
}

// The program's own editors: the exposure section shows the zone's parameters in their panel.
TEST_F(PercorsiTest, TheProgramsEditorsFillTheExposurePanelOfTheZone) {
    Percorsi& w = apriConEditori(2);
    w.show();
    clic("ESP2");
    auto* pannello = c<PannelloEsposizione>("FrameIntParEsp");
    EXPECT_TRUE(pannello->isVisible());
    // The exposure panel is a child of the window and is found by its object name. It shows zone
    // 2's thirteen rows.
    EXPECT_EQ(pannello->GrigliaParametri().rows(), 13);
    EXPECT_TRUE(pannello->Tit0().endsWith("Z2"));
}

// The pathways' buttons and the soil panel's formula and help controls alike.
TEST_F(PercorsiTest, EachHelpControlOpensItsDocumentInTheLanguageOfTheRun) {
    for (const char* lingua : {"IT", "UK"}) {
        Percorsi& w = apriConEditori(1, lingua);
        const bool italiano = std::string(lingua) == "IT";
        for (const DocumentoFormule& d : DocumentiFormule()) {
            // Command16 hides the formula pane before each control, so the visibility check that
            // follows belongs to that control.
            c<QPushButton>("Command16")->click();
            EXPECT_FALSE(visibile("FrameFormule"));
            // Image14 is a clickable label, not a button, so its clicked signal is emitted
            // directly.
            if (std::string(d.controllo) == "Image14")
                emit c<platform::ui::ClickLabel>("Image14")->clicked();
            else
                c<QPushButton>(d.controllo)->click();
            const QString atteso = QString::fromUtf8(italiano ? d.italiano : d.inglese);
            EXPECT_EQ(w.documentoFormule(), atteso) << d.controllo << " " << lingua;
            EXPECT_TRUE(visibile("FrameFormule")) << d.controllo;
            // The document is there and shown: its own title heads the pane.
            const QString testo = c<QTextBrowser>("RT1")->toPlainText();
            EXPECT_FALSE(testo.isEmpty()) << d.controllo << " " << lingua;
            // The expected document file must exist in the folder of the running executable.
            EXPECT_TRUE(QFile::exists(QCoreApplication::applicationDirPath() + "/" + atteso)) << atteso.toStdString();
        }
    }
}

// The source panel's buttons open the window's drawings and legend.
TEST_F(PercorsiTest, TheDrawingsCycleBothWaysAndReopenAtTheFirst) {
    Percorsi& w = apriConEditori(1);
    clic("TER1");
    c<QPushButton>("Command20")->click();
    // Opening the source panel shows no drawing (0), and Command22 shows drawing 1.
    EXPECT_EQ(w.disegnoMostrato(), 0);
    c<QPushButton>("Command22")->click();
    const auto mostrato = [&](int n) {
        for (int i = 1; i <= 3; ++i) {
            const std::string immagine = "Image" + std::to_string(i), legenda = "Leg" + std::to_string(i);
            EXPECT_EQ(visibile(immagine.c_str()), i == n) << immagine;
            EXPECT_EQ(visibile(legenda.c_str()), i == n) << legenda;
        }
        EXPECT_EQ(w.disegnoMostrato(), n);
    };
    mostrato(1);
    // Command25 steps forward 1→2→3→1 and Command24 steps back 3→2→1.
    for (int n : {2, 3, 1}) {
        c<QPushButton>("Command25")->click();
        mostrato(n);
    }
    for (int n : {3, 2, 1}) {
        c<QPushButton>("Command24")->click();
        mostrato(n);
    }
    // The viewer is closed with drawing 2 shown, and reopening with Command22 starts again at 1.
    c<QPushButton>("Command25")->click();
    c<QPushButton>("Command23")->click();
    EXPECT_EQ(w.disegnoMostrato(), 0);
    c<QPushButton>("Command22")->click();
    mostrato(1);
    for (const char* nome : {"Image1", "Image2", "Image3"})
        EXPECT_FALSE(c<QLabel>(nome)->pixmap().isNull()) << nome;
    EXPECT_TRUE(c<QPlainTextEdit>("Leg1")->toPlainText().startsWith("Sd-w\t=   Spessore della sorgente in falda"));
    // The symbol strip opens over the viewer and closes on its own.
    c<QPushButton>("PulsanteLegenda")->click();
    EXPECT_TRUE(visibile("FrameLegenda"));
    c<QPushButton>("Command36")->click();
    EXPECT_FALSE(visibile("FrameLegenda"));
    EXPECT_EQ(w.disegnoMostrato(), 1);
}

}  // namespace

// Closing the window over a panel holding a value that is no number: the refusal is told and
// the window stays, panel and all, with none of its closing work done; put right, it closes
// and the value is stored.
TEST_F(PercorsiTest, ClosingOverARefusedPanelKeepsTheWindowOpen) {
    Percorsi& w = apriConEditori(2);
    w.show();
    clic("ESP2");
    auto* pannello = c<PannelloEsposizione>("FrameIntParEsp");
    // Row 1 is chosen, and scrivi(0) copies the box's text into the grid, as typing would.
    pannello->clickGriglia(1);
    pannello->casella(0)->setText("1,,2");
    pannello->scrivi(0);
    // Cleared, so only the steps of the closing attempts below are counted.
    fatti.clear();
    // The refused value stops the close: one message, the panel still shown, and no closing step
    // run.
    EXPECT_FALSE(w.close());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.contains("1,,2"));
    EXPECT_TRUE(pannello->isVisible());
    EXPECT_TRUE(fatti.empty());
    pannello->casella(0)->setText("61");
    pannello->scrivi(0);
    EXPECT_TRUE(w.close());
    // Only SalvaPercorsiZona is recorded. The window has no parCont step, and the editors' source
    // saving is not recorded in `fatti`.
    EXPECT_EQ(fatti, (std::vector<std::string>{"SalvaPercorsiZona"}));
    EXPECT_DOUBLE_EQ(p->stato.DatabaseProgetto
                         .scalar("SELECT PesoCorporeoAdulti FROM ParametriEsposizioneUmana "
                                 "WHERE CodiceCatastaleZona = 'Z2'")
                         .toDouble(),
                     61);
}

}  // namespace sitotest
