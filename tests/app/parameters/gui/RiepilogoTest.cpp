#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "FinestraParametri.h"
#include "app/parameters/gui/Riepilogo.h"
#include "app/common/ProgramState.h"
#include "app/common/gui/EditAperto.h"
#include "app/shell/ComandiChiusura.h"
#include "app/shell/ProgettoCon.h"
#include "app/shell/gui/CatalogoFinestre.h"
#include "app/shell/gui/Menu.h"
#include "app/store/ModelloProgetto.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FileBloccato.h"
#include "support/TempFolder.h"

namespace parametritest {
namespace {

// A catalogue of three records listed as IDs 3, 7, 9; only 7 may have its Kd corrected.
class RiepilogoTest : public ::testing::Test {
protected:
    explicit RiepilogoTest(const std::string& lingua = "IT") : p(lingua, ',') {
        p.catalogo({{7, 2, 1790, 123.456789, 1}, {3, 1, 0.00012, 61.7, 0}, {9, 3, 0, 0, 0}});
    }
    Riepilogo& apri() {
        finestra = std::make_unique<Riepilogo>(p.contesto());
        finestra->resize(1200, 600);
        finestra->show();
        finestra->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        return *finestra;
    }
    double stored(const char* campo, int id, const char* tabella = "ElencoContaminanti") {
        return p.valore(std::string("SELECT ") + campo + " FROM " + tabella + " WHERE ID = ?", {id}).toDouble();
    }
    QLineEdit& editor() { return *finestra->InsTab(); }
    void digita(const char* testo) {
        editor().clear();
        QTest::keyClicks(&editor(), testo);
    }
    // Focus to the option of the view shown: the editor loses it, as when the user clicks elsewhere.
    void altrove() {
        finestra->SelTos()->setFocus();
        QApplication::processEvents();
    }

    testsupport::FileBloccato altroProgramma() {
        return {p.db(), p.copia.path(), testsupport::FileBloccato::Blocco::Scrittura};
    }

    // Closing over a value that cannot be stored, as the main window's commands close the
    // window (asking it first, then closing its sub-window): both refuse, the refusal is told with
    // `motivo`, the editor stays on the typed text and nothing is written. Put right, it closes.
    void chiusuraRifiutata(const char* digitato, bool fileInUso, const QString& motivo) {
        SCOPED_TRACE(digitato);
        QMdiArea area;
        area.resize(1200, 600);
        QPointer<Riepilogo> w = new Riepilogo(p.contesto());
        QMdiSubWindow* sotto = area.addSubWindow(w);
        area.show();
        sotto->showMaximized();
        p.dialogs.clear();
        CliccaCella(w->griglia(), 2, 5);
        w->InsTab()->selectAll();
        QTest::keyClicks(w->InsTab(), digitato);
        {
            std::optional<testsupport::FileBloccato> blocco;
            if (fileInUso)
                blocco.emplace(p.db(), p.copia.path(), testsupport::FileBloccato::Blocco::Scrittura);
            auto* edit = dynamic_cast<EditAperto*>(w.data());
            ASSERT_TRUE(edit);
            EXPECT_FALSE(edit->salvaEditAperto());
            EXPECT_FALSE(sotto->close());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(w);
        ASSERT_EQ(p.dialogs.messages().size(), 2u);
        for (const auto& m : p.dialogs.messages())
            EXPECT_TRUE(m.text.contains(motivo)) << m.text.toStdString();
        EXPECT_TRUE(w->InsTab()->isVisible());
        EXPECT_EQ(w->InsTab()->text().toStdString(), digitato);
        EXPECT_EQ(w->Griglia().textMatrix(2, 5), "1,79E+03");
        EXPECT_DOUBLE_EQ(stored("Sol", 7), 1790);

        w->InsTab()->selectAll();
        QTest::keyClicks(w->InsTab(), "25");
        EXPECT_TRUE(sotto->close());
        EXPECT_DOUBLE_EQ(stored("Sol", 7), 25);
        for (const char* tabella : {"ElencoContaminanti", "ElencoContaminantiUK"})
            p.db().execute(std::string("UPDATE ") + tabella + " SET Sol = 1790 WHERE ID = 7");
    }

    ProgettoConFinestra p;
    std::unique_ptr<Riepilogo> finestra;
};

TEST_F(RiepilogoTest, TheChemicalPhysicalViewOpensFirstWithItsHeadsFormatsAndRowIds) {
    Riepilogo& w = apri();
    EXPECT_EQ(w.TipoVista(), kVistaChimicoFisici);
    EXPECT_EQ(w.windowTitle(), "Database dei parametri");
    EXPECT_EQ(w.TitoloGriglia(), " Parametri chimico - fisici");
    EXPECT_TRUE(w.Stampa()->isVisible());
    EXPECT_TRUE(w.SelChi()->isChecked());
    const auto& g = w.Griglia();
    ASSERT_EQ(g.rows(), 4);
    ASSERT_EQ(g.cols(), 10);
    EXPECT_EQ(g.fixedCols(), 1);
    const QStringList teste = {"Contaminante", "MW", "H", "Koc/Kd", "logKow", "Sol (mg/l)", "VaPr (mmHg)",
                               "Dair (cm2/s)", "Dwat (cm/s2)", ""};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(g.textMatrix(0, c), teste[c]) << c;
    EXPECT_TRUE(g.colHidden(9));
    EXPECT_EQ(g.textMatrix(1, 0), "Sostanza 3");
    EXPECT_EQ(g.textMatrix(1, 5), "1,20E-04");
    EXPECT_EQ(g.textMatrix(2, 3), "1,23E+02");
    EXPECT_EQ(g.textMatrix(2, 9), "1");
    EXPECT_EQ(g.rowData(1), 3);
    EXPECT_EQ(g.rowData(2), 7);
    EXPECT_EQ(g.cellAlignment(1, 0), platform::ui::kAlignLeftCenter);
    EXPECT_EQ(g.cellAlignment(1, 5), platform::ui::kAlignRightTop);
    EXPECT_EQ(g.cellAlignment(0, 5), platform::ui::kAlignLeftCenter);

    QTest::mouseClick(w.SelTos(), Qt::LeftButton);
    EXPECT_EQ(w.TipoVista(), kVistaTossicologici);
    EXPECT_EQ(w.TitoloGriglia(), " Parametri tossicologici");
    ASSERT_EQ(w.Griglia().cols(), 5);
    EXPECT_EQ(w.Griglia().textMatrix(0, 1), "TDI ing.(mg/Kg/giorno)");
    EXPECT_EQ(w.Griglia().textMatrix(0, 4), "SF inal(mg/Kg/giorno)^-1");
    EXPECT_EQ(w.Griglia().textMatrix(1, 1), "0,004");
    EXPECT_EQ(w.Griglia().textMatrix(1, 3), "");
    EXPECT_EQ(w.Griglia().rowData(1), 0);
}

TEST_F(RiepilogoTest, TheEditorOpensOnSolubilityAndOnKdOnlyWhereTheCatalogueAllowsIt) {
    Riepilogo& w = apri();
    struct Caso {
        int riga;
        int colonna;
        bool apre;
    };
    for (const Caso& c : {Caso{1, 5, true}, Caso{3, 5, true}, Caso{2, 3, true}, Caso{1, 3, false},
                          Caso{1, 0, false}, Caso{0, 5, false}, Caso{2, 4, false}}) {
        editor().hide();
        CliccaCella(w.griglia(), c.riga, c.colonna);
        EXPECT_EQ(editor().isVisible(), c.apre) << c.riga << "," << c.colonna;
        if (c.apre) {
            EXPECT_EQ(w.RigaInModifica(), c.riga);
            EXPECT_EQ(w.ColonnaInModifica(), c.colonna);
            // Row 3 holds zero, which opens empty; the others open on the text shown.
            EXPECT_EQ(editor().text(), c.riga == 3 ? QString() : w.Griglia().textMatrix(c.riga, c.colonna));
        }
    }
    editor().hide();
    QTest::mouseClick(w.SelTos(), Qt::LeftButton);
    CliccaCella(w.griglia(), 1, 2);
    EXPECT_FALSE(editor().isVisible());
}

TEST_F(RiepilogoTest, ACommitOnFocusLossWritesTheCellToBothCatalogueTables) {
    Riepilogo& w = apri();
    CliccaCella(w.griglia(), 2, 5);
    digita("2500.5");   // "." becomes the program's ","
    EXPECT_EQ(editor().text(), "2500,5");
    altrove();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(w.Griglia().textMatrix(2, 5), "2500,5");
    EXPECT_DOUBLE_EQ(stored("Sol", 7), 2500.5);
    EXPECT_DOUBLE_EQ(stored("Sol", 7, "ElencoContaminantiUK"), 2500.5);
    EXPECT_DOUBLE_EQ(stored("KocKol", 7), 123.456789);   // the other cell of the row keeps every digit

    // Drawn again: the saved value in the scientific format.
    QTest::mouseClick(w.SelTos(), Qt::LeftButton);
    QTest::mouseClick(w.SelChi(), Qt::LeftButton);
    EXPECT_EQ(w.Griglia().textMatrix(2, 5), "2,50E+03");
}

TEST_F(RiepilogoTest, AnUntouchedCellKeepsItsStoredPrecision) {
    Riepilogo& w = apri();
    CliccaCella(w.griglia(), 2, 3);
    ASSERT_TRUE(editor().isVisible());
    altrove();
    CliccaCella(w.griglia(), 2, 5);
    QTest::keyClick(&editor(), Qt::Key_Down);
    QTest::keyClick(&editor(), Qt::Key_Up);
    altrove();
    EXPECT_DOUBLE_EQ(stored("KocKol", 7), 123.456789);
    EXPECT_DOUBLE_EQ(stored("Sol", 7), 1790);
    EXPECT_DOUBLE_EQ(stored("Sol", 9), 0);
}

TEST_F(RiepilogoTest, UpAndDownCommitAndMoveAlongSolubilityOnly) {
    Riepilogo& w = apri();
    CliccaCella(w.griglia(), 2, 5);
    digita("11");
    QTest::keyClick(&editor(), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(stored("Sol", 7), 11);
    EXPECT_EQ(w.RigaInModifica(), 3);
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(w.SpostamentoDaTastiera(), 0);
    // Row 3 holds zero: its editor opens empty.
    digita("33");
    QTest::keyClick(&editor(), Qt::Key_Down);   // the last row: commit, no move
    EXPECT_DOUBLE_EQ(stored("Sol", 9), 33);
    EXPECT_EQ(w.RigaInModifica(), 3);
    EXPECT_TRUE(editor().isVisible());
    QTest::keyClick(&editor(), Qt::Key_Up);
    QTest::keyClick(&editor(), Qt::Key_Up);
    EXPECT_EQ(w.RigaInModifica(), 1);
    digita("1");
    QTest::keyClick(&editor(), Qt::Key_Up);     // row 1: commit, the editor stays on it
    EXPECT_EQ(w.RigaInModifica(), 1);
    EXPECT_DOUBLE_EQ(stored("Sol", 3), 1);

    altrove();
    CliccaCella(w.griglia(), 2, 3);
    digita("99");
    QTest::keyClick(&editor(), Qt::Key_Down);   // Koc/Kd: commit, no move
    EXPECT_DOUBLE_EQ(stored("KocKol", 7), 99);
    EXPECT_EQ(w.RigaInModifica(), 2);
    EXPECT_EQ(w.ColonnaInModifica(), 3);
}

TEST_F(RiepilogoTest, AnEmptiedEditorStoresZeroAndReopensEmpty) {
    Riepilogo& w = apri();
    CliccaCella(w.griglia(), 1, 5);
    Svuota(&editor());
    altrove();
    EXPECT_EQ(w.Griglia().textMatrix(1, 5), "0");
    EXPECT_DOUBLE_EQ(stored("Sol", 3), 0);
    CliccaCella(w.griglia(), 1, 5);
    EXPECT_EQ(editor().text(), "");
}

// Digits typed after a zero shown in exponent form would change only the exponent; a
// zero opens empty whatever its written form, so what the user types is what is stored.
TEST_F(RiepilogoTest, ACellThatHoldsZeroOpensEmptyAndTakesTheTypedValue) {
    Riepilogo& w = apri();
    struct Caso {
        QString cella;
        QString editore;   // what the editor opens with
        double salvato;    // Sol of ID 9 after "5" is typed at the caret and committed
    };
    // Cells that are no zero open as they stand: the test of the editor's opening covers them.
    const Caso casi[] = {
        {"0,00E+00", "", 5},
        {"0", "", 5},
        {"0,0", "", 5},
        {"0.00E+00", "", 5},
    };
    for (const Caso& c : casi) {
        w.griglia().setTextMatrix(3, 5, c.cella);
        CliccaCella(w.griglia(), 3, 5);
        ASSERT_TRUE(editor().isVisible());
        EXPECT_EQ(editor().text(), c.editore) << c.cella.toStdString();
        EXPECT_EQ(editor().cursorPosition(), editor().text().size());
        QTest::keyClicks(&editor(), "5");
        altrove();
        EXPECT_DOUBLE_EQ(stored("Sol", 9), c.salvato) << c.cella.toStdString();
        EXPECT_DOUBLE_EQ(stored("Sol", 9, "ElencoContaminantiUK"), c.salvato) << c.cella.toStdString();
        p.db().execute("UPDATE ElencoContaminanti SET Sol = 0 WHERE ID = 9");
        p.db().execute("UPDATE ElencoContaminantiUK SET Sol = 0 WHERE ID = 9");
    }
    EXPECT_TRUE(p.dialogs.messages().empty());
}

TEST_F(RiepilogoTest, TextThatIsNoNumberIsRefusedWithAWarningNamingTheContaminant) {
    Riepilogo& w = apri();
    CliccaCella(w.griglia(), 2, 5);
    digita("1,,5");
    altrove();
    ASSERT_EQ(p.dialogs.messages().size(), 1u);
    EXPECT_TRUE(p.dialogs.messages()[0].text.contains("Sostanza 7"));
    EXPECT_TRUE(p.dialogs.messages()[0].text.contains("Sol (mg/l)"));
    EXPECT_DOUBLE_EQ(stored("Sol", 7), 1790);
    EXPECT_EQ(w.Griglia().textMatrix(2, 5), "1,79E+03");
}

// A value refused on leaving the cell (by focus or by scrolling) is told, and the cell goes on
// showing what the catalogue holds.
TEST_F(RiepilogoTest, AValueRefusedOnLeavingIsToldAndTheCellShowsTheStoredValue) {
    Riepilogo& w = apri();
    w.resize(500, 600);   // narrow enough for the grid to scroll sideways
    QScrollBar* barra = w.griglia().tableView()->horizontalScrollBar();
    struct Caso {
        const char* come;
        std::function<void()> lascia;
    };
    const Caso casi[] = {
        {"focus", [&] { altrove(); }},
        {"scorrimento", [&] { barra->setValue(barra->value() == 0 ? barra->maximum() : 0); }},
    };
    for (const Caso& c : casi) {
        CliccaCella(w.griglia(), 2, 5);
        ASSERT_TRUE(editor().isVisible()) << c.come;
        digita("2500");
        p.dialogs.clear();
        {
            testsupport::FileBloccato blocco = altroProgramma();
            c.lascia();
        }
        ASSERT_EQ(p.dialogs.messages().size(), 1u) << c.come;
        EXPECT_TRUE(p.dialogs.messages()[0].text.contains("in uso da un altro programma"))
            << p.dialogs.messages()[0].text.toStdString();
        EXPECT_FALSE(editor().isVisible()) << c.come;
        EXPECT_EQ(w.Griglia().textMatrix(2, 5), "1,79E+03") << c.come;
        EXPECT_DOUBLE_EQ(stored("Sol", 7), 1790) << c.come;
    }
}

TEST_F(RiepilogoTest, ClosingOverARefusedValueKeepsTheWindowOnTheTypedText) {
    chiusuraRifiutata("1,,5", false, "1,,5");
    chiusuraRifiutata("2500", true, "il file è in uso da un altro programma");
}

// Escape gives the edit up without a write: the one way out of a cell whose every value is
// refused, as while another program holds the file.
TEST_F(RiepilogoTest, EscapeGivesTheEditUpAndWritesNothing) {
    Riepilogo& w = apri();
    testsupport::FileBloccato blocco = altroProgramma();
    CliccaCella(w.griglia(), 2, 5);
    digita("2500");
    QTest::keyClick(&editor(), Qt::Key_Escape);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(w.Griglia().textMatrix(2, 5), "1,79E+03");
    // The keyboard is back on the grid, on the cell given up.
    EXPECT_EQ(QApplication::focusWidget(), w.griglia().tableView());
    EXPECT_EQ(w.griglia().row(), 2);
    EXPECT_EQ(w.griglia().col(), 5);
    altrove();
    EXPECT_TRUE(finestra->close());
    finestra.release();   // deleted on close
    EXPECT_TRUE(p.dialogs.messages().empty());
    blocco.rilascia();
    EXPECT_DOUBLE_EQ(stored("Sol", 7), 1790);
    EXPECT_DOUBLE_EQ(stored("Sol", 7, "ElencoContaminantiUK"), 1790);
}

// One click on a cell of solubility that the grid shows in part (cut at its right or bottom edge,
// or under the fixed name column or head row after a scroll) brings the cell whole into view and
// opens the editor on it at once, over no fixed part; the view's own later scroll to the current
// cell finds it in place and leaves the editor open.
TEST_F(RiepilogoTest, OneClickOnACutCellBringsItWholeIntoViewAndOpensTheEditorOnIt) {
    std::vector<ProgettoParametri::Voce> voci;
    for (int id = 1; id <= 40; ++id)
        voci.push_back({id, id, 1000.0 + id, 50, 0});
    p.catalogo(voci);
    Riepilogo& w = apri();
    QTableView* t = w.griglia().tableView();
    const QModelIndex cella0 = t->model()->index(12, kColonnaSol);
    const int nomi = t->columnWidth(0);
    const int teste = t->rowHeight(0);
    // The window resized until the grid's viewport is so wide and so high.
    const auto vista = [&](int larga, int alta) {
        for (int volta = 0; volta < 3; ++volta) {
            const QSize ora = t->viewport()->size();
            w.resize(w.width() + larga - ora.width(), w.height() + alta - ora.height());
            QApplication::processEvents();
        }
    };
    const QRect intera = t->visualRect(cella0);
    struct Caso {
        const char* dove;
        bool dalBordo;                  // cut by the grid's edge, before any scroll
        std::function<void()> taglia;
    };
    const Caso casi[] = {
        {"right edge", true, [&] { vista(intera.left() + intera.width() / 2, 600); }},
        {"bottom edge", true, [&] { vista(1000, intera.top() + intera.height() / 2); }},
        {"under the names", false,
         [&] {
             vista(intera.left() - nomi, 600);
             QScrollBar* barra = t->horizontalScrollBar();
             barra->setValue(barra->maximum());
             barra->setValue(intera.left() - nomi + intera.width() / 2);
         }},
        {"under the head row", false,
         [&] {
             vista(1000, 200);
             QScrollBar* barra = t->verticalScrollBar();
             barra->setValue(barra->maximum());
             barra->setValue(intera.top() - teste + intera.height() / 2);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dove);
        t->horizontalScrollBar()->setValue(0);
        t->verticalScrollBar()->setValue(0);
        c.taglia();
        QApplication::processEvents();
        const QRect corpo(nomi, teste, t->viewport()->width() - nomi, t->viewport()->height() - teste);
        const QRect mostrata = t->visualRect(cella0).intersected(corpo);
        ASSERT_FALSE(mostrata.isEmpty());
        if (c.dalBordo) {
            ASSERT_NE(mostrata, t->visualRect(cella0));
        }
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, mostrata.center());
        ASSERT_TRUE(editor().isVisible());
        EXPECT_EQ(w.RigaInModifica(), 12);
        EXPECT_EQ(w.ColonnaInModifica(), kColonnaSol);
        EXPECT_EQ(editor().geometry().topLeft(), t->visualRect(cella0).topLeft());
        EXPECT_EQ(editor().width(), intera.width());
        EXPECT_TRUE(corpo.contains(editor().geometry()))
            << editor().x() << "," << editor().y() << " " << editor().width() << "x" << editor().height();
        t->scrollTo(cella0);
        QApplication::processEvents();
        EXPECT_TRUE(editor().isVisible());
        EXPECT_EQ(editor().geometry().topLeft(), t->visualRect(cella0).topLeft());
        QTest::keyClick(&editor(), Qt::Key_Escape);
    }
    EXPECT_TRUE(p.dialogs.messages().empty());
}

TEST_F(RiepilogoTest, ARecordGoneFromTheCatalogueIsReportedByItsId) {
    Riepilogo& w = apri();
    p.db().execute("DELETE FROM ElencoContaminanti WHERE ID = 7");
    CliccaCella(w.griglia(), 2, 5);
    digita("5");
    altrove();
    ASSERT_EQ(p.dialogs.messages().size(), 1u);
    EXPECT_TRUE(p.dialogs.messages()[0].text.contains("ID 7"));
    EXPECT_DOUBLE_EQ(stored("Sol", 7, "ElencoContaminantiUK"), 1790);
}

TEST_F(RiepilogoTest, ClosingTheWindowCommitsThePendingEditAndAOneRowCatalogueSaves) {
    p.catalogo({{5, 1, 10, 20, 1}});
    Riepilogo& w = apri();
    ASSERT_EQ(w.Griglia().rows(), 2);
    CliccaCella(w.griglia(), 1, 3);
    digita("42");
    finestra->close();
    EXPECT_DOUBLE_EQ(stored("KocKol", 5), 42);
    EXPECT_DOUBLE_EQ(stored("Sol", 5), 10);
    finestra.release();   // deleted on close
}

TEST_F(RiepilogoTest, ACatalogueThatCannotBeReadIsToldAndShowsTheHeadAlone) {
    p.db().execute("DROP TABLE ElencoContaminanti");
    Riepilogo& w = apri();
    EXPECT_EQ(w.Griglia().rows(), 1);
    EXPECT_EQ(w.TipoVista(), kVistaChimicoFisici);
    ASSERT_GE(p.dialogs.messages().size(), 1u);
    EXPECT_TRUE(p.dialogs.messages()[0].text.startsWith("I parametri non sono stati letti"));
    CliccaCella(w.griglia(), 0, 5);
    EXPECT_FALSE(editor().isVisible());
}

// Opened while another program holds the file whole: the cause in words naming the file, in the
// user's language; SQLite's text and statement only in the details.
TEST_F(RiepilogoTest, AFileHeldByAnotherProgramWhenTheWindowOpensIsToldInWordsNamingTheFile) {
    struct Caso { const char* lingua; std::string atteso; };
    for (const Caso& c : {Caso{"IT", "I parametri non sono stati letti: il file " + p.copia.path() +
                                         " è in uso da un altro programma"},
                          Caso{"UK", "The parameters could not be read: the file " + p.copia.path() +
                                         " is in use by another program"}}) {
        p.stato.Lingua = c.lingua;
        p.stato.PercorsoProgetto = p.copia.path();
        p.dialogs.clear();
        {
            testsupport::FileBloccato blocco(p.db(), p.copia.path(), testsupport::FileBloccato::Blocco::Esclusivo);
            apri();
        }
        ASSERT_GE(p.dialogs.messages().size(), 1u) << c.lingua;
        EXPECT_EQ(p.dialogs.messages()[0].text.toStdString(), c.atteso);
        EXPECT_TRUE(p.dialogs.messages()[0].detail.contains("database is locked"))
            << p.dialogs.messages()[0].detail.toStdString();
    }
}

TEST_F(RiepilogoTest, TheCatalogueOpensTheSummaryFromItsMenuEntry) {
    const Catalogo& catalogo = CatalogoFinestre();
    const auto riga = std::find_if(catalogo.begin(), catalogo.end(),
                                   [](const RigaCatalogo& r) { return r.finestra == Finestra::Riepilogo; });
    ASSERT_NE(riga, catalogo.end());
    EXPECT_EQ(riga->voce, VoceMenu::MenuParametri);
    ASSERT_TRUE(riga->fabbrica);
    std::unique_ptr<QWidget> w(riga->fabbrica(p.contesto(), nullptr));
    EXPECT_TRUE(dynamic_cast<Riepilogo*>(w.get()));
}

TEST_F(RiepilogoTest, TheViewIsReadAgainEachTimeTheWindowBecomesTheActiveChild) {
    QMdiArea area;
    area.resize(1000, 600);
    auto* riepilogo = new Riepilogo(p.contesto());
    QMdiSubWindow* sotto = area.addSubWindow(riepilogo);
    QMdiSubWindow* altra = area.addSubWindow(new QWidget);
    area.show();
    sotto->show();
    altra->show();
    area.setActiveSubWindow(sotto);
    QTest::mouseClick(riepilogo->SelTos(), Qt::LeftButton);
    area.setActiveSubWindow(altra);
    p.db().execute("UPDATE ElencoContaminanti SET TDIIng = 0.5 WHERE ID = 3");
    EXPECT_EQ(riepilogo->Griglia().textMatrix(1, 1), "0,004");
    area.setActiveSubWindow(sotto);
    EXPECT_EQ(riepilogo->TipoVista(), kVistaTossicologici);
    EXPECT_EQ(riepilogo->Griglia().textMatrix(1, 1), "0,5");
}

// The summary opened from the main window's menu, over a project of the template's catalogue.
class RiepilogoNelMenu : public ::testing::Test {
protected:
    RiepilogoNelMenu() {
        dialogs.chooseFile(QString::fromStdString(progetto));
        m.onMenuApri();
        m.naviga(VoceMenu::MenuParametri);
        if (QWidget* finestra = m.finestra(Finestra::Riepilogo))
            w = finestra->findChild<Riepilogo*>();
        m.show();
        QApplication::processEvents();
    }
    static ProgramState statoItaliano() {
        ProgramState s;
        s.Lingua = "IT";
        s.ModoProgramma = "E";
        return s;
    }
    static void niente(ProgramState&, Notifier&) {}
    double sol(long id) {
        return stato.DatabaseProgetto.scalar("SELECT Sol FROM ElencoContaminanti WHERE ID = ?", {id}).toDouble();
    }
    // A menu of the menu bar opened with the mouse over the editor.
    void apriMenu() {
        QMenuBar* barra = m.menuBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(barra->actions().front()).center());
        ASSERT_TRUE(QApplication::activePopupWidget());
        QApplication::processEvents();   // the menu's own activation, ignored while it is open
    }

    testsupport::TempFolder cartella;
    const std::string progetto = testshell::progettoCon(cartella, "p.mdb", 1, 0);
    ProgramState stato = statoItaliano();
    platform::ui::ScriptedDialogs dialogs;
    ModelloProgetto modello;
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.path()};
    Menu m{Programma{stato, dialogs, modello, componenti, {niente, niente, niente, {}, {}},
                     cartella.copyOfTemplate("Corvanel31.mdb"), {}}};
    QPointer<Riepilogo> w;
};

// The main window's commands that close the summary ask it first: over a value the file refuses,
// each stops and leaves the window open on the typed text; given up with Escape, the command goes on.
TEST_F(RiepilogoNelMenu, ACommandThatClosesTheSummaryStopsAtARefusedValue) {
    const std::string altro = testshell::progettoCon(cartella, "altro.mdb", 1, 0);
    ASSERT_EQ(stato.PercorsoProgetto, progetto);
    ASSERT_TRUE(w);
    CliccaCella(w->griglia(), 1, 5);
    ASSERT_TRUE(w->InsTab()->isVisible());
    const QString cella = w->Griglia().textMatrix(1, 5);
    const long id = w->Griglia().rowData(1);
    const double prima = sol(id);
    w->InsTab()->selectAll();
    QTest::keyClicks(w->InsTab(), "2500");
    testsupport::FileBloccato blocco(stato.DatabaseProgetto, progetto, testsupport::FileBloccato::Blocco::Scrittura);

    for (const testshell::ComandoChiusura& c : testshell::ComandiCheChiudono(m, dialogs, cartella, altro)) {
        dialogs.clear();
        c.esegui();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(w) << c.comando;
        ASSERT_FALSE(dialogs.messages().empty()) << c.comando;
        EXPECT_TRUE(dialogs.messages().back().text.contains("in uso da un altro programma")) << c.comando;
        EXPECT_TRUE(w->InsTab()->isVisible()) << c.comando;
        EXPECT_EQ(w->InsTab()->text().toStdString(), "2500") << c.comando;
        EXPECT_EQ(w->Griglia().textMatrix(1, 5), cella) << c.comando;
        EXPECT_EQ(stato.PercorsoProgetto, progetto) << c.comando;
    }
    EXPECT_FALSE(std::filesystem::exists(cartella.file("nuovo.mdb")));

    QTest::keyClick(w->InsTab(), Qt::Key_Escape);
    EXPECT_FALSE(w->InsTab()->isVisible());
    blocco.rilascia();
    dialogs.clear();
    m.esegui(VoceMenu::MenuDiretta);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    for (const auto& messaggio : dialogs.messages())
        ADD_FAILURE() << messaggio.text.toStdString();
    EXPECT_DOUBLE_EQ(sol(id), prima);
}

// A menu opened over the editor and closed again, with the mouse or with Escape, leaves the edit
// pending whatever was typed: nothing is told, nothing written, the editor keeps the text, and the
// keyboard comes back to it (after Escape, from the menu bar at the next Escape).
TEST_F(RiepilogoNelMenu, AMenuClosedWithTheMouseOrWithEscapeLeavesTheEditPending) {
    ASSERT_TRUE(w);
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    const QString cella = w->Griglia().textMatrix(1, 5);
    const long id = w->Griglia().rowData(1);
    const double prima = sol(id);
    QMenuBar* barra = m.menuBar();
    const QPoint titolo = barra->actionGeometry(barra->actions().front()).center();
    struct Caso {
        const char* come;
        std::function<void()> chiudi;
    };
    const Caso casi[] = {
        {"mouse", [&] { QTest::mouseClick(barra, Qt::LeftButton, {}, titolo); }},
        {"Escape",
         [&] {
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
             QApplication::processEvents();
             QTest::keyClick(barra, Qt::Key_Escape);
         }},
    };
    for (const Caso& c : casi)
        for (const char* digitato : {"1.2.3", "25"}) {
            SCOPED_TRACE(std::string(c.come) + " " + digitato);
            dialogs.clear();
            CliccaCella(w->griglia(), 1, 5);
            ASSERT_TRUE(w->InsTab()->isVisible());
            w->InsTab()->selectAll();
            QTest::keyClicks(w->InsTab(), digitato);
            const QString scritto = w->InsTab()->text();
            ASSERT_NO_FATAL_FAILURE(apriMenu());
            c.chiudi();
            QApplication::processEvents();
            EXPECT_FALSE(QApplication::activePopupWidget());
            for (const auto& messaggio : dialogs.messages())
                ADD_FAILURE() << messaggio.text.toStdString();
            EXPECT_TRUE(w->InsTab()->isVisible());
            EXPECT_EQ(w->InsTab()->text(), scritto);
            EXPECT_EQ(QApplication::focusWidget(), w->InsTab());
            EXPECT_EQ(w->Griglia().textMatrix(1, 5), cella);
            EXPECT_DOUBLE_EQ(sol(id), prima);
            QTest::keyClick(w->InsTab(), Qt::Key_Escape);
        }
}

// Left pending on the menu bar by Escape, an edit is settled by the user's next click on a cell as a
// loss of focus settles it: committed (or refused, told) before the editor moves or goes, whether
// or not the clicked cell takes an editor.
TEST_F(RiepilogoNelMenu, AnEditLeftPendingIsSettledByAClickOnAnyOtherCell) {
    ASSERT_TRUE(w);
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    const long id = w->Griglia().rowData(1);
    struct Caso {
        const char* cella;
        int riga, colonna;
        const char* digitato;
        std::optional<double> scritto;   // none: refused
        bool editorDopo;                 // the clicked cell takes an editor
    };
    const Caso casi[] = {
        {"solubility of another row", 2, 5, "25", 25, true},
        {"molecular weight", 2, 1, "30", 30, false},
        {"contaminant's name", 2, 0, "35", 35, false},
        {"molecular weight, over text that is no number", 2, 1, "1.2.3", std::nullopt, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cella + std::string(" ") + c.digitato);
        dialogs.clear();
        const QString cella = w->Griglia().textMatrix(1, 5);
        const double prima = sol(id);
        CliccaCella(w->griglia(), 1, 5);
        w->InsTab()->selectAll();
        QTest::keyClicks(w->InsTab(), c.digitato);
        ASSERT_NO_FATAL_FAILURE(apriMenu());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_TRUE(w->InsTab()->isVisible());

        CliccaCella(w->griglia(), c.riga, c.colonna);
        EXPECT_EQ(dialogs.messages().size(), c.scritto ? 0u : 1u);
        EXPECT_DOUBLE_EQ(sol(id), c.scritto.value_or(prima));
        EXPECT_EQ(w->Griglia().textMatrix(1, 5), c.scritto ? QString::fromLatin1(c.digitato) : cella);
        EXPECT_EQ(w->InsTab()->isVisible(), c.editorDopo);
        if (c.editorDopo) {
            EXPECT_EQ(w->RigaInModifica(), 2);
        }
        EXPECT_EQ(w->griglia().row(), c.riga);
        if (w->InsTab()->isVisible())
            QTest::keyClick(w->InsTab(), Qt::Key_Escape);
    }
}

class RiepilogoIngleseTest : public RiepilogoTest {
protected:
    RiepilogoIngleseTest() : RiepilogoTest("UK") {}
};

TEST_F(RiepilogoIngleseTest, ClosingOverARefusedValueKeepsTheWindowOnTheTypedText) {
    chiusuraRifiutata("2500", true, "the file is in use by another program");
}

TEST_F(RiepilogoIngleseTest, EnglishCaptionsAndTheEnglishCatalogue) {
    Riepilogo& w = apri();
    EXPECT_EQ(w.windowTitle(), "Parameters database");
    EXPECT_EQ(w.SelChi()->text(), "Physico-Chemical Data");
    EXPECT_EQ(w.Stampa()->text(), "PRINT");
    EXPECT_EQ(w.Command1()->text(), "Export to Excel");
    EXPECT_EQ(w.TitoloGriglia(), " Physico-Chemical Data");
    EXPECT_EQ(w.Griglia().textMatrix(0, 0), "Contaminant");
    EXPECT_EQ(w.Griglia().textMatrix(1, 0), "Substance 3");
    QTest::mouseClick(w.SelTos(), Qt::LeftButton);
    EXPECT_EQ(w.Griglia().textMatrix(0, 1), "TDI ing.(mg/Kg/Day)");
}

}  // namespace
}  // namespace parametritest
