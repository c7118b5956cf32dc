/*
 * Tests the scoped Transaction on a one-column table. Work is undone when a scope closes without
 * commit, and inner scopes nest so the outer scope decides what stays. The inner-failure test
 * shows a failed inner scope undoes only its own work. Triggers that fire on inserting 2 raise
 * ROLLBACK, ABORT or FAIL. ROLLBACK ends the whole transaction inside SQLite and sets
 * transactionLost, and every use after it must fail until the scopes close. ABORT and FAIL undo
 * only the one statement.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "platform/db/Recordset.h"

using platform::db::Database;
using platform::db::Transaction;

namespace {

class TransactionScope : public ::testing::Test {
protected:
    void SetUp() override { db = dir.create("p.mdb", "CREATE TABLE t (x INTEGER);"); }
    void add(int x) { db.exec("INSERT INTO t VALUES (?)", x); }
    // Counts through scalar, which fails like any other use while the transaction is lost.
    std::int64_t rows() { return db.scalar("SELECT count(*) FROM t").toInt(); }
    dbtest::ScratchDir dir;
    Database db;
};

}  // namespace

TEST_F(TransactionScope, WorkIsUndoneUnlessCommitted) {
    {
        Transaction tx(db);
        // The scope closes without commit, so the insert is undone.
        add(1);
    }
    EXPECT_EQ(rows(), 0);
    {
        Transaction tx(db);
        add(2);
        tx.commit();
    }
    EXPECT_EQ(rows(), 1);
}

TEST_F(TransactionScope, FailureInsideAnInnerScopeKeepsTheOuterWork) {
    Transaction outer(db);
    add(1);
    try {
        Transaction inner(db);
        add(2);
        // The table missing does not exist, so execute throws before inner.commit. Leaving the try
        // block undoes only the inner insert of 2, and the outer scope goes on to add 3.
        db.execute("INSERT INTO missing VALUES (1)");
        inner.commit();
    } catch (const platform::db::Error&) {
    }
    add(3);
    outer.commit();
    EXPECT_EQ(db.scalar("SELECT group_concat(x) FROM t").toText(), "1,3");
}

TEST_F(TransactionScope, OuterRollbackUndoesACommittedInnerScope) {
    {
        Transaction outer(db);
        Transaction inner(db);
        add(1);
        // This commit only passes the work to the outer scope. The outer scope closes without
        // commit and undoes it, leaving 0 rows.
        inner.commit();
    }
    EXPECT_EQ(rows(), 0);
}

// A full disk, an I/O error or a trigger's RAISE(ROLLBACK) ends the whole transaction inside
// SQLite. Whatever the caller does next inside the scope must fail, not commit on its own.
TEST_F(TransactionScope, OnceSQLiteEndsTheTransactionEveryLaterUseFailsUntilTheScopeCloses) {
    // The trigger fires only on x = 2, so add(1) succeeds and add(2) makes SQLite end the
    // transaction with this message.
    db.execute("CREATE TRIGGER g BEFORE INSERT ON t WHEN NEW.x = 2 BEGIN SELECT RAISE(ROLLBACK, 'disk I/O error'); END");
    // Opened before the scopes, so the edit below goes through a recordset made while the
    // connection was sound.
    platform::db::Recordset editable = db.table("t");
    {
        Transaction outer(db);
        add(1);
        Transaction inner(db);
        EXPECT_THROW(add(2), platform::db::Error);
        EXPECT_TRUE(db.transactionLost());

        struct Uso { const char* nome; std::function<void()> esegui; };
        const std::vector<Uso> usi = {
            {"execute", [&] { add(3); }},
            {"script", [&] { db.executeScript("INSERT INTO t VALUES (4); INSERT INTO t VALUES (5);"); }},
            {"scalar", [&] { rows(); }},
            {"query", [&] { db.query("SELECT * FROM t"); }},
            {"table", [&] { db.table("t"); }},
            {"tableDef", [&] { db.tableDef("t"); }},
            {"nested transaction", [&] { Transaction again(db); }},
            {"record set edit", [&] {
                 editable.addNew();
                 editable.set("x", platform::db::Value(6));
                 editable.update();
             }},
            {"inner commit", [&] { inner.commit(); }},
            {"outer commit", [&] { outer.commit(); }},
        };
        // Every use must throw. Each error repeats the trigger's message, except the recordset
        // edit, whose error says not authorized.
        for (const Uso& uso : usi) {
            try {
                uso.esegui();
                ADD_FAILURE() << uso.nome << " ran outside the transaction";
            } catch (const platform::db::Error& e) {
                EXPECT_NE(std::string(e.what()).find(uso.nome == std::string("record set edit") ? "not authorized"
                                                                                                : "disk I/O error"),
                          std::string::npos)
                    << uso.nome << ": " << e.what();
            }
        }
    }
    // Closing both scopes clears the flag. add(1) was undone with the rest of the abandoned work.
    EXPECT_FALSE(db.transactionLost());
    EXPECT_EQ(rows(), 0);   // nothing of the abandoned work, nothing written after it
    add(7);                 // the connection works again once the scope has closed
    EXPECT_EQ(rows(), 1);
}

// RAISE(ABORT) and RAISE(FAIL) undo one statement and leave the transaction open: the scope
// goes on, and rolls everything back unless committed.
TEST_F(TransactionScope, AStatementThatFailsAloneLeavesTheTransactionOpen) {
    for (const char* modo : {"ABORT", "FAIL"}) {
        // Removes the previous pass's trigger, so each mode runs with its own trigger only.
        db.execute("DROP TRIGGER IF EXISTS g");
        db.execute(std::string("CREATE TRIGGER g BEFORE INSERT ON t WHEN NEW.x = 2 BEGIN SELECT RAISE(") + modo +
                   ", 'rifiutata'); END");
        {
            Transaction tx(db);
            add(1);
            EXPECT_THROW(add(2), platform::db::Error) << modo;
            // Unlike ROLLBACK, the transaction stays open: only the insert of 2 is undone, so 1
            // and 3 count 2 rows, and closing the uncommitted scope drops both.
            EXPECT_FALSE(db.transactionLost()) << modo;
            add(3);
            EXPECT_EQ(rows(), 2) << modo;
        }
        EXPECT_EQ(rows(), 0) << modo;
    }
}
