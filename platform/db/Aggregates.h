#pragma once

struct sqlite3;

namespace platform::db {

// First(x) and Last(x): the first and last value of a group in the order SQLite
// visits its rows, the two aggregates of the original SQL that SQLite lacks.
void registerAggregates(sqlite3* db);

}  // namespace platform::db
