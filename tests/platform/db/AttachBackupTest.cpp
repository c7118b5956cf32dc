#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ErrorNumber.h"
#include "ScratchDir.h"
#include "platform/db/Recordset.h"

using platform::db::Database;
using dbtest::errorOf;

// The engine reads its work table through the project's connection; the user's temporary
// folder may well have an apostrophe in its path.
TEST(AttachDatabase, PathWithAnApostropheIsAttachedAndDetached) {
    dbtest::ScratchDir dir;
    std::filesystem::create_directory(dir.file("dell'utente"));
    const std::string workPath = dir.file("dell'utente/qzr1.TMP");
    dir.create("dell'utente/qzr1.TMP", "CREATE TABLE statTemp1 (Field INTEGER, Data REAL);"
                                      "INSERT INTO statTemp1 VALUES (1, 2.5), (1, 0.5);").close();
    Database project = dir.create("p.mdb", "CREATE TABLE Zone (x TEXT);");

    project.attach(workPath, "work's");
    EXPECT_EQ(project.scalar("SELECT sum(Data) FROM statTemp1 WHERE Field = ?", {1}).toDouble(), 3.0);
    auto ranks = project.table("statTemp1", "WHERE Field = ? ORDER BY Data", {1});
    ranks.edit();
    ranks.set("Data", "0,25");
    ranks.update();
    EXPECT_EQ(project.scalar("SELECT min(Data) FROM \"work's\".statTemp1").toDouble(), 0.25);

    project.detach("work's");
    EXPECT_EQ(errorOf([&] { project.query("SELECT * FROM statTemp1"); }), platform::db::kErrItemNotFound);
}

TEST(AttachDatabase, MissingFileIsRefusedNotCreated) {
    dbtest::ScratchDir dir;
    Database project = dir.create("p.mdb");
    EXPECT_NE(errorOf([&] { project.attach(dir.file("nessuno.tmp"), "work"); }), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("nessuno.tmp")));
}

TEST(BackupDatabase, CopiesTheWholeOpenDatabaseOverAnOldFile) {
    dbtest::ScratchDir dir;
    Database project = dir.create("p.mdb", "CREATE TABLE Zone (Codice TEXT); INSERT INTO Zone VALUES ('A1');");
    std::ofstream(dir.file("copia.mdb")) << "old contents";
    project.backupTo(dir.file("copia.mdb"));
    Database copy = Database::open(dir.file("copia.mdb"));
    EXPECT_EQ(copy.scalar("SELECT group_concat(Codice) FROM Zone").toText(), "A1");
    EXPECT_FALSE(std::filesystem::exists(dir.file("copia.mdb.partial")));
}

TEST(BackupDatabase, RefusesToCopyOntoItselfOrIntoAMissingFolder) {
    dbtest::ScratchDir dir;
    Database project = dir.create("p.mdb", "CREATE TABLE Zone (Codice TEXT); INSERT INTO Zone VALUES ('A1');");
    EXPECT_NE(errorOf([&] { project.backupTo(dir.file("p.mdb")); }), 0);
    EXPECT_NE(errorOf([&] { project.backupTo(dir.file("manca/copia.mdb")); }), 0);
    EXPECT_EQ(project.scalar("SELECT Codice FROM Zone").toText(), "A1");
}
