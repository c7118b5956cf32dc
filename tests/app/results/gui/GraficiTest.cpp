/*
 * Checks the charts window on a simple-case project whose zone A holds carcinogenic rows for
 * shallow and deep soil, a non-carcinogenic row, a hydrocarbon fraction and two groundwater HI
 * rows for Xilene. `apri` builds the window with a print callback that counts calls and prints to
 * a PDF in the temporary folder. `scegli` reproduces a user's pick in a list. The tests follow the
 * path from a chosen list entry, through the medium or receptor radio buttons, to either the chart
 * or the no-data panel. They also cover the axis separator, printing, and keeping the old PDF when
 * the file limit is hit.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "FinestraFaldaIdrocarburi.h"
#include "app/results/gui/Grafici.h"
#include "platform/print/QtPrinterSurface.h"
#include "support/Child.h"
#include "support/FolderContents.h"
#include "support/HeldFiles.h"
#include "support/ToolOutput.h"
#include "support/WriteLimits.h"

namespace risultatitest {
namespace {

class GraficiTest : public ::testing::Test {
protected:
    GraficiTest() : p("S") {
        p.zona("A", "R", "N", "Zona nord");
        // Benzene has two shallow-soil pathways and one deep-soil pathway, while 4,4'-DDT has only
        // a shallow-soil row. The no-data test depends on this difference.
        p.riga("RischiCancerogeniSS", "A", "Benzene", {{"IngSuoRes", 2e-5}, {"ConDerRes", 1e-5}});
        p.riga("RischiCancerogeniSP", "A", "Benzene", {{"VapIndSPRes", 3e-6}});
        p.riga("RischiCancerogeniSS", "A", "4,4'-DDT", {{"IngSuoRes", 1e-6}});
        p.riga("RischiNonCancerogeniSS", "A", "Toluene", {{"IngSuoBam", 0.5}});
        p.idrocarburo("RischiIdrocarburiSS", "A", "Alifatici C5-C8", 2, 1, "AL", "MA", "IngSuoBam", 0.25);
        p.hiFalda("A", kIdConProdotto, "Xilene", "S", 0.5, {}, {}, {});
        p.hiFalda("A", kIdConProdotto, "Xilene", "F", {}, {}, 2, {});
    }
    // The language is set before the window is built. `stampe` counts each time the window asks
    // for a print surface, so a print that stops earlier leaves it unchanged.
    Grafici& apri(const std::string& lingua = "IT") {
        p.stato.Lingua = lingua;
        finestra = std::make_unique<Grafici>(p.contesto(), [this] {
            ++stampe;
            return platform::print::QtPrinterSurface::onPdfFile(pdfStampato);
        });
        finestra->show();
        return *finestra;
    }
    template <typename W>
    W& controllo(const char* nome) {
        W* w = finestra->findChild<W*>(QString::fromLatin1(nome));
        // EXPECT_TRUE names the control that was not found, so a renamed widget is easy to spot in
        // the failure output.
        EXPECT_TRUE(w) << nome;
        return *w;
    }
    // A click on an entry of a list, as the user makes it.
    void scegli(const char* lista, const QString& voce) {
        QComboBox& l = controllo<QComboBox>(lista);
        const int i = l.findText(voce);
        ASSERT_GE(i, 0) << lista << " " << voce.toStdString();
        // setCurrentIndex emits nothing when the index is already current, and it never emits
        // activated. Emitting activated by hand makes the window react as it would to a real
        // click, even when the same entry is picked again.
        l.setCurrentIndex(i);
        emit l.activated(i);
    }
    // The entries are copied in list order, so the comparisons below also check that DDT comes
    // before Benzene.
    static QStringList voci(const QComboBox& l) {
        QStringList v;
        for (int i = 0; i < l.count(); ++i)
            v << l.itemText(i);
        return v;
    }

    FaldaConFinestra p;
    std::unique_ptr<Grafici> finestra;
    std::string pdfStampato = p.cartella.file("grafico.pdf");
    int stampe = 0;
};

TEST_F(GraficiTest, TheSimpleCaseLoadsTheListsOfZoneOneAndShowsTheHumanPanel) {
    Grafici& w = apri();
    // The simple case edits zone one, whose code in the fixture is "A".
    EXPECT_EQ(w.CodZonaInEdit, "A");
    EXPECT_FALSE(w.Command1().isVisible());
    EXPECT_EQ(voci(controllo<QComboBox>("ContCancUomo")), (QStringList{"4,4'-DDT", "Benzene"}));
    EXPECT_EQ(voci(controllo<QComboBox>("ContNonCancUomo")), QStringList{"Toluene"});
    EXPECT_EQ(voci(controllo<QComboBox>("ContIdrocarburi")), QStringList{"Alifatici C5-C8"});
    EXPECT_EQ(voci(controllo<QComboBox>("ListaContFalda")), QStringList{"Xilene"});
    EXPECT_TRUE(controllo<QWidget>("FrameUomo").isVisible());
    EXPECT_FALSE(controllo<QWidget>("FrameFalda").isVisible());
    EXPECT_TRUE(controllo<QWidget>("FrameSel").isVisible());
    // Neither the chart nor the no-data notice shows until a contaminant is chosen.
    EXPECT_FALSE(w.graficoVisibile());
    EXPECT_FALSE(w.avvisoVisibile());
}

TEST_F(GraficiTest, AChosenContaminantIsChartedAndAMissingMediumShowsTheNoDataPanel) {
    Grafici& w = apri();
    scegli("ContCancUomo", "4,4'-DDT");
    ASSERT_TRUE(w.graficoVisibile());
    EXPECT_FALSE(w.avvisoVisibile());
    EXPECT_EQ(w.grafico().title, "Rischi per l'uomo - contaminante : 4,4'-DDT");
    EXPECT_EQ(w.grafico().bars.size(), 6u);
    // The axis top is 10% above the largest value: 1e-6 × 1.1 = 1.1e-6.
    EXPECT_DOUBLE_EQ(w.grafico().upperBound, 1.1e-6);
    // Deep soil redraws the chosen contaminant: 4,4'-DDT has no deep-soil row.
    controllo<QRadioButton>("SelSP").click();
    EXPECT_FALSE(w.graficoVisibile());
    EXPECT_TRUE(w.avvisoVisibile());
    EXPECT_EQ(controllo<QLabel>("Label4").text(), "NESSUN DATO PRESENTE PER IL CONTAMINANTE SELEZIONATO");
    scegli("ContCancUomo", "Benzene");
    EXPECT_TRUE(w.graficoVisibile());
    // In deep soil, Benzene is drawn with two bars instead of the six of shallow soil.
    EXPECT_EQ(w.grafico().bars.size(), 2u);
    // A list chosen empties the others' texts.
    scegli("ContNonCancUomo", "Toluene");
    EXPECT_EQ(controllo<QComboBox>("ContCancUomo").currentText(), "");
    // Choosing from the non-carcinogenic list switches the axis label to HI.
    EXPECT_EQ(w.grafico().axisLabel, "HI");
}

// The value axis writes its numbers as the grids do, in the program's separator.
TEST_F(GraficiTest, TheValueAxisWritesTheProgramsSeparator) {
    for (const char* atteso : {"2,20E-05", "2.20E-05"}) {
        // atteso[1] is the character after the first digit, so the first run sets ',' and the
        // second sets '.'.
        p.stato.SeparatoreDecimale = atteso[1];
        Grafici& w = apri();
        w.resize(1200, 900);   // room for whole labels
        scegli("ContCancUomo", "Benzene");   // 2E-05 at most: the axis runs to 2.2E-05
        ASSERT_TRUE(w.graficoVisibile());
        // Processing events lets the chart lay out its axis labels before the scene's text items
        // are read.
        QApplication::processEvents();
        QStringList etichette;
        for (QGraphicsItem* voce : controllo<QChartView>("Grafico").scene()->items())
            if (auto* testo = dynamic_cast<QGraphicsTextItem*>(voce))
                etichette << testo->toPlainText();
        EXPECT_TRUE(etichette.contains(QString::fromLatin1(atteso))) << etichette.join(" | ").toStdString();
    }
}

TEST_F(GraficiTest, AHydrocarbonWithGroundwaterMarkedHidesTheChartAndLeavesThePanel) {
    Grafici& w = apri();
    scegli("ContIdrocarburi", "Alifatici C5-C8");
    ASSERT_TRUE(w.graficoVisibile());
    EXPECT_EQ(w.grafico().bars[0].value, 0.25);
    // With groundwater selected, the hydrocarbon chart is hidden but no notice appears until the
    // list is picked again. The next pick then finds no groundwater row and shows the notice.
    controllo<QRadioButton>("SelF").click();
    EXPECT_FALSE(w.graficoVisibile());
    EXPECT_FALSE(w.avvisoVisibile());
    scegli("ContIdrocarburi", "Alifatici C5-C8");
    EXPECT_TRUE(w.avvisoVisibile());
}

TEST_F(GraficiTest, TheGroundwaterReceptorSwapsThePanelsAndChartsTheSources) {
    Grafici& w = apri();
    scegli("ContCancUomo", "Benzene");
    controllo<QRadioButton>("SelFalda").click();
    EXPECT_FALSE(w.graficoVisibile());
    EXPECT_TRUE(controllo<QWidget>("FrameFalda").isVisible());
    EXPECT_FALSE(controllo<QWidget>("FrameUomo").isVisible());
    EXPECT_FALSE(controllo<QWidget>("FrameSel").isVisible());
    scegli("ListaContFalda", "Xilene");
    ASSERT_TRUE(w.graficoVisibile());
    EXPECT_EQ(w.grafico().bars[0].value, 0.5);
    EXPECT_EQ(w.grafico().bars[1].value, 2);
    EXPECT_DOUBLE_EQ(w.grafico().upperBound, 2.2);
}

TEST_F(GraficiTest, PrintingPutsTheShownChartOnOnePdfPageAndDoesNothingWhileItIsHidden) {
    apri();
    controllo<QPushButton>("Command2").click();
    // With no chart shown, the print button never reaches the surface callback.
    EXPECT_EQ(stampe, 0);
    scegli("ContCancUomo", "Benzene");
    controllo<QPushButton>("Command2").click();
    EXPECT_EQ(stampe, 1);
    std::ifstream pdf(pdfStampato, std::ios::binary);
    ASSERT_TRUE(pdf) << pdfStampato;
    std::stringstream contenuto;
    contenuto << pdf.rdbuf();
    const std::string testo = contenuto.str();
    EXPECT_EQ(testo.rfind("%PDF", 0), 0u);
    // One page object: "/Type /Page" not followed by "s".
    int pagine = 0;
    for (std::size_t i = testo.find("/Type /Page"); i != std::string::npos; i = testo.find("/Type /Page", i + 1))
        pagine += testo.compare(i, 12, "/Type /Pages") != 0;
    EXPECT_EQ(pagine, 1);
    // A successful print shows no message.
    EXPECT_TRUE(p.dialogs.messages().empty());
}

// The chart replaces a PDF only once it is complete: under a file-size limit swept across the
// size of every file the print makes, the old file stays as it was and the message says why,
// naming the file, or the PDF is the one a print without a limit makes. No removed file is
// left open either way.
TEST_F(GraficiTest, PrintingOnAFullDiskKeepsTheOldPdfAndSaysTheDiskIsFull) {
    const std::string vecchio = "%PDF-1.4 the user's old chart";
    apri();
    scegli("ContCancUomo", "Benzene");
    // Each print runs inside testsupport::inChild with the given file-size limit and returns the
    // last message, or "(no message)". It also compares the set of deleted files still held open
    // before and after the click, and appends "(still held)" if the set changed.
    const auto stampa = [&](std::optional<std::size_t> limite) {
        return testsupport::inChild({.fileSizeBytes = limite}, [&] {
            const std::string tenuti = testsupport::deletedFilesHeld();
            controllo<QPushButton>("Command2").click();
            const std::string visto = p.dialogs.messages().empty() ? std::string("(no message)")
                                                                    : p.dialogs.messages().back().text.toStdString();
            return testsupport::deletedFilesHeld() == tenuti ? visto : visto + "\n(still held)";
        });
    };
    // The print without a limit must succeed, and its PDF text becomes the reference every
    // accepted print must match.
    ASSERT_EQ(stampa(std::nullopt), "(no message)");
    const std::string atteso = testsupport::pdfText(pdfStampato);
    std::size_t rifiutati = 0;
    const std::set<std::size_t> limiti = testsupport::limitsAcross({std::filesystem::file_size(pdfStampato)});
    for (const std::size_t limite : limiti) {
        // The old content is written again before each limit, so a refused print can be told apart
        // by the folder being unchanged.
        std::ofstream(pdfStampato, std::ios::binary | std::ios::trunc) << vecchio;
        const testsupport::FolderContents prima = testsupport::folderContents(p.cartella.path());
        const std::string visto = stampa(limite);
        EXPECT_EQ(visto.find("(still held)"), std::string::npos) << limite << ": " << visto;
        // An unchanged folder means the print was refused. In that case the message must say the
        // disk is full and name the PDF path.
        if (testsupport::folderContents(p.cartella.path()) == prima) {
            ++rifiutati;
            EXPECT_NE(visto.find("il disco è pieno"), std::string::npos) << limite << ": " << visto;
            EXPECT_NE(visto.find(pdfStampato), std::string::npos) << limite << ": " << visto;
            continue;
        }
        EXPECT_EQ(visto, "(no message)") << limite;
        EXPECT_EQ(testsupport::pdfText(pdfStampato), atteso) << limite;
    }
    // At least one limit must refuse and at least one must succeed, so the sweep really crosses
    // the size the print needs.
    EXPECT_GT(rifiutati, 0u);
    EXPECT_LT(rifiutati, limiti.size());
}

TEST_F(GraficiTest, EnglishTexts) {
    // The English texts are checked on the title, the buttons and labels, the chart title and the
    // first bar's label.
    Grafici& w = apri("UK");
    EXPECT_EQ(w.windowTitle(), "Charts");
    EXPECT_EQ(controllo<QPushButton>("Command1").text(), "Zone selection");
    EXPECT_EQ(controllo<QLabel>("Label4").text(), "NO DATA FOR SELECTED CONTAMINANT");
    EXPECT_EQ(controllo<QRadioButton>("SelFalda").text(), "Groundwater");
    scegli("ContCancUomo", "Benzene");
    EXPECT_EQ(w.grafico().title, "Risk for human - contaminant : Benzene");
    EXPECT_EQ(w.grafico().bars[0].label, "Soil ingestion");
}

}  // namespace
}  // namespace risultatitest
