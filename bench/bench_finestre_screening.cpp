// The level-1 window's summary of every exceeding point of the 200,000-row project, and the
// statistics window showing each zone's representative statistics (1,000 rows in all), each
// against reading its rows once through platform/db; the level-1 summary of the site of
// 100,000 points against the area window's summary of the same site. The counter `ratio` is the
// window's time over the reference's, both timed in the same iterations.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/common/ChiaviAlbero.h"
#include "app/common/ProgramState.h"
#include "app/entry/gui/DatiIniziali.h"
#include "app/screening/CalcolaStatistiche.h"
#include "app/screening/VerificaSuperamenti.h"
#include "app/screening/VistaLivello1.h"
#include "app/screening/VistaStatistiche.h"
#include "app/screening/gui/Livello1.h"
#include "app/screening/gui/Statistiche.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/ProgressDialog.h"
#include "support/AttorniFinestra.h"
#include "support/PagineToccate.h"
#include "support/ProgettoRiempito.h"
#include "support/SitoGrande.h"

namespace {

namespace db = platform::db;
using namespace benchsupport;
using Orologio = std::chrono::steady_clock;

// Every contaminant exceeds its soil limit at a third of the points of every zone, and no
// groundwater is measured, so that the statistics step gives each zone one soil row per
// contaminant: 20 zones × 50 contaminants = 1,000 rows of results. Filled, checked and through
// the statistics step once, outside every timed region.
struct Progetto : ProgettoRiempito<NessunAvviso> {
    Progetto() : ProgettoRiempito("bench-screening") {
        stato.DatabaseProgetto.exec("UPDATE ContaminantiSelezionati SET ConcSuoloSS = CASE WHEN rowid % 3 = 0 "
                                    "THEN 1e6 ELSE 1e-9 END, ConcSuoloTQ = CASE WHEN rowid % 3 = 0 THEN 1e6 "
                                    "ELSE 1e-9 END, ConcFalda = 0");
        VerificaSuperamenti(stato, modello, avvisi);
        CalcolaStatistiche(stato, modello, componenti, avvisi);
    }
};

Progetto& progetto() {
    static Progetto p;
    return p;
}

template <typename Finestra>
std::unique_ptr<Finestra> Mostrata(Progetto& p, AttorniFinestra& attorni) {
    auto finestra = std::make_unique<Finestra>(attorni.contesto(p));
    MostraFinestra(*finestra);
    return finestra;
}

double Secondi(Orologio::time_point da) { return std::chrono::duration<double>(Orologio::now() - da).count(); }

// Times `finestra` as the benchmark and `lettura` beside it, paused, in every iteration; `riordino`
// runs paused and untimed.
template <typename Finestra, typename Lettura, typename Riordino = void (*)()>
void Confronta(benchmark::State& state, Finestra finestra, Lettura lettura, Riordino riordino = [] {}) {
    double tempoFinestra = 0, tempoLettura = 0;
    for (auto _ : state) {
        const auto inizio = Orologio::now();
        finestra();
        tempoFinestra += Secondi(inizio);
        state.PauseTiming();
        riordino();
        const auto inizioLettura = Orologio::now();
        lettura();
        tempoLettura += Secondi(inizioLettura);
        state.ResumeTiming();
    }
    state.counters["ratio"] = tempoFinestra / tempoLettura;
}

void LeggiConcentrazioni(db::Database& d) {
    auto rs = d.query("SELECT * FROM ContaminantiSelezionati");
    benchmark::DoNotOptimize(rs.recordCount());
}

// The window opened and shown: its tree of zones and exceeding points.
void BM_Livello1Apertura(benchmark::State& state) {
    Progetto& p = progetto();
    AttorniFinestra attorni;
    std::unique_ptr<Livello1> finestra;
    Confronta(
        state, [&] { finestra = Mostrata<Livello1>(p, attorni); }, [&] { LeggiConcentrazioni(p.stato.DatabaseProgetto); },
        [&] { finestra.reset(); });
}
BENCHMARK(BM_Livello1Apertura)->Unit(benchmark::kMillisecond)->MinTime(3);

// The general summary shown, with its paint, against one read of the 200,000 concentration rows.
void BM_Livello1Riassuntivo(benchmark::State& state) {
    Progetto& p = progetto();
    AttorniFinestra attorni;
    auto finestra = Mostrata<Livello1>(p, attorni);
    Confronta(
        state,
        [&] {
            finestra->riassuntivoGenerale();
            QApplication::processEvents();
            benchmark::DoNotOptimize(finestra->griglia().rows());
        },
        [&] { LeggiConcentrazioni(p.stato.DatabaseProgetto); });
    state.counters["rows"] = finestra->griglia().rows();
}
BENCHMARK(BM_Livello1Riassuntivo)->Unit(benchmark::kMillisecond)->MinTime(3);

// The program's progress dialog, as its main window gives it, with the times of its counts.
class AvvisiCronometrati : public NessunAvviso {
public:
    std::unique_ptr<platform::system::Progress> avanzamento(TestoAvanzamento testo) override {
        return std::make_unique<Conteggi>(conteggi, std::move(testo));
    }
    std::vector<Orologio::time_point> conteggi;

private:
    struct Conteggi : platform::system::Progress {
        Conteggi(std::vector<Orologio::time_point>& t, TestoAvanzamento testo)
            : tempi(t), finestra(nullptr, {QStringLiteral("Corvanel31"), Parole(std::move(testo)), QString()}) {}
        static std::function<QString(int, int)> Parole(TestoAvanzamento testo) {
            return [testo = std::move(testo)](int fatti, int totale) {
                return QString::fromStdString(testo(fatti, totale));
            };
        }
        bool advance(int fatti, int totale) override {
            tempi.push_back(Orologio::now());
            return finestra.advance(fatti, totale);
        }
        std::vector<Orologio::time_point>& tempi;
        platform::ui::ProgressDialog finestra;
    };
};

// The longest time without a sign of progress: from the click to the first count, between two
// counts, and from the last to the summary shown.
double PausaPiuLunga(Orologio::time_point inizio, const std::vector<Orologio::time_point>& conteggi,
                     Orologio::time_point fine) {
    double pausa = 0;
    Orologio::time_point prima = inizio;
    for (Orologio::time_point t : conteggi) {
        pausa = std::max(pausa, std::chrono::duration<double>(t - prima).count());
        prima = t;
    }
    return std::max(pausa, std::chrono::duration<double>(fine - prima).count());
}

using SitoCronometrato = SitoGrande<AvvisiCronometrati>;

SitoCronometrato& sito(bool gruppi) {
    static SitoCronometrato senza("bench-sito", false);
    static SitoCronometrato con("bench-sito-gruppi", true);
    return gruppi ? con : senza;
}

// The general summary of the site of 100,000 points (with one group sum per point for
// `gruppi:1`), from the click to the grid painted, against the area window's general summary
// of the same site, as the program runs them: each in a new window, opened and shown untimed,
// on a heap that has given its free pages back. `ratio` is the level-1 summary's time over the
// area summary's, both timed in the same iterations; `faults_per_row` and `area_faults_per_row`
// are the pages each took from the system per row of its grid; `cpu_ratio` is the ratio of the
// processor time, steadier than `ratio` on a busy machine; `gap_s` is the longest pause of
// the level-1 summary's progress in any iteration. The time reported is the level-1 summary's.
void BM_Livello1RiassuntivoSito(benchmark::State& state) {
    SitoCronometrato& s = sito(state.range(0) != 0);
    s.stato.Lingua = state.range(1) != 0 ? "UK" : "IT";
    AttorniFinestra attorni;
    double pausa = 0;
    int righe = 0, righeArea = 0;
    // A new window shown, then the heap's free pages given back; `riassunto` timed, with its
    // processor time and the pages it took.
    struct Misura {
        double tempo = 0, cpu = 0, pagine = 0;
    } livello1Misura, areaMisura;
    const auto freddo = [](auto& finestra, auto nuova, auto riassunto, Misura& misura) {
        finestra.reset();
        finestra = nuova();
        MostraFinestra(*finestra);
        RestituisciPagine();
        const long prima = PagineToccate();
        const double cpu = SecondiProcessore();
        const auto inizio = Orologio::now();
        riassunto();
        misura.tempo += Secondi(inizio);
        misura.cpu += SecondiProcessore() - cpu;
        misura.pagine += static_cast<double>(PagineToccate() - prima);
    };
    std::unique_ptr<Livello1> livello1;
    std::unique_ptr<DatiIniziali> area;
    for (auto _ : state) {
        const double finoA = livello1Misura.tempo;
        area.reset();
        freddo(
            livello1, [&] { return std::make_unique<Livello1>(attorni.contesto(s)); },
            [&] {
                s.avvisi.conteggi.clear();
                const auto inizio = Orologio::now();
                livello1->riassuntivoGenerale();
                QApplication::processEvents();
                pausa = std::max(pausa, PausaPiuLunga(inizio, s.avvisi.conteggi, Orologio::now()));
            },
            livello1Misura);
        righe = livello1->griglia().rows();
        livello1.reset();
        freddo(
            area, [&] { return std::make_unique<DatiIniziali>(attorni.contesto(s)); },
            [&] {
                area->VedoRiassuntivo();
                QApplication::processEvents();
            },
            areaMisura);
        righeArea = area->GrigliaRiass().rows();
        state.SetIterationTime(livello1Misura.tempo - finoA);
    }
    const double giri = static_cast<double>(state.iterations());
    state.counters["ratio"] = livello1Misura.tempo / areaMisura.tempo;
    state.counters["cpu_ratio"] = livello1Misura.cpu / areaMisura.cpu;
    state.counters["level1_s"] = livello1Misura.tempo / giri;
    state.counters["area_s"] = areaMisura.tempo / giri;
    state.counters["faults_per_row"] = livello1Misura.pagine / giri / righe;
    state.counters["area_faults_per_row"] = areaMisura.pagine / giri / righeArea;
    state.counters["gap_s"] = pausa;
    state.counters["rows"] = righe;
    state.counters["area_rows"] = righeArea;
}
BENCHMARK(BM_Livello1RiassuntivoSito)
    ->ArgNames({"gruppi", "uk"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The summary's rows alone, handed on as the window takes them, without the grid: the window's
// own share is what is left.
void BM_RigheRiassuntivo(benchmark::State& state) {
    Progetto& p = progetto();
    const OpzioniLivello1 opzioni{true, p.stato.SeparatoreDecimale};
    for (auto _ : state) {
        int righe = 0;
        RiassuntivoLivello1(p.stato.DatabaseProgetto, p.modello, opzioni, {.riga = [&righe](RigaLivello1&&) { ++righe; }});
        benchmark::DoNotOptimize(righe);
    }
}
BENCHMARK(BM_RigheRiassuntivo)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_LetturaRigheUnaVolta(benchmark::State& state) { LetturaRigheUnaVolta(state, progetto().stato.DatabaseProgetto); }
BENCHMARK(BM_LetturaRigheUnaVolta)->Unit(benchmark::kMillisecond);

void LeggiRisultati(db::Database& d) {
    auto rs = d.query("SELECT * FROM ContaminantiElaborati");
    benchmark::DoNotOptimize(rs.recordCount());
}

// Every zone chosen in the tree in turn, as the user does, each shown with its paint: the grid
// holds one zone's rows at a time. Against one read of the 1,000 rows of results.
void BM_StatisticheOgniZona(benchmark::State& state) {
    Progetto& p = progetto();
    AttorniFinestra attorni;
    auto finestra = Mostrata<Statistiche>(p, attorni);
    platform::ui::KeyedTree& albero = finestra->albero();
    int righe = 0;
    Confronta(
        state,
        [&] {
            righe = 0;
            for (int z = 1; z <= p.modello.NumeroZone; ++z) {
                albero.setCurrentItem(albero.node(QString::fromStdString(ChiaveZona(z))));
                finestra->clickAlbero();
                QApplication::processEvents();
                righe += finestra->griglia().rows() - 1;
            }
        },
        [&] { LeggiRisultati(p.stato.DatabaseProgetto); });
    state.counters["rows"] = righe;
}
BENCHMARK(BM_StatisticheOgniZona)->Unit(benchmark::kMillisecond);

// The same zone changes with a single paint at the end: the window's filling without the
// repaint of every zone in between.
void BM_StatisticheOgniZonaUnaPittura(benchmark::State& state) {
    Progetto& p = progetto();
    AttorniFinestra attorni;
    auto finestra = Mostrata<Statistiche>(p, attorni);
    platform::ui::KeyedTree& albero = finestra->albero();
    Confronta(
        state,
        [&] {
            for (int z = 1; z <= p.modello.NumeroZone; ++z) {
                albero.setCurrentItem(albero.node(QString::fromStdString(ChiaveZona(z))));
                finestra->clickAlbero();
            }
            QApplication::processEvents();
        },
        [&] { LeggiRisultati(p.stato.DatabaseProgetto); });
}
BENCHMARK(BM_StatisticheOgniZonaUnaPittura)->Unit(benchmark::kMillisecond);

// The rows alone, without the grid: every zone's rows read afresh, as the window reads them when
// it opens and after the project changed, then handed out zone by zone.
void BM_RigheStatisticheOgniZona(benchmark::State& state) {
    Progetto& p = progetto();
    for (auto _ : state) {
        RigheStatisticheZone righe(p.stato.DatabaseProgetto, p.modello, true, '.');
        for (int z = 1; z <= p.modello.NumeroZone; ++z)
            benchmark::DoNotOptimize(righe.righe(p.modello.ElencoZone[z].CodiceCatastale).size());
    }
}
BENCHMARK(BM_RigheStatisticheOgniZona)->Unit(benchmark::kMillisecond);

void BM_LetturaRisultatiUnaVolta(benchmark::State& state) {
    db::Database& d = progetto().stato.DatabaseProgetto;
    for (auto _ : state)
        LeggiRisultati(d);
    state.counters["rows"] = static_cast<double>(d.scalar("SELECT COUNT(*) FROM ContaminantiElaborati").toInt());
}
BENCHMARK(BM_LetturaRisultatiUnaVolta)->Unit(benchmark::kMillisecond);

}  // namespace
