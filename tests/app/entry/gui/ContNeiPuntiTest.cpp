#include "app/entry/gui/ContNeiPunti.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidgetItem>
#include <array>
#include <vector>

#include "../ProgettoContaminazione.h"
#include "app/common/ChiaviAlbero.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/entry/gui/Contaminanti.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/system/TextFile.h"
#include <sqlite3.h>

#include "support/qt/PuntatoreOccupato.h"
#include "support/BloccoDopoSalvataggio.h"
#include "support/FileBloccato.h"
#include "support/ToolOutput.h"
#include "support/TempFolder.h"

using namespace entrytest;
using platform::ui::Dialogs;
using platform::ui::ScriptedDialogs;

namespace {

struct PrincipaleFinta : FinestraPrincipale {
    void mostraDiagramma(bool) override {}
};

class FinestraContaminazione : public ::testing::Test {
protected:
    void prepara(const std::string& lingua = "IT", const std::string& modo = "E") {
        p = std::make_unique<ProgettoContaminazione>(lingua, modo);
        p->zona("Z1");
        p->punto("Z1", "P1", "20");
        p->punto("Z1", "P2", "20", 1);
    }
    ContNeiPunti& apri() {
        contesto = std::make_unique<ContestoFinestra>(
            ContestoFinestra{p->stato, dialogs, p->notifier, principale, p->modello, componenti, "", &apritore});
        finestra = new ContNeiPunti(*contesto);
        finestra->impostaCalcoliChiusura(registro());
        finestra->show();
        return *finestra;
    }
    CalcoliChiusura registro() {
        auto passo = [this](const char* nome) { return [this, nome] { passi.push_back(nome); }; };
        return {passo("VerificaSuperamenti"), passo("CalcolaStatistiche"), passo("CalcolaRischi"),
                passo("CalcolaHIFalda")};
    }
    void scegliPunto(int z, int punto) {
        QTreeWidgetItem* nodo = finestra->albero()->node(QString::fromStdString(ChiavePunto(z, punto)));
        ASSERT_NE(nodo, nullptr);
        finestra->albero()->setCurrentItem(nodo);
        finestra->clickAlbero();
    }
    QPushButton* pulsante(const char* nome) { return finestra->findChild<QPushButton*>(nome); }
    const platform::ui::GridView& griglia() { return finestra->GrigliaContPunto(); }
    int rigaDi(platform::ui::FlexGrid* elenco, int id) {
        for (int r = 1; r < elenco->rows(); ++r)
            if (elenco->rowData(r) == id)
                return r;
        return -1;
    }
    // The summary's row of the contaminant at the point (columns 7 and 8 hold the zone and point codes).
    int rigaNelRiassuntivo(const char* punto, int id) {
        for (int r = 1; r < griglia().rows(); ++r)
            if (griglia().textMatrix(r, 8) == punto && finestra->griglia()->rowData(r) == id)
                return r;
        ADD_FAILURE() << "no row for " << punto;
        return -1;
    }
    // "Inserisci", a click on the contaminant, the boxes typed, "Conferma".
    Contaminanti& aggiungi(int id, const QStringList& valori) {
        finestra->onAggiungi();
        Contaminanti& d = *finestra->dialogo();
        d.clickElenco(rigaDi(d.elenco(), id));
        d.riempiCaselle(valori);
        d.conferma();
        return d;
    }
    // A concentration stored for the contaminant at the point (point codes are unique in these projects).
    double salvato(const char* campo, int id, const char* punto = "P1") {
        return p->valore(std::string("SELECT ") + campo +
                             " FROM ContaminantiSelezionati WHERE CodicePunto = ? AND IDContaminante = ?",
                         {std::string(punto), id})
            .toDouble();
    }
    // "Modifica" pressed until a pick is pending (a second press ends one the dialog still holds),
    // then a click on the row.
    void scegliRiga(int riga) {
        for (int i = 0; i < 2 && !finestra->sceltaInCorso(); ++i)
            pulsante("CmdModificaContaminante")->click();
        ASSERT_TRUE(finestra->sceltaInCorso());
        finestra->clickGriglia(riga);
    }
    // Every row written to the file by the project's connection so far.
    int scritture() { return sqlite3_total_changes(p->db().handle()); }
    void TearDown() override {
        delete finestra.data();
    }

    std::unique_ptr<ProgettoContaminazione> p;
    ScriptedDialogs dialogs;
    platform::ui::RecordingOpener apritore;
    PrincipaleFinta principale;
    testsupport::TempFolder cartella;
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.path()};
    std::unique_ptr<ContestoFinestra> contesto;
    QPointer<ContNeiPunti> finestra;
    std::vector<std::string> passi;
};

}  // namespace

TEST_F(FinestraContaminazione, TreeKeysStayUniqueAndEachPointShowsItsOwnRows) {
    p = std::make_unique<ProgettoContaminazione>();
    for (int z = 1; z <= 11; ++z)
        p->zona("Z" + std::to_string(z));
    for (int k = 1; k <= 11; ++k)
        p->punto("Z1", "A" + std::to_string(k));
    p->punto("Z11", "B1");
    p->contaminante("Z1", "A11", kIdOrganico, "5");
    p->contaminante("Z11", "B1", kIdInorganico, "7");
    apri();
    EXPECT_EQ(finestra->albero()->node("Liv0")->childCount(), 11);
    scegliPunto(1, 11);
    EXPECT_EQ(finestra->PuntoCorrente(), "A11");
    EXPECT_EQ(griglia().rowData(1), kIdOrganico);
    scegliPunto(11, 1);
    EXPECT_EQ(finestra->ZonaCorrente(), "Z11");
    EXPECT_EQ(finestra->CodiceZonaVista(), "Z11");
    EXPECT_EQ(griglia().rowData(1), kIdInorganico);
    EXPECT_EQ(finestra->Frame1()->title().toStdString(),
              "CONTAMINANTI RITROVATI NEL PUNTO DI CAMPIONAMENTO: B1 ( X=1 / Y=2 / Z=0.5 )");
}

// A dialog's save is done when it asks the window to show the point again; a file that another
// program has meanwhile locked whole makes that refresh fail, which is told here and never thrown
// back into the dialog's handler. The next refresh shows the rows.
TEST_F(FinestraContaminazione, ARefreshAfterASaveOnALockedFileIsToldAndTheNextOneShows) {
    prepara();
    p->contaminante("Z1", "P1", kIdOrganico, "5");
    apri();
    scegliPunto(1, 1);
    dialogs.clear();
    {
        testsupport::FileBloccato blocco(p->db(), p->percorso, testsupport::FileBloccato::Blocco::Esclusivo);
        EXPECT_NO_THROW(finestra->aggiornaVista("Z1", "P1"));
    }
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.contains("il file è in uso da un altro programma"));
    finestra->aggiornaVista("Z1", "P1");
    EXPECT_EQ(griglia().rowData(1), kIdOrganico);
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(FinestraContaminazione, AddThroughTheDialogUpdatesGridSumsStageAndMenu) {
    prepara();
    apri();
    scegliPunto(1, 1);
    EXPECT_FALSE(pulsante("CmdModificaContaminante")->isEnabled());
    finestra->onAggiungi();
    Contaminanti& d = *finestra->dialogo();
    EXPECT_EQ(d.windowTitle(), "Contaminanti per il punto : P1");
    EXPECT_FALSE(d.largo());
    d.clickElenco(rigaDi(d.elenco(), kIdOrganico));
    EXPECT_TRUE(d.largo());
    EXPECT_TRUE(d.casella(0)->isEnabled());
    EXPECT_FALSE(d.casella(2)->isEnabled());   // P1 has no groundwater sample
    d.casella(0)->setText("100");
    d.calcolaTQ();
    EXPECT_EQ(d.casella(1)->text(), "80");
    d.conferma();
    EXPECT_TRUE(dialogs.messages().empty());
    ASSERT_EQ(griglia().rows(), 2);
    EXPECT_EQ(griglia().textMatrix(1, 1), "ZZ Alfa");
    EXPECT_EQ(griglia().textMatrix(1, 3), "80");
    EXPECT_DOUBLE_EQ(p->sommaSuolo("Z1", "P1"), 100);
    EXPECT_EQ(p->stato.FaseDiagramma, 2);
    EXPECT_TRUE(p->notifier.menu["MenuLivello1"]);
    EXPECT_TRUE(pulsante("CmdEliminaContaminante")->isEnabled());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.caselle(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(p->modello.NumeroContaminantiPunto[1][1], 1);   // reloaded, never appended twice
}

TEST_F(FinestraContaminazione, RefusalsWriteNothingAndSayWhy) {
    prepara();
    apri();
    scegliPunto(1, 1);
    struct Caso { int id; QStringList valori; QString messaggio; };
    const std::vector<Caso> casi = {
        {kIdOrganico, {"10", "20", "", "", ""},
         "Attenzione, la concentrazione del Suolo T.Q. non può essere maggiore di quella del Suolo S.S."},
        {kIdOrganico, {"1x", "", "", "", ""}, "Il valore di \"Suolo s.s.\" non è un numero."},
        // A sampled soil without its "as received" value would give a risk of 0.
        {kIdOrganico, {"7", "", "", "", ""},
         "Attenzione, manca la concentrazione del Suolo T.Q.: scriverla nella relativa casella o premere "
         "\"Calcola t.q.\". Senza di essa il rischio del suolo sarebbe calcolato da 0."},
        {kIdOrganico, {"7", "0", "", "", ""},
         "Attenzione, manca la concentrazione del Suolo T.Q.: scriverla nella relativa casella o premere "
         "\"Calcola t.q.\". Senza di essa il rischio del suolo sarebbe calcolato da 0."},
        {kIdOrganico, {"10", "10", "", "", ""}, ""},   // equal values pass
        {kIdOrganico, {"5", "4", "", "", ""}, "Contaminante già presente nel punto : ID = 9101"},
    };
    for (const Caso& c : casi) {
        dialogs.clear();
        Contaminanti& d = aggiungi(c.id, c.valori);
        const auto messaggi = dialogs.messages();
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(messaggi.empty());
            continue;
        }
        ASSERT_EQ(messaggi.size(), 1u) << c.messaggio.toStdString();
        EXPECT_EQ(messaggi[0].text, c.messaggio);
        EXPECT_EQ(messaggi[0].title, "Attenzione");
        EXPECT_EQ(d.caselle(), c.valori);   // the boxes keep what was typed
    }
    EXPECT_EQ(p->righe("Z1", "P1"), 1);
    EXPECT_DOUBLE_EQ(p->sommaSuolo("Z1", "P1"), 10);
}

// Without a soil value both empty boxes pass (stored as 0); a soil value of 0 needs no t.q.
TEST_F(FinestraContaminazione, NoSoilValueNeedsNoAsReceivedValue) {
    prepara();
    apri();
    scegliPunto(1, 1);
    for (const auto& [id, valori] : {std::pair{kIdOrganico, QStringList{"", "", "", "", ""}},
                                     std::pair{kIdInorganico, QStringList{"0", "", "", "", ""}}}) {
        aggiungi(id, valori);
        EXPECT_TRUE(dialogs.messages().empty()) << valori.join('|').toStdString();
    }
    EXPECT_EQ(p->righe("Z1", "P1"), 2);
}

TEST_F(FinestraContaminazione, AsReceivedIsComputedOnlyFromANumber) {
    for (const char* lingua : {"IT", "UK"}) {
        prepara(lingua);
        apri();
        scegliPunto(1, 1);
        struct Caso { QString suolo; QString atteso; const char* messaggio; };
        const bool it = std::string(lingua) == "IT";
        for (const Caso& c : {Caso{"100", "80", nullptr}, Caso{"", "7", nullptr},
                              Caso{"1..2", "7", it ? "Il valore di \"Suolo s.s.\" non è un numero."
                                                   : "The value of \"Soil s.s.\" is not a number."},
                              Caso{"1,,2,", "7", it ? "Il valore di \"Suolo s.s.\" non è un numero."
                                                    : "The value of \"Soil s.s.\" is not a number."}}) {
            dialogs.clear();
            finestra->onAggiungi();
            Contaminanti& d = *finestra->dialogo();
            d.clickElenco(rigaDi(d.elenco(), kIdOrganico));
            d.riempiCaselle({c.suolo, "7", "", "", ""});
            d.calcolaTQ();
            EXPECT_EQ(d.casella(1)->text(), c.atteso) << c.suolo.toStdString();
            if (!c.messaggio) {
                EXPECT_TRUE(dialogs.messages().empty()) << c.suolo.toStdString();
                continue;
            }
            ASSERT_EQ(dialogs.messages().size(), 1u) << c.suolo.toStdString();
            EXPECT_EQ(dialogs.messages()[0].text, QString::fromUtf8(c.messaggio));
            EXPECT_EQ(dialogs.messages()[0].icon, Dialogs::Icon::Warning);
        }
        delete finestra.data();
    }
}

TEST_F(FinestraContaminazione, TheListOpensOrderedByNameShowingAll) {
    for (const char* lingua : {"IT", "UK"}) {
        prepara(lingua);
        apri();
        scegliPunto(1, 1);
        finestra->onAggiungi();
        Contaminanti& d = *finestra->dialogo();
        for (const char* opzione : {"OrdNome", "VisTutti"})
            EXPECT_TRUE(d.findChild<QRadioButton*>(opzione)->isChecked()) << opzione << lingua;
        d.findChild<QRadioButton*>("VisSet2")->click();
        EXPECT_TRUE(d.findChild<QRadioButton*>("OrdNome")->isChecked()) << lingua;
        EXPECT_FALSE(d.findChild<QRadioButton*>("VisTutti")->isChecked()) << lingua;
        delete finestra.data();
    }
}

// Enter confirms and Esc cancels step by step; neither is needed by the mouse user.
TEST_F(FinestraContaminazione, EnterConfirmsAndEscCancelsTheDialog) {
    prepara();
    apri();
    scegliPunto(1, 1);
    finestra->onAggiungi();
    Contaminanti& d = *finestra->dialogo();
    d.elenco()->setRow(rigaDi(d.elenco(), kIdOrganico));
    d.elenco()->tableView()->setFocus();
    QTest::keyClick(d.elenco()->tableView(), Qt::Key_Return);   // picks the list's row
    ASSERT_TRUE(d.largo());
    EXPECT_EQ(d.IDContaminante, kIdOrganico);
    d.riempiCaselle({"10", "8", "", "", ""});
    QTest::keyClick(d.casella(1), Qt::Key_Return);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(p->righe("Z1", "P1"), 1);
    EXPECT_EQ(d.caselle(), QStringList({"", "", "", "", ""}));

    d.riempiCaselle({"3", "", "", "", ""});
    QTest::keyClick(d.casella(0), Qt::Key_Escape);   // the entry first, as "Annulla"
    EXPECT_FALSE(d.largo());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.caselle(), QStringList({"", "", "", "", ""}));
    QTest::keyClick(d.elenco()->tableView(), Qt::Key_Escape);   // then the dialog, as its close box
    QTest::qWait(0);
    EXPECT_EQ(finestra->dialogo(), nullptr);
    EXPECT_EQ(p->righe("Z1", "P1"), 1);

    // Modify: Esc ends the pick and closes, Enter writes.
    for (Qt::Key tasto : {Qt::Key_Escape, Qt::Key_Enter}) {
        finestra->onModifica();
        finestra->clickGriglia(1);
        Contaminanti& m = *finestra->dialogo();
        m.riempiCaselle({"20", "16", "", "", ""});
        QTest::keyClick(m.casella(0), tasto);
        QTest::qWait(0);
        EXPECT_EQ(finestra->TipoEditCont(), "");
        EXPECT_DOUBLE_EQ(p->sommaSuolo("Z1", "P1"), tasto == Qt::Key_Enter ? 20 : 10);
        if (finestra->dialogo())
            finestra->dialogo()->close();
        QTest::qWait(0);
    }
}

TEST_F(FinestraContaminazione, ModifyPickFillsTheDialogFromTheRowAndEndsOnConfirm) {
    prepara();
    p->contaminante("Z1", "P1", kIdOrganico, "12.5", "10");
    apri();
    scegliPunto(1, 1);
    finestra->onModifica();
    EXPECT_EQ(finestra->TipoEditCont(), "M");
    EXPECT_TRUE(finestra->sceltaInCorso());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    EXPECT_EQ(pulsante("CmdModificaContaminante")->text(), "Annulla");
    finestra->clickGriglia(1);
    Contaminanti& d = *finestra->dialogo();
    EXPECT_EQ(d.TipoEdit, "M");
    EXPECT_EQ(d.caselle(), QStringList({"12.5", "10", "0", "0", "0"}));
    EXPECT_TRUE(d.largo());
    EXPECT_FALSE(finestra->sceltaInCorso());
    EXPECT_EQ(finestra->TipoEditCont(), "M");
    d.riempiCaselle({"50", "40", "", "", ""});
    d.conferma();
    EXPECT_EQ(griglia().textMatrix(1, 2), "50");
    EXPECT_DOUBLE_EQ(p->sommaSuolo("Z1", "P1"), 50);
    EXPECT_EQ(finestra->TipoEditCont(), "");
    EXPECT_EQ(pulsante("CmdModificaContaminante")->text(), "Modifica");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Modify mode opens the boxes of the samples the point had, whatever an earlier use of the
// dialog left, for this point or another; the focus is in the first box open. The picks are
// made in the summary of all points, where the dialog stays open from one point to the next.
TEST_F(FinestraContaminazione, ModifyOpensOnlyTheBoxesOfTheSamplesThePointHad) {
    prepara();   // P1: soil; P2: soil and groundwater
    p->punto("Z1", "P3", ProgettoContaminazione::Campioni{0, 1, 1, 0});
    p->punto("Z1", "P4", ProgettoContaminazione::Campioni{1, 0, 1, 1});
    p->punto("Z1", "P5", ProgettoContaminazione::Campioni{0, 0, 1, 1});
    p->contaminante("Z1", "P1", kIdOrganico, "12", "10");
    p->contaminante("Z1", "P2", kIdOrganico, "12", "10", "0.3");
    p->contaminante("Z1", "P3", kIdOrganico, "", "", "0.3", "0.2");
    p->contaminante("Z1", "P4", kIdOrganico, "5", "4", "", "0", "0.1");
    p->contaminante("Z1", "P5", kIdOrganico, "", "", "", "0.2", "");
    apri();
    // An add on P1 first: its pick greys the boxes of the samples P1 lacks.
    scegliPunto(1, 1);
    finestra->onAggiungi();
    finestra->dialogo()->clickElenco(rigaDi(finestra->dialogo()->elenco(), kIdOrganico));
    finestra->dialogo()->annulla();
    finestra->VedoRiassuntivo();

    struct Caso {
        const char* punto;
        std::array<bool, 5> aperte;   // soil s.s., soil t.q., groundwater, leaching, leaching > 2 mm
        int fuoco;
    };
    for (const Caso& c : {Caso{"P5", {false, false, false, true, true}, 3},
                          Caso{"P1", {true, true, false, false, false}, 0},
                          Caso{"P4", {true, true, false, true, true}, 0},
                          Caso{"P3", {false, false, true, true, false}, 2},
                          Caso{"P2", {true, true, true, false, false}, 0}}) {
        finestra->onModifica();
        finestra->clickGriglia(rigaNelRiassuntivo(c.punto, kIdOrganico));
        Contaminanti& d = *finestra->dialogo();
        ASSERT_EQ(d.CodicePunto, c.punto);
        EXPECT_EQ(d.windowTitle().toStdString(), std::string("Contaminanti per il punto : ") + c.punto);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(d.casella(i)->isEnabled(), c.aperte[i]) << c.punto << ", box " << i;
        EXPECT_EQ(d.focusWidget(), d.casella(c.fuoco)) << c.punto;
        ASSERT_TRUE(d.conferma()) << c.punto;
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

// A value stored for a sample the point never had keeps its box open, so that the user can
// correct or empty it; emptied, the box is grey at the next opening.
TEST_F(FinestraContaminazione, ModifyKeepsOpenABoxThatHoldsAValueTheSampleNeverHad) {
    prepara();
    p->contaminante("Z1", "P1", kIdOrganico, "12", "10", "", "", "5");
    apri();
    scegliPunto(1, 1);
    finestra->onModifica();
    finestra->clickGriglia(1);
    Contaminanti& d = *finestra->dialogo();
    EXPECT_EQ(d.caselle(), QStringList({"12", "10", "0", "0", "5"}));
    const bool aperte[5] = {true, true, false, false, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.casella(i)->isEnabled(), aperte[i]) << "box " << i;
    EXPECT_EQ(d.focusWidget(), d.casella(0));
    d.casella(4)->clear();
    ASSERT_TRUE(d.conferma());
    EXPECT_DOUBLE_EQ(salvato("ConcEluato2mm", kIdOrganico), 0);
    finestra->onModifica();
    finestra->clickGriglia(1);
    EXPECT_EQ(d.caselle(), QStringList({"12", "10", "0", "0", "0"}));
    EXPECT_FALSE(d.casella(4)->isEnabled());
}

// The soil boxes open as a pair: on a point whose soil was never sampled, a stored s.s. opens the
// t.q. box too, and a stored t.q. the s.s. box, so that what Conferma asks for can be typed.
TEST_F(FinestraContaminazione, ModifyOpensTheSoilBoxesAsAPair) {
    const char* kTQMancante = "Attenzione, manca la concentrazione del Suolo T.Q.: scriverla nella relativa casella o "
                              "premere \"Calcola t.q.\". Senza di essa il rischio del suolo sarebbe calcolato da 0.";
    const char* kTQOltreSS = "Attenzione, la concentrazione del Suolo T.Q. non può essere maggiore di quella del Suolo S.S.";
    struct Caso {
        const char* ss;
        const char* tq;
        const char* rifiuto;    // Conferma's answer to the values as stored
        int casella;            // the box the user then types in
        const char* scritto;    // what is typed there
    };
    for (const Caso& c : {Caso{"12", "", kTQMancante, 1, "9"}, Caso{"", "5", kTQOltreSS, 0, "6"}}) {
        prepara();
        p->punto("Z1", "P3", ProgettoContaminazione::Campioni{0, 1, 0, 0});
        p->contaminante("Z1", "P3", kIdOrganico, c.ss, c.tq, "0.3");
        dialogs.clear();
        apri();
        scegliPunto(1, 3);
        finestra->onModifica();
        finestra->clickGriglia(1);
        Contaminanti& d = *finestra->dialogo();
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(d.casella(i)->isEnabled()) << c.ss << "/" << c.tq << ", box " << i;
        EXPECT_FALSE(d.conferma());
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, QString::fromUtf8(c.rifiuto));
        if (c.casella == 1) {
            EXPECT_EQ(d.focusWidget(), d.casella(1));
        }
        d.casella(c.casella)->setText(c.scritto);
        ASSERT_TRUE(d.conferma());
        EXPECT_DOUBLE_EQ(salvato(c.casella == 1 ? "ConcSuoloTQ" : "ConcSuoloSS", kIdOrganico, "P3"),
                         std::stod(c.scritto));
        delete finestra.data();
    }
}

// The list has room for both its columns beside its vertical scroll bar: a click on a name, bold once
// picked, scrolls nothing sideways, and the CAS numbers stay in view at the next opening too.
TEST_F(FinestraContaminazione, AClickOnANameKeepsBothListColumnsInView) {
    for (const char* lingua : {"IT", "UK"}) {
        prepara(lingua);
        apri();
        scegliPunto(1, 1);
        for (int apertura = 0; apertura < 2; ++apertura) {
            const std::string caso = std::string(lingua) + ", opening " + std::to_string(apertura + 1);
            finestra->onAggiungi();
            Contaminanti& d = *finestra->dialogo();
            QApplication::processEvents();
            const QTableView* t = d.elenco()->tableView();
            ASSERT_TRUE(t->verticalScrollBar()->isVisible()) << caso;
            for (int riga : {2, 5, 3}) {
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                                  t->visualRect(t->model()->index(riga, 1)).center());
                QApplication::processEvents();
                ASSERT_TRUE(d.largo()) << caso;
                ASSERT_EQ(d.IDContaminante, d.elenco()->rowData(riga)) << caso;
                EXPECT_EQ(t->horizontalScrollBar()->value(), 0) << caso << ", row " << riga;
                EXPECT_EQ(t->columnViewportPosition(0), 0) << caso << ", row " << riga;
                EXPECT_LE(t->columnViewportPosition(1) + t->columnWidth(1), t->viewport()->width())
                    << caso << ", row " << riga;
            }
            d.annulla();   // narrowed, the same dialog shows again at the next "Inserisci"
        }
        delete finestra.data();
    }
}

// Modify opens the list on the picked contaminant: its row is current and the first shown, at
// the head's edge; one among the last rows shows with them, whole.
TEST_F(FinestraContaminazione, ModifyShowsThePickedContaminantFirstInTheList) {
    for (const char* lingua : {"IT", "UK"}) {
        prepara(lingua);
        apri();
        scegliPunto(1, 1);
        finestra->onAggiungi();
        const platform::ui::FlexGrid* catalogo = finestra->dialogo()->elenco();
        ASSERT_GT(catalogo->rows(), 60) << lingua;   // far more than the list shows
        const int idAMeta = static_cast<int>(catalogo->rowData(catalogo->rows() / 2));
        ASSERT_NE(idAMeta, kIdOrganico);
        finestra->dialogo()->close();
        QTest::qWait(0);
        p->contaminante("Z1", "P1", idAMeta, "12", "10");
        p->contaminante("Z1", "P1", kIdOrganico, "5", "4");   // "ZZ ...": among the last rows
        scegliPunto(1, 1);
        for (const int id : {idAMeta, kIdOrganico}) {
            const std::string caso = std::string(lingua) + ", ID " + std::to_string(id);
            int rigaPunto = -1;
            for (int r = 1; r < griglia().rows(); ++r)
                if (finestra->griglia()->rowData(r) == id)
                    rigaPunto = r;
            ASSERT_GT(rigaPunto, 0) << caso;
            finestra->onModifica();
            finestra->clickGriglia(rigaPunto);
            Contaminanti& d = *finestra->dialogo();
            QApplication::processEvents();
            platform::ui::FlexGrid* elenco = d.elenco();
            const QTableView* t = elenco->tableView();
            const int riga = rigaDi(elenco, id);
            EXPECT_EQ(elenco->row(), riga) << caso;
            const QRect mostrata = t->visualRect(t->model()->index(riga, 1));
            EXPECT_GE(mostrata.top(), t->rowHeight(0)) << caso;
            EXPECT_LE(mostrata.bottom(), t->viewport()->rect().bottom()) << caso;
            if (id == idAMeta) {
                EXPECT_EQ(elenco->topRow(), riga) << caso;
                EXPECT_EQ(mostrata.top(), t->rowHeight(0)) << caso;
            } else {
                const QRect ultima = t->visualRect(t->model()->index(elenco->rows() - 1, 1));
                EXPECT_LE(ultima.bottom(), t->viewport()->rect().bottom()) << caso;
                EXPECT_EQ(t->rowViewportPosition(elenco->topRow()), t->rowHeight(0)) << caso;
            }
            d.annulla();
            QTest::qWait(0);
        }
        delete finestra.data();
    }
}

// A pick in the grid fills the dialog with another row: what the dialog holds typed for its own point
// is first saved as its Conferma would save it; refused, the refusal is told, the pick stops and the
// dialog keeps its entry for the user to mend. A dialog left as it opened, or as a contaminant's pick
// in its list left it, writes nothing. The picks are made in the summary of all points, on a point of
// the same zone and on one of another zone, in Italian and in English.
TEST_F(FinestraContaminazione, APickFirstSavesOrRefusesWhatTheDialogHolds) {
    struct Caso {
        const char* nome;
        char modo;              // 'M': P2's row picked first; 'A': an add on P6 with the contaminant `id`
        int id;
        const char* ss;         // typed in s.s. (nullptr: nothing typed)
        const char* tq;         // typed in t.q. in 'A'
        const char* scelto;     // the point whose row is picked next: P1 (zone Z1) or Q1 (zone Z2)
        const char* messaggio[2];   // the refusal, Italian and English, or none
    };
    const char* kTQOltreSS[2] = {
        "Attenzione, la concentrazione del Suolo T.Q. non può essere maggiore di quella del Suolo S.S.",
        "Concentration soil TQ must not exceed concentration Soil S.S."};
    const char* kGiaPresente[2] = {"Contaminante già presente nel punto : ID = 9101",
                                   "Contaminant already present in this point"};
    const Caso casi[] = {
        {"M typed, same zone", 'M', kIdOrganico, "55", nullptr, "P1", {}},
        {"M typed, other zone", 'M', kIdOrganico, "55", nullptr, "Q1", {}},
        {"M unchanged", 'M', kIdOrganico, nullptr, nullptr, "Q1", {}},
        {"M refused", 'M', kIdOrganico, "30", nullptr, "P1", {kTQOltreSS[0], kTQOltreSS[1]}},
        {"A typed, same zone", 'A', kIdInorganico, "33", "30", "P1", {}},
        {"A typed, other zone", 'A', kIdInorganico, "33", "30", "Q1", {}},
        {"A picked only", 'A', kIdInorganico, nullptr, nullptr, "Q1", {}},
        {"A refused", 'A', kIdOrganico, "33", "30", "Q1", {kGiaPresente[0], kGiaPresente[1]}},
    };
    for (const char* lingua : {"IT", "UK"})
        for (const Caso& c : casi) {
            const std::string caso = std::string(c.nome) + ", " + lingua;
            const bool it = std::string(lingua) == "IT";
            prepara(lingua);
            p->punto("Z1", "P6");
            p->zona("Z2");
            p->punto("Z2", "Q1");
            p->contaminante("Z1", "P1", kIdOrganico, "12", "10");
            p->contaminante("Z1", "P2", kIdOrganico, "52", "40");
            p->contaminante("Z1", "P6", kIdOrganico, "5", "4");
            p->contaminante("Z2", "Q1", kIdOrganico, "30", "20");
            dialogs.clear();
            apri();
            if (c.modo == 'M') {
                pulsante("Command2")->click();
                scegliRiga(rigaNelRiassuntivo("P2", kIdOrganico));
                if (c.ss)
                    finestra->dialogo()->casella(0)->setText(c.ss);
            } else {
                scegliPunto(1, 3);
                finestra->onAggiungi();
                Contaminanti& d = *finestra->dialogo();
                d.clickElenco(rigaDi(d.elenco(), c.id));
                if (c.ss)
                    d.riempiCaselle({c.ss, c.tq, "", "", ""});
                pulsante("Command2")->click();
            }
            const QStringList tenute = finestra->dialogo()->caselle();
            const int scrittePrima = scritture();

            scegliRiga(rigaNelRiassuntivo(c.scelto, kIdOrganico));
            Contaminanti& d = *finestra->dialogo();
            ASSERT_TRUE(d.isVisible()) << caso;
            if (c.messaggio[0]) {
                ASSERT_EQ(dialogs.messages().size(), 1u) << caso;
                EXPECT_EQ(dialogs.messages()[0].text, QString::fromUtf8(c.messaggio[it ? 0 : 1])) << caso;
                EXPECT_EQ(scritture(), scrittePrima) << caso;
                EXPECT_EQ(d.TipoEdit, std::string(1, c.modo)) << caso;
                EXPECT_EQ(d.CodicePunto, c.modo == 'M' ? "P2" : "P6") << caso;
                EXPECT_EQ(d.caselle(), tenute) << caso;
                EXPECT_EQ(finestra->TipoEditCont(), "") << caso;
                EXPECT_EQ(QApplication::overrideCursor(), nullptr) << caso;
                delete finestra.data();
                continue;
            }
            EXPECT_TRUE(dialogs.messages().empty()) << caso;
            if (!c.ss) {
                EXPECT_EQ(scritture(), scrittePrima) << caso;
            }
            if (c.modo == 'M')
                EXPECT_DOUBLE_EQ(salvato("ConcSuoloSS", kIdOrganico, "P2"), c.ss ? 55 : 52) << caso;
            else
                EXPECT_EQ(p->righe("Z1", "P6"), c.ss ? 2 : 1) << caso;
            // The dialog now holds the picked row, with the pick as a fresh one leaves it.
            EXPECT_EQ(d.TipoEdit, "M") << caso;
            EXPECT_EQ(d.CodicePunto, c.scelto) << caso;
            EXPECT_EQ(d.IDContaminante, kIdOrganico) << caso;
            EXPECT_EQ(d.caselle(), std::string(c.scelto) == "P1" ? QStringList({"12", "10", "0", "0", "0"})
                                                                 : QStringList({"30", "20", "0", "0", "0"}))
                << caso;
            EXPECT_EQ(finestra->TipoEditCont(), "M") << caso;
            EXPECT_FALSE(finestra->sceltaInCorso()) << caso;
            EXPECT_EQ(pulsante("CmdModificaContaminante")->text(), it ? "Annulla" : "Quit") << caso;
            d.casella(0)->setText("31");
            ASSERT_TRUE(d.conferma()) << caso;
            EXPECT_DOUBLE_EQ(salvato("ConcSuoloSS", kIdOrganico, c.scelto), 31) << caso;
            delete finestra.data();
        }
}

TEST_F(FinestraContaminazione, PickButtonsSwitchAndCancel) {
    prepara();
    p->contaminante("Z1", "P1", kIdOrganico, "1");
    apri();
    scegliPunto(1, 1);
    finestra->onModifica();
    finestra->onElimina();
    EXPECT_EQ(finestra->TipoEditCont(), "E");
    EXPECT_EQ(pulsante("CmdModificaContaminante")->text(), "Modifica");
    EXPECT_EQ(pulsante("CmdEliminaContaminante")->text(), "Annulla");
    EXPECT_EQ(finestra->findChild<QLabel*>("AvvisoCont")->text(),
              "Selezionare il contaminante da eliminare con il mouse");
    finestra->onElimina();
    EXPECT_EQ(finestra->TipoEditCont(), "");
    EXPECT_FALSE(finestra->sceltaInCorso());
    finestra->onElimina();
    finestra->onAggiungi();   // "Inserisci" ends the pick
    EXPECT_EQ(finestra->TipoEditCont(), "");
    EXPECT_EQ(pulsante("CmdEliminaContaminante")->text(), "Elimina");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FinestraContaminazione, DeleteAsksAndTheLastRowDependsOnTheCase) {
    struct Caso { const char* modo; Dialogs::Answer risposta; int righeAttese; int faseAttesa; bool menuSpento; };
    for (const Caso& c : {Caso{"E", Dialogs::Answer::No, 2, 2, false}, Caso{"E", Dialogs::Answer::Yes, 1, 2, false},
                          Caso{"S", Dialogs::Answer::Yes, 1, 1, true}}) {
        prepara("IT", c.modo);
        p->contaminante("Z1", "P1", kIdOrganico, "4");
        dialogs.clear();
        apri();
        scegliPunto(1, 1);
        ASSERT_EQ(p->stato.FaseDiagramma, 2);
        finestra->onElimina();
        dialogs.answerNext(c.risposta);
        finestra->clickGriglia(1);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, "Confermi la cancellazione del contaminante ZZ Alfa ?");
        EXPECT_EQ(griglia().rows(), c.righeAttese) << c.modo;
        EXPECT_EQ(p->righe("Z1", "P1"), c.righeAttese - 1) << c.modo;
        EXPECT_EQ(p->stato.FaseDiagramma, c.faseAttesa) << c.modo;
        EXPECT_EQ(p->notifier.menu["MenuLivello1"], !c.menuSpento) << c.modo;
        EXPECT_EQ(pulsante("CmdEliminaContaminante")->isEnabled(), c.righeAttese == 2) << c.modo;
        EXPECT_EQ(finestra->TipoEditCont(), "");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        delete finestra.data();
    }
}

TEST_F(FinestraContaminazione, AFailedDeletionIsToldAndItsRowStays) {
    prepara();
    p->contaminante("Z1", "P1", kIdOrganico, "4");
    p->stato.DatabaseProgetto.execute(
        "CREATE TRIGGER guasto BEFORE DELETE ON ContaminantiSelezionati BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    apri();
    scegliPunto(1, 1);
    finestra->onElimina();
    dialogs.answerNext(Dialogs::Answer::Yes);
    finestra->clickGriglia(1);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_TRUE(dialogs.messages()[1].text.startsWith("Il contaminante non è stato eliminato"));
    EXPECT_EQ(griglia().rows(), 2);
    EXPECT_EQ(p->righe("Z1", "P1"), 1);
}

TEST_F(FinestraContaminazione, SummaryHeadingsAreNoDataAndPicksOnThemDoNothing) {
    prepara();
    p->zona("Z2");   // no points: not in the summary
    apri();
    finestra->VedoRiassuntivo();
    EXPECT_EQ(finestra->Riassuntivo(), 1);
    ASSERT_EQ(griglia().rows(), 5);   // header, empty row, zone, two points
    EXPECT_EQ(griglia().textMatrix(2, 0), "ZONA");
    EXPECT_EQ(griglia().cellForeColor(2, 0), QColor(255, 0, 0));
    EXPECT_TRUE(griglia().cellFontBold(3, 1));
    EXPECT_FALSE(pulsante("CmdModificaContaminante")->isEnabled());
    EXPECT_EQ(p->stato.FaseDiagramma, 1);
    EXPECT_EQ(finestra->Frame1()->title(), "CONTAMINAZIONI NEI PUNTI : RIASSUNTIVO");
    EXPECT_EQ(finestra->PuntoCorrente(), "P2");
    finestra->onElimina();
    for (int r = 1; r < 5; ++r)
        finestra->clickGriglia(r);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(finestra->TipoEditCont(), "E");
}

// A large site's summary takes seconds: the busy pointer shows from the click while its rows
// come, and until the grid stands fitted and painted.
TEST_F(FinestraContaminazione, TheSummaryShowsTheBusyPointerUntilItIsPainted) {
    prepara();
    apri();
    QApplication::processEvents();
    std::vector<bool> occupato;
    QObject::connect(finestra->griglia()->tableView()->model(), &QAbstractItemModel::rowsInserted,
                     [&] { occupato.push_back(testsupport::PuntatoreOccupato()); });
    testsupport::PuntatoreAdOgniEvento dipinta(finestra->griglia()->tableView()->viewport(), QEvent::Paint);
    pulsante("Command2")->click();
    QApplication::processEvents();
    ASSERT_FALSE(occupato.empty());
    EXPECT_EQ(occupato, std::vector<bool>(occupato.size(), true));
    ASSERT_FALSE(dipinta.occupato.empty()) << "the summary was painted";
    EXPECT_EQ(dipinta.occupato, std::vector<bool>(dipinta.occupato.size(), true));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FinestraContaminazione, ATreeClickWhileTheDialogIsOpenOnlyKeepsItOpen) {
    prepara();
    apri();
    scegliPunto(1, 1);
    finestra->onAggiungi();
    scegliPunto(1, 2);
    EXPECT_EQ(finestra->PuntoCorrente(), "P1");
    EXPECT_EQ(finestra->dialogo()->LasciaAperto, 1);
    finestra->dialogo()->hide();
    scegliPunto(1, 2);
    EXPECT_EQ(finestra->PuntoCorrente(), "P2");
    QTest::qWait(0);
    EXPECT_EQ(finestra->dialogo(), nullptr);
}

// A click or a key on another point leaves the tree on the dialog's point, so what is typed next
// goes to the point the tree shows.
TEST_F(FinestraContaminazione, WhileTheDialogIsOpenTheTreeStaysOnItsPoint) {
    prepara();
    apri();
    scegliPunto(1, 1);
    finestra->onAggiungi();
    platform::ui::KeyedTree* albero = finestra->albero();
    QTreeWidgetItem* p1 = albero->node(QString::fromStdString(ChiavePunto(1, 1)));
    QTreeWidgetItem* p2 = albero->node(QString::fromStdString(ChiavePunto(1, 2)));
    QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, albero->visualItemRect(p2).center());
    QTest::qWait(0);
    EXPECT_EQ(albero->currentItem(), p1);
    EXPECT_EQ(albero->selectedItems(), QList<QTreeWidgetItem*>{p1});
    EXPECT_EQ(finestra->nodoEvidenziato(), p1);
    EXPECT_EQ(finestra->dialogo()->LasciaAperto, 1);
    albero->setFocus();
    QTest::keyClick(albero, Qt::Key_Down);
    QTest::qWait(0);
    EXPECT_EQ(albero->currentItem(), p1);
    EXPECT_EQ(albero->selectedItems(), QList<QTreeWidgetItem*>{p1});
    EXPECT_EQ(finestra->PuntoCorrente(), "P1");

    // Once the dialog is gone, the tree moves again.
    finestra->dialogo()->close();
    QTest::qWait(0);
    QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, albero->visualItemRect(p2).center());
    QTest::qWait(0);
    EXPECT_EQ(albero->currentItem(), p2);
    EXPECT_EQ(finestra->PuntoCorrente(), "P2");
}

TEST_F(FinestraContaminazione, ClosingRunsItsComputationsInOrderAndEndsThePick) {
    struct Caso { const char* modo; std::vector<std::string> attesi; };
    for (const Caso& c : {Caso{"E", {"VerificaSuperamenti"}},
                          Caso{"S", {"VerificaSuperamenti", "CalcolaStatistiche", "CalcolaRischi", "CalcolaHIFalda"}}}) {
        prepara("IT", c.modo);
        passi.clear();
        apri();
        scegliPunto(1, 1);
        finestra->onModifica();
        finestra->close();
        EXPECT_EQ(passi, c.attesi) << c.modo;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        QTest::qWait(0);
    }
}

// The dialog's entry belongs to the point: closing the window (its close box, or a command that
// closes it) saves it as Conferma would before the closing work, which so reads the saved row.
TEST_F(FinestraContaminazione, ClosingSavesTheDialogsEntryBeforeTheClosingWork) {
    for (const std::string modo : {"E", "S"}) {
        prepara("IT", modo);
        apri();
        std::vector<long long> righeViste;
        const auto passo = [&] { righeViste.push_back(p->righe("Z1", "P1")); };
        finestra->impostaCalcoliChiusura({passo, passo, passo, passo});
        scegliPunto(1, 1);
        finestra->onAggiungi();
        Contaminanti& d = *finestra->dialogo();
        d.clickElenco(rigaDi(d.elenco(), kIdOrganico));
        d.riempiCaselle({"7", "7", "", "", ""});
        EXPECT_TRUE(finestra->close()) << modo;
        EXPECT_TRUE(dialogs.messages().empty()) << modo;
        EXPECT_EQ(righeViste, std::vector<long long>(modo == "S" ? 4 : 1, 1)) << modo;
        EXPECT_DOUBLE_EQ(salvato("ConcSuoloTQ", kIdOrganico), 7) << modo;
        QTest::qWait(0);
        EXPECT_TRUE(finestra.isNull()) << modo;
    }
}

// Closing with the dialog as the user left it: a changed entry is saved as its Conferma would save
// it; what Conferma refuses is told and keeps the window and the dialog open, with no closing work;
// a dialog left as it opened, or as its last Conferma left it, just closes and writes nothing.
TEST_F(FinestraContaminazione, ClosingAroundTheDialogSavesRefusesOrJustCloses) {
    const char* kTQOltreSS = "Attenzione, la concentrazione del Suolo T.Q. non può essere maggiore di quella del Suolo S.S.";
    const char* kTQMancante = "Attenzione, manca la concentrazione del Suolo T.Q.: scriverla nella relativa casella o "
                              "premere \"Calcola t.q.\". Senza di essa il rischio del suolo sarebbe calcolato da 0.";
    struct Caso {
        const char* nome;
        char modo;                  // 'A': a contaminant picked in the list; 'M': the stored row of kIdOrganico
        int id;                     // the contaminant picked in 'A'
        QStringList valori;         // typed; empty: the boxes left as they opened
        const char* messaggio;      // Conferma's refusal, or none
        double suoloTQ;             // kIdOrganico's stored soil t.q. afterwards (stored 10.2)
        long long righe;            // rows of P1 afterwards
    };
    const Caso casi[] = {
        {"A unchanged", 'A', kIdInorganico, {}, nullptr, 10.2, 1},
        {"A typed", 'A', kIdInorganico, {"7", "7", "", "", ""}, nullptr, 10.2, 2},
        {"A t.q. above s.s.", 'A', kIdInorganico, {"7", "8", "", "", ""}, kTQOltreSS, 10.2, 1},
        {"A s.s. without t.q.", 'A', kIdInorganico, {"7", "", "", "", ""}, kTQMancante, 10.2, 1},
        {"A not a number", 'A', kIdInorganico, {"7", "7x", "", "", ""}, "Il valore di \"Suolo t.q.\" non è un numero.",
         10.2, 1},
        {"A already present", 'A', kIdOrganico, {"7", "7", "", "", ""}, "Contaminante già presente nel punto : ID = 9101",
         10.2, 1},
        {"M unchanged", 'M', 0, {}, nullptr, 10.2, 1},
        {"M typed", 'M', 0, {"20", "16", "", "", ""}, nullptr, 16, 1},
        {"M emptied", 'M', 0, {"", "", "", "", ""},
         "Nessun valore inserito: le concentrazioni del contaminante non sono state modificate.", 10.2, 1},
    };
    for (const Caso& c : casi) {
        prepara();
        p->contaminante("Z1", "P1", kIdOrganico, "12", "10.2");
        passi.clear();
        dialogs.clear();
        apri();
        scegliPunto(1, 1);
        if (c.modo == 'A') {
            finestra->onAggiungi();
            finestra->dialogo()->clickElenco(rigaDi(finestra->dialogo()->elenco(), c.id));
        } else {
            finestra->onModifica();
            finestra->clickGriglia(1);
        }
        QPointer<Contaminanti> d = finestra->dialogo();
        if (!c.valori.isEmpty())
            d->riempiCaselle(c.valori);
        const int scrittePrima = scritture();

        const bool chiusa = finestra->close();
        EXPECT_EQ(chiusa, c.messaggio == nullptr) << c.nome;
        EXPECT_EQ(p->righe("Z1", "P1"), c.righe) << c.nome;
        EXPECT_DOUBLE_EQ(salvato("ConcSuoloTQ", kIdOrganico), c.suoloTQ) << c.nome;
        if (c.valori.isEmpty()) {
            EXPECT_EQ(scritture(), scrittePrima) << c.nome;   // nothing rewritten
        }
        if (chiusa) {
            EXPECT_TRUE(dialogs.messages().empty()) << c.nome;
            EXPECT_EQ(passi, std::vector<std::string>{"VerificaSuperamenti"}) << c.nome;
            QTest::qWait(0);
            EXPECT_TRUE(d.isNull()) << c.nome;
            continue;
        }
        EXPECT_EQ(scritture(), scrittePrima) << c.nome;
        ASSERT_EQ(dialogs.messages().size(), 1u) << c.nome;
        EXPECT_EQ(dialogs.messages()[0].text, QString::fromUtf8(c.messaggio)) << c.nome;
        EXPECT_TRUE(passi.empty()) << c.nome;
        ASSERT_FALSE(d.isNull()) << c.nome;
        EXPECT_TRUE(d->isVisible()) << c.nome;
        EXPECT_EQ(d->caselle(), c.valori) << c.nome;   // what was typed, for the user to mend
        // Cancelled, the entry no longer holds the window.
        d->annulla();
        EXPECT_TRUE(finestra->close()) << c.nome;
        QTest::qWait(0);
    }
}

// After a modify Conferma the boxes are empty; a second one (Enter again) must not turn the
// measured values into zeros. A 0 typed is still a value.
TEST_F(FinestraContaminazione, AModifyConfermaWithEveryBoxEmptyWritesNothing) {
    for (const char* lingua : {"IT", "UK"}) {
        prepara(lingua);
        p->contaminante("Z1", "P1", kIdOrganico, "12", "10.2");
        dialogs.clear();
        apri();
        scegliPunto(1, 1);
        finestra->onModifica();
        finestra->clickGriglia(1);
        Contaminanti& d = *finestra->dialogo();
        QTest::keyClick(d.casella(0), Qt::Key_Return);
        ASSERT_TRUE(dialogs.messages().empty()) << lingua;
        ASSERT_EQ(d.caselle(), QStringList({"", "", "", "", ""})) << lingua;
        const int scrittePrima = scritture();
        QTest::keyClick(d.casella(0), Qt::Key_Return);
        ASSERT_EQ(dialogs.messages().size(), 1u) << lingua;
        EXPECT_EQ(dialogs.messages()[0].text,
                  std::string(lingua) == "IT"
                      ? QString::fromUtf8("Nessun valore inserito: le concentrazioni del contaminante non sono state "
                                          "modificate.")
                      : QStringLiteral("No value was typed: the concentrations of the contaminant were not changed."));
        EXPECT_EQ(dialogs.messages()[0].icon, Dialogs::Icon::Warning);
        EXPECT_EQ(scritture(), scrittePrima) << lingua;
        EXPECT_DOUBLE_EQ(salvato("ConcSuoloSS", kIdOrganico), 12) << lingua;
        EXPECT_DOUBLE_EQ(salvato("ConcSuoloTQ", kIdOrganico), 10.2) << lingua;
        EXPECT_EQ(griglia().textMatrix(1, 3), "10.2") << lingua;

        d.riempiCaselle({"0", "", "", "", ""});
        d.findChild<QPushButton*>("Command3")->click();
        EXPECT_EQ(dialogs.messages().size(), 1u) << lingua;
        EXPECT_DOUBLE_EQ(salvato("ConcSuoloSS", kIdOrganico), 0) << lingua;
        EXPECT_DOUBLE_EQ(salvato("ConcSuoloTQ", kIdOrganico), 0) << lingua;
        delete finestra.data();
    }
}

// The dialog's list and the redraw after its save read the file: another program holding it is
// told in words and the dialog goes on; the save already done stays done.
TEST_F(FinestraContaminazione, TheDialogTellsOfAFileInUseAndGoesOn) {
    prepara();
    apri();
    scegliPunto(1, 1);
    finestra->onAggiungi();
    Contaminanti& d = *finestra->dialogo();
    dialogs.clear();
    {
        testsupport::FileBloccato blocco(p->db(), p->percorso, testsupport::FileBloccato::Blocco::Esclusivo);
        for (const char* opzione : {"VisSet2", "OrdCas"})
            EXPECT_NO_THROW(d.findChild<QRadioButton*>(opzione)->click()) << opzione;
    }
    ASSERT_EQ(dialogs.messages().size(), 2u);
    for (const auto& m : dialogs.messages())
        EXPECT_TRUE(m.text.contains(QString::fromUtf8("il file è in uso da un altro programma"))) << m.text.toStdString();
    d.findChild<QRadioButton*>("VisTutti")->click();
    ASSERT_GT(rigaDi(d.elenco(), kIdInorganico), 0);

    d.clickElenco(rigaDi(d.elenco(), kIdInorganico));
    d.riempiCaselle({"7", "7", "", "", ""});
    {
        testsupport::BloccoDopoSalvataggio blocco(p->db(), p->percorso);
        EXPECT_NO_THROW(d.findChild<QPushButton*>("Command3")->click());
        EXPECT_TRUE(blocco.preso());
    }
    ASSERT_EQ(dialogs.messages().size(), 3u);
    EXPECT_TRUE(dialogs.messages()[2].text.contains(QString::fromUtf8("il file è in uso da un altro programma")));
    EXPECT_EQ(p->righe("Z1", "P1"), 1);
    EXPECT_EQ(d.caselle(), QStringList({"", "", "", "", ""}));   // saved: closing asks nothing more
    EXPECT_TRUE(finestra->close());
    EXPECT_EQ(dialogs.messages().size(), 3u);
}

TEST_F(FinestraContaminazione, EnglishCaptions) {
    prepara("UK");
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Samplig points contaminations");
    EXPECT_EQ(pulsante("CmdAggiungiContaminante")->text(), "Add");
    EXPECT_EQ(pulsante("Command2")->text(), "General");
    EXPECT_EQ(griglia().textMatrix(0, 4), "Groundwater (mg/l)");
    scegliPunto(1, 1);
    finestra->onAggiungi();
    EXPECT_EQ(finestra->dialogo()->windowTitle(), "Contaminants for point : P1");
    EXPECT_EQ(finestra->dialogo()->findChild<QPushButton*>("Command1")->text(), "Set t.q.");
}

// Opened wide, the dialog gives each caption of its entry frame the room its text needs.
TEST_F(FinestraContaminazione, TheDialogsEntryCaptionsAreShownWhole) {
    for (const char* lingua : {"IT", "UK"}) {
        prepara(lingua);
        apri();
        scegliPunto(1, 1);
        finestra->onAggiungi();
        Contaminanti& d = *finestra->dialogo();
        d.clickElenco(rigaDi(d.elenco(), kIdOrganico));
        QApplication::processEvents();
        ASSERT_TRUE(d.largo());
        for (const QLabel* etichetta : d.findChild<QGroupBox*>("Frame1")->findChildren<QLabel*>())
            EXPECT_GE(etichetta->width(), etichetta->sizeHint().width()) << etichetta->text().toStdString() << lingua;
        d.annulla();
        delete finestra.data();
    }
}

// A fixed border with a close box only: no minimise or maximise box, and the user cannot
// resize it, narrow or wide.
TEST_F(FinestraContaminazione, TheDialogHasAFixedBorderAndACloseBoxOnly) {
    prepara();
    apri();
    scegliPunto(1, 1);
    finestra->onAggiungi();
    Contaminanti& d = *finestra->dialogo();
    const Qt::WindowFlags f = d.windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    for (bool largo : {false, true}) {
        if (largo)
            d.clickElenco(rigaDi(d.elenco(), kIdOrganico));
        QApplication::processEvents();
        ASSERT_EQ(d.largo(), largo);
        EXPECT_EQ(d.minimumSize(), d.maximumSize()) << largo;
        EXPECT_EQ(d.size(), d.minimumSize()) << largo;
    }
    const int largoW = d.width();
    d.annulla();
    QApplication::processEvents();
    EXPECT_LT(d.width(), largoW);
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
}

// The concentrations' text-file buttons: an import rebuilds the tree from the new data, empties
// the grid and waits for a point before the contaminant commands; the export writes the file.
TEST_F(FinestraContaminazione, ConcentrationsImportAndExportButtons) {
    prepara();
    p->contaminante("Z1", "P1", kIdOrganico, "5");
    apri();
    scegliPunto(1, 1);
    ASSERT_TRUE(pulsante("CmdModificaContaminante")->isEnabled());

    const std::string file = cartella.textFile("conc.csv", "Z1;P2;" + std::to_string(kIdInorganico) + ";7;6;0;0;0\r\n");
    dialogs.answerNext(Dialogs::Answer::Yes);
    dialogs.chooseFile(QString::fromStdString(file));
    pulsante("Command18")->click();
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages().back().text, "Importazione terminata");
    EXPECT_EQ(griglia().rows(), 1);
    for (const char* nome : {"CmdAggiungiContaminante", "CmdEliminaContaminante", "CmdIdrocarburi",
                             "CmdModificaContaminante"})
        EXPECT_FALSE(pulsante(nome)->isEnabled()) << nome;
    EXPECT_EQ(finestra->nodoEvidenziato(), nullptr);
    ASSERT_NE(finestra->albero()->node("Liv0"), nullptr);
    EXPECT_EQ(finestra->albero()->node("Liv0")->child(0)->childCount(), 2);
    EXPECT_EQ(p->righe("Z1", "P1"), 0);
    scegliPunto(1, 2);
    ASSERT_EQ(griglia().rows(), 2);
    EXPECT_EQ(griglia().rowData(1), kIdInorganico);

    dialogs.clear();
    const std::string uscita = cartella.file("uscita.txt");
    dialogs.chooseFile(QString::fromStdString(uscita));
    pulsante("Command3")->click();
    EXPECT_EQ(dialogs.messages().back().text, "Esportazione terminata");
    EXPECT_EQ(platform::system::readTextFile(cartella.file("uscita.csv")),
              "Z1;P2;" + std::to_string(kIdInorganico) + ";7;6;0;0;0\r\n\r\n");
}

// The spreadsheet button writes the view shown: the point view titled by zone and frame.
TEST_F(FinestraContaminazione, SpreadsheetButtonWritesThePointView) {
    qputenv("TMPDIR", QByteArray::fromStdString(cartella.path()));
    prepara();
    p->contaminante("Z1", "P1", kIdOrganico, "5");
    apri();
    scegliPunto(1, 1);
    pulsante("Command1")->click();
    ASSERT_EQ(apritore.opened.size(), 1u);
    const std::string testi =
        testsupport::workbookTexts(apritore.opened[0].toLocalFile().toStdString());
    for (const char* atteso : {"ZONA : Z1 - CONTAMINANTI RITROVATI NEL PUNTO DI CAMPIONAMENTO: P1", "ZZ Alfa",
                               "Suolo SS (mg/kg ss)"})
        EXPECT_NE(testi.find(atteso), std::string::npos) << atteso;
    qunsetenv("TMPDIR");
}
