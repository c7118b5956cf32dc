#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::db {

// Raises the failure of the last call on a connection as an Error with the
// number the engine expects (3061 unknown column, 3265 unknown table). A busy answer is
// noted for the thread's BusyWatch first.
[[noreturn]] void raiseSqlite(sqlite3* db, int rc, const std::string& sql = {});

// One prepared statement, finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Whether bound texts are copied, or read in place by a caller that keeps the values
    // alive and unchanged until reset(): a statement run for many rows saves a copy per text.
    enum class Texts { Copied, KeptUntilReset };
    // Binds values to the '?' in order; fewer values than markers is error 3061.
    void bind(const std::vector<Value>& values, Texts texts = Texts::Copied);
    // One value at a place (from 1), for a statement run for many rows that binds every marker
    // again each run: nothing boxed, nothing cleared. A text is read in place, so it must stay
    // alive and unchanged until it is bound over or the statement dies.
    void bindInteger(int place, std::int64_t value);
    void bindReal(int place, double value);
    void bindTextInPlace(int place, std::string_view text);
    // True while a row is ready; raises on failure.
    bool step();
    // Makes the statement ready to run again, its values to be bound afresh: a statement run
    // many times is prepared once.
    void reset();
    // Makes the statement ready to run again with its values still bound.
    void rewind();
    int columnCount() const;
    std::string columnName(int i) const;
    sqlite3_stmt* raw() const { return stmt_; }
    Value column(int i) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};

}  // namespace platform::db
