#include "platform/db/Database.h"

namespace platform::db {

// Savepoints nest where BEGIN does not: an operation that runs inside another's
// transaction commits into it, and the outermost one decides.
Transaction::Transaction(Database& db) : db_(db), name_("corvanel_tx" + std::to_string(db.savepoints_ + 1)) {
    db_.execute("SAVEPOINT " + quote(name_));
    ++db_.savepoints_;
}

Transaction::~Transaction() {
    if (done_ || !db_.isOpen())
        return;
    try {
        db_.execute("ROLLBACK TO " + quote(name_));
        db_.execute("RELEASE " + quote(name_));
    } catch (const Error&) {
        // The connection already dropped the transaction (for instance after a failed COMMIT).
    }
    --db_.savepoints_;
}

void Transaction::commit() {
    if (done_)
        return;
    db_.execute("RELEASE " + quote(name_));
    done_ = true;
    --db_.savepoints_;
}

}  // namespace platform::db
