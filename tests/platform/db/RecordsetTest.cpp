/*
 * Tests the cursor of a Recordset over the fixture's five rows, C1 to C5 in rowid order. The tests
 * cover walking forward, back and by counts, and the BOF and EOF positions and the errors raised
 * past them. They also cover field lookup by name or position, a bookmark that survives removals,
 * and a recordset read before its table was dropped. Every expected code follows from the
 * fixture's insertion loop.
 */
#include <gtest/gtest.h>

#include "ErrorNumber.h"
#include "ScratchDir.h"
#include "platform/db/Recordset.h"

using platform::db::Database;
using platform::db::Recordset;
using dbtest::errorOf;

namespace {

class RecordsetWalk : public ::testing::Test {
protected:
    void SetUp() override {
        // Codice is declared COLLATE NOCASE, and the loop fills Conc with i * 1.5, so C1 holds 1.5
        // and C5 holds 7.5.
        db = dir.create("p.mdb", "CREATE TABLE Campioni (Codice TEXT COLLATE NOCASE, Conc REAL);");
        for (int i = 1; i <= 5; ++i)
            db.exec("INSERT INTO Campioni VALUES (?, ?)", "C" + std::to_string(i), i * 1.5);
    }
    // Reads the current row's Codice as text. On BOF or EOF the indexer throws
    // kErrNoCurrentRecord, so this helper must only be called on a row.
    std::string at(const Recordset& rs) { return rs["Codice"].toText(); }
    dbtest::ScratchDir dir;
    Database db;
};

}  // namespace

TEST_F(RecordsetWalk, MovesForwardBackAndToTheLastRow) {
    Recordset rs = db.query("SELECT * FROM Campioni ORDER BY rowid");
    EXPECT_EQ(rs.recordCount(), 5u);
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(at(rs), "C1");
    rs.moveLast();
    EXPECT_EQ(at(rs), "C5");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Moving past EOF is an error and not a no-op. The cursor stays at EOF, which is why the next
    // movePrevious lands on C5.
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), platform::db::kErrNoCurrentRecord);
    rs.movePrevious();                                   // from EOF back onto the last row
    EXPECT_EQ(at(rs), "C5");
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(errorOf([&] { (void)rs["Codice"]; }), platform::db::kErrNoCurrentRecord);
    rs.moveNext();                                       // from BOF onto the first row
    EXPECT_EQ(at(rs), "C1");
}

TEST_F(RecordsetWalk, MovesByACountAndStopsAtEitherEnd) {
    Recordset rs = db.query("SELECT * FROM Campioni ORDER BY rowid");
    // Moves are relative and stop at the ends. From C1, +2 gives C3, -1 gives C2, 0 stays, and +10
    // overshoots to EOF. Then -3 from EOF reaches C3, because EOF counts as one past C5. Finally
    // -10 stops at BOF, and +1 from BOF is C1.
    struct Step { long count; const char* expected; };   // "" = EOF, "^" = BOF
    for (const Step& s : {Step{2, "C3"}, Step{-1, "C2"}, Step{0, "C2"}, Step{10, ""}, Step{-3, "C3"},
                          Step{-10, "^"}, Step{1, "C1"}}) {
        rs.move(s.count);
        const std::string where = rs.eof() ? "" : rs.bof() ? "^" : at(rs);
        EXPECT_EQ(where, s.expected) << "move " << s.count;
    }
}

TEST_F(RecordsetWalk, EmptyResultIsAtBothEnds) {
    // Conc is at most 7.5, so nothing matches. The empty result still knows its two columns, and
    // moveFirst on it raises kErrNoCurrentRecord.
    Recordset rs = db.query("SELECT * FROM Campioni WHERE Conc > ?", {100});
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.recordCount(), 0u);
    EXPECT_EQ(rs.fieldCount(), 2);
    EXPECT_EQ(errorOf([&] { rs.moveFirst(); }), platform::db::kErrNoCurrentRecord);
}

TEST_F(RecordsetWalk, FieldsByNameWithoutRegardToCaseOrByPosition) {
    // The alias replaces the name Conc, so "conc" gives index -1 and the indexer throws
    // kErrItemNotFound. Index 2 is past the two fields and fails the same way.
    Recordset rs = db.query("SELECT Codice, Conc AS [95%_Upper] FROM Campioni ORDER BY rowid");
    EXPECT_EQ(rs["CODICE"].toText(), "C1");
    EXPECT_EQ(rs["95%_upper"].toDouble(), 1.5);
    EXPECT_EQ(rs[1].toDouble(), 1.5);
    EXPECT_EQ(rs.fieldIndex("conc"), -1);
    EXPECT_EQ(errorOf([&] { (void)rs["Conc"]; }), platform::db::kErrItemNotFound);
    EXPECT_EQ(errorOf([&] { (void)rs[2]; }), platform::db::kErrItemNotFound);
}

TEST_F(RecordsetWalk, BookmarkReturnsToItsRowAfterOtherRowsAreRemoved) {
    Recordset rs = db.table("Campioni");
    // A table recordset starts on C1, so move(3) lands on C4 before its bookmark is taken.
    rs.move(3);
    const Recordset::Bookmark c4 = rs.bookmark();
    rs.moveFirst();
    rs.remove();
    rs.moveNext();
    rs.remove();                                         // C1 and C2 gone
    // The bookmark still finds C4 after the two rows before it are gone, so it is not a position
    // counted from the first row.
    rs.setBookmark(c4);
    EXPECT_EQ(at(rs), "C4");
    rs.moveNext();
    EXPECT_EQ(at(rs), "C5");
}

// The statistics engine drops and re-creates its output tables while the program holds rows of them.
TEST_F(RecordsetWalk, TableCanBeDroppedAndRecreatedWhileARecordsetIsOpen) {
    // Rows read before the drop are still walked afterwards, while a new query sees only the one
    // row of the new table.
    Recordset rs = db.query("SELECT * FROM Campioni ORDER BY rowid");
    db.execute("DROP TABLE Campioni");
    db.execute("CREATE TABLE Campioni (Codice TEXT, Altro INTEGER)");
    db.exec("INSERT INTO Campioni VALUES (?, ?)", "nuovo", 1);
    rs.moveLast();
    EXPECT_EQ(at(rs), "C5");
    EXPECT_EQ(db.query("SELECT * FROM Campioni").recordCount(), 1u);
}
