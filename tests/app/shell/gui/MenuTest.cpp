/*
 * Exercises the main window Menu on its own, without the start-up window. A fixture sets language
 * and mode in ProgramState and replaces the project services with recording lambdas. It can also
 * swap a catalogue row's factory, so a window is built as a plain label, not built at all, or made
 * to throw. Tests drive the File commands with file choices and answers queued in ScriptedDialogs.
 * They check titles, the project box, FaseDiagramma, enabled entries, service call order and
 * messages. Other tests check what the closing lists close, and that commands save or stop at an
 * unconfirmed entry.
 */
#include "app/shell/gui/Menu.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTimer>
#include <sqlite3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/common/ProgramState.h"
#include "app/common/ChiaviAlbero.h"
#include "app/entry/gui/ContNeiPunti.h"
#include "app/entry/gui/Contaminanti.h"
#include "app/entry/gui/DatiIniziali.h"
#include "app/common/gui/CasellaProgetto.h"
#include "app/shell/ComandiChiusura.h"
#include "app/shell/ProgettoCon.h"
#include "app/shell/gui/DiagrammaFlusso.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ModelloProgetto.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempFolder.h"

using platform::ui::Dialogs;
using platform::ui::ScriptedDialogs;
using testsupport::TempFolder;

namespace {

// A window standing in for one not built yet.
QWidget* FinestraDiProva(const ContestoFinestra&, QWidget* genitore) {
    // A parent makes a label a child widget; the Window flag keeps it a separate top-level window
    // that is still owned by the parent.
    auto* finestra = new QLabel(QStringLiteral("prova"), genitore);
    if (genitore)
        finestra->setWindowFlag(Qt::Window);
    return finestra;
}

// A main window over a temporary template, its dialogs answered from a script.
class MenuPrincipale : public ::testing::Test {
protected:
    void SetUp() override { modello = cartella.copyOfTemplate("Corvanel31.mdb"); }

    Menu& apri(const std::string& lingua, const std::string& modo = "E") {
        // Language and mode are set before Menu is built, so its first texts and entries already
        // follow them.
        stato.Lingua = lingua;
        stato.ModoProgramma = modo;
        // Each lambda records its service's name in chiamate, so tests can check which services
        // ran and in what order.
        ServiziProgetto servizi{
            [this](ProgramState&, Notifier&) {
                chiamate.push_back("LeggiProgetto");
                // With leggiFallisce set, the first service throws after recording itself. "disco
                // pieno" is the reason that later shows up as a message's detail.
                if (leggiFallisce)
                    throw std::runtime_error("disco pieno");
            },
            [this](ProgramState& s, Notifier& n) {
                chiamate.push_back("CalcolaRischi");
                // Records the title and project box as they read while this service runs, to show
                // the new project is named first.
                nomiAlCalcolo.push_back(menu->windowTitle() + " | " + menu->casellaProgetto());
                // Sets one result flag and switches two entries through the Notifier, leaving
                // MenuCra on and MenuRischiCanc off for tests to check after opening.
                s.RisultatoDisponibileCRA = 1;
                n.abilitaMenu(VoceMenu::MenuCra, true);
                n.abilitaMenu(VoceMenu::MenuRischiCanc, false);
            },
            [this](ProgramState&, Notifier&) { chiamate.push_back("CalcolaHIFalda"); },
            {},
        };
        menu = std::make_unique<Menu>(Programma{stato, dialogs, progetto, componenti, servizi, modello}, catalogo);
        return *menu;
    }

    // The catalogue with these windows built.
    void costruisci(std::initializer_list<Finestra> finestre) {
        // Only rows named in the list get FinestraDiProva; the others keep the factory they came
        // with.
        for (RigaCatalogo& riga : catalogo)
            if (std::find(finestre.begin(), finestre.end(), riga.finestra) != finestre.end())
                riga.fabbrica = FinestraDiProva;
    }

    bool attiva(VoceMenu nome) const { return menu->voce(nome)->isEnabled(); }
    QString didascalia(VoceMenu nome) const { return menu->voce(nome)->text(); }

    TempFolder cartella;
    std::string modello;
    ProgramState stato;
    ScriptedDialogs dialogs;
    ModelloProgetto progetto;
    // Finds no engine: these windows never run it.
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.path()};
    // A copy of the catalogue, so tests can change its factories before apri without touching the
    // one CatalogoFinestre returns.
    Catalogo catalogo = CatalogoFinestre();
    std::vector<std::string> chiamate;
    std::vector<QString> nomiAlCalcolo;   // the title and project box while the results are computed
    bool leggiFallisce = false;
    std::unique_ptr<Menu> menu;
};

// Entries checked together: all off with no project, all on once a project is opened.
const VoceMenu kMenuDiProgetto[] = {VoceMenu::MenuDati, VoceMenu::MenuLivello1, VoceMenu::MenuLivello2, VoceMenu::MenuCrit, VoceMenu::MenuRisultati};

}  // namespace

TEST_F(MenuPrincipale, ItalianLoad) {
    Menu& m = apri("IT");
    EXPECT_EQ(m.windowTitle(), "Corvanel Ver 3.1 - Progetto corrente :  nessuno");
    // The path holds a leading space before the word for none, which gives the double space seen
    // in the title.
    EXPECT_EQ(stato.PercorsoProgetto, " nessuno");
    EXPECT_EQ(stato.FaseDiagramma, 99);
    EXPECT_EQ(m.casellaProgetto(), "PROGETTO");
    struct Caso { VoceMenu voce; const char* testo; };
    for (const Caso& c : {Caso{VoceMenu::MenuFile, "File"}, Caso{VoceMenu::MenuSalva, "Salva progetto"},
                          Caso{VoceMenu::MenuChiudi, "Chiudi progetto"}, Caso{VoceMenu::MenuRischiIdrocarburi, "Rischi Idrocarburi"},
                          Caso{VoceMenu::MenuCraIdrocarburi, "Concentrazioni residue ammissibili idrocarburi"},
                          Caso{VoceMenu::MenuContPunti, "Contaminazione nei punti"},
                          Caso{VoceMenu::MenuLivello1Int, "Comparazione Concentrazioni Soglia  di Contaminazione"},
                          Caso{VoceMenu::MenuParametri, "Database dei parametri"}, Caso{VoceMenu::MenuStat, "Metodi statistici"},
                          Caso{VoceMenu::MenuUser, "Impostazioni Utente"}})
        EXPECT_EQ(didascalia(c.voce), QString::fromUtf8(c.testo)) << NomeVoce(c.voce);
    EXPECT_EQ(m.diagramma()->didascalia("Label19"), "DIAGRAMMA DI FLUSSO - MENU GUIDATO");
    EXPECT_EQ(m.diagramma()->didascalia("Command3"), "NUOVO");
    EXPECT_EQ(m.diagramma()->didascalia("Command2"), "APRI");
}

TEST_F(MenuPrincipale, EnglishLoad) {
    Menu& m = apri("UK");
    EXPECT_EQ(m.windowTitle(), "Corvanel Ver 3.1 - Current project :  none");
    EXPECT_EQ(stato.PercorsoProgetto, " none");
    EXPECT_EQ(m.casellaProgetto(), "PROJECT");
    struct Caso { VoceMenu voce; const char* testo; };
    for (const Caso& c : {Caso{VoceMenu::MenuFile, "File"}, Caso{VoceMenu::MenuNuovo, "New project"},
                          Caso{VoceMenu::MenuSalva, "Save project"}, Caso{VoceMenu::MenuChiudi, "Close project"},
                          Caso{VoceMenu::MenuEsci, "Exit"}, Caso{VoceMenu::MenuContPunti, "Samplig points contamination"},
                          Caso{VoceMenu::MenuCrit, "Data analisys criteria"}, Caso{VoceMenu::MenuCra, "RBCL"},
                          Caso{VoceMenu::MenuRiduci, "Riduci a icona"}, Caso{VoceMenu::MenuInfo, "Informations"},
                          Caso{VoceMenu::MenuUser, "User preferences"}})
        EXPECT_EQ(didascalia(c.voce), QString::fromUtf8(c.testo)) << NomeVoce(c.voce);
    struct Controllo { const char* nome; const char* testo; };
    for (const Controllo& c : {Controllo{"Command3", "NEW"}, Controllo{"Command2", "OPEN"},
                               Controllo{"Label19", "FLOW CHART MENU"}, Controllo{"Label3", "Samplig point contamination"},
                               Controllo{"Label16", "SSTL Site Specific Target Levels Hydrocarbons"}})
        EXPECT_EQ(m.diagramma()->didascalia(c.nome), c.testo) << c.nome;
}

TEST_F(MenuPrincipale, OnlyFileAndOptionsAreOnAtLoad) {
    apri("IT");
    for (VoceMenu voce : {VoceMenu::MenuNuovo, VoceMenu::MenuApri, VoceMenu::MenuEsci, VoceMenu::MenuOpzioni, VoceMenu::MenuUser, VoceMenu::MenuInfo})
        EXPECT_TRUE(attiva(voce)) << NomeVoce(voce);
    for (VoceMenu voce : {VoceMenu::MenuSalva, VoceMenu::MenuChiudi})
        EXPECT_FALSE(attiva(voce)) << NomeVoce(voce);
    for (VoceMenu voce : kMenuDiProgetto)
        EXPECT_FALSE(attiva(voce)) << NomeVoce(voce);
    // MenuVisualizza is hidden outright, not just disabled.
    EXPECT_FALSE(menu->voce(VoceMenu::MenuVisualizza)->isVisible());
}

TEST_F(MenuPrincipale, CreateCloseOpenWithTitlesStagesAndMenus) {
    // CRA and RischiCanc get a window that can be built, so their entries can follow what the
    // computation service enables.
    costruisci({Finestra::CRA, Finestra::RischiCanc});
    Menu& m = apri("IT");
    const std::string scelto = cartella.file("Sito Nord");
    dialogs.chooseFile(QString::fromStdString(scelto));
    // The name is chosen without an extension and gets .mdb on disk. The title and box show the
    // name as chosen, the box in upper case.
    m.onMenuNuovo();
    EXPECT_TRUE(std::filesystem::exists(scelto + ".mdb"));
    EXPECT_EQ(stato.PercorsoProgetto, scelto + ".mdb");
    EXPECT_EQ(m.windowTitle(), "Corvanel Ver 3.1 - Progetto corrente : Sito Nord");
    EXPECT_EQ(m.casellaProgetto(), "SITO NORD");
    // The headers of the reports and workbooks read the box as it reads, not the file's name.
    EXPECT_EQ(CasellaProgetto(stato), "SITO NORD");
    // A new project starts at stage 0 with data entry on and the later steps off. Closing brings
    // back stage 99 and an empty path. Opening the file gives stage 5.
    EXPECT_EQ(stato.FaseDiagramma, 0);
    EXPECT_TRUE(attiva(VoceMenu::MenuSalva));
    EXPECT_TRUE(attiva(VoceMenu::MenuDati));
    EXPECT_FALSE(attiva(VoceMenu::MenuContPunti));
    EXPECT_FALSE(attiva(VoceMenu::MenuLivello1));

    m.onMenuChiudi();
    EXPECT_EQ(m.windowTitle(), "Corvanel Ver 3.1 - Progetto corrente : nessuno");
    EXPECT_EQ(m.casellaProgetto(), "PROGETTO");
    EXPECT_EQ(CasellaProgetto(stato), "PROGETTO");
    EXPECT_EQ(stato.PercorsoProgetto, "");
    EXPECT_EQ(stato.FaseDiagramma, 99);
    EXPECT_FALSE(stato.progettoAperto());
    EXPECT_FALSE(attiva(VoceMenu::MenuSalva));
    EXPECT_FALSE(attiva(VoceMenu::MenuChiudi));

    dialogs.chooseFile(QString::fromStdString(scelto + ".mdb"));
    m.onMenuApri();
    // The title for an opened project uses its own wording and the full file name, extension
    // included.
    EXPECT_EQ(m.windowTitle(), "Corvanel 3.1 - Progetto corrente : Sito Nord.mdb");
    EXPECT_EQ(m.casellaProgetto(), "SITO NORD.MDB");
    EXPECT_EQ(stato.FaseDiagramma, 5);
    for (VoceMenu voce : kMenuDiProgetto)
        EXPECT_TRUE(attiva(voce)) << NomeVoce(voce);
    EXPECT_TRUE(attiva(VoceMenu::MenuCra));            // its table received rows
    EXPECT_FALSE(attiva(VoceMenu::MenuRischiCanc));    // its did not
    // Creating ran only the read service; opening ran read, then the two computations, in that
    // order.
    EXPECT_EQ(chiamate, (std::vector<std::string>{"LeggiProgetto", "LeggiProgetto", "CalcolaRischi", "CalcolaHIFalda"}));
    EXPECT_EQ(dialogs.unscripted(), 0);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(MenuPrincipale, FileDialogsAsTheCommandsSetThem) {
    Menu& m = apri("UK");
    // Two cancels are queued, one for each file dialog, so neither command changes anything.
    dialogs.cancelFile();
    dialogs.cancelFile();
    m.onMenuNuovo();
    m.onMenuApri();
    ASSERT_EQ(dialogs.calls().size(), 2u);
    const auto& nuovo = dialogs.calls()[0];
    const auto& apertura = dialogs.calls()[1];
    EXPECT_EQ(nuovo.kind, ScriptedDialogs::Kind::SaveFile);
    // The new-project dialog filters *.MDB with no default suffix, leaving the extension to the
    // name rule. The open dialog sets mdb as its suffix.
    EXPECT_EQ(nuovo.request.filterDescription, "File MDB (*.MDB)");
    EXPECT_EQ(nuovo.request.initialName, "*.MDB");
    EXPECT_TRUE(nuovo.request.defaultSuffix.isEmpty());
    EXPECT_EQ(apertura.kind, ScriptedDialogs::Kind::OpenFile);
    EXPECT_EQ(apertura.request.defaultSuffix, "mdb");
    EXPECT_EQ(apertura.request.initialName, "*.mdb");
    EXPECT_EQ(m.windowTitle(), "Corvanel Ver 3.1 - Current project :  none");   // cancelled: nothing changed
}

TEST_F(MenuPrincipale, EnglishTitlesAfterTheCommands) {
    Menu& m = apri("UK");
    dialogs.chooseFile(QString::fromStdString(cartella.file("site.txt")));
    m.onMenuNuovo();
    EXPECT_TRUE(std::filesystem::exists(cartella.file("site.mdb")));
    // Title and box keep the .txt name as the dialog returned it, although the file written is
    // site.mdb.
    EXPECT_EQ(m.windowTitle(), "Corvanel Ver 3.1 - current project : site.txt");   // as the dialog returned it
    EXPECT_EQ(m.casellaProgetto(), "SITE.TXT");
    EXPECT_EQ(CasellaProgetto(stato), "SITE.TXT");
    m.onMenuChiudi();
    EXPECT_EQ(m.windowTitle(), "Corvanel Ver 3.1 - current project : none");
    EXPECT_EQ(m.casellaProgetto(), "PROJECT");
}

TEST_F(MenuPrincipale, CreatingOverAnExistingFileAsksFirst) {
    Menu& m = apri("IT");
    // The existing file holds four bytes, so an unchanged size after No shows it was not
    // overwritten.
    const std::string esistente = cartella.textFile("vecchio.mdb", "keep");
    dialogs.chooseFile(QString::fromStdString(esistente));
    dialogs.answerNext(Dialogs::Answer::No);
    m.onMenuNuovo();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "File esistente, sovrascrivere?");
    EXPECT_EQ(dialogs.messages()[0].title, "Attenzione");
    EXPECT_EQ(dialogs.messages()[0].buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(std::filesystem::file_size(esistente), 4u);
    EXPECT_FALSE(stato.progettoAperto());

    dialogs.chooseFile(QString::fromStdString(esistente));
    // Yes lets the new project replace the file and opens it.
    dialogs.answerNext(Dialogs::Answer::Yes);
    m.onMenuNuovo();
    EXPECT_TRUE(stato.progettoAperto());
    EXPECT_EQ(stato.PercorsoProgetto, esistente);
}

TEST_F(MenuPrincipale, SimpleCaseRefusesFourPointsOrTwoZonesAndKeepsTheOpenProject) {
    Menu& m = apri("IT", "S");
    const std::string aperto = testshell::progettoCon(cartella, "aperto.mdb", 1, 1);
    dialogs.chooseFile(QString::fromStdString(aperto));
    m.onMenuApri();
    ASSERT_EQ(stato.PercorsoProgetto, aperto);
    const QString titolo = m.windowTitle();

    // Each pair is zones then points. In simple mode, 1 zone with 4 points or 2 zones are refused,
    // while 1 zone with 3 points, tried after the loop, opens.
    for (auto [zone, punti] : {std::pair{1, 4}, std::pair{2, 1}}) {
        const std::string grande = testshell::progettoCon(cartella, "grande.mdb", zone, punti);
        // Clearing between tries makes the message count apply to this try alone.
        dialogs.clear();
        dialogs.chooseFile(QString::fromStdString(grande));
        m.onMenuApri();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text,
                  "Database creato in modalità Caso Complesso, passare alla modalità Complesso per aprire questo "
                  "progetto");
        EXPECT_EQ(dialogs.messages()[0].icon, Dialogs::Icon::Warning);
        EXPECT_EQ(stato.PercorsoProgetto, aperto);
        EXPECT_TRUE(stato.progettoAperto());
        EXPECT_EQ(m.windowTitle(), titolo);
    }

    const std::string piccolo = testshell::progettoCon(cartella, "piccolo.mdb", 1, 3);
    dialogs.clear();
    dialogs.chooseFile(QString::fromStdString(piccolo));
    m.onMenuApri();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(stato.PercorsoProgetto, piccolo);
}

TEST_F(MenuPrincipale, SimpleCaseRefusalInEnglish) {
    Menu& m = apri("UK", "S");
    dialogs.chooseFile(QString::fromStdString(testshell::progettoCon(cartella, "grande.mdb", 2, 0)));
    m.onMenuApri();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              "This project was created in COMPLEX CASE, switch to COMPLEX MODE in order to open it");
    EXPECT_EQ(dialogs.messages()[0].title, "Warning");
}

TEST_F(MenuPrincipale, AFileThatIsNoDatabaseIsRefusedWithAMessage) {
    Menu& m = apri("IT");
    const std::string aperto = testshell::progettoCon(cartella, "aperto.mdb", 1, 1);
    dialogs.chooseFile(QString::fromStdString(aperto));
    m.onMenuApri();
    const QString titolo = m.windowTitle();

    // A text file with a .mdb name is not a SQLite database, so opening it is refused. The open
    // project, the title and stage 5 all stay.
    const std::string jet = cartella.textFile("vecchio.mdb", "Standard Jet DB, not SQLite");
    dialogs.clear();
    dialogs.chooseFile(QString::fromStdString(jet));
    m.onMenuApri();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.contains("non è un database di progetto"));
    EXPECT_EQ(stato.PercorsoProgetto, aperto);
    EXPECT_TRUE(stato.progettoAperto());
    EXPECT_EQ(m.windowTitle(), titolo);
    EXPECT_EQ(stato.FaseDiagramma, 5);
}

TEST_F(MenuPrincipale, SavingOntoTheOpenFileDoesNothing) {
    Menu& m = apri("IT");
    const std::string file = testshell::progettoCon(cartella, "sito.mdb", 1, 2);
    dialogs.chooseFile(QString::fromStdString(file));
    m.onMenuApri();
    const QString titolo = m.windowTitle();

    // "./sito" differs in text from the open file but names the same file once .mdb is added. Even
    // after Yes, saving leaves the file and its two points alone.
    dialogs.chooseFile(QString::fromStdString(cartella.file("./sito")));   // the name rule adds .mdb
    dialogs.answerNext(Dialogs::Answer::Yes);                                  // "overwrite?"
    m.onMenuSalva();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(testshell::righe(file, "Punti"), 2);
    EXPECT_EQ(stato.PercorsoProgetto, file);
    EXPECT_EQ(m.windowTitle(), titolo);
    EXPECT_EQ(dialogs.unscripted(), 0);
}

TEST_F(MenuPrincipale, SavingAsContinuesOnTheCopy) {
    Menu& m = apri("IT");
    const std::string file = testshell::progettoCon(cartella, "sito.mdb", 1, 2);
    dialogs.chooseFile(QString::fromStdString(file));
    m.onMenuApri();
    // Saving under a new name moves the program onto the copy, keeping stage 5; both points are in
    // the copy.
    dialogs.chooseFile(QString::fromStdString(cartella.file("copia")));
    m.onMenuSalva();
    EXPECT_EQ(stato.PercorsoProgetto, cartella.file("copia.mdb"));
    EXPECT_EQ(m.windowTitle(), "Corvanel Ver 3.1 - Progetto corrente : copia");
    EXPECT_EQ(m.casellaProgetto(), "COPIA");
    EXPECT_EQ(stato.FaseDiagramma, 5);
    EXPECT_EQ(testshell::righe(cartella.file("copia.mdb"), "Punti"), 2);
}

TEST_F(MenuPrincipale, AFailureAfterTheSwitchLeavesTheClosedState) {
    Menu& m = apri("IT");
    const std::string file = testshell::progettoCon(cartella, "sito.mdb", 1, 1);
    dialogs.chooseFile(QString::fromStdString(file));
    m.onMenuApri();
    ASSERT_TRUE(stato.progettoAperto());

    std::filesystem::copy_file(file, cartella.file("altro.mdb"));
    // The read service now throws while switching to altro.mdb. The old project is already closed,
    // so the program ends in the closed state. The reason goes to the message's detail, not its
    // text.
    leggiFallisce = true;
    dialogs.clear();
    dialogs.chooseFile(QString::fromStdString(cartella.file("altro.mdb")));
    m.onMenuApri();
    EXPECT_FALSE(stato.progettoAperto());
    EXPECT_EQ(stato.PercorsoProgetto, "");
    EXPECT_EQ(stato.FaseDiagramma, 99);
    EXPECT_EQ(m.windowTitle(), "Corvanel Ver 3.1 - Progetto corrente : nessuno");
    EXPECT_EQ(m.casellaProgetto(), "PROGETTO");
    EXPECT_FALSE(attiva(VoceMenu::MenuSalva));
    EXPECT_FALSE(attiva(VoceMenu::MenuChiudi));
    for (VoceMenu voce : kMenuDiProgetto)
        EXPECT_FALSE(attiva(voce)) << NomeVoce(voce);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_FALSE(dialogs.messages()[0].text.contains("disco pieno"));
    EXPECT_EQ(dialogs.messages()[0].detail, "disco pieno");
    EXPECT_TRUE(dialogs.messages()[0].text.contains("Nessun progetto è aperto"));
}

TEST_F(MenuPrincipale, ClosingListsCloseTheirWindowsOnly) {
    Menu& m = apri("IT");
    // Each registered window deletes itself when closed, so a closed one shows as a null
    // finestra() after deferred deletion.
    auto registra = [&](Finestra nome) {
        auto* w = new QWidget(&m, Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        m.registraFinestra(nome, w);
        w->show();
    };
    for (Finestra nome : {Finestra::SelMenu, Finestra::RischiIdrocarburi, Finestra::Contaminanti, Finestra::Idrocarburi,
                          Finestra::Info})
        registra(nome);
    auto* contaminazione = new QWidget;
    // Opening a child window hides the flow diagram; ScaricaTutto shows it again.
    m.apriFiglia(Finestra::ContNeiPunti, contaminazione);
    EXPECT_FALSE(m.diagrammaVisibile());

    // ScaricaTutto closes the child, Contaminanti, Info and RischiIdrocarburi, and keeps SelMenu
    // and Idrocarburi. ChiudiForm then closes SelMenu and RischiIdrocarburi and keeps
    // Contaminanti.
    m.ScaricaTutto();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m.finestra(Finestra::ContNeiPunti), nullptr);
    EXPECT_EQ(m.finestra(Finestra::Contaminanti), nullptr);
    EXPECT_EQ(m.finestra(Finestra::Info), nullptr);
    EXPECT_EQ(m.finestra(Finestra::RischiIdrocarburi), nullptr);   // its rows were the old project's
    EXPECT_NE(m.finestra(Finestra::SelMenu), nullptr);
    EXPECT_NE(m.finestra(Finestra::Idrocarburi), nullptr);
    EXPECT_TRUE(m.diagrammaVisibile());

    registra(Finestra::Contaminanti);
    registra(Finestra::RischiIdrocarburi);
    m.ChiudiForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m.finestra(Finestra::SelMenu), nullptr);
    EXPECT_EQ(m.finestra(Finestra::RischiIdrocarburi), nullptr);
    EXPECT_NE(m.finestra(Finestra::Contaminanti), nullptr);
    EXPECT_NE(m.finestra(Finestra::Idrocarburi), nullptr);
}

TEST_F(MenuPrincipale, AnEntryWhoseWindowIsNotBuiltStaysDisabled) {
    // With no factory for CRA, Percorsi and Grafici, MenuCra stays off even after the computation
    // service enables it.
    for (RigaCatalogo& riga : catalogo)
        if (riga.finestra == Finestra::CRA || riga.finestra == Finestra::Percorsi || riga.finestra == Finestra::Grafici)
            riga.fabbrica = nullptr;
    Menu& m = apri("IT");
    dialogs.chooseFile(QString::fromStdString(testshell::progettoCon(cartella, "p.mdb", 1, 1)));
    m.onMenuApri();
    ASSERT_TRUE(attiva(VoceMenu::MenuRisultati));
    // The computation enabled it; with no window to open it stays off.
    EXPECT_FALSE(attiva(VoceMenu::MenuCra));
    for (VoceMenu voce : {VoceMenu::MenuRiassunto, VoceMenu::MenuPeso})
        EXPECT_FALSE(attiva(voce)) << NomeVoce(voce);
    // File and option entries stay on, whatever windows are missing.
    for (VoceMenu voce : {VoceMenu::MenuNuovo, VoceMenu::MenuSalva, VoceMenu::MenuUser, VoceMenu::MenuInfo})
        EXPECT_TRUE(attiva(voce)) << NomeVoce(voce);
}

TEST_F(MenuPrincipale, AWorkingWindowOpensFromItsEntryAfterTheOthersClose) {
    costruisci({Finestra::DatiIniziali});
    Menu& m = apri("IT");
    dialogs.chooseFile(QString::fromStdString(testshell::progettoCon(cartella, "p.mdb", 1, 1)));
    m.onMenuApri();
    // The about box is open before MenuDiretta. The command closes it, then opens DatiIniziali as
    // an MDI subwindow named after it, hiding the diagram.
    m.esegui(VoceMenu::MenuInfo);
    ASSERT_NE(m.finestra(Finestra::Info), nullptr);
    ASSERT_TRUE(attiva(VoceMenu::MenuDiretta));

    m.esegui(VoceMenu::MenuDiretta);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m.finestra(Finestra::Info), nullptr);
    auto* figlia = qobject_cast<QMdiSubWindow*>(m.finestra(Finestra::DatiIniziali));
    ASSERT_NE(figlia, nullptr);
    EXPECT_EQ(figlia->mdiArea(), m.area());
    EXPECT_EQ(figlia->objectName(), "DatiIniziali");
    EXPECT_FALSE(m.diagrammaVisibile());
}

// A window that cannot be made because another program holds the project file: the command says
// why and the program goes on as if the window had not been asked for.
TEST_F(MenuPrincipale, AWindowThatCannotReadTheFileIsToldAndTheProgramGoesOn) {
    for (RigaCatalogo& riga : catalogo)
        if (riga.finestra == Finestra::DatiIniziali)
            riga.fabbrica = [](const ContestoFinestra&, QWidget*) -> QWidget* {
                throw platform::db::Error(SQLITE_BUSY, "database is locked");
            };
    Menu& m = apri("IT");
    dialogs.chooseFile(QString::fromStdString(testshell::progettoCon(cartella, "p.mdb", 1, 1)));
    m.onMenuApri();
    dialogs.clear();
    ASSERT_TRUE(attiva(VoceMenu::MenuDiretta));
    const bool diagramma = m.diagrammaVisibile();
    // The command catches the error: one message says the file is in use, no window is registered
    // and the diagram keeps its visibility.
    EXPECT_NO_THROW(m.esegui(VoceMenu::MenuDiretta));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.contains("il file è in uso da un altro programma"));
    EXPECT_EQ(m.finestra(Finestra::DatiIniziali), nullptr);
    EXPECT_EQ(m.diagrammaVisibile(), diagramma);
}

TEST_F(MenuPrincipale, ExitAsksAndEndsOnlyOnYes) {
    Menu& m = apri("IT");
    // uscitaImmediata is emitted only after Yes. The question is recorded as a message both times,
    // giving two messages.
    QSignalSpy uscita(&m, &Menu::uscitaImmediata);
    dialogs.answerNext(Dialogs::Answer::No);
    m.onMenuEsci();
    EXPECT_EQ(uscita.count(), 0);
    dialogs.answerNext(Dialogs::Answer::Yes);
    m.onMenuEsci();
    EXPECT_EQ(uscita.count(), 1);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].text, "Confermi l'uscita dal programma ?");
    EXPECT_EQ(dialogs.messages()[0].title, "Corvanel");
}

TEST_F(MenuPrincipale, ExitConfirmedEndsTheRun) {
    Menu& m = apri("IT");
    dialogs.answerNext(Dialogs::Answer::Yes);
    // An exit the command did not give fails the test at once rather than hanging it, however
    // long the machine takes.
    QTimer::singleShot(0, &m, [&m] {
        bool uscita = false;
        const auto c = QObject::connect(&m, &Menu::uscitaImmediata, [&uscita] { uscita = true; });
        m.onMenuEsci();
        QObject::disconnect(c);
        // exec must return 0, so the confirmed exit must end the event loop itself. Without the
        // signal, exit(1) ends the loop with 1 and fails the check.
        if (!uscita)
            QCoreApplication::exit(1);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST_F(MenuPrincipale, ClosingTheWindowAsksAndRunsTheChildrensClosingWork) {
    Menu& m = apri("UK");
    m.show();
    int lavoriDiChiusura = 0;
    auto* figlia = new QWidget;
    m.apriFiglia(Finestra::ContNeiPunti, figlia);
    // The destroyed signal counts the child's deletion, which happens only once the close is
    // confirmed.
    QObject::connect(figlia, &QObject::destroyed, [&] { ++lavoriDiChiusura; });

    dialogs.answerNext(Dialogs::Answer::No);
    // No makes close() return false and keeps the child open.
    EXPECT_FALSE(m.close());
    EXPECT_NE(m.finestra(Finestra::ContNeiPunti), nullptr);
    EXPECT_EQ(dialogs.messages().back().text, "Are you sure you want to exit ?");

    dialogs.answerNext(Dialogs::Answer::Yes);
    EXPECT_TRUE(m.close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(lavoriDiChiusura, 1);
}

TEST_F(MenuPrincipale, TheNewProjectIsNamedBeforeAnythingOfItsOpeningSpeaks) {
    Menu& m = apri("IT");
    const std::string primo = testshell::progettoCon(cartella, "primo.mdb", 1, 1);
    const std::string secondo = testshell::progettoCon(cartella, "secondo.mdb", 1, 1);
    // The second project is opened while the first is still open. The last record shows the title
    // and box already name the second file when the computation runs.
    for (const std::string& file : {primo, secondo}) {
        dialogs.chooseFile(QString::fromStdString(file));
        m.onMenuApri();
    }
    ASSERT_EQ(nomiAlCalcolo.size(), 2u);
    EXPECT_EQ(nomiAlCalcolo[1], "Corvanel 3.1 - Progetto corrente : secondo.mdb | SECONDO.MDB");
}

TEST_F(MenuPrincipale, ANewProjectRefusedLeavesTheOpenWindowsAndProject) {
    Menu& m = apri("IT");
    const std::string aperto = testshell::progettoCon(cartella, "aperto.mdb", 1, 1);
    dialogs.chooseFile(QString::fromStdString(aperto));
    m.onMenuApri();
    const std::string installato = cartella.copyOfTemplate("installato.mdb");
    // FileModello lists the template files, so creating a project onto either is refused, as is a
    // path in a missing folder. In each case there is no overwrite question, and the open project
    // and windows are kept.
    stato.FileModello = {installato, modello};
    struct Caso {
        std::string bersaglio;
        const char* motivo;
    };
    for (const Caso& c : {Caso{cartella.file("manca/nuovo.mdb"), "la cartella o il file non esiste"},
                          Caso{installato, "database modello dei progetti"},
                          Caso{modello, "database modello dei progetti"}}) {
        auto* finestra = new QWidget(&m, Qt::Window);
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        m.registraFinestra(Finestra::Contaminanti, finestra);
        finestra->show();
        dialogs.clear();
        dialogs.chooseFile(QString::fromStdString(c.bersaglio));
        m.onMenuNuovo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_NE(m.finestra(Finestra::Contaminanti), nullptr) << c.bersaglio;
        EXPECT_EQ(stato.PercorsoProgetto, aperto);
        ASSERT_EQ(dialogs.messages().size(), 1u);   // refused at once, never asked to overwrite
        const auto avviso = dialogs.messages().back();
        EXPECT_TRUE(avviso.text.contains(QString::fromUtf8(c.motivo))) << avviso.text.toStdString();
        // The reason is the program's own wording, not the system's "No such file" text.
        EXPECT_FALSE(avviso.text.contains(QStringLiteral("No such file"))) << avviso.text.toStdString();
        // The window is deleted by hand, so the next case registers a fresh one.
        delete finestra;
    }
}

// A zone typed into the area window and left open: a command that closes the windows saves
// it first; when the entry is refused, the command stops and everything stays as it was.
TEST_F(MenuPrincipale, ACommandSavesTheAreaWindowsOpenFrameOrStopsAtItsRefusal) {
    Menu& m = apri("IT");
    const std::string progetto = testshell::progettoCon(cartella, "p.mdb", 1, 0);
    // Both projects have one zone and no points; altro.mdb is the other project the closing
    // commands are given.
    const std::string altro = testshell::progettoCon(cartella, "altro.mdb", 1, 0);
    dialogs.chooseFile(QString::fromStdString(progetto));
    m.onMenuApri();
    ASSERT_EQ(stato.PercorsoProgetto, progetto);
    m.esegui(VoceMenu::MenuDiretta);
    QPointer<DatiIniziali> area = m.finestra(Finestra::DatiIniziali)->findChild<DatiIniziali*>();
    ASSERT_TRUE(area);
    // Adding a zone and filling all but its code leaves an entry in state "A" that cannot be
    // saved.
    area->findChild<QPushButton*>("CmdAggiungiZona")->click();
    area->findChild<QLineEdit*>("EditCodiceInternoZona")->setText("I9");
    area->findChild<QLineEdit*>("EditDescrizioneZona")->setText("Capannoni");
    area->findChild<QRadioButton*>("SelDestZonaI")->setChecked(true);
    QSignalSpy uscita(&m, &Menu::uscitaImmediata);

    // Each closing command first tries to save the open zone. The missing code stops it with a
    // message. The area window, the project, the zone table and the absence of Riepilogo all stay
    // as they were.
    for (const testshell::ComandoChiusura& c : testshell::ComandiCheChiudono(m, dialogs, cartella, altro)) {
        dialogs.clear();
        c.esegui();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(area) << c.comando;
        EXPECT_EQ(dialogs.messages().back().text, "Specificare il codice della zona") << c.comando;
        EXPECT_EQ(area->TipoEditZona(), "A") << c.comando;
        EXPECT_EQ(m.finestra(Finestra::Riepilogo), nullptr) << c.comando;
        EXPECT_EQ(stato.PercorsoProgetto, progetto) << c.comando;
    }
    EXPECT_EQ(uscita.count(), 0);
    EXPECT_FALSE(std::filesystem::exists(cartella.file("nuovo.mdb")));
    EXPECT_EQ(testshell::righe(progetto, "Zone"), 1);

    // Completed, the entry is saved as Conferma would and the command goes on.
    area->findChild<QLineEdit*>("EditCodiceCatastaleZona")->setText("Z9");
    dialogs.clear();
    m.naviga(VoceMenu::MenuParametri);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.isNull());
    EXPECT_NE(m.finestra(Finestra::Riepilogo), nullptr);
    EXPECT_TRUE(dialogs.messages().empty());
    auto db = platform::db::Database::open(progetto);
    EXPECT_EQ(db.scalar("SELECT Destinazione FROM Zone WHERE CodiceCatastale = 'Z9'").toText(), "I");
}

// The contamination window's concentration dialog, typed and not confirmed: a command that
// closes the windows saves it first; when Conferma refuses it, the command stops.
TEST_F(MenuPrincipale, ACommandSavesTheConcentrationDialogOrStopsAtItsRefusal) {
    Menu& m = apri("IT");
    const std::string progetto = testshell::progettoCon(cartella, "p.mdb", 1, 1);
    platform::db::Database::open(progetto).exec("UPDATE Punti SET CampioneSuolo = '1'");
    const std::string altro = testshell::progettoCon(cartella, "altro.mdb", 1, 0);
    dialogs.chooseFile(QString::fromStdString(progetto));
    m.onMenuApri();
    ASSERT_EQ(stato.PercorsoProgetto, progetto);
    LeggiProgetto(stato, this->progetto, m);   // the fixture's services read nothing
    QPointer<ContNeiPunti> contaminazione = m.apri(Finestra::ContNeiPunti)->findChild<ContNeiPunti*>();
    ASSERT_TRUE(contaminazione);
    // Selects the project's first point in the tree by its key, then opens the concentration
    // dialog for it.
    contaminazione->albero()->setCurrentItem(contaminazione->albero()->node(QString::fromStdString(ChiavePunto(1, 1))));
    contaminazione->clickAlbero();
    contaminazione->onAggiungi();
    QPointer<Contaminanti> dialogo = contaminazione->dialogo();
    ASSERT_TRUE(dialogo);
    dialogo->clickElenco(1);
    const int id = static_cast<int>(dialogo->elenco()->rowData(1));
    // Conferma refuses 7 and 8 in the first two boxes; 7 and 7, entered later, are accepted.
    dialogo->riempiCaselle({"7", "8", "", "", ""});
    QSignalSpy uscita(&m, &Menu::uscitaImmediata);

    for (const testshell::ComandoChiusura& c : testshell::ComandiCheChiudono(m, dialogs, cartella, altro)) {
        dialogs.clear();
        c.esegui();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(contaminazione) << c.comando;
        ASSERT_TRUE(dialogo) << c.comando;
        ASSERT_FALSE(dialogs.messages().empty()) << c.comando;
        EXPECT_EQ(dialogs.messages().back().text,
                  QString::fromUtf8("Attenzione, la concentrazione del Suolo T.Q. non può essere maggiore di quella "
                                    "del Suolo S.S."))
            << c.comando;
        EXPECT_TRUE(dialogo->isVisible()) << c.comando;
        EXPECT_EQ(m.finestra(Finestra::Riepilogo), nullptr) << c.comando;
        EXPECT_EQ(m.finestra(Finestra::DatiIniziali), nullptr) << c.comando;
        EXPECT_EQ(stato.PercorsoProgetto, progetto) << c.comando;
    }
    EXPECT_EQ(uscita.count(), 0);
    EXPECT_FALSE(std::filesystem::exists(cartella.file("nuovo.mdb")));
    // While refused, nothing was saved.
    EXPECT_EQ(testshell::righe(progetto, "ContaminantiSelezionati"), 0);

    // Mended, the entry is saved as Conferma would and the command goes on.
    dialogo->riempiCaselle({"7", "7", "", "", ""});
    m.naviga(VoceMenu::MenuParametri);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(contaminazione.isNull());
    EXPECT_TRUE(dialogo.isNull());
    EXPECT_NE(m.finestra(Finestra::Riepilogo), nullptr);
    auto db = platform::db::Database::open(progetto);
    // The accepted value is stored for the contaminant taken from row 1 of the list.
    EXPECT_DOUBLE_EQ(db.scalar("SELECT ConcSuoloTQ FROM ContaminantiSelezionati WHERE IDContaminante = ?", {id}).toDouble(),
                     7);
}

// Saving onto a template is refused at once: asking first to overwrite it would promise what
// is then refused.
TEST_F(MenuPrincipale, SavingOntoATemplateIsRefusedBeforeAnyQuestion) {
    for (const char* lingua : {"IT", "UK"}) {
        // The loop runs both languages. It builds a new Menu each pass and resets it at the end.
        Menu& m = apri(lingua);
        const std::string aperto = testshell::progettoCon(cartella, "aperto.mdb", 1, 1);
        dialogs.chooseFile(QString::fromStdString(aperto));
        m.onMenuApri();
        const std::string installato = cartella.copyOfTemplate("installato.mdb");
        stato.FileModello = {installato, modello};
        for (const std::string& bersaglio : {installato, modello}) {
            // An unchanged modification time shows the template file was never written.
            const auto prima = std::filesystem::last_write_time(bersaglio);
            dialogs.clear();
            dialogs.chooseFile(QString::fromStdString(bersaglio));
            m.onMenuSalva();
            ASSERT_EQ(dialogs.messages().size(), 1u) << bersaglio;
            EXPECT_EQ(dialogs.messages()[0].icon, Dialogs::Icon::Warning);
            EXPECT_TRUE(dialogs.messages()[0].text.contains(lingua == std::string("IT")
                                                                ? QStringLiteral("database modello dei progetti")
                                                                : QStringLiteral("project template database")))
                << dialogs.messages()[0].text.toStdString();
            EXPECT_EQ(dialogs.unscripted(), 0);
            EXPECT_EQ(stato.PercorsoProgetto, aperto);
            EXPECT_EQ(std::filesystem::last_write_time(bersaglio), prima);
        }
        menu.reset();
    }
}
