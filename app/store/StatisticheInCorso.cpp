/*
 * Stores a one-row mark in the project file while a statistics step runs, so that a stopped step
 * can be detected the next time the file is read.
 */
#include "app/store/StatisticheInCorso.h"

namespace {

constexpr const char* kTabella = "StatisticheInCorso";

}  // namespace

// The table's creation, its emptying and the new row share one transaction. Afterwards the table
// holds a single row, and if commit is never reached it holds no new one.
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

// hasTable is checked first, so a file without the table reads as a completed step.
bool StatisticheInterrotte(platform::db::Database& d) {
    return d.hasTable(kTabella) &&
           d.scalar("SELECT EXISTS (SELECT 1 FROM " + platform::db::quote(kTabella) + ")").toInt() != 0;
}
