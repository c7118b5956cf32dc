#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include "platform/system/FileReplacement.h"
#include "platform/system/IniFile.h"
#include "platform/system/TextFile.h"
#include "support/FolderContents.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::system::FileReplacement;
using testsupport::FolderContents;
using testsupport::folderContents;

void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(FileReplacement, ACommittedFileTakesTheTargetsPlaceAndTheFolderIsSyncedAfterTheRename) {
    testsupport::TempFolder folder;
    const std::string target = folder.textFile("report.txt", "old");
    const testsupport::FolderSyncs syncs;
    FileReplacement file(target);
    FileReplacement other(target);
    EXPECT_NE(file.path(), other.path());
    for (const std::string& path : {file.path(), other.path()}) {
        EXPECT_EQ(fs::path(path).parent_path(), folder.path()) << path;
        EXPECT_TRUE(fs::is_empty(path)) << path;
    }
    put(file.path(), "new");
    put(other.path(), "other");
    file.commit();

    EXPECT_EQ(folderContents(folder.path()),
              (FolderContents{{"report.txt", "new"}, {fs::path(other.path()).filename().string(), "other"}}));
    ASSERT_EQ(syncs.seen().size(), 1u);
    EXPECT_EQ(syncs.seen()[0].folder, folder.path());
    EXPECT_EQ(syncs.seen()[0].contents.at("report.txt"), "new");
    other.discard();
    EXPECT_EQ(folderContents(folder.path()), (FolderContents{{"report.txt", "new"}}));
}

TEST(FileReplacement, WhatIsNotCommittedGoesWithItsCompanionsAndNothingElse) {
    testsupport::TempFolder folder;
    folder.textFile("p.mdb", "old");
    for (const char* name : {"p.mdb.tmp", ".p.mdb.tmp", "p.mdb-journal", "p.mdb.partial"})
        folder.textFile(name, std::string("user's ") + name);
    const FolderContents before = folderContents(folder.path());
    {
        FileReplacement file(folder.file("p.mdb"), ".tmp", {"-journal"});
        EXPECT_FALSE(before.contains(fs::path(file.path()).filename().string()));
        EXPECT_FALSE(fs::exists(file.path() + "-journal"));
        put(file.path(), "half a copy");
        put(file.path() + "-journal", "its journal");
    }
    EXPECT_EQ(folderContents(folder.path()), before);
}

TEST(FileReplacement, ANameAsLongAsAFolderTakesStillGetsItsTemporaryFile) {
    struct Case { const char* what; std::string name; };
    for (const Case& c : {Case{"255 letters", std::string(251, 'a') + ".pdf"},
                          Case{"cut inside a two-byte letter", std::string(240, 'a') + "\xC3\xA8\xC3\xA8" + std::string(7, 'b') + ".pdf"},
                          Case{"a bare short name", "x"}}) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        FileReplacement file(folder.file(c.name), ".pdf");
        const std::string temporary = fs::path(file.path()).filename().string();
        EXPECT_EQ(platform::system::decodeText(temporary), temporary) << "whole UTF-8 letters";
        put(file.path(), "new");
        file.commit();
        EXPECT_EQ(folderContents(folder.path()), (FolderContents{{c.name, "new"}}));
    }
}

TEST(FileReplacement, AFileThatCannotBeCreatedOrPutInPlaceLeavesEverythingAsItWas) {
    testsupport::TempFolder folder;
    EXPECT_THROW(FileReplacement(folder.file("missing/report.txt")), std::system_error);

    fs::create_directory(folder.file("report.txt"));
    folder.textFile("report.txt/inside.txt", "kept");
    const FolderContents before = folderContents(folder.path());
    {
        FileReplacement file(folder.file("report.txt"));
        put(file.path(), "new");
        EXPECT_THROW(file.commit(), std::system_error);
    }
    EXPECT_EQ(folderContents(folder.path()), before);
}

// The writers of this layer that replace a file: each leaves a user's file named like the
// temporary file of old beside the target alone, whether the write succeeds or fails.
struct Writer {
    const char* what;
    const char* target;
    const char* usersFile;
    std::function<void(const std::string&)> write;
    const char* written;
};

const Writer kWriters[] = {
    {"text file", "report.txt", "report.txt.partial",
     [](const std::string& path) { platform::system::writeTextFile(path, "caf\xC3\xA9\r\n"); }, "caf\xE9\r\n"},
    {"settings file", "s.ini", "s.ini.partial",
     [](const std::string& path) {
         platform::system::IniFile ini(path);
         ini.setValue("S", "a", "1");
         ini.save();
     },
     "[S]\na=1\n\n"},
};

TEST(FileWriters, AUsersFileBesideTheTargetIsLeftAloneAndTheRenameIsSynced) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.what);
        testsupport::TempFolder folder;
        folder.textFile(w.target, "old");
        folder.textFile(w.usersFile, "the user's own");
        const FolderContents before = folderContents(folder.path());
        const testsupport::FolderSyncs syncs;
        w.write(folder.file(w.target));

        EXPECT_EQ(folderContents(folder.path()).at(w.target), w.written);
        EXPECT_TRUE(testsupport::onlyTargetReplacedThenSynced(folder.path(), before, w.target, syncs));
    }
}

TEST(FileWriters, AFailedWriteLeavesTheTargetAndTheUsersFilesAsTheyWere) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.what);
        testsupport::TempFolder folder;
        // A folder under the target's name: the finished file cannot take its place.
        fs::create_directory(folder.file(w.target));
        folder.textFile(std::string(w.target) + "/inside.txt", "kept");
        folder.textFile(w.usersFile, "the user's own");
        const FolderContents before = folderContents(folder.path());
        EXPECT_THROW(w.write(folder.file(w.target)), std::runtime_error);
        EXPECT_EQ(folderContents(folder.path()), before);
    }
}

}  // namespace
