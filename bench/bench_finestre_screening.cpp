// The level-1 window's summary of every exceeding point of the 200,000-row project, and the
// statistics window showing each zone's representative statistics (1,000 rows in all),
// each against reading its rows once through platform/db.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "app/common/ProgramState.h"
#include "app/common/gui/ContestoFinestra.h"
#include "app/common/gui/FinestraPrincipale.h"
#include "app/screening/CalcolaStatistiche.h"
#include "app/screening/VerificaSuperamenti.h"
#include "app/screening/VistaLivello1.h"
#include "app/screening/VistaStatistiche.h"
#include "app/screening/gui/Livello1.h"
#include "app/screening/gui/Statistiche.h"
#include "app/store/LeggiProgetto.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/ProgettoRiempito.h"

namespace {

namespace db = platform::db;
using namespace benchsupport;

struct SenzaDiagramma : FinestraPrincipale {
    void mostraDiagramma(bool) override {}
};

// Filled, checked and through the statistics step once, outside every timed region.
struct Progetto : ProgettoRiempito<NessunAvviso> {
    Progetto() : ProgettoRiempito("bench-screening") {
        VerificaSuperamenti(stato, modello, avvisi);
        CalcolaStatistiche(stato, modello, componenti, avvisi);
    }
    ContestoFinestra contesto() { return {stato, dialogs, avvisi, principale, modello, componenti, ""}; }

    platform::ui::ScriptedDialogs dialogs;
    SenzaDiagramma principale;
};

Progetto& progetto() {
    static Progetto p;
    return p;
}

template <typename Finestra>
std::unique_ptr<Finestra> Mostrata(Progetto& p) {
    auto finestra = std::make_unique<Finestra>(p.contesto());
    finestra->resize(1200, 900);
    finestra->show();
    QApplication::processEvents();
    return finestra;
}

void BM_Livello1Riassuntivo(benchmark::State& state) {
    auto finestra = Mostrata<Livello1>(progetto());
    for (auto _ : state) {
        finestra->riassuntivoGenerale();
        QApplication::processEvents();
        benchmark::DoNotOptimize(finestra->griglia().rows());
    }
    state.counters["rows"] = finestra->griglia().rows();
}
BENCHMARK(BM_Livello1Riassuntivo)->Unit(benchmark::kMillisecond);

// The summary's rows alone, without the grid: what the window's own share is measured against.
void BM_RigheRiassuntivo(benchmark::State& state) {
    Progetto& p = progetto();
    const OpzioniLivello1 opzioni{true, p.stato.SeparatoreDecimale};
    for (auto _ : state)
        benchmark::DoNotOptimize(RiassuntivoLivello1(p.stato.DatabaseProgetto, p.modello, opzioni).size());
}
BENCHMARK(BM_RigheRiassuntivo)->Unit(benchmark::kMillisecond);

void BM_LetturaRigheUnaVolta(benchmark::State& state) { LetturaRigheUnaVolta(state, progetto().stato.DatabaseProgetto); }
BENCHMARK(BM_LetturaRigheUnaVolta)->Unit(benchmark::kMillisecond);

// Every zone shown in turn: the window holds one zone's rows at a time.
void BM_StatisticheOgniZona(benchmark::State& state) {
    Progetto& p = progetto();
    auto finestra = Mostrata<Statistiche>(p);
    int righe = 0;
    for (auto _ : state) {
        righe = 0;
        for (int z = 1; z <= p.modello.NumeroZone; ++z) {
            finestra->VedoContaminanti(p.modello.ElencoZone[z].CodiceCatastale);
            QApplication::processEvents();
            righe += finestra->griglia().rows() - 1;
        }
    }
    state.counters["rows"] = righe;
}
BENCHMARK(BM_StatisticheOgniZona)->Unit(benchmark::kMillisecond);

// The rows alone, without the grid.
void BM_RigheStatisticheOgniZona(benchmark::State& state) {
    Progetto& p = progetto();
    for (auto _ : state)
        for (int z = 1; z <= p.modello.NumeroZone; ++z)
            benchmark::DoNotOptimize(
                RigheStatistiche(p.stato.DatabaseProgetto, p.modello, p.modello.ElencoZone[z].CodiceCatastale, true, '.')
                    .size());
}
BENCHMARK(BM_RigheStatisticheOgniZona)->Unit(benchmark::kMillisecond);

void BM_LetturaRisultatiUnaVolta(benchmark::State& state) {
    db::Database& d = progetto().stato.DatabaseProgetto;
    for (auto _ : state) {
        auto rs = d.query("SELECT * FROM ContaminantiElaborati");
        benchmark::DoNotOptimize(rs.recordCount());
    }
    state.counters["rows"] = static_cast<double>(d.scalar("SELECT COUNT(*) FROM ContaminantiElaborati").toInt());
}
BENCHMARK(BM_LetturaRisultatiUnaVolta)->Unit(benchmark::kMillisecond);

}  // namespace
