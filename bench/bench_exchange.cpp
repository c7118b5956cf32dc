// Importing a concentrations file of 200,000 lines against reading the same rows back from
// the database once. The file and the project are built before the timed loops.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/exchange/ImportaConcentrazioni.h"
#include "app/common/ProgramState.h"
#include "app/store/LeggiProgetto.h"
#include "platform/db/Database.h"
#include "support/ProgettoSintetico.h"

namespace {

namespace db = platform::db;
using namespace benchsupport;

// Zones and points of the synthetic project, and the file that fills every point.
std::string Prepara(db::Database& d) {
    const std::vector<int> id = PrimiIdentificativi(d);
    std::string file;
    db::Transaction t(d);
    for (int z = 1; z <= kZone; ++z) {
        const std::string zona = "Z" + std::to_string(z);
        d.exec("INSERT INTO Zone (CodiceCatastale, Destinazione, SelDest) VALUES (?, 'R', 'R')", zona);
        for (int p = 1; p <= kPuntiPerZona; ++p) {
            const std::string punto = "P" + std::to_string(p);
            d.exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, NCampione, CoordZ, CampioneSuolo, TipoSuolo) "
                   "VALUES (?, ?, ?, 0.5, '1', 'S')", zona, punto, p);
            for (int c : id)
                file += zona + ";" + punto + ";" + std::to_string(c) + ";" + std::to_string(c * 0.1) + ";1.5;" +
                        std::to_string(p * 0.01) + ";;0\r\n";
        }
    }
    t.commit();
    return file + "\r\n";
}

struct Progetto {
    Progetto() {
        stato.DatabaseProgetto = db::Database::open(copia.percorso(), db::Database::OpenMode::ExistingProject);
        stato.Lingua = "IT";
        stato.ModoProgramma = "E";
        file = Prepara(stato.DatabaseProgetto);
        LeggiProgetto(stato, modello, avvisi);
        ImportaConcentrazioni(stato, modello, avvisi, file);   // so that the baseline has its rows to read
    }
    CopiaModello copia{"bench-exchange"};   // first, so the file outlives the connection to it
    ProgramState stato;
    ModelloProgetto modello;
    NessunAvviso avvisi;
    std::string file;
};

Progetto& progetto() {
    static Progetto p;
    return p;
}

void BM_ImportaConcentrazioni(benchmark::State& state) {
    Progetto& p = progetto();
    for (auto _ : state) {
        const auto esito = ImportaConcentrazioni(p.stato, p.modello, p.avvisi, p.file);
        if (esito.stato != EsitoImportazione::Stato::Importato) {
            state.SkipWithError("import failed");
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(p.stato.DatabaseProgetto.scalar(
                                                     "SELECT COUNT(*) FROM ContaminantiSelezionati").toInt());
}
BENCHMARK(BM_ImportaConcentrazioni)->Unit(benchmark::kMillisecond);

void BM_LetturaRigheUnaVolta(benchmark::State& state) {
    LetturaRigheUnaVolta(state, progetto().stato.DatabaseProgetto);
}
BENCHMARK(BM_LetturaRigheUnaVolta)->Unit(benchmark::kMillisecond);

}  // namespace
