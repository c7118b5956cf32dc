/*
 * Tests the statistics window, Statistiche, built on the project's window context with three
 * callbacks for the statistics, risk and groundwater-index steps. StatisticheTest writes
 * ContaminantiElaborati rows directly and checks the grid, the cache of zone rows and the Command1
 * run. SceltaTest adds two groundwater points to zone A and drives the controls that choose a
 * row's statistic, percentile and depth, reading back the stored fields and which callbacks ran.
 * SceltaFileInUsoTest repeats those choices while the project file is locked, and the last test
 * runs the project's own computations while another program holds the file.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <optional>
#include <vector>

#include "FinestraDiProva.h"
#include "app/screening/gui/Statistiche.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedTree.h"
#include "support/AltroProgramma.h"
#include "support/FileBloccato.h"
#include "support/TempFolder.h"
#include "support/ToolOutput.h"

namespace screeningtest {
namespace {

// Zones A and B; rows of ContaminantiElaborati written as the statistics step leaves them.
class StatisticheTest : public ::testing::Test {
protected:
    StatisticheTest() {
        p.zona("A", "R");
        p.zona("B", "R");
    }
    // Inserts one row with fixed Max 3.5, NULL Percentile and LimiteConf 0.75, storing an absent
    // media as NULL; returns max(ID), taken as the row just written.
    long long riga(const std::string& zona, const char* tipo, int count, std::optional<double> media) {
        p.db().exec("INSERT INTO ContaminantiElaborati (CodiceCatastaleZona, IDContaminante, TipoCampione, Count, "
                    "Media, Max, Percentile, LimiteConf, NumeroStatistica) VALUES (?, ?, ?, ?, ?, 3.5, NULL, 0.75, 1)",
                    zona, kIdSolo, std::string(tipo), count,
                    media ? platform::db::Value(*media) : platform::db::Value());
        return p.conta("SELECT max(ID) FROM ContaminantiElaborati");
    }
    // The first callback also runs dentro when a test has set it, so a test can act while the
    // statistics step is under way; a new window replaces the held one.
    Statistiche& apri(const std::string& lingua = "IT") {
        p.stato.Lingua = lingua;
        Statistiche::Calcoli calcoli{[this] { fatti.push_back("statistiche"); if (dentro) dentro(); },
                                     [this] { fatti.push_back("rischi"); },
                                     [this] { fatti.push_back("hiFalda"); }};
        finestra = std::make_unique<Statistiche>(p.contesto(), calcoli);
        return *finestra;
    }
    QString cella(int r, int c) const { return finestra->griglia().textMatrix(r, c); }

    ProgettoConFinestra p;
    std::vector<std::string> fatti;
    std::function<void()> dentro;   // what happens while the statistics step runs
    std::unique_ptr<Statistiche> finestra;
};

// A type stored in lower case is its type; a type the window does not know shows no row.
TEST_F(StatisticheTest, TheFirstZoneShowsItsRowsBySampleTypeInFourDecimals) {
    // Rows go in out of order; the grid must list zone A's by type S, P, F, E, 2, leave out type X
    // and B's row, and carry each row's ID as row data.
    const long long falda = riga("A", "f", 3, 12.98764);
    riga("A", "X", 4, 1);
    const long long eluato2 = riga("A", "2", 25, std::nullopt);
    const long long suolo = riga("A", "S", 20, 0.75);
    riga("B", "S", 1, 1);
    const long long profondo = riga("A", "P", 7, 2);
    const long long eluato = riga("A", "E", 7, 2);
    Statistiche& w = apri();
    const auto& g = w.griglia();
    // One head row plus the five known types.
    ASSERT_EQ(g.rows(), 6);
    const std::vector<std::pair<QString, long long>> attese = {
        {"S.Sup", suolo}, {"S.Pro", profondo}, {"Falda", falda}, {"Eluato", eluato}, {"Eluato>2mm", eluato2}};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(cella(r, 2), attese[r - 1].first) << r;
        EXPECT_EQ(g.rowData(r), attese[r - 1].second) << r;
    }
    EXPECT_EQ(cella(1, 1), "Sostanza 9103");
    EXPECT_EQ(cella(1, 3), "20");
    EXPECT_EQ(cella(1, 4), "0.7500");
    // The stored 12.98764 shows rounded to four decimals as 12.9876.
    EXPECT_EQ(cella(3, 4), "12.9876");
    EXPECT_EQ(cella(5, 4), "");   // a statistic stored empty
    EXPECT_EQ(cella(1, 5), "3.5000");
    // The NULL Percentile gives an empty cell, while Max 3.5 and LimiteConf 0.75 show with four
    // decimals.
    EXPECT_EQ(cella(1, 6), "");
    EXPECT_EQ(cella(1, 7), "0.7500");
    EXPECT_EQ(w.CodiceZonaCorrente(), "A");
    EXPECT_EQ(w.didascaliaCornice(), "RISULTATO DELLE STATISTICHE : ZONA Zona A");
}

// The spreadsheet button writes the zone shown under the frame's caption, statistics with units.
TEST_F(StatisticheTest, TheSpreadsheetButtonWritesTheZoneShown) {
    riga("A", "S", 20, 0.75);
    testsupport::TempFolder cartella;
    // The workbook goes to the temporary folder, and the recording opener receives its path
    // instead of opening it.
    qputenv("TMPDIR", QByteArray::fromStdString(cartella.path()));
    Statistiche& w = apri();
    w.findChild<QPushButton*>("Command2")->click();
    qunsetenv("TMPDIR");
    ASSERT_EQ(p.apritore.opened.size(), 1u);
    const std::string testi =
        testsupport::workbookTexts(p.apritore.opened[0].toLocalFile().toStdString());
    for (const char* atteso : {"RISULTATO DELLE STATISTICHE : ZONA Zona A", "0.7500 mg/Kg", "3.5000 mg/Kg"})
        EXPECT_NE(testi.find(atteso), std::string::npos) << atteso;
}

// The rows are read when the window opens and served from memory while nothing changes; any row
// written since is shown at the next zone. A zone's rows stored under another letter case are its.
TEST_F(StatisticheTest, ZonesShowTheirRowsAsStoredReadingAgainOnlyAfterAWrite) {
    // Zone B's row is stored under lower-case b and still shows under B's node.
    riga("A", "S", 20, 1);
    riga("b", "P", 7, 2);
    Statistiche& w = apri();
    const auto zona = [&w](const char* chiave) {
        w.albero().setCurrentItem(w.albero().node(chiave));
        w.clickAlbero();
    };
    // Two rounds across both zones read the table only once, as letture confirms after the loop.
    for (int giro = 0; giro < 2; ++giro) {
        zona("Liv12");
        ASSERT_EQ(w.griglia().rows(), 2);
        EXPECT_EQ(cella(1, 2), "S.Pro");
        zona("Liv11");
        ASSERT_EQ(w.griglia().rows(), 2);
        EXPECT_EQ(cella(1, 4), "1.0000");
    }
    EXPECT_EQ(w.righeZone().letture(), 1);

    // An update in A and a new row in B make the next zone click read everything again, so both
    // changes show and letture reaches 2.
    p.db().exec("UPDATE ContaminantiElaborati SET Media = 2.5 WHERE CodiceCatastaleZona = 'A'");
    riga("B", "F", 3, 4);
    zona("Liv12");
    ASSERT_EQ(w.griglia().rows(), 3);
    EXPECT_EQ(cella(2, 2), "Falda");
    zona("Liv11");
    EXPECT_EQ(cella(1, 4), "2.5000");
    EXPECT_EQ(w.righeZone().letture(), 2);

    // After the delete, B keeps only its F row; the read count is not checked here.
    p.db().exec("DELETE FROM ContaminantiElaborati WHERE TipoCampione = 'P'");
    zona("Liv12");
    EXPECT_EQ(w.griglia().rows(), 2);
    EXPECT_EQ(cella(1, 2), "Falda");
}

// The root click leaves only the head row but keeps zone A and its caption; the next zone click
// moves to B.
TEST_F(StatisticheTest, AClickOnTheRootEmptiesTheGridAndKeepsTheZone) {
    riga("A", "S", 20, 1);
    Statistiche& w = apri();
    ASSERT_EQ(w.griglia().rows(), 2);
    w.albero().setCurrentItem(w.albero().node("Liv0"));
    w.clickAlbero();
    EXPECT_EQ(w.griglia().rows(), 1);
    EXPECT_EQ(w.CodiceZonaCorrente(), "A");
    EXPECT_EQ(w.didascaliaCornice(), "RISULTATO DELLE STATISTICHE : ZONA Zona A");
    w.albero().setCurrentItem(w.albero().node("Liv12"));
    w.clickAlbero();
    EXPECT_EQ(w.CodiceZonaCorrente(), "B");
}

// B is selected before the run; afterwards the window shows zone A again with its one row, and
// Command1 is enabled once more.
TEST_F(StatisticheTest, CalculateRiskRunsStatisticsRisksAndGroundwaterIndexInOrderAndShowsTheFirstZone) {
    riga("A", "S", 20, 1);
    Statistiche& w = apri();
    w.albero().setCurrentItem(w.albero().node("Liv12"));
    w.clickAlbero();
    w.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(fatti, (std::vector<std::string>{"statistiche", "rischi", "hiFalda"}));
    EXPECT_EQ(w.CodiceZonaCorrente(), "A");
    EXPECT_EQ(w.griglia().rows(), 2);
    EXPECT_TRUE(w.findChild<QPushButton*>("Command1")->isEnabled());
}

// With no zone the tree holds only its root, and the run stops after the statistics step without
// calling the risk or groundwater-index step.
TEST_F(StatisticheTest, WithoutZonesCalculateRiskRunsTheStatisticsAlone) {
    ProgettoConFinestra vuoto;
    vuoto.stato.Lingua = "IT";
    std::vector<std::string> passi;
    Statistiche w(vuoto.contesto(), {[&] { passi.push_back("statistiche"); }, [&] { passi.push_back("rischi"); },
                                     [&] { passi.push_back("hiFalda"); }});
    EXPECT_EQ(w.albero().topLevelItemCount(), 1);
    w.calcolaRischio();
    EXPECT_EQ(passi, std::vector<std::string>{"statistiche"});
}

// The nested call from inside the statistics step finds Command1 disabled and runs nothing, so
// fatti records only one sequence.
TEST_F(StatisticheTest, ASecondRunCannotStartInsideTheFirst) {
    Statistiche& w = apri();
    bool pulsanteAttivo = true;
    dentro = [&] {
        pulsanteAttivo = w.findChild<QPushButton*>("Command1")->isEnabled();
        w.calcolaRischio();
    };
    w.calcolaRischio();
    EXPECT_FALSE(pulsanteAttivo);
    EXPECT_EQ(fatti, (std::vector<std::string>{"statistiche", "rischi", "hiFalda"}));
}

TEST_F(StatisticheTest, EnglishCaptionsAndHeads) {
    Statistiche& w = apri("UK");
    EXPECT_EQ(w.windowTitle(), "Statistical procedures");
    EXPECT_EQ(cella(0, 2), "Saple Type");
    EXPECT_EQ(w.findChild<QPushButton*>("Command1")->text(), "CALCULATE RISK");
    EXPECT_EQ(w.didascaliaCornice(), "STATISTICAL RESULTS : ZONE Zona A");
    EXPECT_EQ(w.griglia().colWidth(1), 2950);
}

}  // namespace
}  // namespace screeningtest

namespace screeningtest {
namespace {

// Zone A, depth to groundwater 350 cm; points P1 at 4.2 m with groundwater 3 and P2 at 1 m with 12;
// one groundwater row of kIdSolo whose statistics the test sets.
class SceltaTest : public StatisticheTest {
protected:
    // Zone A gets depth 350; P1 sits at 4.2 and P2 at 1, with kIdSolo groundwater samples 3 and
    // 12.
    SceltaTest() {
        p.sggFal("A", 350);
        p.punto("A", "P1", "4.2");
        p.punto("A", "P2", "1");
        p.contaminante("A", "P1", kIdSolo, {"", "", "3"});
        p.contaminante("A", "P2", kIdSolo, {"", "", "12"});
    }
    // A row of `count` samples: maximum 12, mean 7.9, confidence limit 11.9, stored statistic `numero`.
    long long rigaF(int count, int numero, int selSoggiacenza = 0) {
        // SoggFal starts at 777 so that a written depth, or its absence, shows in the stored
        // field; NumeroPercentile starts at 0.
        p.db().exec("INSERT INTO ContaminantiElaborati (CodiceCatastaleZona, IDContaminante, TipoCampione, Count, "
                    "Media, Max, Percentile, LimiteConf, NumeroStatistica, NumeroPercentile, SoggFal, "
                    "SelSoggiacenza) VALUES ('A', ?, 'F', ?, 7.9, 12, 10, 11.9, ?, 0, 777, ?)",
                    kIdSolo, count, numero, selSoggiacenza);
        return p.conta("SELECT max(ID) FROM ContaminantiElaborati");
    }
    // Selecting grid row 1 and calling clickRiga loads that row into the choice controls.
    Statistiche& mostra() {
        Statistiche& w = apri();
        w.findChild<platform::ui::FlexGrid*>("Griglia")->setRow(1);
        w.clickRiga();
        return w;
    }
    // Looks up a child of the current window by object name, giving null when the name is absent.
    template <typename W>
    W* c(const char* nome) { return finestra->findChild<W*>(nome); }
    // Reads one column of the row with the given ID; the column name is pasted into the query
    // text.
    platform::db::Value campo(const char* nome, long long id) {
        return p.valore("SELECT " + std::string(nome) + " FROM ContaminantiElaborati WHERE ID = ?", {id});
    }
};

// At 19 samples only the maximum can be chosen; at 20, the mean, percentile, confidence limit and
// percentile list open too.
TEST_F(SceltaTest, NineteenSamplesAllowTheMaximumAloneAndTwentyAllowAll) {
    for (auto [count, altre] : {std::pair{19, false}, std::pair{20, true}}) {
        p.db().exec("DELETE FROM ContaminantiElaborati");
        rigaF(count, 1);
        mostra();
        EXPECT_TRUE(c<QRadioButton>("SelMassimo")->isEnabled()) << count;
        for (const char* nome : {"SelMedia", "Sel90", "SelLimite"})
            EXPECT_EQ(c<QRadioButton>(nome)->isEnabled(), altre) << nome << count;
        EXPECT_EQ(c<QComboBox>("NumeroPerc")->isEnabled(), altre) << count;
    }
}

// Stored statistic 2 checks the mean and SelSoggiacenza 1 checks the computed depth, and the
// zone's 350 shows as 3.5; showing the row leaves the table as it was and calls no step.
TEST_F(SceltaTest, ShowingARowWritesNothingAndRunsNothing) {
    rigaF(25, 2, 1);
    const auto prima = p.righe("ContaminantiElaborati");
    mostra();
    EXPECT_TRUE(c<QRadioButton>("SelMedia")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("SelCalcSoggFalda")->isChecked());
    EXPECT_EQ(c<QLabel>("PFalda")->text(), "3.5");
    EXPECT_EQ(c<QLabel>("TipoCamp")->text(), "Falda");
    EXPECT_EQ(p.righe("ContaminantiElaborati"), prima);
    EXPECT_TRUE(fatti.empty());
}

// The mean 7.9 lies nearer P2's 12 than P1's 3, while its integer part 7 would lie nearer 3.
TEST_F(SceltaTest, TheSampleIsSearchedWithTheFullStoredValue) {
    struct Caso { int numero; const char* punto; const char* profondita; };
    // Maximum 12, mean 7.9 and limit 11.9 all lie nearest P2's 12: 7.9 is 4.1 from 12 and 4.9 from
    // 3, so each case names P2 at 1 m.
    for (Caso caso : {Caso{1, "P2", "1"}, Caso{2, "P2", "1"}, Caso{4, "P2", "1"}}) {
        p.db().exec("DELETE FROM ContaminantiElaborati");
        rigaF(25, caso.numero);
        mostra();
        EXPECT_EQ(c<QLabel>("PuntoUtilizzato")->text(), caso.punto) << caso.numero;
        EXPECT_EQ(c<QLabel>("CalcSoggFalda")->text(), caso.profondita) << caso.numero;
    }
}

TEST_F(SceltaTest, ChoosingAStatisticRewritesTheRowAndRerunsOnce) {
    struct Caso { const char* opzione; int numero; const char* nome; };
    for (Caso caso : {Caso{"SelMassimo", 1, "Massimo"}, Caso{"SelMedia", 2, "Media"},
                      Caso{"SelLimite", 4, "Limite conf."}}) {
        p.db().exec("DELETE FROM ContaminantiElaborati");
        // Each case starts from a percentile row, statistic 3 with percentile 90, so a switch must
        // clear NumeroPercentile to 0.
        const long long id = rigaF(25, 3);
        p.db().exec("UPDATE ContaminantiElaborati SET NumeroPercentile = 90");
        mostra();
        fatti.clear();
        c<QRadioButton>(caso.opzione)->click();
        EXPECT_EQ(campo("NumeroStatistica", id).toInt(), caso.numero) << caso.nome;
        EXPECT_EQ(campo("TipoStatistica", id).toText(), caso.nome);
        EXPECT_EQ(campo("NumeroPercentile", id).toInt(), 0) << caso.nome;
        // A new choice reruns the risk and groundwater-index steps but not the statistics.
        EXPECT_EQ(fatti, (std::vector<std::string>{"rischi", "hiFalda"})) << caso.nome;
    }
}

TEST_F(SceltaTest, APercentileFromTheListRewritesTheRowAndRerunsOnce) {
    const long long id = rigaF(25, 1);
    // Only 95 is in PercentiliFalda for kIdSolo in zone A.
    p.db().exec("INSERT INTO PercentiliFalda (IDContaminante, CodiceCatastaleZona, SuperamentoLiv1, Percentile, "
                "Value) VALUES (?, 'A', 1, 95, 11.23456)",
                kIdSolo);
    mostra();
    QComboBox* lista = c<QComboBox>("NumeroPerc");
    lista->setCurrentIndex(lista->findText("95"));
    // setCurrentIndex alone does not emit activated, so the test emits it as a user's pick would.
    emit lista->activated(lista->currentIndex());
    EXPECT_TRUE(c<QRadioButton>("Sel90")->isChecked());
    EXPECT_EQ(campo("NumeroStatistica", id).toInt(), 3);
    EXPECT_EQ(campo("TipoStatistica", id).toText(), "Percentile");
    EXPECT_EQ(campo("NumeroPercentile", id).toInt(), 95);
    EXPECT_DOUBLE_EQ(campo("Percentile", id).toDouble(), 11.23456);
    // The stored 11.23456 shows in the grid's percentile column as 11.2346.
    EXPECT_EQ(cella(1, 6), "11.2346");
    EXPECT_EQ(fatti, (std::vector<std::string>{"rischi", "hiFalda"}));
}

TEST_F(SceltaTest, APercentileTheTableLacksLeavesTheRowWithAWarning) {
    rigaF(25, 1);
    mostra();
    const auto prima = p.righe("ContaminantiElaborati");
    QComboBox* lista = c<QComboBox>("NumeroPerc");
    // 90 has no row in PercentiliFalda here, so nothing is written, the notifier warns once and no
    // step runs.
    lista->setCurrentIndex(lista->findText("90"));
    emit lista->activated(lista->currentIndex());
    EXPECT_EQ(p.righe("ContaminantiElaborati"), prima);
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_EQ(p.notifier.messaggi[0].titolo, "Attenzione");
    EXPECT_TRUE(fatti.empty());
}

TEST_F(SceltaTest, ChoosingADepthRewritesTheRowAndRunsNothing) {
    const long long id = rigaF(25, 2, 4);   // the mean's sample is P2, at 1 m
    mostra();
    // The computed depth writes P2's 1 m as 100 with selection 1, and the zone depth writes back
    // 350 with selection 4; neither reruns a step.
    c<QRadioButton>("SelCalcSoggFalda")->click();
    EXPECT_DOUBLE_EQ(campo("SoggFal", id).toDouble(), 100);
    EXPECT_EQ(campo("SelSoggiacenza", id).toInt(), 1);
    c<QRadioButton>("SelPFalda")->click();
    EXPECT_DOUBLE_EQ(campo("SoggFal", id).toDouble(), 350);
    EXPECT_EQ(campo("SelSoggiacenza", id).toInt(), 4);
    EXPECT_TRUE(fatti.empty());
}

// No point holds a groundwater sample: no point, no depth, and choosing that depth writes nothing.
TEST_F(SceltaTest, ASearchThatFindsNothingShowsNoPointAndWritesNoDepth) {
    p.db().exec("DELETE FROM ContaminantiElaborati");
    // kIdInG has no groundwater sample at any point, so the search for a sample finds none.
    p.db().exec("INSERT INTO ContaminantiElaborati (CodiceCatastaleZona, IDContaminante, TipoCampione, Count, Max, "
                "NumeroStatistica, SoggFal, SelSoggiacenza) VALUES ('A', ?, 'F', 1, 5, 1, 777, 4)",
                kIdInG);
    const long long id = p.conta("SELECT max(ID) FROM ContaminantiElaborati");
    // A point left in the state beforehand must not show up as the point used.
    p.stato.PuntoCampioneScelto = "P1";
    mostra();
    EXPECT_EQ(c<QLabel>("PuntoUtilizzato")->text(), "");
    EXPECT_EQ(c<QLabel>("CalcSoggFalda")->text(), "");
    c<QRadioButton>("SelCalcSoggFalda")->click();
    // Choosing the computed depth with no point found leaves SoggFal at 777 and the selection at
    // 4.
    EXPECT_DOUBLE_EQ(campo("SoggFal", id).toDouble(), 777);
    EXPECT_EQ(campo("SelSoggiacenza", id).toInt(), 4);
}

}  // namespace
}  // namespace screeningtest

namespace screeningtest {
namespace {

using testsupport::FileBloccato;

// The statistics window on a project file that another program holds: each handler tells the
// user why, writes nothing, and works again once the file is free.
class SceltaFileInUsoTest : public SceltaTest {
protected:
    // Texts of every message the scripted dialogs have shown.
    std::vector<QString> avvisi() const {
        std::vector<QString> testi;
        for (const auto& m : p.dialogs.messages())
            testi.push_back(m.text);
        return testi;
    }
    // The statistic, depth and percentile the options show.
    std::string mostrato() {
        std::string testo;
        for (const char* nome : {"SelMassimo", "SelMedia", "Sel90", "SelLimite", "SelCalcSoggFalda",
                                 "SelCalcProSorSuoSup", "SelCalcProSorSuoPro", "SelPFalda"})
            if (c<QRadioButton>(nome)->isChecked())
                testo += std::string(nome) + " ";
        // Ends with the percentile list's text, so a changed percentile shows too.
        return testo + c<QComboBox>("NumeroPerc")->currentText().toStdString();
    }
    // Shared by the checks that each warning names the lock.
    static constexpr const char* kInUso = "il file è in uso da un altro programma";
};

TEST_F(SceltaFileInUsoTest, ARowClickOnAFileLockedWholeIsToldAndWorksOnceReleased) {
    // Statistic 2 and selection 1 give the row the mean and the computed depth.
    rigaF(25, 2, 1);
    apri();
    auto* griglia = c<platform::ui::FlexGrid>("Griglia");
    griglia->setRow(1);
    QTableView* vista = griglia->tableView();
    {
        FileBloccato blocco(p.db(), p.percorso, FileBloccato::Blocco::Esclusivo);
        // The click comes while the file is held exclusively, and the lock ends at the closing
        // brace.
        emit vista->clicked(vista->model()->index(1, 1));
    }
    ASSERT_EQ(avvisi().size(), 1u);
    EXPECT_TRUE(avvisi()[0].contains(kInUso)) << avvisi()[0].toStdString();
    // A second click on the released file adds no warning and loads the row, which shows the mean.
    emit vista->clicked(vista->model()->index(1, 1));
    EXPECT_EQ(avvisi().size(), 1u);
    EXPECT_TRUE(c<QRadioButton>("SelMedia")->isChecked());
}

// Each choice that writes the row, made while another program holds the write lock: the options
// go back to what the row holds.
TEST_F(SceltaFileInUsoTest, AChoiceThatCannotBeWrittenIsToldAndLeavesTheRow) {
    struct Caso {
        const char* nome;
        std::function<void()> scegli;
    };
    // Picks 95 from the list and emits activated as the user's choice would.
    const auto percentile = [this] {
        QComboBox* lista = c<QComboBox>("NumeroPerc");
        lista->setCurrentIndex(lista->findText("95"));
        emit lista->activated(lista->currentIndex());
    };
    const Caso casi[] = {
        {"statistic", [this] { c<QRadioButton>("SelMassimo")->click(); }},
        {"percentile", percentile},
        {"depth", [this] { c<QRadioButton>("SelCalcSoggFalda")->click(); }},
    };
    for (const Caso& caso : casi) {
        // Both tables are reset each round, so every case starts from the same row and the 95
        // percentile.
        p.db().exec("DELETE FROM ContaminantiElaborati");
        p.db().exec("DELETE FROM PercentiliFalda");
        p.db().exec("INSERT INTO PercentiliFalda (IDContaminante, CodiceCatastaleZona, SuperamentoLiv1, "
                    "Percentile, Value) VALUES (?, 'A', 1, 95, 11.5)",
                    kIdSolo);
        rigaF(25, 2, 4);
        mostra();
        // Dialogs from earlier rounds are cleared, so the count below concerns this choice alone.
        p.dialogs.clear();
        const auto prima = p.righe("ContaminantiElaborati");
        ASSERT_EQ(mostrato(), "SelMedia SelPFalda ") << caso.nome;
        {
            // The write lock on the file lasts only while the choice is made.
            FileBloccato blocco(p.db(), p.percorso, FileBloccato::Blocco::Scrittura);
            caso.scegli();
        }
        ASSERT_EQ(avvisi().size(), 1u) << caso.nome;
        EXPECT_TRUE(avvisi()[0].contains(kInUso)) << caso.nome;
        // The table is unchanged, and the options show the mean and zone depth again, as stored.
        EXPECT_EQ(p.righe("ContaminantiElaborati"), prima) << caso.nome;
        EXPECT_EQ(mostrato(), "SelMedia SelPFalda ") << caso.nome;
        // Reloading the row and choosing again on the free file writes the row, with still only
        // the one earlier warning.
        mostra();
        caso.scegli();
        EXPECT_EQ(avvisi().size(), 1u) << caso.nome;
        EXPECT_NE(p.righe("ContaminantiElaborati"), prima) << caso.nome;
    }
}

// A percentile typed beyond the integer range is no percentile of the table, not even the one it
// would wrap around to.
TEST_F(SceltaFileInUsoTest, APercentileBeyondTheIntegerRangeIsNotAvailable) {
    rigaF(25, 1);
    p.db().exec("INSERT INTO PercentiliFalda (IDContaminante, CodiceCatastaleZona, SuperamentoLiv1, Percentile, "
                "Value) VALUES (?, 'A', 1, -2147483648, 5)",
                kIdSolo);
    mostra();
    const auto prima = p.righe("ContaminantiElaborati");
    QComboBox* lista = c<QComboBox>("NumeroPerc");
    // The typed 99999999999 exceeds the 32-bit range, so the row stays, one warning quotes the
    // text as typed and no step runs.
    lista->setEditText("99999999999");
    emit lista->activated(lista->currentIndex());
    EXPECT_EQ(p.righe("ContaminantiElaborati"), prima);
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_NE(p.notifier.messaggi[0].testo.find("99999999999"), std::string::npos) << p.notifier.messaggi[0].testo;
    EXPECT_TRUE(fatti.empty());
}

}  // namespace
}  // namespace screeningtest

namespace screeningtest {
namespace {

// "CALCOLA RISCHIO" on a file another program holds, through the project's own computations: the
// statistics step is refused before it begins, and the risks and the indices cannot be saved. No
// message comes while the command goes on: one at its end names the three, the cause once, last.
TEST(CalcolaRischioSuFileTenuto, OneMessageAtTheEndNamesWhatWasNotDoneAndTheCauseOnce) {
    struct Caso {
        const char* lingua;
        std::vector<const char*> nonFatti;
        const char* causa;
        const char* inUso;
    };
    const Caso casi[] = {
        {"IT",
         {"Statistiche non ricalcolate, nessun dato è stato cancellato.",
          "Impossibile salvare il calcolo dei rischi: restano i risultati precedenti.",
          "Impossibile salvare il calcolo degli indici per la falda: restano i risultati precedenti."},
         "Il file di progetto è in uso da un altro programma: chiuderlo e ripetere il calcolo.",
         "in uso da un altro programma"},
        {"UK",
         {"Statistics not recomputed, no data was emptied.",
          "The risk computation could not be saved: the previous results stay.",
          "The groundwater index computation could not be saved: the previous results stay."},
         "The project file is in use by another program: close it and run the computation again.",
         "in use by another program"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lingua);
        // Each language gets its own fresh project, so messages from one never reach the other.
        ProgettoConFinestra p;
        p.stato.Lingua = c.lingua;
        p.zona("A");
        p.punto("A", "P1");
        p.contaminante("A", "P1", kIdSolo, {"50", "50", "2"});
        // Built without Calcoli, so Command1 runs the project's own computations.
        Statistiche w(p.contesto());

        {
            // altro holds the project file until the closing brace, and preso confirms it held the
            // file during the click.
            testsupport::AltroProgramma altro(p.percorso, "");
            altro.osserva(p.db());
            w.findChild<QPushButton*>("Command1")->click();
            ASSERT_TRUE(altro.preso());
        }

        // No dialog appears during the command; the failures reach only the notifier.
        ASSERT_TRUE(p.dialogs.messages().empty()) << p.dialogs.messages()[0].text.toStdString();
        std::string tutti;
        for (const auto& m : p.notifier.messaggi)
            tutti += "[" + m.testo + "]\n";
        ASSERT_EQ(p.notifier.messaggi.size(), 1u) << tutti;
        const std::string& testo = p.notifier.messaggi[0].testo;
        // Each expected text is searched from where the previous one was found, which checks that
        // the three appear in order.
        std::size_t dopo = 0;
        for (const char* nonFatto : c.nonFatti) {
            const std::size_t dove = testo.find(nonFatto, dopo);
            ASSERT_NE(dove, std::string::npos) << nonFatto << "\n" << testo;
            dopo = dove;
        }
        // The cause closes the message, and its in-use wording occurs once, since find and rfind
        // agree.
        EXPECT_TRUE(testo.ends_with(c.causa)) << testo;
        EXPECT_EQ(testo.find(c.inUso), testo.rfind(c.inUso)) << testo;
    }
}

}  // namespace
}  // namespace screeningtest
