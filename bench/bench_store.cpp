// Loading a synthetic project against reading its concentration rows once.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/common/ProgramState.h"
#include "app/store/LeggiProgetto.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/ProgettoSintetico.h"

namespace {

namespace db = platform::db;
using namespace benchsupport;

void riempi(db::Database& d) {
    const std::vector<int> id = PrimiIdentificativi(d);
    db::Transaction t(d);
    for (int z = 1; z <= kZone; ++z) {
        const std::string zona = "Z" + std::to_string(z);
        d.exec("INSERT INTO Zone (CodiceCatastale, Destinazione) VALUES (?, 'R')", zona);
        for (int p = 1; p <= kPuntiPerZona; ++p) {
            const std::string punto = "P" + std::to_string(p);
            d.exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione, CoordZ) VALUES (?, ?, ?, 0.5)",
                   zona, punto, p);
            for (int c : id)
                d.exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, "
                       "ConcSuoloSS, ConcFalda, TipoLimite) VALUES (?, ?, ?, ?, ?, 'A')",
                       zona, punto, c, c * 0.1, p * 0.01);
        }
    }
    t.commit();
}

// One synthetic project for the whole run, in the temporary folder.
struct Progetto {
    Progetto() {
        stato.DatabaseProgetto = db::Database::open(copia.percorso(), db::Database::OpenMode::ExistingProject);
        stato.Lingua = "IT";
        riempi(stato.DatabaseProgetto);
    }
    CopiaModello copia{"bench-store"};   // first, so the file outlives the connection to it
    ProgramState stato;
};

Progetto& progetto() {
    static Progetto p;   // built once: the fixture of every benchmark below
    return p;
}

void BM_LeggiProgetto(benchmark::State& state) {
    Progetto& p = progetto();
    NessunAvviso avvisi;
    ModelloProgetto m;
    for (auto _ : state) {
        LeggiProgetto(p.stato, m, avvisi);
        benchmark::DoNotOptimize(m.NumeroContaminantiPunto[kZone][kPuntiPerZona]);
    }
    state.counters["rows"] = m.NumeroZone * kPuntiPerZona * m.NumeroContaminantiPunto[1][1];
}
BENCHMARK(BM_LeggiProgetto)->Unit(benchmark::kMillisecond);

// The part of the load that reads the concentration rows.
void BM_LeggiContaminantiPunti(benchmark::State& state) {
    Progetto& p = progetto();
    NessunAvviso avvisi;
    ModelloProgetto m;
    LeggiProgetto(p.stato, m, avvisi);
    for (auto _ : state) {
        LeggiContaminantiPunti(p.stato, m);
        benchmark::DoNotOptimize(m.NumeroContaminantiPunto[kZone][kPuntiPerZona]);
    }
}
BENCHMARK(BM_LeggiContaminantiPunti)->Unit(benchmark::kMillisecond);

void BM_LetturaRigheUnaVolta(benchmark::State& state) {
    LetturaRigheUnaVolta(state, progetto().stato.DatabaseProgetto);
}
BENCHMARK(BM_LetturaRigheUnaVolta)->Unit(benchmark::kMillisecond);

}  // namespace
