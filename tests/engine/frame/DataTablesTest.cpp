// Output and work tables: creating, dropping, emptying, and the work database itself.
#include <gtest/gtest.h>

#include <filesystem>

#include "DataEngineFixture.h"
#include "engine/frame/data/DataTables.h"
#include "engine/frame/data/DataWorkDatabase.h"
#include "platform/db/TableDef.h"

namespace {

using platform::db::FieldType;

struct DataTables : frametest::DataEngineFixture {
    // Defines a text Zone field of size 20 and a double Count field.
    platform::db::TableDef outputTable(const std::string& name) {
        platform::db::TableDef def(name);
        def.append({"Zone", FieldType::Text, 20, 0});
        def.append({"Count", FieldType::Double, 0, 1});
        return def;
    }
    // Creates a one-column table and inserts the numbers 0 up to rows-1 as bound values, all
    // inside one transaction.
    void fill(platform::db::Database& target, const std::string& table, int rows) {
        target.exec("CREATE TABLE " + platform::db::quote(table) + " (X REAL)");
        platform::db::Transaction transaction(target);
        for (int i = 0; i < rows; ++i)
            target.exec("INSERT INTO " + platform::db::quote(table) + " VALUES (?)", i);
        transaction.commit();
    }
    std::int64_t rowsOf(platform::db::Database& target, const std::string& table) {
        return target.scalar("SELECT count(*) FROM " + platform::db::quote(table)).toInt();
    }
};

TEST_F(DataTables, ACreatedTableOpensAsTheOutputRecordset) {
    // With the last argument true, the new table opens as the output recordset. The apostrophe in
    // the value goes through set, not through SQL text.
    ASSERT_EQ(engine::Zelmar_CreateTable(plenora(), outputTable("Out"), true), "");
    auto& out = *run().OutputRecordset;
    out.addNew();
    out.set("Zone", std::string("Sant'Anna"));
    out.set("Count", 3.0);
    out.update();
    EXPECT_EQ(column("SELECT Zone FROM Out"), (std::vector<std::string>{"Sant'Anna"}));
}

TEST_F(DataTables, ATableThatCannotBeCreatedGivesTheDatabasesReason) {
    // With false, the table is created but no recordset is opened. Creating it again returns the
    // database's own message, and the error handler records nothing.
    ASSERT_EQ(engine::Zelmar_CreateTable(plenora(), outputTable("Out"), false), "");
    EXPECT_EQ(run().OutputRecordset, nullptr);
    const std::string error = engine::Zelmar_CreateTable(plenora(), outputTable("Out"), true);
    EXPECT_NE(error.find("already exists"), std::string::npos) << error;
    EXPECT_EQ(kestrova->errorHandler().ErrorNumber(), 0);
}

TEST_F(DataTables, DroppingATableThatIsNotThereIsNoFailure) {
    fill(*db, "Old", 1);
    // Dropping an existing table, a missing table, and a work table before any work database
    // exists all pass silently.
    engine::Zelmar_DeleteTable(plenora(), false, "Old");
    engine::Zelmar_DeleteTable(plenora(), false, "Never");
    engine::Zelmar_DeleteTable(plenora(), true, "statTemp1");  // no work database yet
    EXPECT_FALSE(db->hasTable("Old"));
    EXPECT_EQ(kestrova->errorHandler().ErrorNumber(), 0);
}

TEST_F(DataTables, EmptyingByTheRowCountTheCallerKnows) {
    ASSERT_TRUE(engine::Zelmar_UTIL_MakeTempDB(plenora()));
    platform::db::Database& work = *run().WorkDatabase;
    struct Case { std::int32_t known; std::int64_t left; };
    // A known count of 0 leaves all 120 rows. Any positive count empties the table, even one below
    // the real 120.
    for (const Case& c : {Case{0, 120}, Case{99, 0}, Case{100, 0}, Case{1, 0}}) {
        fill(work, "statTemp1", 120);
        engine::Zelmar_EmptyTable(plenora(), true, "statTemp1", c.known);
        EXPECT_EQ(rowsOf(work, "statTemp1"), c.left) << c.known;
        // The table is dropped so that the next fill can create it again.
        engine::Zelmar_DeleteTable(plenora(), true, "statTemp1");
    }
}

TEST_F(DataTables, EmptyingAGivenDatabaseLeavesItOpenForItsOwner) {
    fill(*db, "Mine", 5);
    // With a database given as the last argument, that database is emptied and stays open
    // afterwards.
    engine::Zelmar_EmptyTable(plenora(), false, "Mine", 5, db.get());
    EXPECT_TRUE(db->isOpen());
    EXPECT_EQ(rowsOf(*db, "Mine"), 0);
}

TEST_F(DataTables, TheWorkDatabaseIsReadableFromTheSourceUntilDetached) {
    ASSERT_TRUE(engine::Zelmar_UTIL_MakeTempDB(plenora()));
    fill(*run().WorkDatabase, "statTemp1", 3);
    // Through WorkTableName, the source connection reads the work table while it is attached.
    // After DetachWorkDatabase the same query throws.
    EXPECT_EQ(db->scalar("SELECT count(*) FROM " + engine::WorkTableName("statTemp1")).toInt(), 3);
    engine::DetachWorkDatabase(plenora());
    EXPECT_THROW(db->scalar("SELECT count(*) FROM " + engine::WorkTableName("statTemp1")), platform::db::Error);
}

TEST_F(DataTables, ASecondWorkDatabaseReplacesTheFirst) {
    ASSERT_TRUE(engine::Zelmar_UTIL_MakeTempDB(plenora()));
    const std::string first = run().WorkDatabaseFile;
    fill(*run().WorkDatabase, "statTemp1", 2);
    ASSERT_TRUE(engine::Zelmar_UTIL_MakeTempDB(plenora()));
    // The second work database deletes the first file and starts without its tables. The source
    // still holds exactly one attachment named Work_Vexo.
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(run().WorkDatabaseFile));
    EXPECT_FALSE(run().WorkDatabase->hasTable("statTemp1"));
    EXPECT_EQ(db->scalar("SELECT count(*) FROM pragma_database_list WHERE name = 'Work_Vexo'").toInt(), 1);
}

}  // namespace
