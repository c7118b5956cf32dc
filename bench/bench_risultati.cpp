// The carcinogenic-risk window with every zone of a 100-zone project selected (50 carcinogenic
// contaminants per zone in each of the three media: 15,000 rows), against reading those rows
// and the zones once through platform/db.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "app/common/ProgramState.h"
#include "app/results/VistaRischi.h"
#include "app/results/gui/RischiCanc.h"
#include "app/store/LeggiProgetto.h"
#include "platform/db/Database.h"
#include "platform/ui/FlexGrid.h"
#include "support/AttorniFinestra.h"
#include "support/ProgettoSintetico.h"

namespace {

namespace db = platform::db;
using namespace benchsupport;

// Declared in this namespace, so it hides any kZone that the using-directive brings in. 100 zones.
constexpr int kZone = 100;
// One result table per medium. BM_LetturaRigheRischi reads these same tables.
const char* const kTabelle[] = {"RischiCancerogeniSS", "RischiCancerogeniSP", "RischiCancerogeniFalda"};

// Built once outside the timed region; every zone selected.
struct Progetto {
    Progetto() {
        // Opens the copied file as an existing project.
        stato.DatabaseProgetto = db::Database::open(copia.percorso(), db::Database::OpenMode::ExistingProject);
        stato.Lingua = "IT";
        stato.ModoProgramma = "E";
        db::Database& d = stato.DatabaseProgetto;
        // Each identifier returned here yields one row per table per zone.
        const std::vector<int> id = PrimiIdentificativi(d);
        db::Transaction t(d);
        for (int z = 1; z <= kZone; ++z) {
            const std::string zona = "Z" + std::to_string(z);
            // Odd zones take "R", even zones "I": zone 1 is R, zone 2 is I.
            const char* dest = z % 2 ? "R" : "I";
            d.exec("INSERT INTO Zone (CodiceCatastale, Descrizione, Destinazione, SelDest, LimiteAccCanc) "
                   "VALUES (?, ?, ?, ?, 0.00001)",
                   zona, "Zona " + zona, std::string(dest), std::string(dest));
            for (const char* tabella : kTabelle)
                for (int c : id) {
                    // The same value fills all ten pathway columns, for example identifier 30
                    // gives 3e-6.
                    const double v = 1e-7 * c;
                    d.exec("INSERT INTO " + db::quote(tabella) +
                               " (CodiceCatastaleZona, IDContaminante, DescrizioneContaminante, IngSuoRes, IngSuoLav, "
                               "ConDerRes, ConDerLav, VapIndSPRes, VapIndSPLav, VapIndFaldaRes, VapIndFaldaLav, "
                               "VapApeProRes, VapApeProLav) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           zona, c, "Sostanza " + std::to_string(c), v, v, v, v, v, v, v, v, v, v);
                }
            // Every zone is marked selected, so the window shows all of them.
            stato.ZoneSelezionate[z] = 1;
        }
        t.commit();
        // The model is read only after the commit, so it sees the zones written above.
        LeggiProgetto(stato, modello, avvisi);
    }
    CopiaModello copia{"bench-risultati"};   // first, so the file outlives the connection to it
    ProgramState stato;
    ModelloProgetto modello;
    NessunAvviso avvisi;
};

// Function-local static, built on first call and shared by all three benchmarks. Its setup
// therefore never falls inside a timed loop.
Progetto& progetto() {
    static Progetto p;
    return p;
}

void BM_RischiCancTutteLeZone(benchmark::State& state) {
    Progetto& p = progetto();
    AttorniFinestra attorni;
    auto finestra = std::make_unique<RischiCanc>(attorni.contesto(p));
    // Showing the window before the loop keeps its first drawing out of the timing.
    MostraFinestra(*finestra);
    for (auto _ : state) {
        finestra->VedoDati();
        // Events posted during the refresh are handled inside the timed region.
        QApplication::processEvents();
        benchmark::DoNotOptimize(finestra->Griglia().rows());
    }
    // The row count of the grid after the last refresh.
    state.counters["rows"] = finestra->Griglia().rows();
}
BENCHMARK(BM_RischiCancTutteLeZone)->Unit(benchmark::kMillisecond);

// The rows of the view alone, without the grid.
void BM_CalcolaVistaRischi(benchmark::State& state) {
    Progetto& p = progetto();
    // Default options.
    OpzioniVistaRischi o;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaVistaRischi(p.stato.DatabaseProgetto, p.stato, p.modello, o).righe.size());
}
BENCHMARK(BM_CalcolaVistaRischi)->Unit(benchmark::kMillisecond);

// The baseline: the three risk tables and the zones read once.
void BM_LetturaRigheRischi(benchmark::State& state) {
    db::Database& d = progetto().stato.DatabaseProgetto;
    for (auto _ : state) {
        // The baseline counts the rows of Zone plus the three risk tables, one query each per
        // iteration.
        std::size_t righe = d.query("SELECT * FROM Zone").recordCount();
        for (const char* tabella : kTabelle)
            righe += d.query("SELECT * FROM " + db::quote(tabella)).recordCount();
        benchmark::DoNotOptimize(righe);
    }
}
BENCHMARK(BM_LetturaRigheRischi)->Unit(benchmark::kMillisecond);

}  // namespace
