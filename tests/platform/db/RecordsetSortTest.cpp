#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ScratchDir.h"
#include "platform/db/Recordset.h"

using platform::db::Collation;
using platform::db::Database;
using platform::db::Value;

namespace {

// Values on which the orders of SQLite's collations and types differ: case, trailing spaces,
// bytes beyond ASCII, integers against reals (2^53 + 1 against 2^53), NULL; a zero byte under
// BINARY and RTRIM only (see the refusals).
std::vector<Value> mixedValues() {
    return {Value(),        Value(1),     Value(1.0),   Value(2),     Value(-5),          Value(2.5),
            Value(9007199254740993LL),  Value(9007199254740992.0), Value(-0.0), Value(0),
            Value("a"),     Value("A"),   Value("b"),   Value("B"),   Value("ab"),        Value("a "),
            Value("a  "),   Value("A "),  Value("\xc3\xa9"), Value("\xc3\x89"), Value("Z"), Value(""),
            Value("10"),    Value("9")};
}

struct Row {
    std::vector<Value> fields;
    bool operator==(const Row&) const = default;
};

std::vector<Row> rowsOf(platform::db::Recordset rows) {
    std::vector<Row> all;
    if (rows.recordCount() == 0)
        return all;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        Row r;
        for (int i = 0; i < rows.fieldCount(); ++i)
            r.fields.push_back(rows[i]);
        all.push_back(r);
    }
    return all;
}

std::string collationName(Collation c) {
    return c == Collation::Binary ? "BINARY" : (c == Collation::NoCase ? "NOCASE" : "RTRIM");
}

class RecordsetSort : public ::testing::TestWithParam<std::pair<Collation, Collation>> {
protected:
    dbtest::ScratchDir dir;
};

}  // namespace

// Every pair of values in a shuffled table, each value several times: the rows sorted here
// come out as SQLite's ORDER BY gives them, equal keys (the id tells them apart) included.
TEST_P(RecordsetSort, OrdersAsSqliteOrderByDoes) {
    const auto [first, second] = GetParam();
    Database db = dir.create("s.mdb");
    db.execute("CREATE TABLE t (k1 COLLATE " + collationName(first) + ", k2 COLLATE " +
               collationName(second) + ", id INTEGER)");
    std::vector<Value> values = mixedValues();
    if (first != Collation::NoCase && second != Collation::NoCase)
        values.insert(values.end(), {Value(std::string("a\0b", 3)), Value(std::string("a\0a", 3))});
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = 0; j < values.size(); j += 3)
            pairs.emplace_back(i, j);
    std::mt19937 random(7);
    std::shuffle(pairs.begin(), pairs.end(), random);
    int id = 0;
    platform::db::Transaction tx(db);
    for (const auto& [i, j] : pairs)
        for (int copy = 0; copy < 2; ++copy)
            db.execute("INSERT INTO t (k1, k2, id) VALUES (?, ?, ?)", {values[i], values[j], ++id});
    tx.commit();

    auto loaded = db.query("SELECT k1, k2, id FROM t");
    ASSERT_TRUE(loaded.sortBy({first, second}));
    EXPECT_EQ(rowsOf(std::move(loaded)), rowsOf(db.query("SELECT k1, k2, id FROM t ORDER BY k1, k2")));
}

INSTANTIATE_TEST_SUITE_P(Collations, RecordsetSort,
                         ::testing::Values(std::pair{Collation::Binary, Collation::Binary},
                                           std::pair{Collation::NoCase, Collation::Binary},
                                           std::pair{Collation::NoCase, Collation::NoCase},
                                           std::pair{Collation::RTrim, Collation::NoCase},
                                           std::pair{Collation::Binary, Collation::RTrim}));

// A blob is stored as text, and NOCASE stops comparing at a text's zero byte: SQLite sorts those.
TEST(RecordsetSortRefusal, BlobsAndZeroBytesUnderNocaseLeaveTheRowsAsLoaded) {
    dbtest::ScratchDir dir;
    Database db = dir.create("b.mdb");
    db.execute("CREATE TABLE t (k)");
    db.execute("INSERT INTO t (k) VALUES ('b')");
    db.execute("INSERT INTO t (k) VALUES (x'61')");
    db.execute("INSERT INTO t (k) VALUES (?)", {Value(std::string("a\0b", 3))});
    auto withBlob = db.query("SELECT k FROM t");
    EXPECT_FALSE(withBlob.sortBy({Collation::Binary}));
    EXPECT_EQ(withBlob[0].toText(), "b");
    auto withZeroByte = db.query("SELECT k FROM t WHERE typeof(k) = 'text'");
    EXPECT_FALSE(withZeroByte.sortBy({Collation::NoCase}));
    EXPECT_EQ(withZeroByte[0].toText(), "b");
    EXPECT_TRUE(withZeroByte.sortBy({Collation::Binary}));
    EXPECT_EQ(withZeroByte[0].toText(), std::string("a\0b", 3));
}
