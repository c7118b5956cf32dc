/*
 * Wraps one SQLite prepared statement. The constructor prepares exactly one statement, and bind()
 * or the single-place binders attach values to its markers. step() then advances through rows, and
 * reset() or rewind() make the statement reusable. Every failing SQLite call goes through
 * raiseSqlite(), which turns the connection's error into an Error. That Error carries the engine's
 * number, the message with the SQL appended, and the OS errno.
 */
#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <type_traits>

#include "platform/db/BusyWatch.h"
#include "platform/db/Error.h"

namespace platform::db {
namespace {

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The message is checked before the code, because both unknown names arrive under the same generic
// SQLite code. The low byte strips the extended part of the code, and anything else keeps SQLite's
// own number.
int engineNumber(int rc, const std::string& message) {
    if (startsWith(message, "no such column"))
        return kErrTooFewParameters;
    if (startsWith(message, "no such table"))
        return kErrItemNotFound;
    if ((rc & 0xff) == SQLITE_NOTADB)
        return kErrNotDatabase;
    return rc;
}

}  // namespace

void raiseSqlite(sqlite3* db, int rc, const std::string& sql) {
    BusyWatch::note(rc);
    // Without a connection only rc is known, so its fixed description is used and the errno is 0.
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    const int systemErrno = db ? sqlite3_system_errno(db) : 0;
    std::string text = message;
    if (!sql.empty())
        text += " [" + sql + "]";
    throw Error(engineNumber(code, message), text, {}, systemErrno);
}

Statement::Statement(sqlite3* db, const std::string& sql) : db_(db), sql_(sql) {
    const char* tail = nullptr;
    // The explicit length makes prepare stop at the string's end, and tail is set to the first
    // byte after the first statement.
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, &tail);
    if (rc != SQLITE_OK)
        raiseSqlite(db, rc, sql);
    // Prepare can succeed with no statement, for example when the text is empty or holds only
    // spaces.
    if (!stmt_)
        throw Error(SQLITE_MISUSE, "empty statement");
    // Only blanks and semicolons may follow the first statement; any other byte means a second
    // one. The statement is finalized here because a constructor that throws never runs the
    // destructor.
    for (; tail && *tail; ++tail) {
        if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';') {
            sqlite3_finalize(stmt_);
            throw Error(SQLITE_MISUSE, "one statement at a time: [" + sql + "]");
        }
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::bind(const std::vector<Value>& values, Texts texts) {
    // Example: with three markers and one value, the error says Expected 2.
    const int expected = sqlite3_bind_parameter_count(stmt_);
    if (static_cast<int>(values.size()) < expected)
        throw Error(kErrTooFewParameters, "Too few parameters. Expected " +
                                              std::to_string(expected - static_cast<int>(values.size())) +
                                              ". [" + sql_ + "]");
    if (static_cast<int>(values.size()) > expected)
        throw Error(SQLITE_RANGE, "more values than parameters [" + sql_ + "]");
    // SQLITE_TRANSIENT makes SQLite copy each text at bind time; SQLITE_STATIC makes it read the
    // caller's bytes when the statement runs.
    const sqlite3_destructor_type textLifetime = texts == Texts::Copied ? SQLITE_TRANSIENT : SQLITE_STATIC;
    // SQLite numbers places from 1, hence i + 1; every alternative returns its bind result, so one
    // check covers them all.
    for (int i = 0; i < expected; ++i) {
        const int rc = values[i].visit([&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int64_t>)
                return sqlite3_bind_int64(stmt_, i + 1, v);
            else if constexpr (std::is_same_v<T, double>)
                return sqlite3_bind_double(stmt_, i + 1, v);
            else if constexpr (std::is_same_v<T, std::string>)
                return sqlite3_bind_text(stmt_, i + 1, v.data(), static_cast<int>(v.size()), textLifetime);
            else
                return sqlite3_bind_null(stmt_, i + 1);
        });
        if (rc != SQLITE_OK)
            raiseSqlite(db_, rc, sql_);
    }
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any other answer, busy included, is raised; raiseSqlite never returns, so no value is needed
    // after it.
    raiseSqlite(db_, rc, sql_);
}

void Statement::bindInteger(int place, std::int64_t value) {
    if (const int rc = sqlite3_bind_int64(stmt_, place, value); rc != SQLITE_OK)
        raiseSqlite(db_, rc, sql_);
}

void Statement::bindReal(int place, double value) {
    if (const int rc = sqlite3_bind_double(stmt_, place, value); rc != SQLITE_OK)
        raiseSqlite(db_, rc, sql_);
}

void Statement::bindTextInPlace(int place, std::string_view text) {
    if (const int rc = sqlite3_bind_text(stmt_, place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        rc != SQLITE_OK)
        raiseSqlite(db_, rc, sql_);
}

void Statement::rewind() {
    sqlite3_reset(stmt_);   // its answer repeats the last step's failure, already raised by step()
}

void Statement::reset() {
    sqlite3_reset(stmt_);   // its answer repeats the last step's failure, already raised by step()
    // Sets every marker back to NULL, so values must be bound again before the next run.
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

std::string Statement::columnName(int i) const { return sqlite3_column_name(stmt_, i); }

// Uses the same type mapping as the row store's encoding; a blob comes back as a string of its
// bytes.
Value Statement::column(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        return Value(static_cast<long long>(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt_, i));
    case SQLITE_NULL:
        return Value();
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return Value(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))));
    }
    }
}

}  // namespace platform::db
