#include "app/store/StatisticheInCorso.h"

#include <sqlite3.h>

#include <exception>

#include "app/common/MotivoErrore.h"

namespace {

constexpr const char* kTabella = "StatisticheInCorso";

// The connection answers at once while it lives, then waits again as it did.
class SenzaAttesa {
public:
    explicit SenzaAttesa(platform::db::Database& d)
        : d_(d), attesaMs_(static_cast<int>(d.scalar("PRAGMA busy_timeout").toInt())) {
        sqlite3_busy_timeout(d_.handle(), 0);
    }
    ~SenzaAttesa() { sqlite3_busy_timeout(d_.handle(), attesaMs_); }
    SenzaAttesa(const SenzaAttesa&) = delete;
    SenzaAttesa& operator=(const SenzaAttesa&) = delete;

private:
    platform::db::Database& d_;
    int attesaMs_;
};

}  // namespace

void SegnaStatisticheInCorso(platform::db::Database& d) {
    platform::db::Transaction transazione(d);
    d.execute("CREATE TABLE IF NOT EXISTS " + platform::db::quote(kTabella) + " (Inizio TEXT)");
    d.execute("DELETE FROM " + platform::db::quote(kTabella));
    d.execute("INSERT INTO " + platform::db::quote(kTabella) + " VALUES (datetime('now'))");
    transazione.commit();
}

void ChiudiStatisticheInCorso(platform::db::Database& d) {
    if (d.hasTable(kTabella))
        d.execute("DELETE FROM " + platform::db::quote(kTabella));
}

bool StatisticheInterrotte(platform::db::Database& d) {
    return d.hasTable(kTabella) &&
           d.scalar("SELECT EXISTS (SELECT 1 FROM " + platform::db::quote(kTabella) + ")").toInt() != 0;
}

bool FileTenutoDaAltri(platform::db::Database& d) {
    try {
        const SenzaAttesa subito(d);
        SegnaStatisticheInCorso(d);
        return false;
    } catch (const std::exception& e) {
        return FileInUso(e);
    }
}
