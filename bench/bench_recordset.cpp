// Opening a Recordset over the point concentrations and walking it, against a plain
// sqlite3_step loop over the same query reading the same columns.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/ProgettoSintetico.h"

namespace {

namespace db = platform::db;

// Items per second are computed from this count, not from the rows actually stepped.
constexpr int kRows = 200000;
constexpr const char* kQuery = "SELECT * FROM ContaminantiSelezionati";

// A project copied from the built template beside this program, filled with kRows rows.
class SyntheticProject {
public:
    SyntheticProject() {
        db_ = db::Database::open(copy_.percorso(), db::Database::OpenMode::ExistingProject);
        fill();
    }
    db::Database& db() { return db_; }

private:
    // Every column filled, as the level-1 check leaves a project.
    void fill() {
        // The column list is taken from the table itself, so the INSERT follows whatever columns
        // the template defines; row must give one value per column in the same order.
        std::string columns;
        std::string markers;
        // Read only for its field names; the table need not hold rows yet.
        const db::Recordset layout = db_.query("SELECT * FROM ContaminantiSelezionati");
        for (const std::string& name : layout.fieldNames()) {
            columns += (columns.empty() ? "" : ", ") + db::quote(name);
            markers += markers.empty() ? "?" : ", ?";
        }
        const std::string sql = "INSERT INTO ContaminantiSelezionati (" + columns + ") VALUES (" + markers + ")";
        // One transaction around all 200,000 inserts, committed once.
        db::Transaction tx(db_);
        for (int i = 0; i < kRows; ++i)
            db_.execute(sql, row(i));
        tx.commit();
    }

    // Gives 14 fixed values, then a flag, a difference and a limit for each of 3 media, then 5
    // more flags: 28 values in all. For i = 300: superato is true (300 % 3 == 0), zone "Z0", point
    // "P3" (300 / 100 % 1000), and 1 + 300 % 125 = 51.
    static std::vector<db::Value> row(int i) {
        const bool superato = i % 3 == 0;
        std::vector<db::Value> values = {"Z" + std::to_string(i % 100), "P" + std::to_string(i / 100 % 1000),
                                         1 + i % 125, i * 0.01, i * 0.011, i * 1e-4, i * 2e-5, i * 3e-5,
                                         i % 2 ? "S" : "P", 0, superato, i * 0.01 - 20.0, 20.0, "A"};
        for (int medium = 0; medium < 3; ++medium) {
            values.emplace_back(superato);
            values.emplace_back(i * 1e-4 - 0.01);
            values.emplace_back(0.01);
        }
        for (int flag = 0; flag < 5; ++flag)
            values.emplace_back(superato);
        return values;
    }

    // Members are destroyed in reverse order, so db_ closes before copy_ goes.
    benchsupport::CopiaModello copy_{"bench-recordset"};   // first, so the file outlives the connection to it
    db::Database db_;
};

// Built on first call, so the fill runs before the first benchmark's timing starts.
SyntheticProject& project() {
    static SyntheticProject p;
    return p;
}

void BM_Sqlite3StepLoop(benchmark::State& state) {
    sqlite3* handle = project().db().handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        // Prepared and finalized inside each iteration, so statement setup is timed as the
        // Recordset's query is.
        sqlite3_prepare_v2(handle, kQuery, -1, &st, nullptr);
        double sum = 0;
        std::size_t textBytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: sum += static_cast<double>(sqlite3_column_int64(st, c)); break;
                case SQLITE_FLOAT: sum += sqlite3_column_double(st, c); break;
                // Each text is copied into a std::string before its size is taken, so the plain
                // loop pays for a copy of every text too.
                case SQLITE_TEXT: textBytes += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                           static_cast<std::size_t>(sqlite3_column_bytes(st, c))).size();
                                  break;
                default: break;
                }
            }
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(textBytes);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_RecordsetOpenAndWalk(benchmark::State& state) {
    db::Database& d = project().db();   // built before the timing starts
    for (auto _ : state) {
        db::Recordset rs = d.query(kQuery);
        double sum = 0;
        std::size_t textBytes = 0;
        for (; !rs.eof(); rs.moveNext()) {
            for (int c = 0; c < rs.fieldCount(); ++c) {
                const db::Value& v = rs[c];
                if (v.isText())
                    textBytes += v.toText().size();
                else
                    sum += v.toDouble();
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(textBytes);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_Sqlite3StepLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsetOpenAndWalk)->Unit(benchmark::kMillisecond);

}  // namespace
