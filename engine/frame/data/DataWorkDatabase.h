#pragma once
#include <string>

namespace engine {

class Kestrova;

// The name under which the source database's connection sees the work database.
inline constexpr const char* kWorkDatabaseAlias = "Work_Vexo";

// Makes a new, empty work database for the current analysis (an earlier one of the
// run is closed and deleted first) and attaches it to the source database's
// connection by its bound path, so the analyses' source queries can read work tables
// through WorkTableName. False when it cannot be made.
bool Zelmar_UTIL_MakeTempDB(Kestrova& Plenora);

// A work table as the source database's queries name it: alias and table, quoted.
std::string WorkTableName(const std::string& tableName);

// Detaches the work database from the source connection, ignoring every failure. It
// must run outside the analysis's transactions: the dispatcher calls it once the
// analysis has returned.
void DetachWorkDatabase(Kestrova& Plenora);

}  // namespace engine
