#include "app/entry/gui/DatiIniziali.h"

#include <QApplication>
#include <functional>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "app/common/ProgramState.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ModelloProgetto.h"
#include "app/store/OperazioniPunto.h"
#include "app/store/OperazioniZona.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/RecordingNotifier.h"
#include "support/TempFolder.h"
#include "support/TemplateProject.h"
#include "platform/system/TextFile.h"
#include "platform/ui/DesktopOpener.h"
#include "support/ToolOutput.h"
#include "support/qt/PuntatoreOccupato.h"

using platform::ui::Dialogs;
using platform::ui::FlexGrid;
using platform::ui::ScriptedDialogs;

namespace {

// Records the last visibility the window asks for the diagram, starting from true so a test can
// see the window hide it on opening and show it again on closing.
class Principale : public FinestraPrincipale {
public:
    void mostraDiagramma(bool visibile) override { diagramma = visibile; }
    bool diagramma = true;
};

// Builds a point whose code is the borehole and depth joined by "/", with fixed coordinates, a
// ground level of 100 and a moisture of 10; for example Punto("S1", "0,5") gives code "S1/0,5" and
// a soil sample.
CampiPunto Punto(const std::string& sondaggio, const std::string& z, bool falda = false) {
    CampiPunto p;
    p.Codice = sondaggio + "/" + z;
    p.Sondaggio = sondaggio;
    p.CoordX = "1";
    p.CoordY = "2";
    p.CoordZ = z;
    p.PianoCampagna = "100";
    p.Umidita = "10";
    // Exactly one of the two sample flags is set: falda picks the groundwater sample, otherwise
    // the soil one.
    p.CampioneSuolo = falda ? 0 : 1;
    p.CampioneFalda = falda ? 1 : 0;
    return p;
}

// The area window over a project of its own, its dialogs answered from a script.
class FinestraArea : public ::testing::Test {
protected:
    // The comma decimal separator is why depths such as "0,5" and "2,5" appear with a comma
    // throughout the expected texts.
    void SetUp() override {
        stato.DatabaseProgetto = progetto.open();
        stato.Lingua = "IT";
        stato.ModoProgramma = "E";
        stato.SeparatoreDecimale = ',';
    }
    // The QPointer is null once the window has deleted itself, as after a successful close, and
    // deleting null does nothing.
    void TearDown() override { delete finestra.data(); }

    // Adds a zone whose internal code is "I" plus its code and whose land use is "R", which the
    // grid shows as Residenziale; the ASSERT ends only this helper, not the calling test.
    void zona(const std::string& codice, const std::string& descrizione = "Descrizione") {
        ASSERT_EQ(AggiungiZona(stato, modello, {codice, "I" + codice, descrizione, "R", ""}), "OK");
    }
    void punto(const std::string& zona, const CampiPunto& p) { ASSERT_EQ(AggiungiPunto(stato, modello, zona, p), "OK"); }

    // The project is read into modello before the window is built, so zones and points seeded
    // earlier are what the window shows. The large size leaves room for every grid row and frame a
    // test clicks, and processEvents lets showing and layout finish first.
    DatiIniziali& apri() {
        LeggiProgetto(stato, modello, notifier);
        finestra = new DatiIniziali(contesto);
        finestra->resize(1400, 1000);
        finestra->show();
        QApplication::processEvents();
        return *finestra;
    }

    // A missing widget is reported with its name as a failure, and null is returned; a later use
    // of that null would then crash the test.
    template <typename T = QWidget>
    T* w(const char* nome) {
        T* trovato = finestra->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(trovato, nullptr) << nome;
        return trovato;
    }
    // A real mouse click, so a hidden or disabled button ignores the press, just as it would for a
    // user.
    void premi(const char* bottone) { QTest::mouseClick(w<QPushButton>(bottone), Qt::LeftButton); }
    // Clears the box with select-all and Backspace, then types one key at a time, so the window's
    // per-key handling runs on every character; passing an empty text leaves the box empty.
    void scrivi(const char* casella, const QString& testo) {
        QLineEdit* e = w<QLineEdit>(casella);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, testo);
    }
    FlexGrid* griglia(const char* nome) { return w<FlexGrid>(nome); }
    // Clicks column 1 of the given row. Row 0 is the grid's header, and scrollTo first brings the
    // row inside the viewport so its rectangle can be hit.
    void clicca(const char* nomeGriglia, int riga) {
        QTableView* vista = griglia(nomeGriglia)->tableView();
        const QModelIndex indice = vista->model()->index(riga, 1);
        vista->scrollTo(indice);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(indice).center());
    }
    // True while the application override cursor is the crosshair, which the window sets while it
    // waits for a row to be picked.
    bool croce() const {
        return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::CrossCursor;
    }
    // Text of the most recent dialog call, or an empty string when no dialog has been asked yet.
    QString ultimoMessaggio() const { return dialogs.calls().empty() ? QString() : dialogs.calls().back().text; }
    // Reads one column from row 1 down, skipping the header row 0.
    QStringList righe(const char* nomeGriglia, int colonna) {
        QStringList testi;
        FlexGrid* g = griglia(nomeGriglia);
        for (int r = 1; r < g->rows(); ++r)
            testi << g->textMatrix(r, colonna);
        return testi;
    }
    // isVisible is false if the widget or any of its parents is hidden, so a frame swapped out
    // hides its children too.
    bool visibile(const char* nome) { return w(nome)->isVisible(); }

    testsupport::TempFolder cartella;
    testsupport::TemplateProject progetto;
    ProgramState stato;
    ModelloProgetto modello;
    ScriptedDialogs dialogs;
    testsupport::RecordingNotifier notifier;
    Principale principale;
    // The component registry reads a components.ini inside the fixture's temporary folder.
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.path()};
    ContestoFinestra contesto{stato, dialogs, notifier, principale, modello, componenti, ""};
    // Guarded pointer, so it turns null when the window deletes itself on closing.
    QPointer<DatiIniziali> finestra;
};

// Two zones loaded: the diagram is hidden and the zones are listed, while the point grid holds
// only its header until a zone is picked. Column 4 of the zone grid is hidden, and the simple-mode
// add button stays hidden in mode "E".
TEST_F(FinestraArea, LoadingShowsTheSiteAndZonesAndHidesTheDiagram) {
    zona("Z1");
    zona("Z2");
    apri();
    EXPECT_FALSE(principale.diagramma);
    EXPECT_EQ(finestra->windowTitle(), "Definizione area di campionamento");
    EXPECT_EQ(righe("GrigliaZone", 0), (QStringList{"Z1", "Z2"}));
    EXPECT_EQ(righe("GrigliaZone", 3), (QStringList{"Residenziale", "Residenziale"}));
    EXPECT_EQ(finestra->GrigliaPunti().rows(), 1);
    EXPECT_EQ(finestra->GrigliaPunti().cols(), 14);
    EXPECT_TRUE(finestra->GrigliaZone().colHidden(4));
    EXPECT_FALSE(visibile("FrameEditZona"));
    EXPECT_FALSE(visibile("CmdAggiungiSup"));
    EXPECT_TRUE(visibile("CmdAggiungiPunto"));
}

// Modify and delete wait for a pick with a crosshair, and their button turns into Annulla.
// Pressing the other button passes the pending mode over and restores the first caption, pressing
// the same one again cancels, and Add opens the editor in place of the grid without the crosshair.
TEST_F(FinestraArea, ZonePickModesToggleAndPassFromOneToTheOther) {
    zona("Z1");
    apri();
    premi("CmdModificaZona");
    EXPECT_EQ(finestra->TipoEditZona(), "M");
    EXPECT_TRUE(croce());
    EXPECT_EQ(w<QPushButton>("CmdModificaZona")->text(), "Annulla");
    EXPECT_EQ(w<QLabel>("AvvisoZona")->text(), "Selezionare la zona da modificare con il mouse");
    EXPECT_TRUE(visibile("AvvisoZona"));

    premi("CmdEliminaZona");
    EXPECT_EQ(finestra->TipoEditZona(), "E");
    EXPECT_EQ(w<QPushButton>("CmdModificaZona")->text(), "Modifica");
    EXPECT_EQ(w<QPushButton>("CmdEliminaZona")->text(), "Annulla");

    premi("CmdEliminaZona");
    EXPECT_EQ(finestra->TipoEditZona(), "");
    EXPECT_FALSE(croce());
    EXPECT_FALSE(visibile("AvvisoZona"));

    premi("CmdEliminaZona");
    premi("CmdAggiungiZona");
    EXPECT_EQ(finestra->TipoEditZona(), "A");
    EXPECT_FALSE(croce());
    EXPECT_TRUE(visibile("FrameEditZona"));
    EXPECT_FALSE(visibile("GrigliaZone"));
    EXPECT_EQ(w<QGroupBox>("FrameEditZona")->title(), "INSERISCI ZONA");
    EXPECT_EQ(w<QPushButton>("CmdEliminaZona")->text(), "Elimina");
}

// Each case leaves one fault in the zone editor; the last one reuses the existing code Z1.
// Command2 confirms and Command1 cancels before the next case, and the final count of 1 shows that
// no refused zone was stored.
TEST_F(FinestraArea, ARefusedZoneShowsTheMessageFocusesItsFieldAndKeepsTheEditor) {
    zona("Z1");
    struct Caso {
        const char* codice;
        const char* interno;
        const char* descrizione;
        bool destinazione;
        const char* messaggio;
        const char* fuoco;   // null: none named
    };
    const Caso casi[] = {
        {"", "I", "D", true, "Specificare il codice della zona", "EditCodiceCatastaleZona"},
        {"Z9", "", "D", true, "Specificare il codice interno della zona", "EditCodiceInternoZona"},
        {"Z9", "I", "", true, "Inserire una descrizione della zona", "EditDescrizioneZona"},
        {"Z9", "I", "D", false, "Selezionare una destinazione d'uso per la zona", nullptr},
        {"Z1", "I", "D", true, "Codice zona già esistente", nullptr},
    };
    apri();
    for (const Caso& c : casi) {
        premi("CmdAggiungiZona");
        scrivi("EditCodiceCatastaleZona", QString::fromUtf8(c.codice));
        scrivi("EditCodiceInternoZona", QString::fromUtf8(c.interno));
        scrivi("EditDescrizioneZona", QString::fromUtf8(c.descrizione));
        // Leaving the land use unchecked is the fault the fourth case tests.
        if (c.destinazione)
            w<QRadioButton>("SelDestZonaI")->setChecked(true);
        premi("Command2");
        EXPECT_EQ(ultimoMessaggio(), QString::fromUtf8(c.messaggio));
        EXPECT_EQ(dialogs.calls().back().title, "Attenzione");
        // Without a field to name, the focus stays on the button just pressed.
        QWidget* atteso = w(c.fuoco ? c.fuoco : "Command2");
        EXPECT_EQ(QApplication::focusWidget(), atteso) << c.messaggio;
        EXPECT_EQ(finestra->TipoEditZona(), "A");
        EXPECT_TRUE(visibile("FrameEditZona"));
        premi("Command1");
    }
    EXPECT_EQ(modello.NumeroZone, 1);
}

// Return walks the focus from code to internal code to description, then stops on the first
// land-use button without checking it; the full stop typed in the code is kept.
TEST_F(FinestraArea, EnterInTheZoneBoxesMovesOnAndStopsOnTheFirstLandUse) {
    apri();
    premi("CmdAggiungiZona");
    QTest::keyClicks(w("EditCodiceCatastaleZona"), "Z.1");
    EXPECT_EQ(w<QLineEdit>("EditCodiceCatastaleZona")->text(), "Z.1");   // codes keep the full stop
    QTest::keyClick(w("EditCodiceCatastaleZona"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w("EditCodiceInternoZona"));
    QTest::keyClick(w("EditCodiceInternoZona"), Qt::Key_Return);
    QTest::keyClick(w("EditDescrizioneZona"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w("SelDestZonaR"));
    EXPECT_FALSE(w<QRadioButton>("SelDestZonaR")->isChecked());
}

// The new zone becomes the current one: it is added as row 2, its code shows in red and its land
// use "Verde" in bold, row 1 is not bold, and the points frame names Z2 over an empty list.
TEST_F(FinestraArea, AnAddedZoneIsSelectedWithItsEmptyPointList) {
    zona("Z1");
    apri();
    premi("CmdAggiungiZona");
    scrivi("EditCodiceCatastaleZona", "Z2");
    scrivi("EditCodiceInternoZona", "I2");
    scrivi("EditDescrizioneZona", "Orto");
    w<QRadioButton>("SelDestZonaV")->setChecked(true);
    premi("Command2");
    EXPECT_EQ(finestra->TipoEditZona(), "");
    EXPECT_FALSE(visibile("FrameEditZona"));
    EXPECT_EQ(righe("GrigliaZone", 0), (QStringList{"Z1", "Z2"}));
    EXPECT_EQ(finestra->GrigliaZone().textMatrix(2, 3), "Verde");
    EXPECT_EQ(finestra->GrigliaZone().cellForeColor(2, 0), QColor(255, 0, 0));
    EXPECT_TRUE(finestra->GrigliaZone().cellFontBold(2, 3));
    EXPECT_FALSE(finestra->GrigliaZone().cellFontBold(1, 0));
    EXPECT_EQ(finestra->CodiceZonaCorrente(), "Z2");
    EXPECT_EQ(finestra->FramePunti()->title(), "PUNTI DI CAMPIONAMENTO : ZONA Z2");
    EXPECT_EQ(finestra->GrigliaPunti().rows(), 1);
}

// The zones are inserted straight into the Zone table, so the limit is reached without going
// through AggiungiZona. One more add is then refused with the message, the editor stays open and
// the grid keeps kMaxZone rows plus its header.
TEST_F(FinestraArea, AHundredAndFirstZoneIsRefusedWithAMessage) {
    for (int z = 1; z <= kMaxZone; ++z)
        stato.DatabaseProgetto.exec("INSERT INTO Zone (CodiceCatastale, Destinazione, SelDest) VALUES (?, 'R', 'R')",
                                    "Z" + std::to_string(z));
    apri();
    premi("CmdAggiungiZona");
    scrivi("EditCodiceCatastaleZona", "Z101");
    scrivi("EditCodiceInternoZona", "I");
    scrivi("EditDescrizioneZona", "D");
    w<QRadioButton>("SelDestZonaR")->setChecked(true);
    premi("Command2");
    EXPECT_EQ(ultimoMessaggio(), "Numero massimo di zone raggiunto (100)");
    EXPECT_TRUE(visibile("FrameEditZona"));
    EXPECT_EQ(finestra->GrigliaZone().rows(), kMaxZone + 1);
}

// Picking a zone in modify mode ends the crosshair and loads the editor. After the code becomes Z7
// no zone is current, and picking the row again shows the old point now listed under Z7.
TEST_F(FinestraArea, AModifiedZoneCarriesItsPointsUnderTheNewCode) {
    zona("Z1");
    punto("Z1", Punto("S1", "0,5"));
    apri();
    premi("CmdModificaZona");
    clicca("GrigliaZone", 1);
    EXPECT_FALSE(croce());
    EXPECT_EQ(w<QGroupBox>("FrameEditZona")->title(), "MODIFICA ZONA DI ESPOSIZIONE");
    EXPECT_EQ(w<QLineEdit>("EditCodiceCatastaleZona")->text(), "Z1");
    EXPECT_TRUE(w<QRadioButton>("SelDestZonaR")->isChecked());
    scrivi("EditCodiceCatastaleZona", "Z7");
    premi("Command2");
    EXPECT_EQ(righe("GrigliaZone", 0), (QStringList{"Z7"}));
    EXPECT_EQ(finestra->GrigliaPunti().rows(), 1);   // no zone selected after a modification
    clicca("GrigliaZone", 1);
    EXPECT_EQ(righe("GrigliaPunti", 1), (QStringList{"S1/0,5"}));
}

// The scripted answer must be queued before the click that asks for it. On No the crosshair stays
// for another pick and all 3 rows remain; on Yes Z2 and its point go, the pick mode ends, and the
// remaining zone at index 1 still has no points.
TEST_F(FinestraArea, DeletingAZoneAsksAndOnYesTakesItsRowAndPoints) {
    zona("Z1");
    zona("Z2");
    punto("Z2", Punto("S1", "0,5"));
    apri();
    clicca("GrigliaZone", 2);
    ASSERT_EQ(finestra->GrigliaPunti().rows(), 2);
    premi("CmdEliminaZona");
    dialogs.answerNext(Dialogs::Answer::No);
    clicca("GrigliaZone", 2);
    EXPECT_EQ(ultimoMessaggio(), "Confermi la cancellazione della zona di esposizione cod. Z2 ?");
    EXPECT_TRUE(croce());
    EXPECT_EQ(finestra->GrigliaZone().rows(), 3);

    dialogs.answerNext(Dialogs::Answer::Yes);
    clicca("GrigliaZone", 2);
    EXPECT_EQ(righe("GrigliaZone", 0), (QStringList{"Z1"}));
    EXPECT_EQ(finestra->GrigliaPunti().rows(), 1);
    EXPECT_FALSE(croce());
    EXPECT_EQ(modello.NumeroPuntiZona[1], 0);

    // Deleting the last zone leaves only the header, and Modify and Delete are disabled with
    // nothing left to act on.
    premi("CmdEliminaZona");
    dialogs.answerNext(Dialogs::Answer::Yes);
    clicca("GrigliaZone", 1);
    EXPECT_EQ(finestra->GrigliaZone().rows(), 1);
    EXPECT_FALSE(w("CmdModificaZona")->isEnabled());
    EXPECT_FALSE(w("CmdEliminaZona")->isEnabled());
}

// A click on header row 0 selects no zone and, in delete mode, asks no confirmation.
TEST_F(FinestraArea, AClickOnTheHeaderRowDoesNothing) {
    zona("Z1");
    apri();
    clicca("GrigliaZone", 0);
    EXPECT_EQ(finestra->CodiceZonaCorrente(), "");
    premi("CmdEliminaZona");
    clicca("GrigliaZone", 0);
    EXPECT_TRUE(dialogs.calls().empty());
}

// Showing Z1, which has no points, leaves the phase at 0 and the menu untouched. Showing Z2, which
// has a point, moves the phase from 0 to 1 and enables MenuContPunti. A phase already past that, 3
// here, is not lowered.
TEST_F(FinestraArea, ShowingAZoneWithPointsOpensTheContaminationStep) {
    zona("Z1");
    zona("Z2");
    punto("Z2", Punto("S1", "0,5"));
    stato.FaseDiagramma = 0;
    apri();
    clicca("GrigliaZone", 1);
    EXPECT_EQ(stato.FaseDiagramma, 0);
    EXPECT_EQ(notifier.menu.count("MenuContPunti"), 0u);
    EXPECT_FALSE(w("CmdModificaPunto")->isEnabled());
    clicca("GrigliaZone", 2);
    EXPECT_EQ(stato.FaseDiagramma, 1);
    EXPECT_TRUE(notifier.menu.at("MenuContPunti"));
    EXPECT_TRUE(w("CmdModificaPunto")->isEnabled());

    stato.FaseDiagramma = 3;
    clicca("GrigliaZone", 2);
    EXPECT_EQ(stato.FaseDiagramma, 3);
}

// The code box starts as "/" and is rebuilt as borehole, "/", depth on each key. In the depth box
// the typed "." becomes "," and "-" is dropped, giving "2,5", while the borehole keeps "S.1". The
// grid's column 4 holds the depth and column 13 the borehole.
TEST_F(FinestraArea, APointEntryBuildsItsCodeAndKeepsTypedSeparatorsInNumbersOnly) {
    zona("Z1");
    apri();
    clicca("GrigliaZone", 1);
    premi("CmdAggiungiPunto");
    EXPECT_EQ(finestra->TipoEditPunto(), "A");
    EXPECT_EQ(w<QLineEdit>("EditCodicePunto")->text(), "/");
    EXPECT_EQ(QApplication::focusWidget(), w("EditSondaggioPunto"));
    QTest::keyClicks(w("EditSondaggioPunto"), "S.1");
    QTest::keyClicks(w("EditZPunto"), "2.5-");
    EXPECT_EQ(w<QLineEdit>("EditZPunto")->text(), "2,5");
    EXPECT_EQ(w<QLineEdit>("EditCodicePunto")->text(), "S.1/2,5");
    scrivi("EditXPunto", "1");
    scrivi("EditYPunto", "2");
    scrivi("EditPCampPunto", "100");
    w<QCheckBox>("SelPuntoSuolo")->setChecked(true);
    premi("Command3");
    EXPECT_EQ(finestra->TipoEditPunto(), "");
    EXPECT_FALSE(visibile("FrameEditPunto"));
    EXPECT_EQ(righe("GrigliaPunti", 1), (QStringList{"S.1/2,5"}));
    EXPECT_EQ(righe("GrigliaPunti", 4), (QStringList{"2,5"}));
    EXPECT_EQ(righe("GrigliaPunti", 13), (QStringList{"S.1"}));
}

// The cases run in order on the same box, and each expected text is what the box holds after that
// case's keys: "100" is capped at "99,9", and "5.5" becomes "5,5".
TEST_F(FinestraArea, MoistureIsCappedAsTyped) {
    zona("Z1");
    apri();
    clicca("GrigliaZone", 1);
    premi("CmdAggiungiPunto");
    struct Caso {
        const char* tasti;
        const char* atteso;
    };
    for (const Caso& c : {Caso{"99", "99"}, Caso{"100", "99,9"}, Caso{",", "99,9"}, Caso{"5.5", "5,5"}}) {
        scrivi("EditUmiditaPunto", QString::fromLatin1(c.tasti));
        EXPECT_EQ(w<QLineEdit>("EditUmiditaPunto")->text(), c.atteso) << c.tasti;
    }
}

// Each case leaves one required box empty, or no sample kind checked, and the focus lands on the
// box the refusal is about; with neither soil nor groundwater it lands on the moisture box.
// Command4 cancels each entry, so the zone ends with no points.
TEST_F(FinestraArea, ARefusedPointFocusesTheFieldItsCodeNames) {
    zona("Z1");
    apri();
    clicca("GrigliaZone", 1);
    struct Caso {
        const char* x;
        const char* y;
        const char* z;
        const char* pc;
        bool suolo;
        const char* fuoco;
    };
    const Caso casi[] = {
        {"", "2", "1", "100", true, "EditXPunto"},        {"1", "", "1", "100", true, "EditYPunto"},
        {"1", "2", "", "100", true, "EditZPunto"},        {"1", "2", "1", "", true, "EditPCampPunto"},
        {"1", "2", "1", "100", false, "EditUmiditaPunto"},
    };
    for (const Caso& c : casi) {
        premi("CmdAggiungiPunto");
        scrivi("EditSondaggioPunto", "S1");
        scrivi("EditXPunto", c.x);
        scrivi("EditYPunto", c.y);
        scrivi("EditZPunto", c.z);
        scrivi("EditPCampPunto", c.pc);
        w<QCheckBox>("SelPuntoSuolo")->setChecked(c.suolo);
        premi("Command3");
        EXPECT_EQ(QApplication::focusWidget(), w(c.fuoco)) << c.fuoco << " " << ultimoMessaggio().toStdString();
        EXPECT_EQ(finestra->TipoEditPunto(), "A");
        premi("Command4");
    }
    EXPECT_EQ(modello.NumeroPuntiZona[1], 0);
}

// "1,,5" cannot be read as a number: a warning names the depth field, the focus returns to it, the
// entry stays open and nothing is stored.
TEST_F(FinestraArea, ATextNoNumberReadsIsNamedFocusedAndNothingIsWritten) {
    zona("Z1");
    apri();
    clicca("GrigliaZone", 1);
    premi("CmdAggiungiPunto");
    scrivi("EditSondaggioPunto", "S1");
    scrivi("EditXPunto", "1");
    scrivi("EditYPunto", "2");
    scrivi("EditZPunto", "1,,5");
    scrivi("EditPCampPunto", "100");
    w<QCheckBox>("SelPuntoSuolo")->setChecked(true);
    premi("Command3");
    EXPECT_EQ(ultimoMessaggio(), "Il valore di Prof. di camp. (Z) non è un numero");
    EXPECT_EQ(dialogs.calls().back().icon, Dialogs::Icon::Warning);
    EXPECT_EQ(QApplication::focusWidget(), w("EditZPunto"));
    EXPECT_TRUE(visibile("FrameEditPunto"));
    EXPECT_EQ(modello.NumeroPuntiZona[1], 0);
}

// The point is picked from Z1, and then Z2 is chosen while the entry is still open. Confirming
// rewrites the point at Z1's index 1 as "S2/0,5", leaves Z2's only point as "S9/3", and the grid
// now lists Z2's point.
TEST_F(FinestraArea, AModificationWritesIntoTheZoneItsPointWasPickedFrom) {
    zona("Z1");
    zona("Z2");
    punto("Z1", Punto("S1", "0,5"));
    punto("Z2", Punto("S9", "3"));
    apri();
    clicca("GrigliaZone", 1);
    premi("CmdModificaPunto");
    EXPECT_TRUE(croce());
    clicca("GrigliaPunti", 1);
    EXPECT_FALSE(croce());
    EXPECT_EQ(w<QGroupBox>("FrameEditPunto")->title(), "MODIFICA PUNTO DI CAMPIONAMENTO");
    EXPECT_EQ(w<QLineEdit>("EditCodicePunto")->text(), "S1/0,5");
    EXPECT_TRUE(w<QCheckBox>("SelPuntoSuolo")->isChecked());
    clicca("GrigliaZone", 2);   // another zone chosen while the entry is open
    scrivi("EditSondaggioPunto", "S2");
    premi("Command3");
    EXPECT_EQ(modello.ElencoPunti[1][1].Codice, "S2/0,5");
    ASSERT_EQ(modello.NumeroPuntiZona[2], 1);
    EXPECT_EQ(modello.ElencoPunti[2][1].Codice, "S9/3");
    EXPECT_EQ(righe("GrigliaPunti", 1), (QStringList{"S9/3"}));
}

// After one No, which keeps delete mode and the crosshair, a Yes removes the only point. The grid
// is left with its header, and Modify and Delete are disabled.
TEST_F(FinestraArea, DeletingTheLastPointLeavesTheHeaderAndDisablesModifyAndDelete) {
    zona("Z1");
    punto("Z1", Punto("S1", "0,5"));
    apri();
    clicca("GrigliaZone", 1);
    premi("CmdEliminaPunto");
    dialogs.answerNext(Dialogs::Answer::No);
    clicca("GrigliaPunti", 1);
    EXPECT_EQ(ultimoMessaggio(), "Confermi la cancellazione del Punto di campionamento cod. S1/0,5 ?");
    EXPECT_EQ(finestra->TipoEditPunto(), "E");
    EXPECT_TRUE(croce());
    dialogs.answerNext(Dialogs::Answer::Yes);
    clicca("GrigliaPunti", 1);
    EXPECT_EQ(finestra->GrigliaPunti().rows(), 1);
    EXPECT_FALSE(w("CmdModificaPunto")->isEnabled());
    EXPECT_FALSE(w("CmdEliminaPunto")->isEnabled());
    EXPECT_FALSE(croce());
    EXPECT_EQ(modello.NumeroPuntiZona[1], 0);
}

class CasoSemplice : public FinestraArea {
protected:
    // Only the program mode changes, after the base setup has opened the project and set the
    // language and separator.
    void SetUp() override {
        FinestraArea::SetUp();
        stato.ModoProgramma = "S";
    }
};

// In simple mode the only zone's points are listed without picking the zone, the general add
// button and the X box are hidden, and adding a second zone is refused without entering add mode.
TEST_F(CasoSemplice, TheOnlyZonesPointsShowAtOnceAndASecondZoneIsRefused) {
    zona("Z1");
    punto("Z1", Punto("S1", "0,5"));
    apri();
    EXPECT_EQ(righe("GrigliaPunti", 1), (QStringList{"S1/0,5"}));
    EXPECT_FALSE(visibile("CmdAggiungiPunto"));
    EXPECT_FALSE(visibile("EditXPunto"));
    premi("CmdAggiungiZona");
    EXPECT_EQ(ultimoMessaggio(), "E' possibile inserire solo una zona nella modalità utente SEMPLICE");
    EXPECT_EQ(finestra->TipoEditZona(), "");
}

// The rows the simple case hides leave no gap: the boxes shown keep the spacing they have
// among themselves.
TEST_F(CasoSemplice, TheHiddenPointRowsLeaveNoGap) {
    zona("Z1");
    apri();
    premi("CmdAggiungiSup");
    QApplication::processEvents();
    const QRect sondaggio = w("EditSondaggioPunto")->geometry(), z = w("EditZPunto")->geometry(),
                umidita = w("EditUmiditaPunto")->geometry();
    ASSERT_TRUE(w("EditZPunto")->isVisible());
    EXPECT_LE(z.top() - sondaggio.bottom(), umidita.top() - z.bottom());
}

// S1 at depth 1 counts as the surface sample and S2 at 3 as the deep one, so only the groundwater
// button is enabled. Its entry sets kind "F", checks groundwater and disables soil. After it, the
// grid has the header plus three points and all three buttons are off. Deleting S1 re-enables only
// the surface button.
TEST_F(CasoSemplice, OnePointOfEachKindAndDeletingOneFreesItsButton) {
    zona("Z1");
    punto("Z1", Punto("S1", "1"));
    punto("Z1", Punto("S2", "3"));
    apri();
    EXPECT_FALSE(w("CmdAggiungiSup")->isEnabled());
    EXPECT_FALSE(w("CmdAggiungiPro")->isEnabled());
    ASSERT_TRUE(w("CmdAggiungiFal")->isEnabled());

    premi("CmdAggiungiFal");
    EXPECT_EQ(finestra->TipoPunto(), "F");
    EXPECT_TRUE(w<QCheckBox>("SelPuntoFalda")->isChecked());
    EXPECT_FALSE(w("SelPuntoSuolo")->isEnabled());
    scrivi("EditSondaggioPunto", "F1");
    scrivi("EditZPunto", "7");
    premi("Command3");
    EXPECT_EQ(finestra->GrigliaPunti().rows(), 4);
    EXPECT_FALSE(w("CmdAggiungiFal")->isEnabled());

    premi("CmdEliminaPunto");
    dialogs.answerNext(Dialogs::Answer::Yes);
    clicca("GrigliaPunti", 1);   // the surface point, at a depth of exactly 1 m
    EXPECT_TRUE(w("CmdAggiungiSup")->isEnabled());
    EXPECT_FALSE(w("CmdAggiungiPro")->isEnabled());
    EXPECT_FALSE(w("CmdAggiungiFal")->isEnabled());
}

// An empty depth, a surface sample at 1,5 (over 1 m) and a deep sample at exactly 1 (not over 1 m)
// are each refused, with the focus on the depth box and the entry left open; no point is stored.
TEST_F(CasoSemplice, TheDepthMustAgreeWithTheKind) {
    zona("Z1");
    stato.Lingua = "EN";
    apri();
    struct Caso {
        const char* bottone;
        const char* z;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"CmdAggiungiSup", "", "Attenzione, inserire il valore di Z "},
        {"CmdAggiungiSup", "1,5", "Attenzione, il campione deve essere di suolo superficiale (Z <= 1m)"},
        {"CmdAggiungiPro", "1", "Attenzione, il campione deve essere di suolo profondo (Z > 1m)"},
    };
    for (const Caso& c : casi) {
        premi(c.bottone);
        scrivi("EditZPunto", c.z);
        scrivi("EditSondaggioPunto", "S");
        premi("Command3");
        EXPECT_EQ(ultimoMessaggio(), c.messaggio);
        EXPECT_EQ(dialogs.calls().back().title, "Attenzione");
        EXPECT_TRUE(visibile("FrameEditPunto"));
        EXPECT_EQ(QApplication::focusWidget(), w("EditZPunto")) << c.z;
        premi("Command4");
    }
    EXPECT_EQ(modello.NumeroPuntiZona[1], 0);
}

// Row 13 is the heading "PUNTI ZONA Discarica", shown in red; row 15 is its point, with the depth
// 0,5 in column 3; row 2, "AREA", is bold. The site code A1 was only typed, not stored, yet it
// shows in the summary. Command15 closes the summary and brings back the zone grid.
TEST_F(FinestraArea, TheGeneralSummaryListsSiteZonesAndPoints) {
    zona("Z1", "Discarica");
    zona("Z2", "Parco");
    punto("Z1", Punto("S1", "0,5"));
    apri();
    scrivi("CodiceAreaGenerale", "A1");
    premi("Command14");
    EXPECT_TRUE(visibile("FrameRiass"));
    const platform::ui::GridView& g = finestra->GrigliaRiass();
    QStringList testi;
    for (int r = 1; r < g.rows(); ++r)
        testi << g.textMatrix(r, 0);
    EXPECT_EQ(testi, (QStringList{"", "AREA", "", "   Codice : A1", "   Descrizione : ", "   Proprietario : ", "",
                                  "ZONE", "", "   Z1 - IZ1 - Discarica - Residenziale",
                                  "   Z2 - IZ2 - Parco - Residenziale", "", "PUNTI ZONA Discarica", "",
                                  "   1  -  S1/0,5", "", "PUNTI ZONA Parco", "", "Nessun punto"}));
    EXPECT_EQ(g.textMatrix(15, 3), "0,5");
    EXPECT_TRUE(g.cellFontBold(2, 0));
    EXPECT_EQ(g.cellForeColor(13, 0), QColor(255, 0, 0));
    EXPECT_EQ(g.textMatrix(0, 4), "PC(m s.l.m.)");
    premi("Command15");
    EXPECT_FALSE(visibile("FrameRiass"));
    EXPECT_TRUE(visibile("GrigliaZone"));
}

// On a large site the summary takes seconds to fill, and its grid is fitted and painted once
// shown: the busy pointer covers all of it, and is gone after.
TEST_F(FinestraArea, TheGeneralSummaryShowsTheBusyPointerUntilItIsPainted) {
    zona("Z1", "Discarica");
    punto("Z1", Punto("S1", "0,5"));
    apri();
    FlexGrid* riassunto = griglia("GrigliaRiass");
    std::vector<bool> riempita;
    QObject::connect(riassunto->tableView()->model(), &QAbstractItemModel::rowsInserted,
                     [&riempita] { riempita.push_back(testsupport::PuntatoreOccupato()); });
    testsupport::PuntatoreAdOgniEvento dipinta(riassunto->tableView()->viewport(), QEvent::Paint);
    premi("Command14");
    QApplication::processEvents();
    ASSERT_FALSE(riempita.empty());
    EXPECT_EQ(riempita, std::vector<bool>(riempita.size(), true));
    ASSERT_FALSE(dipinta.occupato.empty()) << "the summary was painted";
    EXPECT_EQ(dipinta.occupato, std::vector<bool>(dipinta.occupato.size(), true));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Command6 with no path set shows nothing. Command5 chooses a file through the image filter. A
// missing file only gets a warning and no image frame. A cancelled choice keeps the previous path.
// The shown image is titled with the zone's description, Command7 returns to the editor, and
// Command2 stores the path in the zone.
TEST_F(FinestraArea, APictureIsChosenAndShownAndAMissingOneOnlyWarns) {
    zona("Z1", "Discarica");
    const std::string figura = cartella.file("foto.png");
    QImage immagine(40, 30, QImage::Format_RGB32);
    immagine.fill(Qt::green);
    ASSERT_TRUE(immagine.save(QString::fromStdString(figura)));
    apri();
    premi("CmdModificaZona");
    clicca("GrigliaZone", 1);

    premi("Command6");   // an empty path shows nothing
    EXPECT_TRUE(dialogs.calls().empty());

    dialogs.chooseFile(QString::fromStdString(cartella.file("manca.jpg")));
    premi("Command5");
    EXPECT_EQ(dialogs.calls().back().request.filterDescription, "File immagine (*.jpg)");
    premi("Command6");
    EXPECT_EQ(dialogs.calls().back().icon, Dialogs::Icon::Warning);
    EXPECT_FALSE(ultimoMessaggio().isEmpty());
    EXPECT_FALSE(visibile("FrameImmagine"));

    dialogs.chooseFile(QString::fromStdString(figura));
    premi("Command5");
    EXPECT_EQ(w<QLineEdit>("FileImmagineZona")->text().toStdString(), figura);
    dialogs.cancelFile();
    premi("Command5");
    EXPECT_EQ(w<QLineEdit>("FileImmagineZona")->text().toStdString(), figura);
    premi("Command6");
    EXPECT_TRUE(visibile("FrameImmagine"));
    EXPECT_EQ(w<QLabel>("TitoloImmagine")->text(), "ZONA : Discarica");
    EXPECT_FALSE(w<QLabel>("Immagine")->pixmap().isNull());
    premi("Command7");
    EXPECT_FALSE(visibile("FrameImmagine"));
    EXPECT_TRUE(visibile("FrameEditZona"));
    premi("Command2");
    EXPECT_EQ(modello.ElencoZone[1].FileImmagine, figura);
}

// Moving the focus out of the site code stores it at once, and closing stores the owner typed last
// and shows the diagram again.
TEST_F(FinestraArea, LeavingASiteBoxAndClosingSaveTheSiteRecord) {
    apri();
    scrivi("CodiceAreaGenerale", "A1");
    w("DescrizioneAreaGenerale")->setFocus();
    EXPECT_EQ(modello.CodiceArea, "A1");
    scrivi("ProprietarioAreaGenerale", "Comune");
    finestra->close();
    EXPECT_EQ(modello.ProprietarioArea, "Comune");
    EXPECT_TRUE(principale.diagramma);
}

// Closing the window around an open entry frame saves it as its Conferma would; a refused
// entry is told and keeps the window and its frame open; a frame left as it opened just closes.
TEST_F(FinestraArea, ClosingAroundAnOpenFrameSavesItOrStaysOnARefusal) {
    struct Caso {
        const char* nome;
        std::function<void()> compila;
        const char* messaggio;   // null: closed without a word
        const char* fuoco;
    };
    // Per case: what to fill before closing, the refusal expected (or none), and the box the
    // refusal must focus.
    const Caso casi[] = {
        {"zona vuota", [&] { premi("CmdAggiungiZona"); }, nullptr, nullptr},
        {"zona senza codice",
         [&] {
             premi("CmdAggiungiZona");
             scrivi("EditCodiceInternoZona", "I9");
             scrivi("EditDescrizioneZona", "Capannoni");
             w<QRadioButton>("SelDestZonaI")->setChecked(true);
         },
         "Specificare il codice della zona", "EditCodiceCatastaleZona"},
        {"zona intera",
         [&] {
             premi("CmdAggiungiZona");
             scrivi("EditCodiceCatastaleZona", "Z9");
             scrivi("EditCodiceInternoZona", "I9");
             scrivi("EditDescrizioneZona", "Capannoni");
             w<QRadioButton>("SelDestZonaI")->setChecked(true);
         },
         nullptr, nullptr},
        {"punto illeggibile",
         [&] {
             clicca("GrigliaZone", 1);
             premi("CmdAggiungiPunto");
             scrivi("EditSondaggioPunto", "P9");
             scrivi("EditZPunto", "1,,2");
         },
         "Il valore di Prof. di camp. (Z) non è un numero", "EditZPunto"},
        {"punto intero",
         [&] {
             clicca("GrigliaZone", 1);
             premi("CmdAggiungiPunto");
             scrivi("EditSondaggioPunto", "P9");
             scrivi("EditXPunto", "1");
             scrivi("EditYPunto", "2");
             scrivi("EditZPunto", "1");
             scrivi("EditPCampPunto", "100");
             w<QCheckBox>("SelPuntoSuolo")->setChecked(true);
         },
         nullptr, nullptr},
    };
    zona("Z1");
    // Each case opens a fresh window after the previous one deleted itself; the dialog record is
    // cleared so only this case's dialogs count.
    for (const Caso& c : casi) {
        apri();
        dialogs.clear();
        c.compila();
        const bool chiusa = finestra->close();
        EXPECT_EQ(chiusa, c.messaggio == nullptr) << c.nome;
        if (c.messaggio) {
            EXPECT_EQ(ultimoMessaggio(), QString::fromUtf8(c.messaggio)) << c.nome;
            EXPECT_EQ(QApplication::focusWidget(), w(c.fuoco)) << c.nome;
            EXPECT_TRUE(visibile(c.fuoco)) << c.nome;
            // Cancels the open entry: Command1 for a zone case and Command4 for a point case,
            // chosen by the case name's prefix.
            premi(QString::fromUtf8(c.nome).startsWith("zona") ? "Command1" : "Command4");
            EXPECT_TRUE(finestra->close()) << c.nome;
        } else {
            EXPECT_TRUE(dialogs.messages().empty()) << c.nome;
        }
        // Runs the pending deferred deletions, so a closed window that scheduled its own deletion
        // is gone before the null check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(finestra.isNull()) << c.nome;
    }
    // A fresh model read back from the database shows what the closes stored. The empty zone and
    // the refused entries added nothing, so there are only Z1 and Z9 at index 2, with land use
    // "I", and P9/1 as Z1's only point.
    ModelloProgetto letto;
    LeggiProgetto(stato, letto, notifier);
    ASSERT_EQ(letto.NumeroZone, 2);
    EXPECT_EQ(letto.ElencoZone[2].CodiceCatastale, "Z9");
    EXPECT_EQ(letto.ElencoZone[2].Destinazione, "I");
    ASSERT_EQ(letto.NumeroPuntiZona[1], 1);
    EXPECT_EQ(letto.ElencoPunti[1][1].Codice, "P9/1");
}

// With language "EN", captions, land-use names, grid headers and the points frame title all come
// out in English.
TEST_F(FinestraArea, EnglishCaptionsAndLandUse) {
    stato.Lingua = "EN";
    zona("Z1");
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Area definition");
    EXPECT_EQ(finestra->Frame2()->title(), "EXPOSURE ZONES");
    EXPECT_EQ(finestra->GrigliaZone().textMatrix(1, 3), "Residential");
    EXPECT_EQ(finestra->GrigliaPunti().textMatrix(0, 5), "G.L. (m a.s.l.)");
    clicca("GrigliaZone", 1);
    EXPECT_EQ(finestra->FramePunti()->title(), "SAMPLIG POINTS : ZONE Z1");
}

}  // namespace

// The points' text-file buttons: the import replaces the points and leaves the head row of the
// grid alone; the export writes the file the user names.
TEST_F(FinestraArea, PointsImportAndExportButtons) {
    zona("Z1");
    punto("Z1", Punto("S0", "1"));
    apri();
    clicca("GrigliaZone", 1);
    ASSERT_EQ(finestra->GrigliaPunti().rows(), 2);

    const std::string file = cartella.textFile("punti.csv", "Z1;P1;1;S1;1;2;3;100;;;1;0;0;0;0\r\n"
                                                            "Z1;P2;2;S2;1;2;4;100;;;1;0;0;0;0\r\n");
    dialogs.answerNext(Dialogs::Answer::Yes);
    dialogs.chooseFile(QString::fromStdString(file));
    premi("Command18");
    EXPECT_EQ(ultimoMessaggio(), "Importazione terminata");
    EXPECT_EQ(finestra->GrigliaPunti().rows(), 1);
    ASSERT_EQ(modello.NumeroPuntiZona[1], 2);
    EXPECT_EQ(modello.ElencoPunti[1][2].Codice, "P2");
    clicca("GrigliaZone", 1);
    EXPECT_EQ(righe("GrigliaPunti", 1), (QStringList{"P1", "P2"}));

    dialogs.clear();
    // The export writes the chosen name with ".csv" appended.
    const std::string uscita = cartella.file("uscita");
    dialogs.chooseFile(QString::fromStdString(uscita));
    premi("Command19");
    EXPECT_EQ(ultimoMessaggio(), "Esportazione terminata");
    // The moisture left empty was imported as 0.
    EXPECT_EQ(platform::system::readTextFile(uscita + ".csv"),
              "Z1;P1;1;S1;1;2;3;100;0;;1;0;0;0;0\r\nZ1;P2;2;S2;1;2;4;100;0;;1;0;0;0;0\r\n\r\n");

    // Refused: nothing changes, not even the grid.
    dialogs.clear();
    // With no scripted file or answer queued, the second import asks one dialog only, and the grid
    // keeps its header and both points.
    clicca("GrigliaZone", 1);
    premi("Command18");
    EXPECT_EQ(finestra->GrigliaPunti().rows(), 3);
    EXPECT_EQ(dialogs.calls().size(), 1u);
}

// The three spreadsheet buttons: each writes its workbook and names the site as its boxes
// show it, stored or not.
TEST_F(FinestraArea, SpreadsheetButtonsWriteTheirWorkbooks) {
    // Pointing TMPDIR at the fixture folder makes the workbooks land in it; the recording opener
    // collects what would be opened instead of launching anything.
    qputenv("TMPDIR", QByteArray::fromStdString(cartella.path()));
    platform::ui::RecordingOpener apritore;
    contesto.apritore = &apritore;
    // The project path gives the "PROVA.MDB" name expected in each workbook header.
    stato.PercorsoProgetto = cartella.file("prova.mdb");
    zona("Z1");
    punto("Z1", Punto("S0", "1"));
    apri();
    clicca("GrigliaZone", 1);
    // The description is only typed, not stored, yet each workbook must name the site with it.
    scrivi("DescrizioneAreaGenerale", "Area scritta ora");

    struct Caso { const char* bottone; const char* titolo; const char* dato; };
    const Caso casi[] = {{"Command10", "ZONE DI ESPOSIZIONE", "Z1"},
                         {"Command11", "PUNTI DI CAMPIONAMENTO : ZONA Z1", "S0/1"},
                         {"Command17", "RIEPILOGO GENERALE", "S0/1"}};
    for (const Caso& c : casi) {
        apritore.opened.clear();
        dialogs.clear();
        // The general-summary workbook is written from the summary, so the summary is built with
        // Command14 first.
        if (std::string(c.bottone) == "Command17")
            premi("Command14");
        premi(c.bottone);
        // Each button opens exactly one file and shows one dialog; workbookTexts reads the opened
        // file's texts so the header, site, title and a data cell can be searched.
        ASSERT_EQ(apritore.opened.size(), 1u) << c.bottone;
        const std::string testi = testsupport::workbookTexts(apritore.opened[0].toLocalFile().toStdString());
        for (const char* atteso : {"File : PROVA.MDB      Corvanel 3.1", " - Area scritta ora - ", c.titolo, c.dato})
            EXPECT_NE(testi.find(atteso), std::string::npos) << c.bottone << ": " << atteso;
        EXPECT_EQ(dialogs.calls().size(), 1u) << c.bottone << ": the box that says where it is";
    }
    qunsetenv("TMPDIR");
}
