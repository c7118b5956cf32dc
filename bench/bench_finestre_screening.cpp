// The level-1 window's summary of every exceeding point of the 200,000-row project, and the
// statistics window showing each zone's representative statistics (1,000 rows in all), each
// against reading its rows once through platform/db; the level-1 summary of the site of
// 100,000 points against the area window's summary of the same site. The counter `ratio` is the
// window's time over the reference's, both timed in the same iterations.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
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
#include "support/AttorniFinestra.h"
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

// The times of the progress counts of the work under way.
class AvvisiCronometrati : public NessunAvviso {
public:
    std::unique_ptr<platform::system::Progress> avanzamento(TestoAvanzamento) override {
        return std::make_unique<Conteggi>(conteggi);
    }
    std::vector<Orologio::time_point> conteggi;

private:
    struct Conteggi : platform::system::Progress {
        explicit Conteggi(std::vector<Orologio::time_point>& t) : tempi(t) {}
        bool advance(int, int) override {
            tempi.push_back(Orologio::now());
            return true;
        }
        std::vector<Orologio::time_point>& tempi;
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
// shown on the same site. `gap_s` is the longest pause of its progress in any iteration.
void BM_Livello1RiassuntivoSito(benchmark::State& state) {
    SitoCronometrato& s = sito(state.range(0) != 0);
    AttorniFinestra attorni;
    auto livello1 = std::make_unique<Livello1>(attorni.contesto(s));
    MostraFinestra(*livello1);
    auto area = std::make_unique<DatiIniziali>(attorni.contesto(s));
    MostraFinestra(*area);
    double pausa = 0;
    double tempoArea = 0;
    Confronta(
        state,
        [&] {
            s.avvisi.conteggi.clear();
            const auto inizio = Orologio::now();
            livello1->riassuntivoGenerale();
            QApplication::processEvents();
            benchmark::DoNotOptimize(livello1->griglia().rows());
            pausa = std::max(pausa, PausaPiuLunga(inizio, s.avvisi.conteggi, Orologio::now()));
        },
        [&] {
            const auto inizio = Orologio::now();
            area->VedoRiassuntivo();
            QApplication::processEvents();
            benchmark::DoNotOptimize(area->GrigliaRiass().rows());
            tempoArea += Secondi(inizio);
        });
    state.counters["gap_s"] = pausa;
    state.counters["area_s"] = tempoArea / static_cast<double>(state.iterations());
    state.counters["rows"] = livello1->griglia().rows();
    state.counters["area_rows"] = area->GrigliaRiass().rows();
}
BENCHMARK(BM_Livello1RiassuntivoSito)->ArgName("gruppi")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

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
