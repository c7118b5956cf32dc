#include <sqlite3.h>

#include "platform/db/Database.h"

namespace platform::db {
namespace {

// Every statement prepared on the connection passes here, record-set edits included, so none
// can slip through in autocommit mode while a Transaction believes it holds the work.
int authorize(void* database, int, const char*, const char*, const char*, const char*) {
    return static_cast<const Database*>(database)->transactionLost() ? SQLITE_DENY : SQLITE_OK;
}

}  // namespace

// Savepoints nest where BEGIN does not: an operation that runs inside another's
// transaction commits into it, and the outermost one decides.
Transaction::Transaction(Database& db) : db_(db), name_("corvanel_tx" + std::to_string(db.savepoints_ + 1)) {
    db_.execute("SAVEPOINT " + quote(name_));
    ++db_.savepoints_;
}

Transaction::~Transaction() {
    if (done_ || !db_.isOpen())
        return;
    if (!db_.transactionLost()) {
        try {
            db_.execute("ROLLBACK TO " + quote(name_));
            db_.execute("RELEASE " + quote(name_));
        } catch (const Error&) {
            // The connection already dropped the transaction (for instance after a failed COMMIT).
        }
    }
    db_.leaveTransaction();
}

void Transaction::commit() {
    if (done_)
        return;
    db_.execute("RELEASE " + quote(name_));
    done_ = true;
    db_.leaveTransaction();
}

bool Database::transactionLost() const { return savepoints_ > 0 && sqlite3_get_autocommit(handle_) != 0; }

void Database::refuseIfTransactionLost() {
    if (!transactionLost())
        return;
    if (lostBecause_.empty())
        lostBecause_ = sqlite3_errmsg(handle_);
    throw Error(SQLITE_ABORT_ROLLBACK, "SQLite ended the transaction after a failure (" + lostBecause_ +
                                           "): nothing more is run until it is closed");
}

void Database::leaveTransaction() {
    if (--savepoints_ == 0)
        lostBecause_.clear();
}

// The authorizer is told where this object lives, so it is set again after every move.
void Database::watchTransactions() {
    if (handle_)
        sqlite3_set_authorizer(handle_, authorize, this);
}

}  // namespace platform::db
