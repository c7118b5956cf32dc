/*
 * Registers two one-argument aggregates that share a finisher. Each step keeps an owned duplicate
 * of its argument in the group's aggregate context: first stores only the earliest, last replaces
 * it on every row. The finisher returns that value and then frees it.
 */
#include "platform/db/Aggregates.h"

#include <sqlite3.h>

#include "platform/db/Statement.h"

namespace platform::db {
namespace {

// The aggregate context holds one pointer: the value kept so far (owned copy).
sqlite3_value** slot(sqlite3_context* ctx) {
    return static_cast<sqlite3_value**>(sqlite3_aggregate_context(ctx, sizeof(sqlite3_value*)));
}

void keepFirst(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value** kept = slot(ctx);
    if (!kept) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    // Only the first row's value is stored; later rows leave it unchanged.
    if (!*kept)
        *kept = sqlite3_value_dup(argv[0]);
}

void keepLast(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value** kept = slot(ctx);
    if (!kept) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    // Freeing the earlier copy first keeps one owned value per group; sqlite3_value_free ignores
    // the null pointer left before the first row.
    sqlite3_value_free(*kept);
    *kept = sqlite3_value_dup(argv[0]);
}

void finish(sqlite3_context* ctx) {
    auto** kept = static_cast<sqlite3_value**>(sqlite3_aggregate_context(ctx, 0));
    // Size 0 fetches the context without allocating one, so a group with no rows gets NULL.
    if (!kept || !*kept) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_value(ctx, *kept);
    sqlite3_value_free(*kept);
}

void define(sqlite3* db, const char* name, void (*step)(sqlite3_context*, int, sqlite3_value**)) {
    const int rc = sqlite3_create_function_v2(db, name, 1, SQLITE_UTF8, nullptr, nullptr, step, finish, nullptr);
    if (rc != SQLITE_OK)
        raiseSqlite(db, rc);
}

}  // namespace

void registerAggregates(sqlite3* db) {
    define(db, "first", keepFirst);
    define(db, "last", keepLast);
}

}  // namespace platform::db
