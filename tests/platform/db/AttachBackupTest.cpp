/*
 * Checks attaching a second database to a project's connection and backing up the open project to
 * a file. Attaching must cope with apostrophes in both the path and the schema name, and must not
 * create a missing file. Backup must replace an old file wholly, remove stale journals, and sync
 * the folder both before and after the swap. It must keep a link and the permissions of the file
 * it replaces, and on failure or a bad target it must leave every file as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ErrorNumber.h"
#include "ScratchDir.h"
#include "platform/db/Recordset.h"
#include "support/FolderContents.h"

using platform::db::Database;
using dbtest::errorOf;

// The engine reads its work table through the project's connection; the user's temporary
// folder may well have an apostrophe in its path.
TEST(AttachDatabase, PathWithAnApostropheIsAttachedAndDetached) {
    dbtest::ScratchDir dir;
    std::filesystem::create_directory(dir.file("dell'utente"));
    const std::string workPath = dir.file("dell'utente/qzr1.TMP");
    // The work file is built and closed first, so afterwards only the project connection reads it.
    dir.create("dell'utente/qzr1.TMP", "CREATE TABLE statTemp1 (Field INTEGER, Data REAL);"
                                      "INSERT INTO statTemp1 VALUES (1, 2.5), (1, 0.5);").close();
    Database project = dir.create("p.mdb", "CREATE TABLE Zone (x TEXT);");

    // Both the path and the schema name carry an apostrophe.
    project.attach(workPath, "work's");
    // The project has no statTemp1 of its own, so the bare name resolves to the attached table:
    // 2.5 + 0.5 = 3.0.
    EXPECT_EQ(project.scalar("SELECT sum(Data) FROM statTemp1 WHERE Field = ?", {1}).toDouble(), 3.0);
    auto ranks = project.table("statTemp1", "WHERE Field = ? ORDER BY Data", {1});
    ranks.edit();
    // Typed with a comma as the decimal separator, the text is stored as the number 0.25. It
    // replaces the 0.5 of the first row in Data order, so the minimum becomes 0.25.
    ranks.set("Data", "0,25");
    ranks.update();
    // The schema name, apostrophe and all, is quoted to reach the attached table explicitly.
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
    // The target holds bytes that are no database at all, and the backup replaces them rather than
    // opening them.
    std::ofstream(dir.file("copia.mdb")) << "old contents";
    project.backupTo(dir.file("copia.mdb"));
    Database copy = Database::open(dir.file("copia.mdb"));
    EXPECT_EQ(copy.scalar("SELECT group_concat(Codice) FROM Zone").toText(), "A1");
    // Two entries, the project and the copy: no journal or temporary file survives the backup.
    EXPECT_EQ(testsupport::folderContents(dir.path()).size(), 2u) << "nothing left beside them";
}

// The old journals go, for good, before the copy takes the target's name, and the copy's
// arrival is made durable: a power cut at either point brings back no journal beside it.
TEST(BackupDatabase, AUsersFilesBesideTheTargetAreLeftAloneAndTheOldJournalsGoForGood) {
    dbtest::ScratchDir dir;
    Database project = dir.create("p.mdb", "CREATE TABLE Zone (Codice TEXT); INSERT INTO Zone VALUES ('A1');");
    dir.create("copia.mdb", "CREATE TABLE Vecchia (x TEXT);").close();
    // Stale journals beside the target are to be removed. The files named like a temporary copy
    // belong to the user and must stay untouched.
    for (const char* stale : {"copia.mdb-wal", "copia.mdb-shm"})
        dir.textFile(stale, "left by an old writer");
    for (const char* mine : {"copia.mdb.partial", "copia.mdb.partial-journal"})
        dir.textFile(mine, "the user's own");
    const testsupport::FolderContents before = testsupport::folderContents(dir.path());
    // Records each folder sync made while it lives, together with the folder's contents at that
    // moment.
    const testsupport::FolderSyncs syncs;
    project.backupTo(dir.file("copia.mdb"));

    const testsupport::FolderContents after = testsupport::folderContents(dir.path());
    testsupport::FolderContents expected = before;
    expected.erase("copia.mdb-wal");
    expected.erase("copia.mdb-shm");
    // The copy's contents change, so its expected entry is taken from the result.
    expected["copia.mdb"] = after.at("copia.mdb");
    EXPECT_EQ(after, expected);
    EXPECT_EQ(Database::open(dir.file("copia.mdb")).scalar("SELECT group_concat(Codice) FROM Zone").toText(), "A1");
    ASSERT_EQ(syncs.seen().size(), 2u);
    const testsupport::FolderContents& journalsGone = syncs.seen()[0].contents;
    EXPECT_EQ(syncs.seen()[0].folder, dir.path());
    // At the first sync the target still holds the old file, but its journals are already gone.
    EXPECT_EQ(journalsGone.at("copia.mdb"), before.at("copia.mdb"));
    EXPECT_FALSE(journalsGone.contains("copia.mdb-wal"));
    EXPECT_FALSE(journalsGone.contains("copia.mdb-shm"));
    EXPECT_EQ(syncs.seen()[1].folder, dir.path());
    // The second sync sees the folder exactly as it ends.
    EXPECT_EQ(syncs.seen()[1].contents, after);
}

// The user's choices on the file replaced stay: who may read it, and a link to where it lies.
TEST(BackupDatabase, AReplacedFileKeepsItsPermissionsAndALinkIsWrittenThrough) {
    for (const unsigned mode : {0600u, 0640u}) {
        SCOPED_TRACE(mode);
        dbtest::ScratchDir dir;
        Database project = dir.create("p.mdb", "CREATE TABLE Zone (Codice TEXT); INSERT INTO Zone VALUES ('A1');");
        std::filesystem::create_directory(dir.file("archivio"));
        dir.create("archivio/vero.mdb", "CREATE TABLE Vecchia (x TEXT);").close();
        ::chmod(dir.file("archivio/vero.mdb").c_str(), mode);
        // A relative link: the backup writes through it into the file it names, and the link
        // itself stays in place.
        std::filesystem::create_symlink("archivio/vero.mdb", dir.file("copia.mdb"));
        project.backupTo(dir.file("copia.mdb"));

        ASSERT_TRUE(std::filesystem::is_symlink(dir.file("copia.mdb")));
        EXPECT_EQ(std::filesystem::read_symlink(dir.file("copia.mdb")), "archivio/vero.mdb");
        struct stat info {};
        ASSERT_EQ(::stat(dir.file("archivio/vero.mdb").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(testsupport::folderContents(dir.file("archivio")).size(), 1u) << "nothing left beside it";
        EXPECT_EQ(Database::open(dir.file("archivio/vero.mdb")).scalar("SELECT group_concat(Codice) FROM Zone").toText(),
                  "A1");
    }
}

TEST(BackupDatabase, AFailedCopyLeavesTheTargetAndTheUsersFilesAsTheyWere) {
    dbtest::ScratchDir dir;
    Database project = dir.create("p.mdb", "CREATE TABLE Zone (Codice TEXT); INSERT INTO Zone VALUES ('A1');");
    // A folder under the target's name: the finished copy cannot take its place.
    std::filesystem::create_directory(dir.file("copia.mdb"));
    dir.textFile("copia.mdb/dentro.txt", "kept");
    for (const char* mine : {"copia.mdb.partial", "copia.mdb.partial-journal"})
        dir.textFile(mine, "the user's own");
    const testsupport::FolderContents before = testsupport::folderContents(dir.path());
    EXPECT_NE(errorOf([&] { project.backupTo(dir.file("copia.mdb")); }), 0);
    // Even the user's files named like temporary copies are as they were.
    EXPECT_EQ(testsupport::folderContents(dir.path()), before);
}

TEST(BackupDatabase, RefusesToCopyOntoItselfOrIntoAMissingFolder) {
    dbtest::ScratchDir dir;
    Database project = dir.create("p.mdb", "CREATE TABLE Zone (Codice TEXT); INSERT INTO Zone VALUES ('A1');");
    // A copy onto the open project's own file and a copy into a folder that does not exist both
    // fail, and the project stays readable.
    EXPECT_NE(errorOf([&] { project.backupTo(dir.file("p.mdb")); }), 0);
    EXPECT_NE(errorOf([&] { project.backupTo(dir.file("manca/copia.mdb")); }), 0);
    EXPECT_EQ(project.scalar("SELECT Codice FROM Zone").toText(), "A1");
}
