#include <gtest/gtest.h>
#include <sqlite3.h>

#include "ScratchDir.h"
#include "platform/db/BusyWatch.h"
#include "platform/db/Statement.h"

using platform::db::BusyWatch;
using platform::db::Database;
using platform::db::Error;

namespace {

// The primary result code of what `work` raises, 0 when it raises nothing.
template <typename F>
int answer(F work) {
    try {
        work();
    } catch (const Error& e) {
        return e.number() & 0xff;
    }
    return 0;
}

// Another connection takes the write lock while `db` reads: the write of `db` is answered "busy" at
// once (waiting could never end), and the failure is caught. Both let go after it.
void busyAnswerCaught(Database& db, Database& other) {
    db.execute("BEGIN");
    db.scalar("SELECT count(*) FROM t");
    other.execute("BEGIN IMMEDIATE");
    EXPECT_EQ(answer([&] { db.execute("INSERT INTO t VALUES (2)"); }), SQLITE_BUSY);
    other.execute("ROLLBACK");
    db.execute("ROLLBACK");
}

}  // namespace

// A busy answer is kept by every watch alive then, though the failure was caught and the holder
// has let go since; a watch made afterwards starts clean.
TEST(BusyWatch, KeepsABusyAnswerCaughtOnTheWayInEveryWatchAliveThen) {
    dbtest::ScratchDir dir;
    Database db = dir.create("p.mdb", "CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1);");
    Database other = Database::open(dir.file("p.mdb"));
    const BusyWatch outer;
    {
        const BusyWatch inner;
        busyAnswerCaught(db, other);
        EXPECT_TRUE(inner.metBusy());
    }
    EXPECT_TRUE(outer.metBusy());
    const BusyWatch later;
    db.execute("INSERT INTO t VALUES (3)");
    EXPECT_FALSE(later.metBusy());
}

// "Locked" is a connection's own statement in its way, and "busy" outside any watch is nobody's:
// neither reaches a watch.
TEST(BusyWatch, LeavesOutALockedAnswerAndAnswersGivenBeforeIt) {
    dbtest::ScratchDir dir;
    Database db = dir.create("p.mdb", "CREATE TABLE t (x INTEGER); CREATE TABLE u (y INTEGER); INSERT INTO t VALUES (1);");
    Database other = Database::open(dir.file("p.mdb"));
    busyAnswerCaught(db, other);

    const BusyWatch watch;
    platform::db::Statement reading(db.handle(), "SELECT x FROM t");
    ASSERT_TRUE(reading.step());
    EXPECT_EQ(answer([&] { db.execute("DROP TABLE u"); }), SQLITE_LOCKED);
    EXPECT_FALSE(watch.metBusy());
}
