#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "ProgettoConFinestra.h"
#include "app/results/gui/CRA.h"
#include "app/results/gui/Grafici.h"
#include "app/results/gui/HIFalda.h"
#include "app/results/gui/RischiCanc.h"
#include "app/results/gui/RischiIdrocarburi.h"
#include "app/results/gui/RischiNonCanc.h"
#include "platform/ui/FlexGrid.h"
#include "support/FileBloccato.h"

namespace risultatitest {
namespace {

using testsupport::FileBloccato;

constexpr const char* kInUso = "il file è in uso da un altro programma";

// The result windows on a project file that another program holds: a redraw or a choice that
// cannot reach the file is told to the user in words, the program goes on, and the window works
// again once the file is free.
class FileInUsoTest : public ::testing::Test {
protected:
    FileInUsoTest() {
        p.zona("A", "R");
        p.riga("RischiCancerogeniSS", "A", "Benzene", {{"IngSuoRes", 1.004e-5}});
        p.riga("RischiNonCancerogeniSS", "A", "Cadmio", {{"IngSuoBam", 1.004}});
    }
    std::vector<QString> avvisi() const {
        std::vector<QString> testi;
        for (const auto& m : p.dialogs.messages())
            testi.push_back(m.text);
        return testi;
    }
    FileBloccato blocca(FileBloccato::Blocco blocco) { return {p.db(), p.stato.PercorsoProgetto, blocco}; }

    ProgettoConFinestra p;
};

TEST_F(FileInUsoTest, ARedrawOnAFileLockedWholeIsToldAndDrawsOnceReleased) {
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<FinestraRisultati>(const ContestoFinestra&)> apri;
    };
    const Caso casi[] = {
        {"RischiCanc", [](const ContestoFinestra& c) { return std::make_unique<RischiCanc>(c); }},
        {"RischiNonCanc",
         [](const ContestoFinestra& c) {
             auto w = std::make_unique<RischiNonCanc>(c);
             w->Option(1).click();
             return w;
         }},
        {"HIFalda", [](const ContestoFinestra& c) { return std::make_unique<HIFalda>(c); }},
        {"CRA", [](const ContestoFinestra& c) { return std::make_unique<CRA>(c, false); }},
        {"RischiIdrocarburi", [](const ContestoFinestra& c) { return std::make_unique<RischiIdrocarburi>(c); }},
        {"Grafici", [](const ContestoFinestra& c) { return std::make_unique<Grafici>(c); }},
    };
    p.stato.ZonaGrafici = 1;
    for (const Caso& caso : casi) {
        const ContestoFinestra contesto = p.contesto();
        std::unique_ptr<FinestraRisultati> w = caso.apri(contesto);
        p.dialogs.clear();
        {
            FileBloccato blocco = blocca(FileBloccato::Blocco::Esclusivo);
            w->aggiornaDalSelettore();
        }
        ASSERT_EQ(avvisi().size(), 1u) << caso.nome;
        EXPECT_TRUE(avvisi()[0].contains(kInUso)) << caso.nome << " " << avvisi()[0].toStdString();
        w->aggiornaDalSelettore();
        EXPECT_EQ(avvisi().size(), 1u) << caso.nome;
    }
}

TEST_F(FileInUsoTest, AWindowOpenedOnAFileLockedWholeOpensEmptyAndTellsWhy) {
    std::unique_ptr<RischiCanc> w;
    {
        FileBloccato blocco = blocca(FileBloccato::Blocco::Esclusivo);
        w = std::make_unique<RischiCanc>(p.contesto());
    }
    ASSERT_EQ(avvisi().size(), 1u);
    EXPECT_TRUE(avvisi()[0].contains(kInUso));
    w->aggiornaDalSelettore();
    EXPECT_GT(w->Griglia().rows(), 1);
}

// Every text of a grid, row by row.
QString Testi(const platform::ui::FlexGrid& g) {
    QString testo;
    for (int r = 0; r < g.rows(); ++r) {
        for (int c = 0; c < g.cols(); ++c)
            testo += g.textMatrix(r, c) + QLatin1Char('|');
        testo += QLatin1Char('\n');
    }
    return testo;
}

// A sample-type box unticked while another program holds the file whole: the redraw is refused,
// so the box goes back to the rows the grid still shows; once the file is free the same click
// draws without them.
TEST_F(FileInUsoTest, ABoxWhoseRedrawIsRefusedAsksForTheRowsShown) {
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<FinestraRisultati>(const ContestoFinestra&)> apri;
        std::function<const platform::ui::FlexGrid&(FinestraRisultati&)> griglia;
        std::function<QCheckBox&(FinestraRisultati&)> casella;
    };
    const Caso casi[] = {
        {"RischiCanc", [](const ContestoFinestra& c) { return std::make_unique<RischiCanc>(c); },
         [](FinestraRisultati& w) -> const platform::ui::FlexGrid& { return static_cast<RischiCanc&>(w).Griglia(); },
         [](FinestraRisultati& w) -> QCheckBox& { return static_cast<RischiCanc&>(w).SelSS(); }},
        {"RischiNonCanc",
         [](const ContestoFinestra& c) {
             auto w = std::make_unique<RischiNonCanc>(c);
             w->Option(1).click();
             return w;
         },
         [](FinestraRisultati& w) -> const platform::ui::FlexGrid& { return static_cast<RischiNonCanc&>(w).Griglia(); },
         [](FinestraRisultati& w) -> QCheckBox& { return static_cast<RischiNonCanc&>(w).SelSS(); }},
    };
    for (const Caso& caso : casi) {
        const ContestoFinestra contesto = p.contesto();
        std::unique_ptr<FinestraRisultati> w = caso.apri(contesto);
        w->aggiornaDalSelettore();
        QCheckBox& suoloSuperficiale = caso.casella(*w);
        const QString conSuolo = Testi(caso.griglia(*w));
        ASSERT_TRUE(conSuolo.contains("SUOLO SUPERFICIALE")) << caso.nome << " " << conSuolo.toStdString();
        p.dialogs.clear();
        {
            FileBloccato blocco = blocca(FileBloccato::Blocco::Esclusivo);
            suoloSuperficiale.click();
        }
        ASSERT_EQ(avvisi().size(), 1u) << caso.nome;
        EXPECT_TRUE(avvisi()[0].contains(kInUso)) << caso.nome;
        EXPECT_TRUE(suoloSuperficiale.isChecked()) << caso.nome;
        EXPECT_EQ(Testi(caso.griglia(*w)), conSuolo) << caso.nome;

        suoloSuperficiale.click();
        EXPECT_FALSE(suoloSuperficiale.isChecked()) << caso.nome;
        EXPECT_FALSE(Testi(caso.griglia(*w)).contains("SUOLO SUPERFICIALE")) << caso.nome;
        EXPECT_EQ(avvisi().size(), 1u) << caso.nome;
    }
}

// A receptor chosen while another program holds the file whole: the redraw is refused, so the
// option and the title go back to the rows the grid still shows; once the file is free the same
// choice draws.
TEST_F(FileInUsoTest, AReceptorWhoseRedrawIsRefusedLeavesTheOptionAndTitleOfTheRowsShown) {
    RischiNonCanc w(p.contesto());
    w.Option(1).click();
    const QString titolo = w.Titolo1().text();
    const QString righe = Testi(w.Griglia());
    ASSERT_TRUE(righe.contains("Cadmio")) << righe.toStdString();
    p.dialogs.clear();
    {
        FileBloccato blocco = blocca(FileBloccato::Blocco::Esclusivo);
        w.Option(3).click();
    }
    ASSERT_EQ(avvisi().size(), 1u);
    EXPECT_TRUE(w.Option(1).isChecked());
    EXPECT_FALSE(w.Option(3).isChecked());
    EXPECT_EQ(w.Titolo1().text(), titolo);
    EXPECT_EQ(Testi(w.Griglia()), righe);

    w.Option(3).click();
    EXPECT_TRUE(w.Option(3).isChecked());
    EXPECT_NE(w.Titolo1().text(), titolo);
    EXPECT_EQ(avvisi().size(), 1u);
}

// The groundwater index window keeps its grid shown, rows and box, when a redraw is refused.
TEST_F(FileInUsoTest, AGroundwaterIndexRedrawRefusedKeepsTheGridShownAndItsBox) {
    HIFalda w(p.contesto());
    w.findChild<QRadioButton*>("Option1")->click();
    const QString righe = Testi(w.Griglia());
    auto* suoloSuperficiale = w.findChild<QCheckBox*>("SelSS");
    ASSERT_TRUE(suoloSuperficiale && suoloSuperficiale->isChecked());
    p.dialogs.clear();
    {
        FileBloccato blocco = blocca(FileBloccato::Blocco::Esclusivo);
        suoloSuperficiale->click();
    }
    ASSERT_EQ(avvisi().size(), 1u);
    EXPECT_TRUE(suoloSuperficiale->isChecked());
    EXPECT_FALSE(w.Griglia().isHidden());
    EXPECT_EQ(Testi(w.Griglia()), righe);
}

// The carcinogenic limit chosen while another program holds the write lock: told, nothing written,
// and the same choice is written once the lock is gone.
TEST_F(FileInUsoTest, ALimitThatCannotBeWrittenIsToldAndWrittenOnceReleased) {
    RischiCanc w(p.contesto());
    w.findChild<QPushButton*>("Command3")->click();
    w.GrigliaLimiti().setRow(1);
    w.clickLimiti();
    w.Sel(3).click();
    QPushButton* ok = w.findChild<QPushButton*>("Command4");
    {
        FileBloccato blocco = blocca(FileBloccato::Blocco::Scrittura);
        ok->click();
    }
    ASSERT_EQ(avvisi().size(), 1u);
    EXPECT_TRUE(avvisi()[0].contains(kInUso));
    EXPECT_DOUBLE_EQ(p.letto("SELECT LimiteAccCanc FROM Zone WHERE CodiceCatastale = ?", "A"), 1e-5);
    ok->click();
    EXPECT_EQ(avvisi().size(), 1u);
    EXPECT_DOUBLE_EQ(p.letto("SELECT LimiteAccCanc FROM Zone WHERE CodiceCatastale = ?", "A"), 1e-6);
}

}  // namespace
}  // namespace risultatitest
