/*
 * Drives the start-up window and the main window it opens through Avvio, as a user would: choosing
 * a language by click or key, then the mode dialog SelMenu. A fixture copies the template database
 * into a temporary folder and builds Avvio over a shared ProgramState, scripted dialogs and a
 * project model. scegli must run before the main window or the mode dialog can be reached. The
 * tests check the language and mode in ProgramState, the mode stored in the template's ModoUtente
 * table, titles, the about box, Qt's translated buttons, keyboard focus order and window flags.
 */
#include "app/shell/gui/Avvio.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/common/ProgramState.h"
#include "app/shell/ModoUtente.h"
#include "app/shell/ProgettoCon.h"
#include "app/shell/gui/Ambiente.h"
#include "app/shell/gui/Menu.h"
#include "app/shell/gui/SelMenu.h"
#include "app/store/ModelloProgetto.h"
#include "platform/db/Database.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempFolder.h"

using platform::ui::ScriptedDialogs;
using testsupport::TempFolder;

namespace {

// Whether the dialog's red frame surrounds the named panel: the chosen case.
bool inCornice(SelMenu* dialogo, const char* pannello) {
    // The frame and the panel are compared by geometry, so this is true only when the panel lies
    // wholly inside the frame's rectangle; a panel that is not found gives false.
    const QWidget* scelto = dialogo->findChild<QWidget*>(pannello);
    return scelto && dialogo->cornice()->geometry().contains(scelto->geometry());
}

class Avviamento : public ::testing::Test {
protected:
    // Each test works on its own copy of the template, so a mode written with ScriviModoUtente or
    // a dropped table stays within that test.
    void SetUp() override { modello = cartella.copyOfTemplate("Corvanel31.mdb"); }

    // Clicks the language on the start-up window, as the user would.
    Menu& scegli(const char* etichetta) {
        // Builds a fresh Avvio on every call; the test that loops resets it at the end of each
        // pass so the old windows go first.
        avvio = std::make_unique<Avvio>(Programma{stato, dialogs, progetto, componenti, {}, modello});
        avvio->mostra();
        Startup* startup = avvio->startup();
        auto* label = startup->findChild<QLabel*>(etichetta);
        EXPECT_NE(label, nullptr);
        // The language is chosen by a real mouse click on the label, the same event path a user
        // takes.
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_NE(avvio->menu(), nullptr);
        return *avvio->menu();
    }

    // Null when the mode dialog is not open, so tests use it both to reach the dialog and to show
    // it never opened or has been deleted.
    SelMenu* dialogoModo() { return qobject_cast<SelMenu*>(avvio->menu()->finestra(Finestra::SelMenu)); }

    TempFolder cartella;
    std::string modello;
    ProgramState stato;
    ScriptedDialogs dialogs;
    ModelloProgetto progetto;
    // Finds no engine: these windows never run it.
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.path()};
    std::unique_ptr<Avvio> avvio;
};

}  // namespace

TEST_F(Avviamento, ItalianoSetsTheLanguageAndOpensTheMainWindow) {
    // Storing "E" first means a mode is found at start-up, so no mode dialog opens, as checked
    // below.
    ScriviModoUtente(modello, "E");
    Menu& m = scegli("Label4");
    EXPECT_EQ(stato.Lingua, "IT");
    EXPECT_EQ(stato.ModoProgramma, "E");
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(m.diagrammaVisibile());
    EXPECT_EQ(m.windowTitle(), "Corvanel Ver 3.1 - Progetto corrente :  nessuno");
    EXPECT_EQ(dialogoModo(), nullptr);
    // The start-up window is deleted later rather than at once, so pending deferred deletions are
    // flushed before checking that startup() is null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(avvio->startup(), nullptr);   // the start-up window is gone
}

TEST_F(Avviamento, EnglishFlagGivesEnglish) {
    ScriviModoUtente(modello, "E");
    Menu& m = scegli("Picture6");
    EXPECT_EQ(stato.Lingua, "UK");
    EXPECT_EQ(m.windowTitle(), "Corvanel Ver 3.1 - Current project :  none");
}

TEST_F(Avviamento, StartUpWindowStaysUntilALanguageIsChosen) {
    avvio = std::make_unique<Avvio>(Programma{stato, dialogs, progetto, componenti, {}, modello});
    avvio->mostra();
    // close() returns false: the start-up window refuses to close while no language has been
    // chosen.
    EXPECT_FALSE(avvio->startup()->close());
    EXPECT_TRUE(avvio->startup()->isVisible());
    EXPECT_EQ(avvio->startup()->windowTitle(), "Corvanel 3.1");
}

TEST_F(Avviamento, NoStoredModeOpensTheDialogWithTheSimpleCase) {
    // The template holds no stored mode, so the dialog opens by itself with "S" already set in
    // ProgramState and Picture1 framed.
    Menu& m = scegli("Label4");
    SelMenu* dialogo = dialogoModo();
    ASSERT_NE(dialogo, nullptr);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(stato.ModoProgramma, "S");
    EXPECT_TRUE(inCornice(dialogo, "Picture1"));
    EXPECT_EQ(dialogo->windowTitle(), "Impostazioni Utente");

    // Command1 writes the framed mode into the template and leaves exactly one row in ModoUtente.
    dialogo->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(LeggiModoUtente(modello), "S");
    EXPECT_EQ(testshell::righe(modello, "ModoUtente"), 1);
    EXPECT_EQ(stato.FaseDiagramma, 99);
    // No project is open: confirming the simple case opens no project menu.
    for (VoceMenu voce : {VoceMenu::MenuSalva, VoceMenu::MenuChiudi, VoceMenu::MenuDati, VoceMenu::MenuLivello1})
        EXPECT_FALSE(m.voce(voce)->isEnabled()) << NomeVoce(voce);
}

TEST_F(Avviamento, AnEmptyStoredModeAsksOnActivation) {
    // An empty stored mode does not open the dialog during start-up. It opens only when the main
    // window gets an activation change, which the test sends by hand after making the window
    // active.
    ScriviModoUtente(modello, "");
    Menu& m = scegli("Label4");
    EXPECT_EQ(dialogoModo(), nullptr);
    QEvent attivazione(QEvent::ActivationChange);
    QApplication::setActiveWindow(&m);
    QCoreApplication::sendEvent(&m, &attivazione);
    ASSERT_NE(dialogoModo(), nullptr);
    EXPECT_EQ(stato.ModoProgramma, "S");
}

TEST_F(Avviamento, ALowerCaseModeIsTheComplexCase) {
    // A lower-case "s" leaves casoSemplice() false, so the dialog opened from the menu frames the
    // complex panel Picture2.
    ScriviModoUtente(modello, "s");
    Menu& m = scegli("Label4");
    EXPECT_EQ(dialogoModo(), nullptr);
    EXPECT_FALSE(stato.casoSemplice());
    m.esegui(VoceMenu::MenuUser);
    EXPECT_TRUE(inCornice(dialogoModo(), "Picture2"));
}

TEST_F(Avviamento, EnglishDialogAndAPanelClickWithoutOk) {
    ScriviModoUtente(modello, "S");
    // Label3 chooses English, as the dialog's English title then shows.
    Menu& m = scegli("Label3");
    m.esegui(VoceMenu::MenuUser);
    SelMenu* dialogo = dialogoModo();
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->windowTitle(), "User Preferences");
    EXPECT_EQ(dialogo->findChild<QLabel*>("Label5")->text(), "Please read the manual for program mode details\"");
    // A click on a panel sets the mode in ProgramState at once. Only confirming writes it to the
    // template, as the two checks after close show.
    QTest::mouseClick(dialogo->findChild<QWidget*>("Picture2"), Qt::LeftButton);
    EXPECT_EQ(stato.ModoProgramma, "E");
    EXPECT_TRUE(inCornice(dialogo, "Picture2"));
    dialogo->close();
    EXPECT_EQ(stato.ModoProgramma, "E");   // kept for the run...
    EXPECT_EQ(LeggiModoUtente(modello), "S");   // ...but not stored
}

TEST_F(Avviamento, SimpleCaseConfirmedWithAProjectOpenGoesBackToANewProject) {
    ScriviModoUtente(modello, "E");
    Menu& m = scegli("Label4");
    // The file queued here is the one onMenuApri opens, which puts the diagram at stage 5.
    dialogs.chooseFile(QString::fromStdString(testshell::progettoCon(cartella, "p.mdb", 1, 1)));
    m.onMenuApri();
    ASSERT_EQ(stato.FaseDiagramma, 5);
    m.esegui(VoceMenu::MenuUser);
    // scegliSemplice and conferma act as the clicks would. With a project open, confirming the
    // simple case sends the diagram back to stage 99 and keeps the project open. Among the entries
    // checked, only data entry stays enabled.
    dialogoModo()->scegliSemplice();
    dialogoModo()->conferma();
    EXPECT_EQ(stato.FaseDiagramma, 99);
    EXPECT_TRUE(stato.progettoAperto());
    EXPECT_TRUE(m.voce(VoceMenu::MenuDati)->isEnabled());
    EXPECT_FALSE(m.voce(VoceMenu::MenuLivello1)->isEnabled());
    EXPECT_FALSE(m.voce(VoceMenu::MenuRisultati)->isEnabled());
    EXPECT_FALSE(m.voce(VoceMenu::MenuContPunti)->isEnabled());
}

TEST_F(Avviamento, ATemplateThatCannotBeWrittenKeepsTheModeAndSaysSo) {
    ScriviModoUtente(modello, "E");
    Menu& m = scegli("Label4");
    // Dropping ModoUtente after the main window is up makes the later write fail. The mode still
    // changes for the run, and a single message says it lasts only until the program closes.
    platform::db::Database::open(modello).exec("DROP TABLE ModoUtente");
    m.esegui(VoceMenu::MenuUser);
    dialogoModo()->scegliSemplice();
    dialogoModo()->conferma();
    EXPECT_EQ(stato.ModoProgramma, "S");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.contains("solo fino alla chiusura del programma"));
}

TEST_F(Avviamento, AMissingTemplateIsReportedAndTheModeAskedFor) {
    // With no template file the main window still opens, and one message reports the usage mode.
    std::filesystem::remove(modello);
    Menu& m = scegli("Label4");
    EXPECT_TRUE(m.isVisible());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.contains("modalità di utilizzo"));
}

TEST_F(Avviamento, AboutBoxClosesOnItsPictureButNotOnItsTexts) {
    ScriviModoUtente(modello, "E");
    Menu& m = scegli("Label3");
    // In English the about box is the InfoUK window; the Italian one is Info, as the Escape test
    // uses.
    m.esegui(VoceMenu::MenuInfo);
    QWidget* info = m.finestra(Finestra::InfoUK);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowTitle(), "Informations");
    // A click on a text label leaves the box open; only Picture3 closes it.
    QTest::mouseClick(info->findChild<QLabel*>("Label2"), Qt::LeftButton);
    EXPECT_TRUE(info->isVisible());
    QTest::mouseClick(info->findChild<QLabel*>("Picture3"), Qt::LeftButton);
    EXPECT_FALSE(info->isVisible());
}

TEST_F(Avviamento, StandardButtonsSpeakTheChosenLanguage) {
    ScriviModoUtente(modello, "E");
    scegli("Label4");
    // A plain QMessageBox built after choosing Italian shows "Sì" on its Yes button, so the
    // language choice reaches Qt's standard texts too. The '&' is removed before comparing,
    // because it marks the shortcut letter.
    QMessageBox domanda(QMessageBox::Question, QStringLiteral("Corvanel"), QStringLiteral("Confermi?"),
                        QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(domanda.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sì"));
}

// The program's own message boxes, their detail button included, speak Qt's Italian.
TEST_F(Avviamento, TheDetailButtonSpeaksItalian) {
    ScriviModoUtente(modello, "E");
    scegli("Label4");
    QString pulsante;
    // message() blocks while its modal box is shown, so a zero-delay timer fires inside that loop.
    // It reads the text of the ActionRole button, which is the details toggle, then closes the box
    // so message() returns.
    QTimer::singleShot(0, [&pulsante] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no modal box active, pulsante stays empty and the check below fails.
        if (!box)
            return;
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::ActionRole)
                pulsante = b->text();
        box->close();
    });
    platform::ui::QtDialogs().message(nullptr, QStringLiteral("x"), QStringLiteral("Attenzione"),
                                      platform::ui::Dialogs::Icon::Warning, platform::ui::Dialogs::Buttons::Ok,
                                      QStringLiteral("dettaglio"));
    EXPECT_EQ(pulsante, QStringLiteral("Mostra dettagli..."));
}

TEST_F(Avviamento, LanguageAndModeAreChosenFromTheKeyboard) {
    avvio = std::make_unique<Avvio>(Programma{stato, dialogs, progetto, componenti, {}, modello});
    avvio->mostra();
    Startup* startup = avvio->startup();
    // Focus starts on Picture5. Right arrow moves it to Picture6, and Return chooses that flag,
    // English.
    ASSERT_EQ(startup->focusWidget(), startup->findChild<QWidget*>("Picture5"));
    QTest::keyClick(startup->focusWidget(), Qt::Key_Right);
    ASSERT_EQ(startup->focusWidget(), startup->findChild<QWidget*>("Picture6"));
    QTest::keyClick(startup->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(stato.Lingua, "UK");
    ASSERT_NE(avvio->menu(), nullptr);

    SelMenu* dialogo = dialogoModo();   // no stored mode: it opens by itself
    ASSERT_NE(dialogo, nullptr);
    // In the mode dialog, Down moves the focus from Picture1 to Picture2, and Space selects it,
    // setting mode "E".
    ASSERT_EQ(dialogo->focusWidget(), dialogo->findChild<QWidget*>("Picture1"));
    QTest::keyClick(dialogo->focusWidget(), Qt::Key_Down);
    ASSERT_EQ(dialogo->focusWidget(), dialogo->findChild<QWidget*>("Picture2"));
    QTest::keyClick(dialogo->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(stato.ModoProgramma, "E");
}

// Enter confirms the panel that has the focus (or the one framed), Esc closes as the close box:
// the mode clicked stays for the run and is stored only by Enter.
TEST_F(Avviamento, EnterConfirmsAndEscClosesTheModeDialog) {
    // Each case gives the key, the widget that gets the focus, the mode expected in ProgramState
    // and the mode expected in the template. Return on Picture1 stores "S". Enter on Command1
    // confirms the framed "E". Escape after a click on Picture1 keeps "S" for the run but leaves
    // "E" stored.
    struct Caso { Qt::Key tasto; const char* fuoco; const char* modoAtteso; const char* memorizzato; };
    for (const Caso& c : {Caso{Qt::Key_Return, "Picture1", "S", "S"}, Caso{Qt::Key_Enter, "Command1", "E", "E"},
                          Caso{Qt::Key_Escape, "Picture1", "S", "E"}}) {
        ScriviModoUtente(modello, "E");
        // Clearing the mode shows that each pass reads it again from the template.
        stato.ModoProgramma.clear();
        Menu& m = scegli("Label4");
        m.esegui(VoceMenu::MenuUser);
        SelMenu* dialogo = dialogoModo();
        ASSERT_NE(dialogo, nullptr);
        // Key events reach the dialog only once it is the active window, so the test waits for
        // that before typing.
        dialogo->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo));
        if (c.tasto == Qt::Key_Escape)
            QTest::mouseClick(dialogo->findChild<QWidget*>("Picture1"), Qt::LeftButton);
        QWidget* fuoco = dialogo->findChild<QWidget*>(c.fuoco);
        fuoco->setFocus();
        QTest::keyClick(fuoco, c.tasto);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialogoModo(), nullptr) << c.fuoco;
        EXPECT_EQ(stato.ModoProgramma, c.modoAtteso) << c.fuoco;
        EXPECT_EQ(LeggiModoUtente(modello), c.memorizzato) << c.fuoco;
        // Destroying Avvio removes this pass's windows before the next pass builds new ones.
        avvio.reset();
    }
}

TEST_F(Avviamento, EscapeClosesTheAboutBox) {
    ScriviModoUtente(modello, "E");
    Menu& m = scegli("Label4");
    m.esegui(VoceMenu::MenuInfo);
    QWidget* info = m.finestra(Finestra::Info);
    ASSERT_NE(info, nullptr);
    QTest::keyClick(info, Qt::Key_Escape);
    EXPECT_FALSE(info->isVisible());
}

TEST_F(Avviamento, WindowsAsADesktopUserExpects) {
    avvio = std::make_unique<Avvio>(Programma{stato, dialogs, progetto, componenti, {}, modello});
    // The flags are read straight after construction, before mostra.
    const Qt::WindowFlags lingua = avvio->startup()->windowFlags();
    EXPECT_FALSE(lingua.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(lingua.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(lingua.testFlag(Qt::CustomizeWindowHint));   // only the hints given, no default buttons

    Menu& m = scegli("Label4");
    SelMenu* dialogo = dialogoModo();
    ASSERT_NE(dialogo, nullptr);
    // The mode dialog is a non-modal tool window owned by the main window and centred on its
    // frame. The two-pixel tolerance allows for the integer halving of odd sizes.
    EXPECT_EQ(dialogo->windowType(), Qt::Tool);
    EXPECT_EQ(dialogo->parentWidget(), &m);
    EXPECT_FALSE(dialogo->isModal());
    const QPoint centro = dialogo->pos() + QPoint(dialogo->width() / 2, dialogo->height() / 2);
    EXPECT_LE((centro - m.frameGeometry().center()).manhattanLength(), 2);
}

TEST(Ambiente, QtSettingsGoToTheProgramsFolder) {
    TempFolder cartella;
    const QString impostazioni = QString::fromStdString(cartella.file("config/corvanel"));
    // Qt's user-scope settings, checked through the QtProject organisation, must land inside the
    // folder given here.
    ImpostaCartellaImpostazioni(impostazioni);
    const QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_TRUE(qt.fileName().startsWith(impostazioni + QLatin1Char('/'))) << qt.fileName().toStdString();
}
