/*
 * Opens and configures one SQLite connection and runs statements on it. open checks the path on
 * disk first, then opens, configures, reads the schema to tell an SQLite file from other files,
 * and for ExistingProject looks for the project tables. Each entry point that runs SQL here first
 * calls refuseIfTransactionLost, so statements do not run on a connection whose transaction SQLite
 * has already ended. A move hands over the handle, savepoint count and lost reason, then calls
 * watchTransactions on the receiving object. NoBusyWait sets the busy timeout to zero while it
 * lives.
 */
#include "platform/db/Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

#include "platform/db/Aggregates.h"
#include "platform/db/BusyWatch.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

namespace platform::db {
namespace {

// Long enough for the engine's connection to finish a statement on the same file.
constexpr int kBusyTimeoutMs = 5000;

// Every refusal uses kErrNotDatabase and puts the quoted path first, so the message names the file
// on its own.
[[noreturn]] void refuse(const std::string& path, const std::string& why) {
    throw Error(kErrNotDatabase, "\"" + path + "\" " + why);
}

// With extended result codes on, a code such as SQLITE_BUSY_SNAPSHOT reaches callers as it is;
// BusyWatch::note masks the low byte to recover the primary code. A lock another connection holds
// is retried for up to kBusyTimeoutMs before SQLITE_BUSY comes back.
void configure(sqlite3* db) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A double-quoted unknown name must fail, not quietly become a string literal.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    registerAggregates(db);
}

// CreateNew accepts a missing path or an empty regular file and refuses a directory, any other
// kind of file, or a file with data. The other modes need an existing regular file; a missing one
// raises SQLITE_CANTOPEN, not kErrNotDatabase.
void checkFileBeforeOpen(const std::string& path, Database::OpenMode mode) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (mode == Database::OpenMode::CreateNew) {
        if (exists && (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > 0))
            refuse(path, "already exists: a new database is never written over another file");
        return;
    }
    if (!exists)
        throw Error(SQLITE_CANTOPEN, "\"" + path + "\" does not exist");
    if (!fs::is_regular_file(path, ec))
        refuse(path, "is not a database file");
}

}  // namespace

Database::~Database() { close(); }

// The source is left with a null handle and zero savepoints, so its destructor's close does
// nothing.
Database::Database(Database&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      path_(std::move(other.path_)),
      savepoints_(std::exchange(other.savepoints_, 0)),
      lostBecause_(std::move(other.lostBecause_)) {
    watchTransactions();
}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // This object's own connection is released before it takes the other's.
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        savepoints_ = std::exchange(other.savepoints_, 0);
        lostBecause_ = std::move(other.lostBecause_);
        watchTransactions();
    }
    return *this;
}

Database Database::open(const std::string& path, OpenMode mode) {
    checkFileBeforeOpen(path, mode);
    Database db;
    db.path_ = path;
    // A connection is used by one thread at a time (the program has one), so it takes no lock
    // of its own: reading a column would otherwise lock and unlock it twice.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (mode == OpenMode::CreateNew)
        flags |= SQLITE_OPEN_CREATE;
    // db already owns the handle here, so if an error leaves this function, db's destructor closes
    // whatever SQLite allocated.
    const int rc = sqlite3_open_v2(path.c_str(), &db.handle_, flags, nullptr);
    if (rc != SQLITE_OK)
        raiseSqlite(db.handle_, rc);
    configure(db.handle_);
    db.watchTransactions();
    try {
        // Reading the schema is what tells an SQLite file from any other file.
        db.scalar("SELECT count(*) FROM sqlite_master");
    } catch (const Error& e) {
        // Only kErrNotDatabase becomes a refusal; any other code, such as busy or damaged, is
        // kept, with the path put into the message and into file().
        if (e.number() == kErrNotDatabase)
            refuse(path, "is not a database of this program (an SQLite file is expected)");
        // A file another program holds, or a damaged one, keeps its own cause.
        throw Error(e.number(), "\"" + path + "\" cannot be read: " + e.what(), path);
    }
    // hasTable matches without regard to case, so a file whose tables are named "zone" and "PUNTI"
    // passes.
    if (mode == OpenMode::ExistingProject && !(db.hasTable("Zone") && db.hasTable("Punti")))
        refuse(path, "is not a project: it lacks the project tables");
    return db;
}

// sqlite3_close_v2 defers the real close while statements are unfinalized. The savepoint count and
// lost reason are reset with the handle.
void Database::close() {
    if (!handle_)
        return;
    sqlite3_close_v2(handle_);
    handle_ = nullptr;
    savepoints_ = 0;
    lostBecause_.clear();
}

// Rows a statement returns are stepped through and dropped. sqlite3_changes counts the last
// completed INSERT, UPDATE or DELETE, so after a SELECT it still reports the change before it.
int Database::execute(const std::string& sql, const std::vector<Value>& values) {
    refuseIfTransactionLost();
    Statement st(handle_, sql);
    st.bind(values);
    while (st.step()) {
    }
    return sqlite3_changes(handle_);
}

// sqlite3_exec bypasses Statement, so this reports the result code to BusyWatch and builds the
// Error itself. The message is copied before sqlite3_free releases it.
void Database::executeScript(const std::string& sql) {
    refuseIfTransactionLost();
    char* message = nullptr;
    const int rc = sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK)
        return;
    BusyWatch::note(rc);
    const std::string text = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    throw Error(rc, text, {}, sqlite3_system_errno(handle_));
}

// Only one step is taken; further rows are never read. A query that yields no row gives a NULL
// Value.
Value Database::scalar(const std::string& sql, const std::vector<Value>& values) {
    refuseIfTransactionLost();
    Statement st(handle_, sql);
    st.bind(values);
    return st.step() ? st.column(0) : Value();
}

std::int64_t Database::lastInsertRowid() const { return sqlite3_last_insert_rowid(handle_); }

bool Database::hasTable(const std::string& name) {
    return !scalar("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {name})
                .isNull();
}

// The backslash makes '_' literal. Unescaped, LIKE's '_' matches any character, so a table named
// "sqlitexdata" would also be dropped from the list.
std::vector<std::string> Database::tableNames() {
    refuseIfTransactionLost();
    std::vector<std::string> names;
    Statement st(handle_, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                          "ESCAPE '\\' ORDER BY name");
    while (st.step())
        names.push_back(st.column(0).toText());
    return names;
}

std::string engineVersion() { return sqlite3_libversion(); }

// The busy timeout is restored to kBusyTimeoutMs, not to any earlier value. The raw handle is
// kept, so a watch must not outlive the connection.
Database::NoBusyWait::NoBusyWait(Database& db) : handle_(db.handle()) { sqlite3_busy_timeout(handle_, 0); }

Database::NoBusyWait::~NoBusyWait() { sqlite3_busy_timeout(handle_, kBusyTimeoutMs); }

}  // namespace platform::db
