/*
 * Edits rows through a recordset opened on a table: adding, editing, typed numbers, field sizes,
 * removal while walking, and the error numbers for misuse. The fixture fills Righe with A, B, B, C
 * under IDs 1 to 4. codes() reads them back in rowid order to show which rows a change touched.
 */
#include <gtest/gtest.h>

#include "ErrorNumber.h"
#include "ScratchDir.h"
#include "platform/db/Recordset.h"

using platform::db::Database;
using platform::db::Recordset;
using platform::db::Value;
using dbtest::errorOf;

namespace {

// Codice and Sigla compare without case, and Sigla's TEXT(3) gives it a field size of 3.
constexpr const char* kSchema =
    "CREATE TABLE Righe (ID INTEGER PRIMARY KEY AUTOINCREMENT, Codice TEXT COLLATE NOCASE, "
    "Conc REAL, Numero INTEGER, Sigla TEXT(3) COLLATE NOCASE);";

class RecordsetEdit : public ::testing::Test {
protected:
    void SetUp() override {
        db = dir.create("p.mdb", kSchema);
        for (const char* codice : {"A", "B", "B", "C"})
            db.exec("INSERT INTO Righe (Codice, Conc) VALUES (?, ?)", codice, 1.0);
    }
    std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (Recordset rs = db.query("SELECT Codice FROM Righe ORDER BY rowid"); !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText());
        return out;
    }
    dbtest::ScratchDir dir;
    Database db;
};

}  // namespace

TEST_F(RecordsetEdit, AddNewStoresTheRowWithItsCounterAndKeepsThePosition) {
    Recordset rs = db.table("Righe");
    rs.moveNext();
    rs.addNew();
    // The field name matches without regard to case.
    rs.set("codice", "D");
    rs.set("Conc", 2.5);
    rs.update();
    // After update the recordset is back on B, where it stood before addNew, while the new row
    // comes last with ID 5.
    EXPECT_EQ(rs["Codice"].toText(), "B");
    EXPECT_EQ(rs.recordCount(), 5u);
    rs.moveLast();
    EXPECT_EQ(rs["ID"].toInt(), 5);
    EXPECT_EQ(db.scalar("SELECT Conc FROM Righe WHERE ID = ?", {5}).toDouble(), 2.5);
}

// The two "B" rows are identical: only the rowid tells them apart.
TEST_F(RecordsetEdit, EditWritesBackToTheCurrentRowOnly) {
    // The lower-case b selects both B rows through NOCASE.
    Recordset rs = db.table("Righe", "WHERE Codice = ? ORDER BY rowid", {"b"});
    ASSERT_EQ(rs.recordCount(), 2u);
    // The second B, ID 3, is the one edited.
    rs.moveNext();
    rs.edit();
    rs.set("Codice", "E");
    rs.update();
    EXPECT_EQ(rs["Codice"].toText(), "E");
    EXPECT_EQ(codes(), (std::vector<std::string>{"A", "B", "E", "C"}));
}

TEST_F(RecordsetEdit, NumberTypedWithEitherSeparatorIsStoredAsANumber) {
    struct Case { const char* typed; const char* field; const char* storedType; double stored; };
    // Spaces around the text are trimmed. Empty text is stored as null, which reads back as 0.
    for (const Case& c : {Case{"0,5", "Conc", "real", 0.5}, Case{"0.5", "Conc", "real", 0.5},
                          Case{" 1,5E-05 ", "Conc", "real", 1.5e-05}, Case{"12", "Numero", "integer", 12},
                          Case{"", "Conc", "null", 0}}) {
        // Each case opens the table afresh and edits its first row, ID 1.
        Recordset rs = db.table("Righe");
        rs.edit();
        rs.set(c.field, c.typed);
        rs.update();
        const std::string sql = std::string("SELECT typeof(") + c.field + "), " + c.field + " FROM Righe WHERE ID = 1";
        Recordset stored = db.query(sql);
        EXPECT_EQ(stored[0].toText(), c.storedType) << c.typed;
        EXPECT_EQ(stored[1].toDouble(), c.stored) << c.typed;
    }
}

TEST_F(RecordsetEdit, TextThatIsNotANumberIsRefusedAndNothingIsWritten) {
    Recordset rs = db.table("Righe");
    rs.edit();
    rs.set("Codice", "Z");
    // The failing set leaves the edit open. cancelUpdate then drops the pending Z as well, so row
    // 1 keeps A and 1.0.
    EXPECT_EQ(errorOf([&] { rs.set("Conc", "abc"); }), platform::db::kErrTypeConversion);
    rs.cancelUpdate();
    EXPECT_EQ(codes().front(), "A");
    EXPECT_EQ(db.scalar("SELECT Conc FROM Righe WHERE ID = 1").toDouble(), 1.0);
}

TEST_F(RecordsetEdit, TextLongerThanItsFieldIsRefused) {
    Recordset rs = db.table("Righe");
    rs.addNew();
    EXPECT_NO_THROW(rs.set("Sigla", "àèì"));            // three characters, six bytes
    // Four characters exceed the size of 3.
    EXPECT_EQ(errorOf([&] { rs.set("Sigla", "ABCD"); }), platform::db::kErrFieldTooSmall);
}

// The usual walk: delete some rows, move on, and no row is skipped.
TEST_F(RecordsetEdit, RemovingWhileWalkingVisitsEveryRow) {
    Recordset rs = db.table("Righe");
    std::vector<std::string> seen;
    while (!rs.eof()) {
        seen.push_back(rs["Codice"].toText());
        if (seen.back() == "B")
            rs.remove();
        // moveNext after remove lands on the row that followed the removed one, so the second B is
        // still seen.
        rs.moveNext();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "B", "C"}));
    EXPECT_EQ(codes(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(rs.recordCount(), 2u);
}

TEST_F(RecordsetEdit, RemovedRowHasNoFieldsUntilTheNextMove) {
    Recordset rs = db.table("Righe");
    // The first row, A, is removed. Until the next move its fields raise record deleted, and
    // moveNext then reaches B.
    rs.remove();
    EXPECT_EQ(errorOf([&] { (void)rs["Codice"]; }), platform::db::kErrRecordDeleted);
    rs.moveNext();
    EXPECT_EQ(rs["Codice"].toText(), "B");
}

TEST_F(RecordsetEdit, MisuseIsRefusedWithTheEngineNumbers) {
    Recordset query = db.query("SELECT * FROM Righe");
    Recordset table = db.table("Righe");
    struct Case { const char* what; std::function<void()> action; int number; };
    // Order matters here. The two table cases without edit come before the unknown field case,
    // which leaves the table in edit mode.
    const Case cases[] = {
        {"edit a query", [&] { query.edit(); }, platform::db::kErrReadOnly},
        {"delete from a query", [&] { query.remove(); }, platform::db::kErrReadOnly},
        {"set without edit", [&] { table.set("Codice", "X"); }, platform::db::kErrUpdateWithoutEdit},
        {"update without edit", [&] { table.update(); }, platform::db::kErrUpdateWithoutEdit},
        {"unknown field", [&] { table.edit(); table.set("Nessuno", 1); }, platform::db::kErrItemNotFound},
        {"unknown table", [&] { db.table("Nessuna"); }, platform::db::kErrItemNotFound},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.action), c.number) << c.what;
}
