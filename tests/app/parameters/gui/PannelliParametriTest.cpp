/*
 * Tests drive the exposure, soil and aquifer, source and environmental panels of a
 * PannelliParametri built over a shown top-level widget. The project fixture holds the database, a
 * record of the dialogs shown and the project model. Each test shows a panel for a zone, clicks a
 * grid cell to choose a row, and types into the panel's boxes. It then checks the grid's text and
 * colours, the messages recorded and the values read back from the database after a close button,
 * salvaAperti or chiusura. The dialog record is cleared just before the step whose message is
 * counted, because earlier steps can leave messages of their own. The Italian and English runs
 * share one fixture and differ only in language and decimal separator.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "FinestraParametri.h"
#include "app/parameters/gui/AspettoParametri.h"
#include "app/parameters/gui/PannelliParametri.h"
#include "app/parameters/gui/PannelloAmbientali.h"
#include "app/parameters/gui/PannelloEsposizione.h"
#include "app/parameters/gui/PannelloSorgenti.h"
#include "app/parameters/gui/PannelloTerreno.h"
#include "support/FileBloccato.h"

namespace parametritest {
namespace {

using platform::ui::FlexGrid;

// Red marks the name cell of the chosen row, green marks a cell changed by typing, and black is an
// unmarked cell.
const QColor kRosso(255, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kNero(0, 0, 0);

// The panels over a window of their own, as the site-characteristics window holds them.
// Zone Z1 has its rows and SAM "N"; Z2 its rows and SAM "S"; ZX has no row anywhere.
class EditoriTest : public ::testing::Test {
protected:
    // The defaults give the Italian fixture with ',' as separator, and EditoriIngleseTest passes
    // "UK" and '.'. The panels are built on the shown window before it is shown, so isVisible
    // checks in the tests reflect the panels' own show and hide calls.
    explicit EditoriTest(const std::string& lingua = "IT", char separatore = ',') : p(lingua, separatore) {
        p.zona("Z1", "N");
        p.zona("Z2", "S");
        finestra.resize(1100, 700);
        editori = std::make_unique<PannelliParametri>(p.contesto(), &finestra);
        finestra.show();
    }
    double campo(const std::string& tabella, const std::string& nome, const std::string& zona = "Z1") {
        return p.valore("SELECT " + nome + " FROM " + tabella + " WHERE CodiceCatastaleZona = ?", {zona}).toDouble();
    }
    // The button is looked up by object name. An ASSERT in a void helper returns from the helper
    // only, so the calling test goes on after a missing button has been reported.
    void premi(QWidget& pannello, const char* pulsante) {
        auto* b = pannello.findChild<QPushButton*>(QString::fromLatin1(pulsante));
        ASSERT_TRUE(b) << pulsante;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    PannelloEsposizione& esp() { return editori->FrameIntParEsp(); }
    // The message of each exposure box left holding text that is no number.
    std::vector<QString> rifiutiEsposizione() {
        // Leaving a box raises its refusal through a focus change, and focus changes reach the
        // boxes only while the window is active, so the helper waits for that first.
        finestra.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
        editori->VedoParEsp("Z1");
        CliccaCella(esp().griglia(), 1, 0);
        std::vector<QString> messaggi;
        // Each round types "1..2" into box k and moves focus to box (k+1)%3. For example, k=2
        // moves focus back to box 0. The first message after the move is kept, or an empty string
        // if there is none.
        for (int k = 0; k < 3; ++k) {
            esp().casella(k)->setFocus();
            esp().casella(k)->selectAll();
            QTest::keyClicks(esp().casella(k), "1..2");
            // The record is cleared right before the focus change, so a message counted here comes
            // only from leaving box k.
            p.dialogs.clear();
            esp().casella((k + 1) % 3)->setFocus();
            messaggi.push_back(p.dialogs.messages().empty() ? QString() : p.dialogs.messages()[0].text);
            // Box k is mended to a number, so it cannot be refused again when a later round takes
            // focus away from it.
            esp().casella(k)->setText("1");
        }
        return messaggi;
    }
    PannelloTerreno& ter() { return editori->FrameIntParTer(); }
    PannelloAmbientali& amb() { return editori->FrameIntParAmb(); }
    PannelloSorgenti& sorg() { return editori->FrameNew(); }

    // Declared first, so it is built before the window and the panels. The unique_ptr editori,
    // declared last, is destroyed first.
    ProgettoConFinestra p;
    QWidget finestra;
    std::unique_ptr<PannelliParametri> editori;
};

// --- Exposure ---------------------------------------------------------------------------

TEST_F(EditoriTest, TheExposurePanelShowsTheZonesTwelveRowsUnderItsTitle) {
    // A fractional children's weight and a NULL adult skin fraction check number formatting and
    // how an empty field is shown.
    p.db().execute("UPDATE ParametriEsposizioneUmana SET PesoCorporeoBambini = 15.5, FrazionePelleAdulti = NULL "
                   "WHERE CodiceCatastaleZona = 'Z1'");
    editori->VedoParEsp("Z1");
    EXPECT_TRUE(esp().isVisible());
    EXPECT_EQ(esp().Tit0(), "PARAMETRI ESPOSIZIONE UMANA - ZONA : Z1");
    const auto& g = esp().GrigliaParametri();
    // One head row and twelve parameter rows, with the name, the symbol and three receptor
    // columns.
    ASSERT_EQ(g.rows(), 13);
    ASSERT_EQ(g.cols(), 5);
    EXPECT_EQ(g.textMatrix(0, 2), "Adulti");
    EXPECT_EQ(g.colWidth(0), 4300);
    EXPECT_EQ(g.textMatrix(1, 0), " Peso corporeo (kg)");
    EXPECT_EQ(g.textMatrix(1, 1), "BW");
    EXPECT_EQ(g.textMatrix(1, 3), "15,5");   // the program's separator
    EXPECT_EQ(g.textMatrix(6, 2), "");        // an empty field, an empty cell
    EXPECT_EQ(g.textMatrix(7, 2), g.textMatrix(7, 4));   // one field for all three

    // The site window names zones by their index in the project model.
    p.modello.NumeroZone = 2;
    p.modello.ElencoZone.resize(3);
    p.modello.ElencoZone[2].CodiceCatastale = "Z2";
    editori->VedoParAmb(2);
    EXPECT_EQ(amb().Tit2(), "PARAMETRI AMBIENTALI - ZONA : Z2");
    EXPECT_EQ(amb().GrigliaEdi().rows(), 20);

    // A zone without its row: the head alone, and "Chiudi" writes nothing.
    editori->VedoParEsp("ZX");
    EXPECT_EQ(esp().GrigliaParametri().rows(), 1);
    EXPECT_EQ(esp().Tit0(), "PARAMETRI ESPOSIZIONE UMANA - ZONA : ZX");
    // Command17 is the exposure panel's close button. The count of zero shows that closing
    // inserted no row for ZX.
    premi(esp(), "Command17");
    EXPECT_FALSE(esp().isVisible());
    EXPECT_EQ(p.valore("SELECT COUNT(*) FROM ParametriEsposizioneUmana WHERE CodiceCatastaleZona = 'ZX'").toInt(), 0);
}

TEST_F(EditoriTest, AnExposureValueGoesThroughItsBoxIntoTheGridAndIsSavedOnChiudi) {
    editori->VedoParEsp("Z1");
    // Row 3 is chosen first and row 2 second, so the test also checks that choosing a new row
    // takes the mark off the old one.
    CliccaCella(esp().griglia(), 3, 0);
    CliccaCella(esp().griglia(), 2, 1);
    FlexGrid& g = esp().griglia();
    EXPECT_EQ(g.cellForeColor(2, 0), kRosso);
    EXPECT_TRUE(g.cellFontBold(2, 0));
    EXPECT_EQ(g.cellForeColor(3, 0), kNero);   // the row chosen before, unmarked
    EXPECT_FALSE(g.cellFontBold(3, 0));
    // Box k edits column 2+k, so box 1 edits the children's column 3 of the chosen row.
    EXPECT_EQ(esp().casella(1)->text(), g.textMatrix(2, 3));

    // Children's box emptied: the box stays empty, the cell shows "0".
    Svuota(esp().casella(1));
    EXPECT_EQ(esp().casella(1)->text(), "");
    // Stored as "0" and marked green as changed, while the box itself stays empty.
    EXPECT_EQ(g.textMatrix(2, 3), "0");
    EXPECT_EQ(g.cellForeColor(2, 3), kVerde);
    esp().casella(0)->clear();
    // Only the adults' column 2 takes the value; the workers' column 4 is checked next and is left
    // unchanged.
    QTest::keyClicks(esp().casella(0), "0.5");   // "." becomes the program's ","
    EXPECT_EQ(g.textMatrix(2, 2), "0,5");
    EXPECT_NE(g.textMatrix(2, 4), "0");         // the workers' cell keeps its value
    EXPECT_NE(g.cellForeColor(2, 4), kVerde);

    premi(esp(), "Command17");
    EXPECT_FALSE(esp().isVisible());
    // The emptied children's box is stored as 0 and the typed "0,5" as 0.5.
    EXPECT_DOUBLE_EQ(campo("ParametriEsposizioneUmana", "TassoIngestioneSuoloBambini"), 0);
    EXPECT_DOUBLE_EQ(campo("ParametriEsposizioneUmana", "TassoIngestioneSuoloAdulti"), 0.5);

    // Reopened: the stored values, no marks.
    editori->VedoParEsp("Z1");
    // Reopening reads the stored values again and clears the previous marks.
    EXPECT_EQ(esp().GrigliaParametri().textMatrix(2, 3), "0");
    EXPECT_EQ(esp().GrigliaParametri().cellForeColor(2, 0), kNero);
}

// Rows 7, 11 and 12 hold one value shared by all three receptors. Each case types into a different
// box (2, 0, then 1), and all three boxes and cells must follow.
TEST_F(EditoriTest, TheRowsWithOneValueForAllReceptorsMirrorWhicheverBoxIsTyped) {
    editori->VedoParEsp("Z1");
    struct Caso {
        int riga;
        int casella;
        const char* campo;
    };
    for (const Caso& c : {Caso{7, 2, "LunghezzaVita"}, Caso{11, 0, "CaricoSuoloSuPelle"},
                          Caso{12, 1, "FrazionePolvereIndoor"}}) {
        CliccaCella(esp().griglia(), c.riga, 0);
        esp().casella(c.casella)->clear();
        QTest::keyClicks(esp().casella(c.casella), "25550");
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(esp().casella(k)->text(), "25550") << c.riga << " " << k;
            EXPECT_EQ(esp().GrigliaParametri().textMatrix(c.riga, 2 + k), "25550") << c.riga << " " << k;
            EXPECT_EQ(esp().GrigliaParametri().cellForeColor(c.riga, 2 + k), kVerde);
        }
    }
    // SalvaParEsp is called directly, and its true result means the save went through. Each shared
    // field then reads 25550.
    ASSERT_TRUE(esp().SalvaParEsp());
    for (const char* nome : {"LunghezzaVita", "CaricoSuoloSuPelle", "FrazionePolvereIndoor"})
        EXPECT_DOUBLE_EQ(campo("ParametriEsposizioneUmana", nome), 25550) << nome;
}

TEST_F(EditoriTest, AKeyBeforeARowIsChosenWritesNothingAndEveryDisplayStartsAfresh) {
    editori->VedoParEsp("Z1");
    // Row 0 is the grid's head, so clicking it leaves no row chosen. The typed "9" must then turn
    // no cell of column 2 green.
    CliccaCella(esp().griglia(), 0, 0);   // the head chooses nothing
    QTest::keyClicks(esp().casella(0), "9");
    for (int r = 0; r < esp().GrigliaParametri().rows(); ++r)
        EXPECT_NE(esp().GrigliaParametri().cellForeColor(r, 2), kVerde) << r;

    // Row 4 is chosen for Z1 and the panel is closed, so the display of Z2 below can show that
    // this choice is not carried over.
    CliccaCella(esp().griglia(), 4, 0);
    premi(esp(), "Command17");
    // Another zone: the row chosen for Z1 is forgotten and the boxes are empty.
    editori->VedoParEsp("Z2");
    EXPECT_EQ(esp().rigaScelta(), 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(esp().casella(k)->text(), "") << k;
    QTest::keyClicks(esp().casella(0), "7");
    // With no row chosen in Z2, the "7" reaches no cell, including row 4 that was chosen in Z1.
    EXPECT_NE(esp().GrigliaParametri().textMatrix(4, 2), "7");
    // A letter goes nowhere.
    CliccaCella(esp().griglia(), 1, 0);
    QTest::keyClicks(esp().casella(0), "x");
    // The refused letter leaves the box equal to its cell in row 1, column 2.
    EXPECT_EQ(esp().casella(0)->text(), esp().GrigliaParametri().textMatrix(1, 2));
}

TEST_F(EditoriTest, TextThatIsNoNumberIsRefusedWithAWarningNamingTheRow) {
    editori->VedoParEsp("Z1");
    const double prima = campo("ParametriEsposizioneUmana", "PesoCorporeoAdulti");
    CliccaCella(esp().griglia(), 1, 0);
    esp().casella(0)->clear();
    // "1,2,3" holds two separators, so it does not read as a number.
    QTest::keyClicks(esp().casella(0), "1,2,3");
    premi(esp(), "Command17");
    // Exactly one message is shown. It is titled "Attenzione" and holds the row's caption and the
    // text as typed.
    ASSERT_EQ(p.dialogs.messages().size(), 1u);
    EXPECT_TRUE(p.dialogs.messages()[0].text.contains("Peso corporeo (kg)"));
    EXPECT_TRUE(p.dialogs.messages()[0].text.contains("1,2,3"));
    EXPECT_EQ(p.dialogs.messages()[0].title, "Attenzione");
    EXPECT_TRUE(esp().isVisible());   // the panel stays, for the value to be put right
    // The stored weight still equals the value read before the edit, so the refused save wrote
    // nothing.
    EXPECT_DOUBLE_EQ(campo("ParametriEsposizioneUmana", "PesoCorporeoAdulti"), prima);
}

// Closing with a box that still holds no number (it was never left, as when the main window's
// close box is pressed) refuses the save naming the row and the field, as leaving the box would.
TEST_F(EditoriTest, ARefusalOnClosingNamesTheRowAndTheField) {
    // Adds a source row for Z1 so that the source grid has a row 0 to click.
    p.sorgente("Z1", 1);
    struct Caso {
        const char* pannello;
        std::function<QLineEdit*()> scegli;   // shows the panel, chooses a row, gives its box
        std::function<QString()> riga;
        const char* campo;
    };
    // In each case a lambda shows the panel, chooses a row and returns the box. riga reads the
    // chosen row's caption, which the message quotes trimmed, and campo is the field name the
    // message must use.
    const Caso casi[] = {
        {"esposizione",
         [&] {
             editori->VedoParEsp("Z1");
             CliccaCella(esp().griglia(), 1, 0);
             return esp().casella(1);
         },
         [&] { return esp().griglia().textMatrix(1, 0); }, "Bambini"},
        {"terreno",
         [&] {
             editori->VedoParTer("Z1");
             CliccaCella(ter().grigliaInsat(), 1, 0);
             return ter().InDato2();
         },
         [&] { return ter().grigliaInsat().textMatrix(1, 0); }, "Valore"},
        {"sorgenti",
         [&] {
             editori->VedoParTer("Z1");
             premi(ter(), "Command20");
             // The source grid has no fixed rows, so row 0 is data. Column 9 is the size whose
             // symbol is simboli()[8], "Sd-w".
             CliccaCella(sorg().griglia(), 0, 9);
             return sorg().InDato4();
         },
         [&] { return sorg().griglia().textMatrix(0, 0); }, "Sd-w"},
        {"ambientali",
         [&] {
             editori->VedoParAmb("Z1");
             CliccaCella(amb().griglia(), 2, 0);
             return amb().Indato1();
         },
         [&] { return amb().griglia().textMatrix(2, 0); }, "Valore"},
    };
    for (const Caso& c : casi) {
        QLineEdit* casella = c.scegli();
        casella->selectAll();
        // In Italian each typed '.' shows as ',', so the message quotes "1,,2".
        QTest::keyClicks(casella, "1..2");
        p.dialogs.clear();
        // salvaAperti saves the panels that are open. It returns false and shows one message when
        // a box holds no number.
        EXPECT_FALSE(editori->salvaAperti()) << c.pannello;
        ASSERT_EQ(p.dialogs.messages().size(), 1u) << c.pannello;
        EXPECT_EQ(p.dialogs.messages()[0].text.toStdString(),
                  QString::fromUtf8("Il valore \"1,,2\" della riga \"%1\", campo \"%2\", non è un numero: nessun "
                                    "valore è stato salvato.")
                      .arg(c.riga().trimmed(), QString::fromUtf8(c.campo))
                      .toStdString())
            << c.pannello;
        // After the box is mended to "1", the same call saves and returns true.
        casella->selectAll();
        QTest::keyClicks(casella, "1");
        EXPECT_TRUE(editori->salvaAperti()) << c.pannello;
        // All four panels are hidden, so each case starts with none of them shown.
        for (QWidget* w : std::initializer_list<QWidget*>{&esp(), &sorg(), &ter(), &amb()})
            w->hide();
    }
}

// A box opened on a zero, in whatever form it is written, is empty: what the user types
// is the value, never digits after a zero.
TEST_F(EditoriTest, ABoxOpenedOnAZeroIsEmpty) {
    // Zeros are stored for a children's exposure value, a soil value and a source size, one zero
    // in each table involved.
    p.db().execute("UPDATE ParametriEsposizioneUmana SET PesoCorporeoBambini = 0 WHERE CodiceCatastaleZona = 'Z1'");
    p.db().execute("UPDATE ParametriSito SET DenSec = 0 WHERE CodiceCatastaleZona = 'Z1'");
    const long id = p.sorgente("Z1", 1);
    p.db().execute("UPDATE ParametriContaminanti SET SpeSorFalda = 0 WHERE ID = " + std::to_string(id));
    editori->VedoParEsp("Z1");
    // A zero written in exponent form is placed straight into the workers' cell, so the box must
    // also read this form of zero as a zero.
    esp().griglia().setTextMatrix(1, 4, "0,00E+00");
    CliccaCella(esp().griglia(), 1, 0);
    // Children's cell "0" and workers' cell "0,00E+00" both open to an empty box, while the
    // adults' nonzero value is shown.
    EXPECT_EQ(esp().casella(1)->text(), "");   // "0"
    EXPECT_EQ(esp().casella(2)->text(), "");   // "0,00E+00"
    EXPECT_NE(esp().casella(0)->text(), "");
    editori->VedoParTer("Z1");
    CliccaCella(ter().grigliaInsat(), 1, 0);
    EXPECT_EQ(ter().InDato2()->text(), "");
    premi(ter(), "Command20");
    CliccaCella(sorg().griglia(), 0, 9);
    EXPECT_EQ(sorg().InDato4()->text(), "");
    // Opening boxes on zeros raises no refusal.
    EXPECT_TRUE(p.dialogs.messages().empty());
}

// A box left holding text that is no number (by Enter, Tab, another box or another row) is
// refused there and then, naming the row and the field, with the focus back in the box and
// the row still chosen; "Chiudi" goes on refusing it as before.
TEST_F(EditoriTest, ABoxLeftHoldingNoNumberIsRefusedAtOnce) {
    p.sorgente("Z1", 1);
    // Refusals on leaving come from focus changes, which need the window to be active.
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    struct Caso {
        const char* come;
        std::function<QLineEdit*()> scegli;   // shows the panel, chooses a row, gives its box
        std::function<void()> lascia;
        std::function<int()> scelta;          // the row chosen afterwards
        const char* riga;
        const char* campo;
    };
    // Each lambda shows its panel, chooses row 1 of the grid it edits, and returns that grid's one
    // box. The environmental box is found by its object name "Indato1".
    auto esposizione = [&] {
        editori->VedoParEsp("Z1");
        CliccaCella(esp().griglia(), 1, 0);
        esp().casella(0)->setFocus();
        return esp().casella(0);
    };
    auto terreno = [&] {
        editori->VedoParTer("Z1");
        CliccaCella(ter().grigliaInsat(), 1, 0);
        return ter().InDato2();
    };
    auto sorgenti = [&] {
        editori->VedoParTer("Z1");
        premi(ter(), "Command20");
        CliccaCella(sorg().griglia(), 0, 9);
        return sorg().InDato4();
    };
    auto ambientali = [&] {
        editori->VedoParAmb("Z1");
        CliccaCella(amb().griglia(), 1, 0);
        return amb().findChild<QLineEdit*>("Indato1");
    };
    // Each case leaves the box in one way. scelta turns the panel's state into 1 when the original
    // row is still chosen: the soil case checks that the current grid is still "I", and the source
    // case gives row 0 plus 1 while column 9 is still chosen.
    const Caso casi[] = {
        {"Enter", esposizione, [&] { QTest::keyClick(esp().casella(0), Qt::Key_Return); },
         [&] { return esp().rigaScelta(); }, "Peso corporeo (kg)", "Adulti"},
        {"Tab", esposizione, [&] { QTest::keyClick(esp().casella(0), Qt::Key_Tab); },
         [&] { return esp().rigaScelta(); }, "Peso corporeo (kg)", "Adulti"},
        {"casella", esposizione, [&] { esp().casella(2)->setFocus(); }, [&] { return esp().rigaScelta(); },
         "Peso corporeo (kg)", "Adulti"},
        {"riga", esposizione, [&] { CliccaCella(esp().griglia(), 3, 0); }, [&] { return esp().rigaScelta(); },
         "Peso corporeo (kg)", "Adulti"},
        {"riga del terreno", terreno, [&] { CliccaCella(ter().grigliaSat(), 2, 0); },
         [&] { return ter().GrigliaTerCorrente() == "I" ? 1 : 0; }, nullptr, "Valore"},
        {"Enter delle sorgenti", sorgenti, [&] { QTest::keyClick(sorg().InDato4(), Qt::Key_Enter); },
         [&] { return sorg().colonnaScelta() == 9 ? sorg().rigaScelta() + 1 : 0; }, nullptr, "Sd-w"},
        {"riga ambientale", ambientali, [&] { CliccaCella(amb().griglia(), 2, 0); },
         [&] { return amb().RigaEdiCorrente(); }, nullptr, "Valore"},
    };
    for (const Caso& c : casi) {
        QLineEdit* casella = c.scegli();
        casella->selectAll();
        QTest::keyClicks(casella, "1..2");
        p.dialogs.clear();
        c.lascia();
        ASSERT_EQ(p.dialogs.messages().size(), 1u) << c.come;
        const QString testo = p.dialogs.messages()[0].text;
        EXPECT_TRUE(testo.startsWith("Il valore \"1,,2\" della riga")) << c.come << ": " << testo.toStdString();
        // Only the exposure cases give the row caption to look for; the others check the message's
        // opening and field name alone.
        if (c.riga) {
            EXPECT_TRUE(testo.contains(QString::fromUtf8(c.riga))) << c.come;
        }
        EXPECT_TRUE(testo.contains(QStringLiteral("campo \"%1\"").arg(QString::fromUtf8(c.campo)))) << c.come;
        // After the refusal, focus is back in the refused box and the row is still chosen.
        EXPECT_EQ(QApplication::focusWidget(), casella) << c.come;
        EXPECT_EQ(c.scelta(), 1) << c.come;
        // Mended, the box is left without a word.
        casella->selectAll();
        // The record is not cleared here, so a size of 1 shows that leaving the mended "1.2" added
        // no message.
        QTest::keyClicks(casella, "1.2");
        c.lascia();
        EXPECT_EQ(p.dialogs.messages().size(), 1u) << c.come;
    }
}

// Same fixture in English with '.' as separator. Typed dots then stay dots, and the message quotes
// "1..2".
class EditoriIngleseTest : public EditoriTest {
protected:
    EditoriIngleseTest() : EditoriTest("UK", '.') {}
};

// A box is named by the caption beside it, which in English is not its column's head
// ("Residents" over "Adults", "Childrens" over "Childs").
TEST_F(EditoriTest, ARefusedExposureBoxIsNamedByItsCaption) {
    const std::vector<QString> messaggi = rifiutiEsposizione();
    ASSERT_EQ(messaggi.size(), 3u);
    // The message on leaving a box ends at "non è un numero." without the closing refusal's added
    // clause.
    EXPECT_EQ(messaggi[0].toStdString(), "Il valore \"1,,2\" della riga \"Peso corporeo (kg)\", campo \"Adulti\", non è un numero.");
    EXPECT_TRUE(messaggi[1].contains("campo \"Bambini\"")) << messaggi[1].toStdString();
    EXPECT_TRUE(messaggi[2].contains("campo \"Lavoratori\"")) << messaggi[2].toStdString();
}

TEST_F(EditoriIngleseTest, ARefusedExposureBoxIsNamedByItsCaption) {
    const std::vector<QString> messaggi = rifiutiEsposizione();
    ASSERT_EQ(messaggi.size(), 3u);
    // The field is named "Residents" from the caption beside the box, not "Adults" from its column
    // head.
    EXPECT_EQ(messaggi[0].toStdString(), "The value \"1..2\" in row \"Body weight (kg)\", field \"Residents\", is not a number.");
    EXPECT_TRUE(messaggi[1].contains("field \"Childrens\"")) << messaggi[1].toStdString();
    EXPECT_TRUE(messaggi[2].contains("field \"Workers\"")) << messaggi[2].toStdString();
}

TEST_F(EditoriIngleseTest, ARefusalOnClosingNamesTheRowAndTheBoxByItsCaption) {
    editori->VedoParEsp("Z1");
    CliccaCella(esp().griglia(), 1, 0);
    esp().casella(0)->selectAll();
    QTest::keyClicks(esp().casella(0), "1..2");
    EXPECT_FALSE(editori->salvaAperti());
    ASSERT_EQ(p.dialogs.messages().size(), 1u);
    // On closing, the refusal adds ": no value was saved." after the sentence used when a box is
    // left.
    EXPECT_EQ(p.dialogs.messages()[0].text.toStdString(),
              "The value \"1..2\" in row \"Body weight (kg)\", field \"Residents\", is not a number: no value was "
              "saved.");
}

TEST_F(EditoriIngleseTest, EnglishHeadsAndLabelsOfThePanels) {
    editori->VedoParEsp("Z1");
    const auto& g = esp().GrigliaParametri();
    EXPECT_EQ(esp().Tit0(), "HUMAN EXPOSURE PARAMETERS - ZONE : Z1");
    // The grid's column heads ("Adults", "Childs") differ from the captions beside the boxes
    // ("Residents", "Childrens").
    EXPECT_EQ(g.textMatrix(0, 2), "Adults");
    EXPECT_EQ(g.textMatrix(0, 3), "Childs");
    EXPECT_EQ(esp().findChild<QLabel*>("Label5")->text(), "Residents");
    EXPECT_EQ(esp().findChild<QLabel*>("Label6")->text(), "Childrens");
    EXPECT_EQ(g.textMatrix(1, 0), " Body weight (kg)");
    editori->VedoParTer("Z1");
    EXPECT_EQ(ter().Tit1(), "PARAMETERS - ZONE : Z1");
    EXPECT_EQ(ter().GrigliaSat().textMatrix(0, 2), "Value");
    // Row 16 of the saturated grid has no symbol.
    EXPECT_EQ(ter().GrigliaSat().textMatrix(16, 1), "");   // product zone width has no symbol
    editori->VedoParAmb("Z1");
    EXPECT_EQ(amb().Tit2(), "AMBIENTAL PARAMETERS - ZONE : Z1");
    // The row caption is kept with its leading and trailing spaces.
    EXPECT_EQ(amb().GrigliaEdi().textMatrix(8, 0), " Air excange rate industrial (1/h)  ");
}

// --- Soil and aquifer, S.A.M. -----------------------------------------------------------

TEST_F(EditoriTest, TheSoilPanelEditsEitherGridThroughItsOneBox) {
    editori->VedoParTer("Z1");
    // The unsaturated grid has 5 rows and the saturated grid 20, heads included, and both are
    // edited through the one box InDato2.
    ASSERT_EQ(ter().GrigliaInsat().rows(), 5);
    ASSERT_EQ(ter().GrigliaSat().rows(), 20);
    EXPECT_EQ(ter().Tit1(), "PARAMETRI TERRENO ED ACQUIFERO - ZONA : Z1");
    EXPECT_EQ(ter().GrigliaInsat().textMatrix(1, 2), "1,7");
    EXPECT_EQ(ter().GrigliaInsat().colWidth(0), 3540);
    EXPECT_EQ(ter().GrigliaSat().colWidth(0), 3600);

    // Clicking column 1 chooses row 1, and its value "1,7" is copied into the box and marked red.
    CliccaCella(ter().grigliaInsat(), 1, 1);
    EXPECT_EQ(ter().InDato2()->text(), "1,7");
    EXPECT_EQ(ter().GrigliaInsat().cellForeColor(1, 0), kRosso);
    QTest::keyClicks(ter().InDato2(), "1,9");   // the whole text was selected: typing replaces it
    EXPECT_EQ(ter().GrigliaInsat().textMatrix(1, 2), "1,9");

    // Choosing a cell in the saturated grid makes "S" the current grid and takes the mark off the
    // unsaturated grid's row.
    CliccaCella(ter().grigliaSat(), 19, 2);
    EXPECT_EQ(ter().GrigliaInsat().cellForeColor(1, 0), kNero);   // the other grid's mark goes
    EXPECT_EQ(ter().GrigliaTerCorrente(), "S");
    Svuota(ter().InDato2());
    // The emptied box stores "0" only in the saturated grid's row 19, and the other grid keeps
    // "1,9".
    EXPECT_EQ(ter().GrigliaSat().textMatrix(19, 2), "0");
    EXPECT_EQ(ter().GrigliaInsat().textMatrix(1, 2), "1,9");

    // A click on the head of the unsaturated grid makes it the target again, on its row 1.
    CliccaCella(ter().grigliaInsat(), 0, 0);
    QTest::keyClicks(ter().InDato2(), "2");
    EXPECT_EQ(ter().GrigliaInsat().textMatrix(1, 2), "2");
    EXPECT_EQ(ter().GrigliaSat().textMatrix(19, 2), "0");

    // Command18 closes the soil panel. The last typed "2" is stored as DenSec, and the emptied row
    // is stored as SpessAcq 0.
    premi(ter(), "Command18");
    EXPECT_FALSE(ter().isVisible());
    EXPECT_DOUBLE_EQ(campo("ParametriSito", "DenSec"), 2);
    EXPECT_DOUBLE_EQ(campo("ParametriSito", "SpessAcq"), 0);
}

TEST_F(EditoriTest, TheAttenuationSwitchIsStoredAtTheUsersClickOnlyAndAtOnce) {
    editori->VedoParTer("Z2");
    // Z2 was created with SAM "S", so its box is ticked.
    EXPECT_TRUE(ter().UsaSAM()->isChecked());
    // Showing Z1 unticks the box without storing anything for either zone.
    editori->VedoParTer("Z1");
    EXPECT_FALSE(ter().UsaSAM()->isChecked());
    // Only showing zones stored nothing: Z2 keeps "S" and Z1 keeps "N".
    EXPECT_EQ(p.valore("SELECT SAM FROM Zone WHERE CodiceCatastale = 'Z2'").toText(), "S");
    EXPECT_EQ(p.valore("SELECT SAM FROM Zone WHERE CodiceCatastale = 'Z1'").toText(), "N");

    // A click by the user stores "S" for Z1 at once, with no close button pressed.
    QTest::mouseClick(ter().UsaSAM(), Qt::LeftButton);
    EXPECT_EQ(p.valore("SELECT SAM FROM Zone WHERE CodiceCatastale = 'Z1'").toText(), "S");

    // A zone without its Zone row: the box keeps its state, and a click stores nothing.
    editori->VedoParTer("ZX");
    // ZX has no Zone row, so the box stays ticked from Z1's click. The toggle that follows adds no
    // row and writes no "N".
    EXPECT_TRUE(ter().UsaSAM()->isChecked());
    ter().UsaSAM()->click();
    EXPECT_EQ(p.valore("SELECT COUNT(*) FROM Zone").toInt(), 2);
    EXPECT_EQ(p.valore("SELECT COUNT(*) FROM Zone WHERE SAM = 'N'").toInt(), 0);
}

// --- Source sizes -----------------------------------------------------------------------

TEST_F(EditoriTest, TheSourcePanelSavesTheSoilPanelFirstAndListsTheZonesRowsById) {
    // Two sources for Z1 and one for Z2. Only Z1's two are listed, in id order a then b.
    const long a = p.sorgente("Z1", 1);
    const long b = p.sorgente("Z1", 2);
    p.sorgente("Z2", 3);
    editori->VedoParTer("Z1");
    CliccaCella(ter().grigliaInsat(), 2, 0);
    QTest::keyClicks(ter().InDato2(), "0,03");
    premi(ter(), "Command20");
    // Pressing Command20 saves the soil panel first, so the typed FocNonSat is already stored when
    // the source panel opens.
    EXPECT_DOUBLE_EQ(campo("ParametriSito", "FocNonSat"), 0.03);   // saved before the source panel opens
    ASSERT_TRUE(sorg().isVisible());
    EXPECT_TRUE(ter().isVisible());
    EXPECT_EQ(sorg().Tit3(), "PARAMETRI ZONE SORGENTI - ZONA : Z1");
    const auto& g = sorg().G1();
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.fixedRows(), 0);
    // rowData holds each row's record id, which ties the row to its ParametriContaminanti record.
    EXPECT_EQ(g.rowData(0), a);
    EXPECT_EQ(g.rowData(1), b);
    EXPECT_EQ(g.textMatrix(0, 0), QString::fromStdString(
                                      p.valore("SELECT Descrizione FROM ElencoContaminanti WHERE ID = 1").toText()));
    EXPECT_EQ(g.textMatrix(1, 9), "900");
    EXPECT_EQ(sorg().simboli()[0]->text(), "Wss");
    EXPECT_EQ(sorg().simboli()[8]->text(), "Sd-w");

    // A click on the name chooses the first size.
    CliccaCella(sorg().griglia(), 1, 0);
    EXPECT_EQ(sorg().colonnaScelta(), 1);
    EXPECT_EQ(sorg().InDato4()->text(), "100");
    EXPECT_EQ(sorg().InDato4()->selectedText(), "100");
    EXPECT_EQ(g.cellForeColor(1, 0), kRosso);
    // Choosing row 0, column 9 takes the mark off row 1. The typed "250" then replaces only that
    // cell and turns it green.
    CliccaCella(sorg().griglia(), 0, 9);
    EXPECT_EQ(g.cellForeColor(1, 0), kNero);
    QTest::keyClicks(sorg().InDato4(), "250");
    EXPECT_EQ(g.textMatrix(0, 9), "250");
    EXPECT_EQ(g.cellForeColor(0, 9), kVerde);
    EXPECT_EQ(g.textMatrix(0, 8), "800");

    // Command21 closes only the source panel. Record a stores 250 and record b keeps its 900.
    premi(sorg(), "Command21");
    EXPECT_FALSE(sorg().isVisible());
    EXPECT_TRUE(ter().isVisible());
    EXPECT_DOUBLE_EQ(p.valore("SELECT SpeSorFalda FROM ParametriContaminanti WHERE ID = ?", {a}).toDouble(), 250);
    EXPECT_DOUBLE_EQ(p.valore("SELECT SpeSorFalda FROM ParametriContaminanti WHERE ID = ?", {b}).toDouble(), 900);
}

TEST_F(EditoriTest, AKeyInTheSourceBoxBeforeACellIsChosenWritesNothing) {
    p.sorgente("Z1", 1);
    editori->VedoParTer("Z1");
    premi(ter(), "Command20");
    // With no cell chosen yet, the typed "5" must show in no column of row 0.
    QTest::keyClicks(sorg().InDato4(), "5");
    for (int c = 0; c < sorg().G1().cols(); ++c)
        EXPECT_NE(sorg().G1().textMatrix(0, c), "5") << c;
}

// --- Environmental ----------------------------------------------------------------------

TEST_F(EditoriTest, TheEnvironmentalPanelStoresZeroForEmptyCellsAndTheEditedRowOnly) {
    // Two environmental fields are set to NULL to check that empty cells are stored as zero.
    p.db().execute("UPDATE ParametriSito SET TAUR = NULL, Visc = NULL WHERE CodiceCatastaleZona = 'Z1'");
    editori->VedoParAmb("Z1");
    ASSERT_EQ(amb().GrigliaEdi().rows(), 20);
    EXPECT_EQ(amb().GrigliaEdi().textMatrix(17, 2), "");
    // Rows 7 and 8 share the symbol "RE", so the stored fields below show which of the two rows
    // was saved.
    EXPECT_EQ(amb().GrigliaEdi().textMatrix(7, 1), "RE");
    EXPECT_EQ(amb().GrigliaEdi().textMatrix(8, 1), "RE");
    const double res = campo("ParametriSito", "TassoRicAriaRes");

    // Row 7 is chosen first and row 8 second, so row 8 alone carries the mark and takes the typed
    // "3".
    CliccaCella(amb().griglia(), 7, 0);
    CliccaCella(amb().griglia(), 8, 2);
    EXPECT_EQ(amb().GrigliaEdi().cellForeColor(7, 0), kNero);
    EXPECT_EQ(amb().GrigliaEdi().cellForeColor(8, 0), kRosso);
    QTest::keyClicks(amb().Indato1(), "3");
    // Command19 closes the panel. The edited row stores 3 in TassoRicAriaInd, the other "RE" row
    // keeps its value, and the NULL fields are stored as 0.
    premi(amb(), "Command19");
    EXPECT_FALSE(amb().isVisible());
    EXPECT_DOUBLE_EQ(campo("ParametriSito", "TassoRicAriaInd"), 3);
    EXPECT_DOUBLE_EQ(campo("ParametriSito", "TassoRicAriaRes"), res);
    EXPECT_DOUBLE_EQ(campo("ParametriSito", "TAUR"), 0);
    EXPECT_FALSE(p.valore("SELECT Visc FROM ParametriSito WHERE CodiceCatastaleZona = 'Z1'").isNull());
    editori->VedoParAmb("Z1");
    EXPECT_EQ(amb().GrigliaEdi().textMatrix(19, 2), "0");
    // Reopening reads the stored 0 again and chooses no row.
    EXPECT_EQ(amb().RigaEdiCorrente(), 0);   // a new display chooses no row
}

TEST_F(EditoriTest, AFailedReadIsToldAndLeavesTheHeadAlone) {
    // Dropping the table makes the read fail. The panel is still shown with only its head row, and
    // one message is recorded.
    p.db().execute("DROP TABLE ParametriSito");
    editori->VedoParAmb("Z1");
    EXPECT_TRUE(amb().isVisible());
    EXPECT_EQ(amb().GrigliaEdi().rows(), 1);
    ASSERT_EQ(p.dialogs.messages().size(), 1u);
    EXPECT_TRUE(p.dialogs.messages()[0].text.startsWith("I parametri non sono stati letti"));
    premi(amb(), "Command19");   // nothing to write
    EXPECT_FALSE(amb().isVisible());
}

// Another program holds the file: a read or a save that cannot reach it tells the cause in words,
// not SQLite's text and statement, and the save is made once the file is free.
TEST_F(EditoriTest, AFileInUseIsToldInWordsOnReadingAndSaving) {
    using testsupport::FileBloccato;
    // Each case gives a language, the read and save messages expected in it, and the weight to
    // type. The weights differ so that round two's value is not already stored by round one.
    struct Caso { const char* lingua; const char* letti; const char* salvati; const char* peso; };
    for (const Caso& c : {Caso{"IT", "I parametri non sono stati letti: il file è in uso da un altro programma",
                               "I parametri non sono stati salvati: il file è in uso da un altro programma", "61"},
                          Caso{"UK", "The parameters could not be read: the file is in use by another program",
                               "The parameters were not saved: the file is in use by another program", "62"}}) {
        // The language is switched on the running state, and the messages follow it.
        p.stato.Lingua = c.lingua;
        p.dialogs.clear();
        {
            // The exclusive lock is held only while the display runs and is released at the end of
            // the block, so the reread below succeeds.
            FileBloccato altro(p.db(), p.copia.path(), FileBloccato::Blocco::Esclusivo);
            editori->VedoParEsp("Z1");
        }
        ASSERT_EQ(p.dialogs.messages().size(), 1u);
        EXPECT_EQ(p.dialogs.messages()[0].text.toStdString(), c.letti);

        editori->VedoParEsp("Z1");
        CliccaCella(esp().griglia(), 1, 0);
        esp().casella(0)->clear();
        QTest::keyClicks(esp().casella(0), c.peso);
        {
            // The write lock is held while Command17 is pressed. The save fails, the second
            // message is recorded, the panel stays and the weight is not stored.
            FileBloccato altro(p.db(), p.copia.path(), FileBloccato::Blocco::Scrittura);
            premi(esp(), "Command17");
        }
        ASSERT_EQ(p.dialogs.messages().size(), 2u);
        EXPECT_EQ(p.dialogs.messages()[1].text.toStdString(), c.salvati);
        EXPECT_TRUE(esp().isVisible());
        EXPECT_NE(campo("ParametriEsposizioneUmana", "PesoCorporeoAdulti"), std::stod(c.peso));
        // Pressed again once the lock is gone, the same close stores the weight and hides the
        // panel.
        premi(esp(), "Command17");
        EXPECT_DOUBLE_EQ(campo("ParametriEsposizioneUmana", "PesoCorporeoAdulti"), std::stod(c.peso));
        EXPECT_FALSE(esp().isVisible());
    }
}

// --- The window's closing ---------------------------------------------------------------

TEST_F(EditoriTest, ClosingTheWindowSavesTheOpenPanelAsItsButtonWouldAndTheSourceSizes) {
    struct Caso {
        const char* sezione;
        int riga;
        const char* tabella;
        const char* campo;
    };
    // Each case gives a panel section, the grid row to choose, and the table and field where that
    // row's value is stored.
    for (const Caso& c : {Caso{"ESP", 1, "ParametriEsposizioneUmana", "PesoCorporeoAdulti"},
                          Caso{"TER", 1, "ParametriSito", "DenSec"}, Caso{"AMB", 9, "ParametriSito", "VelVen"}}) {
        const std::string s = c.sezione;
        if (s == "ESP") {
            editori->VedoParEsp("Z2");
            CliccaCella(esp().griglia(), c.riga, 0);
            esp().casella(0)->clear();
            QTest::keyClicks(esp().casella(0), "61");
        } else if (s == "TER") {
            editori->VedoParTer("Z2");
            CliccaCella(ter().grigliaInsat(), c.riga, 0);
            QTest::keyClicks(ter().InDato2(), "61");
        } else {
            editori->VedoParAmb("Z2");
            CliccaCella(amb().griglia(), c.riga, 0);
            QTest::keyClicks(amb().Indato1(), "61");
        }
        // chiusura saves the open panel as its close button would, and returns true on success.
        EXPECT_TRUE(editori->chiusura()) << s;
        EXPECT_DOUBLE_EQ(campo(c.tabella, c.campo, "Z2"), 61) << s;
        // All three panels are hidden, so the next case's chiusura sees only the panel it opens.
        for (QWidget* w : std::initializer_list<QWidget*>{&esp(), &ter(), &amb()})
            w->hide();
    }

    const long a = p.sorgente("Z1", 1);
    editori->VedoParTer("Z1");
    premi(ter(), "Command20");
    // Column 4 of the source grid is stored as LarSorSP. chiusura stores the typed 44 without
    // Command21 being pressed.
    CliccaCella(sorg().griglia(), 0, 4);
    QTest::keyClicks(sorg().InDato4(), "44");
    EXPECT_TRUE(editori->chiusura());
    EXPECT_DOUBLE_EQ(p.valore("SELECT LarSorSP FROM ParametriContaminanti WHERE ID = ?", {a}).toDouble(), 44);
}

}  // namespace
}  // namespace parametritest
