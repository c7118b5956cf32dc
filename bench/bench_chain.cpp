// The whole chain from measured concentrations to risks on a synthetic project of 200,000
// concentration rows, step by step, against one read of those rows through platform/db.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/risk/CalcolaHIFalda.h"
#include "app/risk/CalcolaRischi.h"
#include "app/screening/CalcolaStatistiche.h"
#include "app/screening/VerificaSuperamenti.h"
#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/store/LeggiProgetto.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/ProgettoRiempito.h"

namespace {

namespace db = platform::db;
using namespace benchsupport;

// Counts the messages, so that a statistics step timed while failing shows in its counters.
class ContaAvvisi : public Notifier {
public:
    void messaggio(const std::string&, const std::string&, Tipo) override { ++messaggi; }
    void abilitaMenu(VoceMenu, bool) override {}
    int messaggi = 0;
};

// The project of every benchmark below.
struct Progetto : ProgettoRiempito<ContaAvvisi> {
    Progetto() : ProgettoRiempito("bench-chain") {}

    // The check's results as new data leaves them, so every timed check writes every row.
    void dimenticaVerifica() {
        stato.DatabaseProgetto.execute("UPDATE ContaminantiSelezionati SET SuperamentoLiv1 = NULL, TipoLimite = NULL");
        stato.DatabaseProgetto.execute("UPDATE Punti SET SuperamentoLiv1 = NULL");
        stato.DatabaseProgetto.execute("DELETE FROM ParametriContaminanti");
    }

    // The steps before the risks, untimed, so the risk benchmarks have their input whatever ran before.
    void statistiche() {
        VerificaSuperamenti(stato, modello, avvisi);
        CalcolaStatistiche(stato, modello, componenti, avvisi);
    }
};

Progetto& progetto() {
    static Progetto p;   // built once: the fixture of every benchmark below
    return p;
}

void BM_LetturaRigheUnaVolta(benchmark::State& state) {
    LetturaRigheUnaVolta(state, progetto().stato.DatabaseProgetto);
}
BENCHMARK(BM_LetturaRigheUnaVolta)->Unit(benchmark::kMillisecond);

void BM_LeggiProgetto(benchmark::State& state) {
    Progetto& p = progetto();
    for (auto _ : state)
        LeggiProgetto(p.stato, p.modello, p.avvisi);
}
BENCHMARK(BM_LeggiProgetto)->Unit(benchmark::kMillisecond);

void BM_VerificaSuperamenti(benchmark::State& state) {
    Progetto& p = progetto();
    for (auto _ : state) {
        state.PauseTiming();
        p.dimenticaVerifica();
        state.ResumeTiming();
        VerificaSuperamenti(p.stato, p.modello, p.avvisi);
    }
}
BENCHMARK(BM_VerificaSuperamenti)->Unit(benchmark::kMillisecond);

// A check over results already stored: nothing is rewritten.
void BM_VerificaSuperamentiRipetuta(benchmark::State& state) {
    Progetto& p = progetto();
    VerificaSuperamenti(p.stato, p.modello, p.avvisi);
    for (auto _ : state)
        VerificaSuperamenti(p.stato, p.modello, p.avvisi);
}
BENCHMARK(BM_VerificaSuperamentiRipetuta)->Unit(benchmark::kMillisecond);

void BM_CalcolaStatistiche(benchmark::State& state) {
    Progetto& p = progetto();
    VerificaSuperamenti(p.stato, p.modello, p.avvisi);
    p.avvisi.messaggi = 0;
    for (auto _ : state)
        CalcolaStatistiche(p.stato, p.modello, p.componenti, p.avvisi);
    state.counters["warnings"] = p.avvisi.messaggi;
    state.counters["rows"] = static_cast<double>(
        p.stato.DatabaseProgetto.scalar("SELECT COUNT(*) FROM ContaminantiElaborati").toInt());
}
BENCHMARK(BM_CalcolaStatistiche)->Unit(benchmark::kMillisecond);

void BM_CalcolaRischi(benchmark::State& state) {
    Progetto& p = progetto();
    p.statistiche();
    for (auto _ : state)
        CalcolaRischi(p.stato, p.modello, p.avvisi);
}
BENCHMARK(BM_CalcolaRischi)->Unit(benchmark::kMillisecond);

void BM_CalcolaHIFalda(benchmark::State& state) {
    Progetto& p = progetto();
    p.statistiche();
    CalcolaRischi(p.stato, p.modello, p.avvisi);
    for (auto _ : state)
        CalcolaHIFalda(p.stato, p.modello, p.avvisi);
}
BENCHMARK(BM_CalcolaHIFalda)->Unit(benchmark::kMillisecond);

void BM_CatenaCompleta(benchmark::State& state) {
    Progetto& p = progetto();
    for (auto _ : state) {
        state.PauseTiming();
        p.dimenticaVerifica();
        state.ResumeTiming();
        LeggiProgetto(p.stato, p.modello, p.avvisi);
        VerificaSuperamenti(p.stato, p.modello, p.avvisi);
        CalcolaStatistiche(p.stato, p.modello, p.componenti, p.avvisi);
        CalcolaRischi(p.stato, p.modello, p.avvisi);
        CalcolaHIFalda(p.stato, p.modello, p.avvisi);
    }
}
BENCHMARK(BM_CatenaCompleta)->Unit(benchmark::kMillisecond);

}  // namespace
