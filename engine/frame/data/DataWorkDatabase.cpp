/*
 * Keeps the run's work database: a fresh file is made for each analysis, held by RunState and
 * attached to the source connection under kWorkDatabaseAlias, so one connection can join source
 * and work tables. Making one detaches and discards the earlier one first; the caller must detach
 * it afterwards.
 */
#include "engine/frame/data/DataWorkDatabase.h"

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/FrameFiles.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/db/Database.h"

namespace engine {

namespace {

// Asks SQLite's database list whether the alias is attached on this connection; a Null scalar
// means no row.
bool isAttached(platform::db::Database& db) {
    return !db.scalar("SELECT 1 FROM pragma_database_list WHERE name = ?", {kWorkDatabaseAlias}).isNull();
}

}  // namespace

bool Zelmar_UTIL_MakeTempDB(Kestrova& Plenora) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_UTIL_MakeTempDB", false, [&] {
        platform::db::Database& source = SourceDatabaseOf(Plenora);
        RunState& run = Plenora.run();
        // Detaching comes before discarding, so the source connection no longer holds the old
        // file.
        DetachWorkDatabase(Plenora);
        run.discardWorkDatabase();
        // If the alias is still attached or the old file still exists, a new one would clash, so
        // the result is false.
        if (isAttached(source) || FileExists(run.WorkDatabaseFile))
            return false;
        run.WorkDatabaseFile = TempFileName("qzr");
        if (run.WorkDatabaseFile.empty())
            return false;
        run.WorkDatabase = std::make_shared<platform::db::Database>(
            platform::db::Database::open(run.WorkDatabaseFile, platform::db::Database::OpenMode::CreateNew));
        source.attach(run.WorkDatabaseFile, kWorkDatabaseAlias);
        return true;
    });
}

std::string WorkTableName(const std::string& tableName) {
    return platform::db::quote(kWorkDatabaseAlias) + "." + platform::db::quote(tableName);
}

void DetachWorkDatabase(Kestrova& Plenora) {
    // Even a failure of SourceDatabaseOf is swallowed, so this cleanup never throws.
    try {
        platform::db::Database& source = SourceDatabaseOf(Plenora);
        if (isAttached(source))
            source.detach(kWorkDatabaseAlias);
    } catch (...) {
    }
}

}  // namespace engine
