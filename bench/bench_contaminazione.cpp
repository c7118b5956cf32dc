// Showing the contamination of one zone of 1,000 points x 50 contaminants (50,000 rows) in
// the contamination window's summary, against reading those rows once through platform/db.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "app/common/ProgramState.h"
#include "app/entry/gui/ContNeiPunti.h"
#include "app/store/LeggiProgetto.h"
#include "platform/db/Database.h"
#include "support/AttorniFinestra.h"
#include "support/ProgettoSintetico.h"

namespace {

namespace db = platform::db;
using namespace benchsupport;

constexpr int kPunti = 1000;

// One zone, built once outside the timed region.
struct Progetto {
    Progetto() {
        stato.DatabaseProgetto = db::Database::open(copia.percorso(), db::Database::OpenMode::ExistingProject);
        stato.Lingua = "IT";
        stato.ModoProgramma = "E";
        db::Database& d = stato.DatabaseProgetto;
        const std::vector<int> id = PrimiIdentificativi(d);
        db::Transaction t(d);
        d.exec("INSERT INTO Zone (CodiceCatastale, Destinazione) VALUES ('Z1', 'R')");
        for (int p = 1; p <= kPunti; ++p) {
            const std::string punto = "P" + std::to_string(p);
            d.exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione, CoordZ) VALUES ('Z1', ?, ?, 0.5)",
                   punto, p);
            for (int c : id)
                d.exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, "
                       "ConcSuoloSS, ConcFalda) VALUES ('Z1', ?, ?, ?, ?)",
                       punto, c, c * 0.1, p * 0.01);
        }
        t.commit();
        LeggiProgetto(stato, modello, avvisi);
    }
    CopiaModello copia{"bench-contaminazione"};   // first, so the file outlives the connection to it
    ProgramState stato;
    ModelloProgetto modello;
    NessunAvviso avvisi;
};

Progetto& progetto() {
    static Progetto p;
    return p;
}

// The summary view: the rows read again into the model and shown in the grid.
void BM_VedoRiassuntivo(benchmark::State& state) {
    Progetto& p = progetto();
    AttorniFinestra attorni;
    auto finestra = std::make_unique<ContNeiPunti>(attorni.contesto(p));
    finestra->impostaCalcoliChiusura({});
    MostraFinestra(*finestra);
    for (auto _ : state) {
        finestra->VedoRiassuntivo();
        QApplication::processEvents();
        benchmark::DoNotOptimize(finestra->GrigliaContPunto().rows());
    }
    state.counters["rows"] = finestra->GrigliaContPunto().rows();
}
BENCHMARK(BM_VedoRiassuntivo)->Unit(benchmark::kMillisecond);

void BM_LetturaRigheUnaVolta(benchmark::State& state) { LetturaRigheUnaVolta(state, progetto().stato.DatabaseProgetto); }
BENCHMARK(BM_LetturaRigheUnaVolta)->Unit(benchmark::kMillisecond);

}  // namespace
