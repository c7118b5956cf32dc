#pragma once
// The data module (this folder): how an analysis reaches the run's source, output and work
// databases, the types of its fields, the grouped query over the source, the values read as
// numbers, the tables it creates and the progress it reports. Every database is reached through
// the functions below, so a run whose database is not set fails its routine rather than
// dereferencing nothing; every value goes into SQL as a bound parameter.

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
