// The statistics step's eight scenarios over a synthetic project of 200,000 concentration
// rows (20 zones x 200 points x 50 contaminants, a quarter of them marked for each medium),
// against one read of those rows through platform/db. Each scenario runs as the program runs
// it: RunScenario with the number alone, on an engine object whose scenario database is the
// project.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/frame/Kestrova.h"
#include "platform/component/ComPtr.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/support/QuietUi.h"

namespace {

namespace db = platform::db;
namespace fs = std::filesystem;

constexpr int kZones = 20;
constexpr int kPoints = 200;
constexpr int kContaminants = 50;
constexpr std::int32_t kScenarios[] = {2, 3, 6, 7, 8, 9, 10, 11};

// A project copied from the built template beside this program, its concentrations marked
// as the level-1 check leaves them.
class SyntheticProject {
public:
    SyntheticProject() {
        const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
        path_ = (fs::temp_directory_path() / ("bench-statistics-" + std::to_string(::getpid()) + ".mdb")).string();
        db::Database::open((bin / "Corvanel31.mdb").string()).backupTo(path_);
        db_ = std::make_shared<db::Database>(db::Database::open(path_, db::Database::OpenMode::ExistingProject));
        fill();
    }
    ~SyntheticProject() {
        db_->close();
        std::error_code ec;
        fs::remove(path_, ec);
    }
    std::shared_ptr<db::Database> db() { return db_; }

private:
    void fill() {
        std::mt19937 random(2026);
        std::lognormal_distribution<double> concentration(0.0, 1.5);
        std::bernoulli_distribution marked(0.25);
        db::Transaction tx(*db_);
        for (int z = 0; z < kZones; ++z)
            for (int p = 0; p < kPoints; ++p)
                for (int c = 1; c <= kContaminants; ++c)
                    db_->execute("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, "
                                 "IDContaminante, ConcSuoloSS, ConcSuoloTQ, ConcFalda, ConcEluato, ConcEluato2mm, "
                                 "TipoSuolo, EseguiStatisticheSuoli, EseguiStatisticheFalda, EseguiStatisticheEluato, "
                                 "EseguiStatisticheEluato2mm) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                 {"Z" + std::to_string(z), "P" + std::to_string(p), c, concentration(random),
                                  concentration(random), concentration(random), concentration(random),
                                  concentration(random), p % 3 ? "S" : "P", marked(random), marked(random),
                                  marked(random), marked(random)});
        tx.commit();
    }

    std::string path_;
    std::shared_ptr<db::Database> db_;
};

SyntheticProject& project() {
    static SyntheticProject p;
    return p;
}

void runScenario(engine::Kestrova& k, std::int32_t number, benchmark::State& state) {
    engine::RunScenarioArgs args;
    args.ScenarioNo = number;
    if (!k.RunScenario(args))
        state.SkipWithError(("scenario " + std::to_string(number) + " failed: " + k.get_ErrorInfo()).c_str());
}

class Engine {
public:
    Engine() {
        kestrova_->addRef();
        kestrova_->put_ScenarioDatabase(platform::component::Variant(project().db()));
    }
    engine::Kestrova& operator*() { return *kestrova_; }

private:
    platform::component::ServerLock lock_;
    platform::component::ComPtr<engine::Kestrova> kestrova_ = platform::component::ComPtr<engine::Kestrova>::adopt(
        new engine::Kestrova(lock_, std::make_unique<testsupport::QuietUi>()));
};

// The fixture is built before the loop: its 200,000 inserts are not part of one read.
void BM_ReadConcentrations(benchmark::State& state) {
    db::Database& d = *project().db();
    for (auto _ : state) {
        db::Recordset rows = d.query("SELECT * FROM ContaminantiSelezionati");
        double sum = 0;
        for (; !rows.eof(); rows.moveNext())
            sum += rows[5].toDouble();
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Scenario(benchmark::State& state) {
    Engine k;
    for (auto _ : state)
        runScenario(*k, static_cast<std::int32_t>(state.range(0)), state);
}

void BM_EightScenarios(benchmark::State& state) {
    Engine k;
    for (auto _ : state)
        for (std::int32_t number : kScenarios)
            runScenario(*k, number, state);
}

BENCHMARK(BM_ReadConcentrations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scenario)->Arg(2)->Arg(3)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EightScenarios)->Unit(benchmark::kMillisecond);

}  // namespace
