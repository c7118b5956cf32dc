/*
 * Runs queries against a project made from the real schema, holding one zone, three points and one
 * HIFalda row. The tests show that table names, column names and compared text values match
 * regardless of case. They also show that an unknown name fails with the engine's error number,
 * that values are bound rather than spliced, and that First and Last follow row order. Finally,
 * one prepared statement can be reset and rebound for many rows.
 */
#include <gtest/gtest.h>

#include "ErrorNumber.h"
#include "ProjectSchema.h"
#include "ScratchDir.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

using platform::db::Database;

namespace {

class Query : public ::testing::Test {
protected:
    void SetUp() override {
        db = dir.create("p.mdb", dbtest::projectSchema());
        db.exec("INSERT INTO Zone (CodiceCatastale, Descrizione) VALUES (?, ?)", "A123", "Sant'Anna");
        // Value is the alias declared below SetUp. A member function body sees the whole class, so
        // the alias is already in scope here.
        for (const auto& [punto, lnapl] : {std::pair{"P1", Value("1")}, {"P2", Value("0")}, {"P3", Value(1)}})
            db.exec("INSERT INTO Punti (CodiceCatastaleZona, Codice, LNAPL) VALUES (?, ?, ?)", "A123", punto, lnapl);
        db.exec("INSERT INTO HIFalda (CodiceCatastaleZona, IDContaminante) VALUES (?, ?)", "A123", 4);
    }
    using Value = platform::db::Value;
    dbtest::ScratchDir dir;
    Database db;
};

// Runs a query only for its error number, which is 0 when the query succeeds.
int errorOf(Database& db, const std::string& sql, const std::vector<platform::db::Value>& values = {}) {
    return dbtest::errorOf([&] { db.query(sql, values); });
}

}  // namespace

TEST_F(Query, TableAndColumnNamesMatchWithoutRegardToCase) {
    EXPECT_EQ(db.query("SELECT * FROM zone").recordCount(), 1u);
    EXPECT_EQ(db.query("SELECT * FROM HiFalda WHERE codicecatastalezona = ?", {"A123"}).recordCount(), 1u);
    // Square brackets around a name are accepted as quoting.
    EXPECT_EQ(db.query("SELECT * FROM [contaminantiSelezionati]").recordCount(), 0u);
}

TEST_F(Query, ConditionOnAZoneCodeInLowerCaseSelectsTheUpperCaseRows) {
    // The zone code was stored as A123, yet a lower-case literal and a lower-case bound value both
    // match all three points.
    EXPECT_EQ(db.query("SELECT * FROM Punti WHERE CodiceCatastaleZona = 'a123'").recordCount(), 3u);
    EXPECT_EQ(db.query("SELECT * FROM Punti WHERE CodiceCatastaleZona = ?", {"a123"}).recordCount(), 3u);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Zone WHERE CodiceCatastale IN (?)", {"a123"}).toInt(), 1);
}

// P3 was written as the number 1: the text column keeps it as the text "1".
TEST_F(Query, FreeProductTextFlagFindsThePointsWithFreeProduct) {
    auto rs = db.query("SELECT Codice FROM Punti WHERE CodiceCatastaleZona = ? AND LNAPL = '1' ORDER BY rowid", {"a123"});
    ASSERT_EQ(rs.recordCount(), 2u);
    EXPECT_EQ(rs["codice"].toText(), "P1");
    rs.moveNext();
    EXPECT_EQ(rs["Codice"].toText(), "P3");
}

TEST_F(Query, OrderByWorksWhateverTheCaseOfTheSortColumn) {
    for (int id : {3, 1, 2})
        db.exec("INSERT INTO ElencoContaminanti (ID, ordinamento) VALUES (?, ?)", id, 10 - id);
    auto rs = db.query("SELECT ID FROM ElencoContaminanti ORDER BY Ordinamento");
    std::vector<std::int64_t> ids;
    for (; !rs.eof(); rs.moveNext())
        ids.push_back(rs[0].toInt());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 2, 1}));
}

TEST_F(Query, UnknownTableOrColumnFailsWithTheEngineNumber) {
    struct Case { const char* sql; int number; };
    // An unknown table gives item not found. An unknown column, quoted or not, and an unbound ?
    // give too few parameters.
    for (const Case& c : {Case{"SELECT * FROM Zonee", platform::db::kErrItemNotFound},
                          Case{"DELETE FROM Zonee", platform::db::kErrItemNotFound},
                          Case{"SELECT Nome FROM Zone", platform::db::kErrTooFewParameters},
                          Case{"SELECT \"Nome\" FROM Zone", platform::db::kErrTooFewParameters},
                          Case{"SELECT * FROM Zone WHERE ID = ?", platform::db::kErrTooFewParameters}})
        EXPECT_EQ(errorOf(db, c.sql), c.number) << c.sql;
}

TEST_F(Query, ValuesWithApostrophesAreBoundNotSpliced) {
    // The new key contains an apostrophe. Bound values carry it through, and the lower-case lookup
    // below still finds it.
    db.exec("UPDATE Zone SET CodiceCatastale = ? WHERE CodiceCatastale = ?", "Sant'Anna", "A123");
    db.exec("INSERT INTO ElencoContaminanti (ID, Descrizione) VALUES (?, ?)", 77, "4,4'-DDT");
    EXPECT_EQ(db.scalar("SELECT Descrizione FROM Zone WHERE CodiceCatastale = ?", {"sant'anna"}).toText(), "Sant'Anna");
    EXPECT_EQ(db.scalar("SELECT ID FROM ElencoContaminanti WHERE Descrizione = ?", {"4,4'-ddt"}).toInt(), 77);
}

// First and Last take the first and last row of each group in the order the rows are read.
TEST_F(Query, FirstAndLastAggregatesFollowTheRowOrder) {
    auto rs = db.query("SELECT CodiceCatastaleZona, First(Codice) AS f, LAST(Codice) AS l, First(Sondaggio) AS s "
                       "FROM (SELECT * FROM Punti ORDER BY rowid) GROUP BY CodiceCatastaleZona");
    ASSERT_EQ(rs.recordCount(), 1u);
    EXPECT_EQ(rs["f"].toText(), "P1");
    EXPECT_EQ(rs["l"].toText(), "P3");
    // Sondaggio is never written, so its First is null.
    EXPECT_TRUE(rs["s"].isNull());
}

TEST_F(Query, OnePreparedStatementWritesManyRows) {
    platform::db::Statement insert(db.handle(), "INSERT INTO Punti (CodiceCatastaleZona, Codice) VALUES (?, ?)");
    for (const char* punto : {"Q1", "Q2", "Q3"}) {
        // Each row resets the statement before binding new values. step returns false because an
        // insert yields no row.
        insert.reset();
        insert.bind({"B7", punto});
        EXPECT_FALSE(insert.step());
    }
    auto rs = db.query("SELECT Codice FROM Punti WHERE CodiceCatastaleZona = ? ORDER BY rowid", {"B7"});
    ASSERT_EQ(rs.recordCount(), 3u);
    rs.moveLast();
    EXPECT_EQ(rs[0].toText(), "Q3");
}
