#include <gtest/gtest.h>

#include "ScratchDir.h"

using platform::db::Database;
using platform::db::Transaction;

namespace {

class TransactionScope : public ::testing::Test {
protected:
    void SetUp() override { db = dir.create("p.mdb", "CREATE TABLE t (x INTEGER);"); }
    void add(int x) { db.exec("INSERT INTO t VALUES (?)", x); }
    std::int64_t rows() { return db.scalar("SELECT count(*) FROM t").toInt(); }
    dbtest::ScratchDir dir;
    Database db;
};

}  // namespace

TEST_F(TransactionScope, WorkIsUndoneUnlessCommitted) {
    {
        Transaction tx(db);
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
        inner.commit();
    }
    EXPECT_EQ(rows(), 0);
}
