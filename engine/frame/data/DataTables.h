#pragma once
#include <cstdint>
#include <string>

namespace platform::db {
class Database;
class TableDef;
}  // namespace platform::db

namespace engine {

class Kestrova;

// Creates the prepared table in the output database; with `open` it becomes the run's
// OutputRecordset. "" on success, else the database's description of the failure.
std::string Zelmar_CreateTable(Kestrova& Plenora, const platform::db::TableDef& definition, bool open);

// Drops a table from the work database (`inWork`) or the output database. A table
// that is not there is no failure; nothing here fails the run.
void Zelmar_DeleteTable(Kestrova& Plenora, bool inWork, const std::string& tableName);

// Empties a table of the work database (`inWork`) or of `given` (by default the output
// database), knowing roughly how
// many rows it holds: none does nothing, fewer than 100 go one by one, more
// with one statement.
void Zelmar_EmptyTable(Kestrova& Plenora, bool inWork, const std::string& tableName, std::int32_t rowCount,
                       platform::db::Database* given = nullptr);

// Deletes the rows of a table one by one inside one transaction.
void EmptyTable2(Kestrova& Plenora, bool inWork, const std::string& tableName, platform::db::Database* given = nullptr);

}  // namespace engine
