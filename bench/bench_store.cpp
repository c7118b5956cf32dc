// Loading a synthetic project of zones × points × contaminants against reading its rows once:
// the 200,000-row project (20 × 200 × 50) and the shapes of many points with one contaminant
// each (20 × 1,000 × 1 and 100 × 1,000 × 1). Each shape reports its time per concentration row
// and its peak memory (getrusage's maximum resident size) before and after the timed work; the
// peak is the process's own, so it means something only when one benchmark runs alone in its
// process (scripts/bench-ratios runs them so).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/common/ProgramState.h"
#include "app/store/LeggiProgetto.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/ProgettoSintetico.h"

namespace {

namespace db = platform::db;
using namespace benchsupport;

struct Forma {
    int zone, punti, contaminanti;
    long righe() const { return static_cast<long>(zone) * punti * contaminanti; }
    auto operator<=>(const Forma&) const = default;
};

Forma FormaDi(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
}

// Zones, points and concentrations made by SQLite itself, every column filled as the level-1
// check leaves a project, so that building the largest shape costs neither time nor memory here.
void Riempi(db::Database& d, const Forma& f) {
    db::Transaction t(d);
    d.exec("INSERT INTO Zone (CodiceCatastale, Destinazione, SelDest, SitoPav, SpaziConf, Falda, IngSuolo, ConDer) "
           "WITH RECURSIVE z(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM z WHERE i < ?) "
           "SELECT 'Z' || i, 'R', 'R', '0', '1', '1', '1', '1' FROM z",
           f.zone);
    d.exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione, CoordZ, CampioneSuolo, CampioneFalda, "
           "CampioneEluato, Eluatosopra2mm, TipoSuolo, SuperamentoLiv1, SuperamentoFalda, SuperamentoEluato, "
           "SuperamentoEluato2mm) "
           "WITH RECURSIVE z(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM z WHERE i < ?), "
           "p(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM p WHERE j < ?) "
           "SELECT 'Z' || i, 'P' || j, j, 0.5, '1', '1', '0', '0', 'S', 1, 0, 0, 0 FROM z, p ORDER BY i, j",
           f.zone, f.punti);
    d.exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, ConcSuoloSS, "
           "ConcSuoloTQ, ConcFalda, ConcEluato, ConcEluato2mm, TipoSuolo, Idrocarburi, SuperamentoLiv1, "
           "ValoreSuperamentoLiv1, ValoreLimite, TipoLimite, SuperamentoFalda, ValoreSuperamentoFalda, "
           "ValoreLimiteFalda, SuperamentoEluato, ValoreSuperamentoEluato, ValoreLimiteEluato, SuperamentoEluato2mm, "
           "ValoreSuperamentoEluato2mm, ValoreLimiteEluato2mm, SuperamentoGruppo, EseguiStatisticheSuoli, "
           "EseguiStatisticheFalda, EseguiStatisticheEluato, EseguiStatisticheEluato2mm) "
           "WITH RECURSIVE z(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM z WHERE i < ?), "
           "p(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM p WHERE j < ?), "
           "c(k, id) AS (SELECT row_number() OVER (ORDER BY ordinamento), ID FROM ElencoContaminanti "
           "ORDER BY ordinamento LIMIT ?) "
           "SELECT 'Z' || i, 'P' || j, id, id * 0.1, id * 0.1, j * 0.01, 0, 0, 'S', 0, k % 2, id * 0.1 - 2, 2, 'A', "
           "0, j * 0.01 - 1, 1, 0, 0, 0, 0, 0, 0, 0, k % 2, 0, 0, 0 FROM z, p, c ORDER BY i, j, k",
           f.zone, f.punti, f.contaminanti);
    t.commit();
}

double MegabyteResidentiMassimi() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024.0;   // kilobytes on Linux
}

// The file is filled by a child process, so that the filling leaves no trace in this one's peak.
void RiempiInUnAltroProcesso(const std::string& percorso, const Forma& f) {
    const pid_t figlio = fork();
    if (figlio == 0) {
        int esito = 0;
        try {
            db::Database d = db::Database::open(percorso, db::Database::OpenMode::ExistingProject);
            Riempi(d, f);
        } catch (...) {
            esito = 1;
        }
        _exit(esito);
    }
    int stato = 0;
    if (figlio < 0 || waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        throw std::runtime_error("the synthetic project could not be filled");
}

// One project file per shape, built the first time a benchmark asks for it.
class Progetto {
public:
    explicit Progetto(const Forma& f)
        : copia_("bench-store-" + std::to_string(f.zone) + "x" + std::to_string(f.punti) + "x" +
                 std::to_string(f.contaminanti)) {
        RiempiInUnAltroProcesso(copia_.percorso(), f);
        stato.DatabaseProgetto = db::Database::open(copia_.percorso(), db::Database::OpenMode::ExistingProject);
        stato.PercorsoProgetto = copia_.percorso();
        stato.Lingua = "IT";
        megabytePrima = MegabyteResidentiMassimi();
    }
    double megabyteFile() const { return std::filesystem::file_size(copia_.percorso()) / 1048576.0; }

private:
    CopiaModello copia_;   // first, so the file outlives the connection to it

public:
    ProgramState stato;
    double megabytePrima = 0;   // the process's peak once the fixture stands, before any timed work
};

Progetto& progetto(const Forma& f) {
    static std::map<Forma, std::unique_ptr<Progetto>> progetti;   // the fixtures of the benchmarks below
    auto& p = progetti[f];
    if (!p)
        p = std::make_unique<Progetto>(f);
    return *p;
}

// The process's peak before and after the timed work (every run of the benchmark so far), and
// the work's own share of it; then the size of the work.
void Conta(benchmark::State& state, const Forma& f, const Progetto& p) {
    const double dopo = MegabyteResidentiMassimi();
    state.counters["maxrss_before_MB"] = p.megabytePrima;
    state.counters["maxrss_MB"] = dopo;
    state.counters["maxrss_growth_MB"] = dopo - p.megabytePrima;
    state.counters["rows"] = static_cast<double>(f.righe());
    state.counters["cpu_ns_per_row"] = benchmark::Counter(static_cast<double>(f.righe()) * 1e-9,
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
    state.counters["file_MB"] = p.megabyteFile();
}

void BM_LeggiProgetto(benchmark::State& state) {
    const Forma f = FormaDi(state);
    Progetto& p = progetto(f);
    NessunAvviso avvisi;
    ModelloProgetto m;
    for (auto _ : state) {
        LeggiProgetto(p.stato, m, avvisi);
        benchmark::DoNotOptimize(m.NumeroContaminantiPunto[f.zone][f.punti]);
    }
    Conta(state, f, p);
}

// Every row the load reads, read once through platform/db and held at once, as the load
// holds the rows it fills the model from.
void BM_LetturaRighe(benchmark::State& state) {
    const Forma f = FormaDi(state);
    Progetto& p = progetto(f);
    db::Database& d = p.stato.DatabaseProgetto;
    for (auto _ : state) {
        std::vector<db::Recordset> righe;
        for (const char* tabella : {"Raggruppamenti", "Zone", "Area", "Punti", "ElencoContaminanti",
                                    "ContaminantiSelezionati"})
            righe.push_back(d.query("SELECT * FROM " + db::quote(tabella)));
        benchmark::DoNotOptimize(righe.back().recordCount());
    }
    Conta(state, f, p);
}

void Forme(benchmark::internal::Benchmark* b) {
    b->ArgNames({"zones", "points", "contaminants"});
    b->Args({kZone, kPuntiPerZona, kContaminantiPerPunto});
    b->Args({20, 1000, 1});
    b->Args({100, 1000, 1});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_LetturaRighe)->Apply(Forme);
BENCHMARK(BM_LeggiProgetto)->Apply(Forme);

// The part of the load that reads the concentration rows, on the 200,000-row project.
void BM_LeggiContaminantiPunti(benchmark::State& state) {
    Progetto& p = progetto({kZone, kPuntiPerZona, kContaminantiPerPunto});
    NessunAvviso avvisi;
    ModelloProgetto m;
    LeggiProgetto(p.stato, m, avvisi);
    for (auto _ : state) {
        LeggiContaminantiPunti(p.stato, m);
        benchmark::DoNotOptimize(m.NumeroContaminantiPunto[kZone][kPuntiPerZona]);
    }
}
BENCHMARK(BM_LeggiContaminantiPunti)->Unit(benchmark::kMillisecond);

// The baseline of the other benchmark programs: one read of the 200,000 concentration rows.
void BM_LetturaRigheUnaVolta(benchmark::State& state) {
    LetturaRigheUnaVolta(state, progetto({kZone, kPuntiPerZona, kContaminantiPerPunto}).stato.DatabaseProgetto);
}
BENCHMARK(BM_LetturaRigheUnaVolta)->Unit(benchmark::kMillisecond);

}  // namespace
