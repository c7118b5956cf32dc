/*
 * Creates, drops and empties the run's output and work tables. Emptying uses either one DELETE
 * statement or a row-by-row delete inside a transaction, chosen by the caller's row count.
 * Creating and emptying run under the engine's guarded routine, while dropping swallows its
 * errors.
 */
#include "engine/frame/data/DataTables.h"

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace engine {

namespace {

// The row count comes from the caller: below 100 rows the record-set path is taken, and from 100
// rows on a single DELETE is used.
constexpr std::int32_t kRowsForOneStatement = 100;

platform::db::Database& tableDatabase(Kestrova& Plenora, bool inWork, platform::db::Database* given) {
    // The work database is used even when a database is handed in.
    if (inWork)
        return WorkDatabaseOf(Plenora);
    return given ? *given : OutputDatabaseOf(Plenora);
}

}  // namespace

std::string Zelmar_CreateTable(Kestrova& Plenora, const platform::db::TableDef& definition, bool open) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_CreateTable", std::string(), [&]() -> std::string {
        platform::db::Database& output = OutputDatabaseOf(Plenora);
        try {
            output.createTable(definition);
        } catch (const std::exception& e) {
            // A failure to create the table comes back as the result text instead of being raised.
            return e.what();
        }
        // With open set, the new table becomes the run's OutputRecordset, replacing any earlier
        // one.
        if (open)
            Plenora.run().OutputRecordset =
                std::make_unique<platform::db::Recordset>(output.table(definition.name()));
        return {};
    });
}

void Zelmar_DeleteTable(Kestrova& Plenora, bool inWork, const std::string& tableName) {
    try {
        platform::db::Database& db = inWork ? WorkDatabaseOf(Plenora) : OutputDatabaseOf(Plenora);
        // Every failure here is swallowed, an unset database included, and IF EXISTS makes a
        // missing table no error.
        db.execute("DROP TABLE IF EXISTS " + platform::db::quote(tableName));
    } catch (...) {
    }
}

void Zelmar_EmptyTable(Kestrova& Plenora, bool inWork, const std::string& tableName, std::int32_t rowCount,
                       platform::db::Database* given) {
    // A count of zero or less leaves the table as it is, even if it holds rows.
    if (rowCount <= 0)
        return;
    if (rowCount < kRowsForOneStatement) {
        EmptyTable2(Plenora, inWork, tableName, given);
        return;
    }
    guardedRoutine(Plenora.errorHandler(), "Zelmar_EmptyTable", 0, [&] {
        tableDatabase(Plenora, inWork, given).execute("DELETE FROM " + platform::db::quote(tableName));
        return 0;
    });
}

// The database handed in stays open: it belongs to the caller.
void EmptyTable2(Kestrova& Plenora, bool inWork, const std::string& tableName, platform::db::Database* given) {
    guardedRoutine(Plenora.errorHandler(), "EmptyTable2", 0, [&] {
        platform::db::Database& db = tableDatabase(Plenora, inWork, given);
        platform::db::Recordset rows = db.table(tableName);
        // The deletions commit together once the loop has passed every row.
        platform::db::Transaction transaction(db);
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            rows.remove();
        transaction.commit();
        return 0;
    });
}

}  // namespace engine
