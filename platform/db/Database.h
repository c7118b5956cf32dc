#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Error.h"
#include "platform/db/TableDef.h"
#include "platform/db/Value.h"

struct sqlite3;

namespace platform::db {

class Recordset;

// Quotes a table or column name for SQL text: the one place identifiers enter SQL.
std::string quote(const std::string& identifier);

// The version of the SQLite library in use ("3.40.1").
std::string engineVersion();

// One connection to one SQLite file. Every value reaches SQL as a bound parameter.
class Database {
public:
    enum class OpenMode { ExistingProject, Existing, CreateNew };

    Database() = default;
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Existing refuses a file that is missing or is not an SQLite database;
    // ExistingProject also refuses one without the project tables. Never creates tables.
    // CreateNew makes a new database file and refuses to touch one that holds data.
    // Failures raise Error kErrNotDatabase with a message the shell can show as it stands; a file
    // that cannot be read (another program holds it, it is damaged) keeps SQLite's code.
    static Database open(const std::string& path, OpenMode mode = OpenMode::Existing);
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    const std::string& path() const { return path_; }

    // Runs one statement with values bound to its '?' in order; returns rows changed.
    int execute(const std::string& sql, const std::vector<Value>& values = {});
    template <typename... Ts>
    int exec(const std::string& sql, const Ts&... values) { return execute(sql, {Value(values)...}); }
    // Runs several statements that take no values, such as a schema file.
    void executeScript(const std::string& sql);

    // First column of the first row, NULL when there is no row.
    Value scalar(const std::string& sql, const std::vector<Value>& values = {});

    // A query loaded whole into memory; the statement is finalized before this returns.
    Recordset query(const std::string& sql, const std::vector<Value>& values = {});
    // A whole table, editable: edits are written back by rowid.
    Recordset table(const std::string& name);
    // The rows of one table that `clause` selects ("WHERE [Field] = ? ORDER BY [X]",
    // values bound), editable like a whole table.
    Recordset table(const std::string& name, const std::string& clause, const std::vector<Value>& values = {});

    std::int64_t lastInsertRowid() const;
    bool hasTable(const std::string& name);
    std::vector<std::string> tableNames();

    // Table definitions: create one, read one back (Error 3265 when absent), drop one.
    void createTable(const TableDef& def);
    TableDef tableDef(const std::string& name);
    void dropTable(const std::string& name);

    // A second database under an alias, by bound path; detached by name.
    // The file must exist: attaching never creates an empty database by mistake.
    void attach(const std::string& path, const std::string& alias);
    void detach(const std::string& alias);

    // Copies this whole database into a new file with SQLite's backup API. The copy is
    // written beside the target through a FileReplacement and renamed over it only once
    // complete, with no journal or WAL of the old file left to apply to it. A target another connection holds is refused
    // (Error SQLITE_BUSY) and left as it was, as is the target when the copy fails.
    void backupTo(const std::string& path);

    sqlite3* handle() const { return handle_; }

    // While one lives, a lock another program holds is answered at once (SQLITE_BUSY) instead
    // of being waited for: for a look at whether the file is held, not for work.
    class NoBusyWait {
    public:
        explicit NoBusyWait(Database& db);
        ~NoBusyWait();
        NoBusyWait(const NoBusyWait&) = delete;
        NoBusyWait& operator=(const NoBusyWait&) = delete;

    private:
        sqlite3* handle_;
    };

    // SQLite ends a whole transaction on its own after some failures (a full disk, an I/O error,
    // no memory, a trigger's RAISE(ROLLBACK)); statements run after that would each commit on
    // their own. True while a Transaction is open that SQLite has so left: every use of the
    // connection then raises, until the outermost Transaction closes.
    bool transactionLost() const;

private:
    friend class Transaction;
    void refuseIfTransactionLost();
    void leaveTransaction();
    void watchTransactions();
    sqlite3* handle_ = nullptr;
    std::string path_;
    int savepoints_ = 0;
    std::string lostBecause_;   // SQLite's message for the failure that ended the transaction
};

// Nestable all-or-nothing scope (SAVEPOINT): rolls back unless committed. Once SQLite has
// ended the transaction itself, commit() and every other use of the connection raise.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    std::string name_;
    bool done_ = false;
};

}  // namespace platform::db
