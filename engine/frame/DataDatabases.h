#pragma once

namespace platform::db {
class Database;
class Recordset;
}  // namespace platform::db

namespace engine {

class Kestrova;

// The run's databases as the analyses reach them. A database that is not set is a
// failure of the calling routine (run-time error 91), never a null dereference.
platform::db::Database& SourceDatabaseOf(Kestrova& Plenora);
platform::db::Database& OutputDatabaseOf(Kestrova& Plenora);
platform::db::Database& WorkDatabaseOf(Kestrova& Plenora);
platform::db::Recordset& DataRecordsetOf(Kestrova& Plenora);

}  // namespace engine
