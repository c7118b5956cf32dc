/*
 * Tests the hydrocarbon editor that is opened from the point contamination window. Each test
 * builds zone Z1 with points P1 and P2, opens ContNeiPunti on P1 and reaches the Idrocarburi
 * editor through onIdrocarburi. An entry starts from a fraction node of the tree: clickNodo shows
 * the entry frame FrameIns, casella fills its five boxes, and conferma saves to
 * ContaminantiSelezionati and redraws the node labels and totals. ScriptedDialogs records every
 * message the editor shows, so each case checks either the exact refusal text or that no message
 * appeared.
 */
#include "app/entry/gui/Idrocarburi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItem>

#include "../ProgettoContaminazione.h"
#include "app/common/ChiaviAlbero.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/entry/gui/ContNeiPunti.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/BloccoDopoSalvataggio.h"
#include "support/FileBloccato.h"
#include "support/TempFolder.h"

using namespace entrytest;
using platform::ui::KeyedTree;

namespace {

// Gives the context a concrete FinestraPrincipale whose diagram call does nothing.
struct PrincipaleFinta : FinestraPrincipale {
    void mostraDiagramma(bool) override {}
};

class EditorIdrocarburi : public ::testing::Test {
protected:
    // P1 is selected before any test opens the editor, so titles, labels and saves refer to P1
    // unless a test calls scegliPunto(2).
    void SetUp() override {
        p.zona("Z1");
        p.punto("Z1", "P1", "20");
        p.punto("Z1", "P2", "20");
        finestra = new ContNeiPunti(contesto);
        finestra->impostaCalcoliChiusura({});
        scegliPunto(1);
    }
    // The QPointer is null once the window has been destroyed, and deleting null does nothing.
    void TearDown() override { delete finestra.data(); }
    void scegliPunto(int punto) {
        // Zone index 1 is Z1 and the point index is its order of creation, so 1 is P1 and 2 is P2;
        // clickAlbero then runs the tree's click handler.
        finestra->albero()->setCurrentItem(finestra->albero()->node(QString::fromStdString(ChiavePunto(1, punto))));
        finestra->clickAlbero();
    }
    // Returns the editor the window holds after its handler runs; once another point is chosen
    // this is a new editor bound to that point.
    Idrocarburi& apri() {
        finestra->onIdrocarburi();
        return *finestra->editorIdrocarburi();
    }
    // A click on the fraction's soil node and the boxes typed.
    void scrivi(Idrocarburi& e, int id, const QStringList& valori) {
        KeyedTree* albero = e.ElencoCMag12();
        // Nodes keyed "Liv3SS<id>" are a fraction's soil s.s. concentration, and "Liv3FA<id>" its
        // groundwater one; both open the same frame.
        albero->setCurrentItem(albero->node(QStringLiteral("Liv3SS%1").arg(id)));
        e.clickNodo(albero);
        // ASSERT_TRUE in a void helper returns only from the helper, so the caller's remaining
        // checks still run.
        ASSERT_TRUE(e.FrameIns()->isVisible());
        // valori needs five entries. Boxes 0, 1 and 2 hold soil s.s., soil t.q. and groundwater,
        // as the refusal texts and the saved columns below show.
        for (int i = 0; i < 5; ++i)
            e.casella(i)->setText(valori[i]);
    }
    // The same, then "Conferma".
    void inserisci(Idrocarburi& e, int id, const QStringList& valori) {
        scrivi(e, id, valori);
        e.conferma();
    }
    double salvato(const char* campo, int id) {
        // The column name is spliced into the query text, while the contaminant id is bound as a
        // parameter.
        return p.stato.DatabaseProgetto
            .scalar(std::string("SELECT ") + campo +
                        " FROM ContaminantiSelezionati WHERE CodicePunto = 'P1' AND IDContaminante = ?",
                    {id})
            .toDouble();
    }

    ProgettoContaminazione p;
    platform::ui::ScriptedDialogs dialogs;
    PrincipaleFinta principale;
    testsupport::TempFolder cartella;
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.path()};
    // Members are built in declaration order, so p, dialogs, principale and componenti already
    // exist when the context takes them.
    ContestoFinestra contesto{p.stato, dialogs, p.notifier, principale, p.modello, componenti, ""};
    QPointer<ContNeiPunti> finestra;
};

}  // namespace

TEST_F(EditorIdrocarburi, EntryValidationTable) {
    Idrocarburi& e = apri();
    EXPECT_EQ(e.windowTitle(), "IDROCARBURI - ZONA : Z1 PUNTO : P1");
    struct Caso { QStringList valori; QString messaggio; bool scritto; };
    // Traced: s.s. 10 alone is refused because t.q. is missing; t.q. 5 with no s.s. exceeds it;
    // "1a" is not a number; 0/0 with groundwater 3, and 10/10, are saved.
    const std::vector<Caso> casi = {
        {{"10", "", "", "", ""}, "Attenzione, inserire la concentrazione del Suolo T.Q.", false},
        {{"", "5", "", "", ""},
         "Attenzione, la concentrazione del Suolo T.Q. non può essere maggiore di quella del Suolo S.S.", false},
        {{"1a", "", "", "", ""}, "Il valore di \"Suolo s.s.\" non è un numero.", false},
        {{"0", "0", "3", "", ""}, "", true},
        {{"10", "10", "", "", ""}, "", true},
    };
    for (const Caso& c : casi) {
        // Clearing the dialogs per case makes the count below refer to that case alone.
        dialogs.clear();
        inserisci(e, kIdFrazione2, c.valori);
        const auto messaggi = dialogs.messages();
        // On a failure, the case's values are printed joined by '|'.
        ASSERT_EQ(messaggi.size(), c.messaggio.isEmpty() ? 0u : 1u) << c.valori.join('|').toStdString();
        if (!c.messaggio.isEmpty()) {
            EXPECT_EQ(messaggi[0].text, c.messaggio);
        }
        // A refusal keeps the frame open, while a save hides it.
        EXPECT_EQ(e.FrameIns()->isVisible(), !c.scritto);
        // annulla closes whatever frame is left, so every case starts from a fresh click.
        e.annulla();
    }
    // The node shows the last saved case, 10, because every case wrote the same fraction.
    EXPECT_EQ(e.ElencoCMag12()->node("Liv3SS9104")->text(0), "10 mg/Kg S.S.");
    // Both saves hit the same fraction, so P1 still has a single row.
    EXPECT_EQ(p.righe("Z1", "P1"), 1);
    EXPECT_TRUE(p.notifier.menu["MenuLivello1"]);
}

TEST_F(EditorIdrocarburi, GroupSumsMoveByTheChangeAndTotalsAddUp) {
    Idrocarburi& e = apri();
    EXPECT_EQ(e.totale("ConcCMag12"), "0");
    // The group sum follows the change rather than adding: 4 gives 4, then replacing 4 with 6
    // moves it by +2 to 6, not to 10.
    inserisci(e, kIdFrazione, {"4", "4", "2", "", ""});
    EXPECT_DOUBLE_EQ(p.sommaSuolo("Z1", "P1"), 4);
    inserisci(e, kIdFrazione, {"6", "6", "1", "", ""});
    EXPECT_DOUBLE_EQ(p.sommaSuolo("Z1", "P1"), 6);
    // The group's groundwater sum likewise becomes 1, replacing the earlier 2.
    EXPECT_DOUBLE_EQ(p.stato.DatabaseProgetto.scalar("SELECT ConcFalda FROM RagSup WHERE Numero = ?", {kGruppo}).toDouble(), 1);
    inserisci(e, kIdFrazione, {"3", "3", "0.1", "", ""});
    inserisci(e, kIdFrazione2, {"4.5", "4.5", "0.2", "", ""});
    // 3 + 4.5 = 7.5, and groundwater 0.1 + 0.2 is shown as "0.3", without binary rounding digits.
    EXPECT_EQ(e.totale("ConcCMag12"), "7.5");
    EXPECT_EQ(e.totale("ConcCMag12Falda"), "0.3");
    EXPECT_EQ(e.totale("ConcCMag12TPH"), "0");
    EXPECT_EQ(e.totale("ConcCMin12"), "0");
}

// The entry frame's title names the fraction: a long name widens the frame, inside the window.
TEST_F(EditorIdrocarburi, TheEntryFrameShowsItsWholeTitle) {
    Idrocarburi& e = apri();
    e.resize(800, 800);
    KeyedTree* albero = e.ElencoCMag12();
    QTreeWidgetItem* nodo = albero->node(QStringLiteral("Liv3SS%1").arg(kIdFrazione));
    // Renaming the parent, the fraction node, lengthens the frame's title.
    nodo->parent()->setText(0, QStringLiteral("Alifatici C13-C18 (MADEP) di una frazione dal nome molto lungo"));
    albero->setCurrentItem(nodo);
    e.clickNodo(albero);
    ASSERT_TRUE(e.FrameIns()->isVisible());
    // The frame is at least as wide as its size hint, and its right edge stays inside the window.
    EXPECT_GE(e.FrameIns()->width(), e.FrameIns()->minimumSizeHint().width());
    EXPECT_LE(e.FrameIns()->geometry().right(), e.rect().right());
    // A narrower window keeps the open frame inside it.
    e.resize(500, 800);
    EXPECT_LE(e.FrameIns()->geometry().right(), e.rect().right());
}

TEST_F(EditorIdrocarburi, ClosingShowsThePointInTheContaminationWindowAndAnotherPointRebuilds) {
    Idrocarburi& e = apri();
    inserisci(e, kIdFrazione, {"4", "4", "", "", ""});
    e.close();
    // After the close, the grid holds two rows, with the saved fraction's id in row 1.
    ASSERT_EQ(finestra->GrigliaContPunto().rows(), 2);
    EXPECT_EQ(finestra->GrigliaContPunto().rowData(1), kIdFrazione);
    // Lets queued events run, so the closed editor is gone before it is reopened.
    QTest::qWait(0);
    Idrocarburi* primo = &apri();
    EXPECT_EQ(primo->ElencoCMag12()->node("Liv3SS9103")->text(0), "4 mg/Kg S.S.");
    scegliPunto(2);
    Idrocarburi& secondo = apri();
    EXPECT_EQ(secondo.IDRCodicePunto, "P2");
    // P2 has nothing stored for the fraction, so its node shows 0.
    EXPECT_EQ(secondo.ElencoCMag12()->node("Liv3SS9103")->text(0), "0 mg/Kg S.S.");
    QPointer<Idrocarburi> aperto = &secondo;
    // Closing the contamination window also takes the open editor with it, once events have run.
    finestra->close();
    QTest::qWait(0);
    EXPECT_TRUE(aperto.isNull());
}

// Closing the editor around an open entry saves it as Conferma would; a refused entry keeps
// the editor, and the contamination window around it, open; an untouched frame just closes.
TEST_F(EditorIdrocarburi, ClosingAroundAnOpenEntrySavesItOrKeepsTheEditorOnARefusal) {
    struct Caso {
        QStringList valori;   // null: the frame opened and left as it is
        QString messaggio;
        bool chiuso;
    };
    // Traced: groundwater 5.2 alone is saved on close; s.s. 5.2 without t.q. is refused and the
    // editor stays open; an untouched groundwater frame closes without saving.
    const Caso casi[] = {
        {{"", "", "5.2", "", ""}, "", true},
        {{"5.2", "", "", "", ""}, "Attenzione, inserire la concentrazione del Suolo T.Q.", false},
        {{}, "", true},
    };
    for (const Caso& c : casi) {
        dialogs.clear();
        QPointer<Idrocarburi> e = &apri();
        if (c.valori.isEmpty()) {
            KeyedTree* albero = e->ElencoCMag12();
            albero->setCurrentItem(albero->node(QStringLiteral("Liv3FA%1").arg(kIdFrazione2)));
            e->clickNodo(albero);
        } else {
            scrivi(*e, kIdFrazione, c.valori);
        }
        // close() returns false when the editor refuses to close.
        EXPECT_EQ(e->close(), c.chiuso);
        ASSERT_EQ(dialogs.messages().size(), c.messaggio.isEmpty() ? 0u : 1u);
        if (!c.chiuso) {
            EXPECT_EQ(dialogs.messages()[0].text, c.messaggio);
            EXPECT_TRUE(e->FrameIns()->isVisible());
            // The contamination window's own closing stops at the editor's refusal too.
            EXPECT_FALSE(finestra->close());
            EXPECT_TRUE(e->isVisible());
            // annulla drops the refused entry, and then the close goes through.
            e->annulla();
            EXPECT_TRUE(e->close());
        }
        QTest::qWait(0);
        EXPECT_TRUE(e.isNull());
    }
    // Only the first case saved anything: groundwater 5.2, s.s. 0, and one row for P1.
    EXPECT_DOUBLE_EQ(salvato("ConcFalda", kIdFrazione), 5.2);
    EXPECT_DOUBLE_EQ(salvato("ConcSuoloSS", kIdFrazione), 0);
    EXPECT_EQ(p.righe("Z1", "P1"), 1);
}

// Esc cancels the entry frame; Enter in a box confirms it.
TEST_F(EditorIdrocarburi, EscCancelsAndEnterConfirmsTheEntryFrame) {
    Idrocarburi& e = apri();
    // The window must be active for key clicks to reach the focused box.
    e.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    scrivi(e, kIdFrazione, {"", "", "3", "", ""});
    e.casella(2)->setFocus();
    QTest::keyClick(e.casella(2), Qt::Key_Escape);
    EXPECT_FALSE(e.FrameIns()->isVisible());
    // Esc left nothing saved.
    EXPECT_EQ(p.righe("Z1", "P1"), 0);
    scrivi(e, kIdFrazione, {"", "", "3", "", ""});
    QTest::keyClick(e.casella(2), Qt::Key_Return);
    EXPECT_FALSE(e.FrameIns()->isVisible());
    EXPECT_DOUBLE_EQ(salvato("ConcFalda", kIdFrazione), 3);
    // A refusal on Enter leaves the frame open.
    scrivi(e, kIdFrazione, {"9", "", "3", "", ""});
    // Key_Enter confirms like Return, but t.q. is missing here, so the entry is refused and the
    // frame stays open.
    QTest::keyClick(e.casella(0), Qt::Key_Enter);
    EXPECT_TRUE(e.FrameIns()->isVisible());
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

// The boxes open on the stored values, a zero (or a value never stored) as an empty box.
TEST_F(EditorIdrocarburi, TheEntryFrameOpensEmptyOnZeros) {
    Idrocarburi& e = apri();
    // Groundwater is left empty, so it is stored as zero and reopens blank.
    inserisci(e, kIdFrazione, {"4.5", "4", "", "", ""});
    KeyedTree* albero = e.ElencoCMag12();
    albero->setCurrentItem(albero->node(QStringLiteral("Liv3FA%1").arg(kIdFrazione)));
    e.clickNodo(albero);
    QStringList testi;
    for (int i = 0; i < 5; ++i)
        testi << e.casella(i)->text();
    EXPECT_EQ(testi, (QStringList{"4.5", "4", "", "", ""}));
}

// A click on a concentration, or the double click a tree invites, opens the frame with the caret
// in its first box: the digits typed next go there, never to the tree.
TEST_F(EditorIdrocarburi, TheEntryFrameOpensWithTheCaretInItsFirstBox) {
    Idrocarburi& e = apri();
    e.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    KeyedTree* albero = e.ElencoCMag12();
    QTreeWidgetItem* nodo = albero->node(QStringLiteral("Liv3FA%1").arg(kIdFrazione));
    // Scrolling and then processing events gives the node a valid on-screen rect to click.
    albero->scrollToItem(nodo);
    QApplication::processEvents();
    const QPoint punto = albero->visualItemRect(nodo).center();
    for (const bool doppio : {false, true}) {
        // Closes the frame left by the previous pass.
        e.annulla();
        QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, punto);
        if (doppio) {
            // The second press of a double click lands on the tree, beside the frame it opened.
            QTest::mousePress(albero->viewport(), Qt::LeftButton, {}, punto);
            QTest::mouseDClick(albero->viewport(), Qt::LeftButton, {}, punto);
            QTest::mouseRelease(albero->viewport(), Qt::LeftButton, {}, punto);
        }
        ASSERT_TRUE(e.FrameIns()->isVisible()) << doppio;
        ASSERT_NE(QApplication::focusWidget(), nullptr) << doppio;
        // Types into whatever holds focus, and then checks that this was the first box.
        QTest::keyClicks(QApplication::focusWidget(), "12");
        EXPECT_EQ(QApplication::focusWidget(), e.casella(0)) << doppio;
        EXPECT_EQ(e.casella(0)->text(), "12") << doppio;
    }
}

// The trees' click and the totals redrawn after a save read the file: another program holding it
// is told in words and the editor goes on; the save already done stays done.
TEST_F(EditorIdrocarburi, TheEditorTellsOfAFileInUseAndGoesOn) {
    const QString inUso = QString::fromUtf8("il file è in uso da un altro programma");
    Idrocarburi& e = apri();
    KeyedTree* albero = e.ElencoCMag12();
    QTreeWidgetItem* nodo = albero->node(QStringLiteral("Liv3SS%1").arg(kIdFrazione));
    albero->setCurrentItem(nodo);
    {
        // An exclusive lock on the project file lasts only for this block. The click must report
        // the message and show no frame, rather than throw.
        testsupport::FileBloccato blocco(p.db(), p.percorso, testsupport::FileBloccato::Blocco::Esclusivo);
        EXPECT_NO_THROW(emit albero->itemClicked(nodo, 0));
    }
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(inUso)) << dialogs.messages()[0].text.toStdString();
    EXPECT_FALSE(e.FrameIns()->isVisible());

    // With the lock released, the same click opens the frame.
    emit albero->itemClicked(nodo, 0);
    ASSERT_TRUE(e.FrameIns()->isVisible());
    e.casella(0)->setText("4");
    e.casella(1)->setText("4");
    {
        // The lock is taken after the save. preso() confirms it was in place while the totals were
        // redrawn.
        testsupport::BloccoDopoSalvataggio blocco(p.db(), p.percorso);
        // Command3 is the frame's own confirm button.
        EXPECT_NO_THROW(e.FrameIns()->findChild<QPushButton*>("Command3")->click());
        EXPECT_TRUE(blocco.preso());
    }
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_TRUE(dialogs.messages()[1].text.contains(inUso)) << dialogs.messages()[1].text.toStdString();
    EXPECT_FALSE(e.FrameIns()->isVisible());
    // The save made before the lock stays in the database, and the node label shows it.
    EXPECT_DOUBLE_EQ(salvato("ConcSuoloSS", kIdFrazione), 4);
    EXPECT_EQ(albero->node(QStringLiteral("Liv3SS%1").arg(kIdFrazione))->text(0), "4 mg/Kg S.S.");
}
