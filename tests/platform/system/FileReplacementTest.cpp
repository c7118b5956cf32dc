/*
 * Tests FileReplacement, which gives a writer a fresh temporary file in the target's folder;
 * commit renames it over the target, and discard or destruction without commit removes it along
 * with the companions named by appending each companion suffix to its path. Each test records the
 * folder with folderContents before and after and compares the two listings. FolderSyncs records
 * each folder sync with what the folder held at that moment, so the tests can check that the sync
 * comes after the rename. writeKilledHalfWay forks a child and kills it mid-write to leave a
 * stopped write behind. The kWriters table runs the same checks on writeTextFile and
 * IniFile::save, which replace files through this layer.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include "platform/system/FileReplacement.h"
#include "platform/system/IniFile.h"
#include "platform/system/TextFile.h"
#include "support/ConfigHome.h"
#include "support/FolderContents.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::system::FileReplacement;
using testsupport::FolderContents;
using testsupport::folderContents;

// Binary mode writes the bytes with no line-end translation, and the default open mode truncates a
// file that is already there.
void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Looks the file up by its name in the listing of its parent folder, so the bytes come through the
// same reader the tests use to compare whole folders.
std::string bytesOf(const std::string& path) { return folderContents(fs::path(path).parent_path()).at(fs::path(path).filename()); }

unsigned modeOf(const std::string& path) {
    struct stat info {};
    // The 07777 mask keeps the permission bits and the setuid, setgid and sticky bits and drops
    // the file-type bits. A path stat cannot reach gives 0. stat follows links, so a link reports
    // the mode of the file it names.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Returns the link's text as stored, not resolved, so a relative link compares verbatim. A regular
// file or a missing path gives the marker text.
std::string linkTo(const std::string& path) { return fs::is_symlink(path) ? fs::read_symlink(path).string() : "not a link"; }

unsigned usualMode() {
    // The umask can only be read by setting it, so it is set to 022 for a moment and the old mask
    // is put straight back.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // This is the mode a new file opened with 0666 gets. For example, mask 022 gives 0644 and mask
    // 077 gives 0600.
    return 0666 & ~mask;
}

TEST(FileReplacement, ACommittedFileTakesTheTargetsPlaceAndTheFolderIsSyncedAfterTheRename) {
    testsupport::TempFolder folder;
    const std::string target = folder.textFile("report.txt", "old");
    const testsupport::FolderSyncs syncs;
    FileReplacement file(target);
    FileReplacement other(target);
    // Two replacements of one target each get their own temporary name, so concurrent writers of
    // the same file do not clash.
    EXPECT_NE(file.path(), other.path());
    for (const std::string& path : {file.path(), other.path()}) {
        EXPECT_EQ(fs::path(path).parent_path(), folder.path()) << path;
        EXPECT_TRUE(fs::is_empty(path)) << path;
    }
    put(file.path(), "new");
    put(other.path(), "other");
    // Only the first replacement commits; the other's temporary file must survive this rename
    // untouched.
    file.commit();

    EXPECT_EQ(folderContents(folder.path()),
              (FolderContents{{"report.txt", "new"}, {fs::path(other.path()).filename().string(), "other"}}));
    // Creating the two temporary files adds no sync. The one seen comes from the commit.
    ASSERT_EQ(syncs.seen().size(), 1u);
    EXPECT_EQ(syncs.seen()[0].folder, folder.path());
    // The folder as it stood at sync time already holds the new bytes under the target's name,
    // which proves the rename came first.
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
        // The arguments are the temporary file's suffix and the companion suffixes. The temporary
        // name is absent from the earlier listing, so the constructor made a new file rather than
        // taking one of the look-alikes planted there.
        FileReplacement file(folder.file("p.mdb"), ".tmp", {"-journal"});
        EXPECT_FALSE(before.contains(fs::path(file.path()).filename().string()));
        // The constructor does not create the companion; the writer does, and the replacement
        // still owns it.
        EXPECT_FALSE(fs::exists(file.path() + "-journal"));
        put(file.path(), "half a copy");
        put(file.path() + "-journal", "its journal");
    }
    // Leaving the scope uncommitted removes exactly the temporary file and its "-journal"
    // companion, while the planted user files with similar names stay.
    EXPECT_EQ(folderContents(folder.path()), before);
}

TEST(FileReplacement, ANameAsLongAsAFolderTakesStillGetsItsTemporaryFile) {
    struct Case { const char* what; std::string name; };
    // Both long names are 255 bytes: 251 + 4, and 240 + 4 + 7 + 4, where the 4 is two two-byte
    // letters. The temporary name adds its own parts, so the target's name has to be shortened to
    // fit.
    for (const Case& c : {Case{"255 letters", std::string(251, 'a') + ".pdf"},
                          Case{"cut inside a two-byte letter", std::string(240, 'a') + "\xC3\xA8\xC3\xA8" + std::string(7, 'b') + ".pdf"},
                          Case{"a bare short name", "x"}}) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        FileReplacement file(folder.file(c.name), ".pdf");
        const std::string temporary = fs::path(file.path()).filename().string();
        // The check expects decodeText to give back the shortened name unchanged, which the test
        // takes to mean no two-byte letter was cut in half.
        EXPECT_EQ(platform::system::decodeText(temporary), temporary) << "whole UTF-8 letters";
        put(file.path(), "new");
        file.commit();
        // After the commit only the target remains, so the long temporary file could be made and
        // renamed into place.
        EXPECT_EQ(folderContents(folder.path()), (FolderContents{{c.name, "new"}}));
    }
}

TEST(FileReplacement, AFileThatCannotBeCreatedOrPutInPlaceLeavesEverythingAsItWas) {
    testsupport::TempFolder folder;
    // A missing parent folder makes the constructor throw, before any file exists.
    EXPECT_THROW(FileReplacement(folder.file("missing/report.txt")), std::system_error);

    fs::create_directory(folder.file("report.txt"));
    folder.textFile("report.txt/inside.txt", "kept");
    const FolderContents before = folderContents(folder.path());
    try {
        FileReplacement file(folder.file("report.txt"));
        ADD_FAILURE() << "a folder taken as the file to replace";
    } catch (const std::system_error& e) {
        // A folder standing under the target's name is refused at construction with
        // is_a_directory, and nothing in it is touched.
        EXPECT_EQ(e.code(), std::errc::is_a_directory) << e.what();
    }
    EXPECT_EQ(folderContents(folder.path()), before);

    // A folder that takes the name while the file is written: the rename refuses.
    {
        FileReplacement file(folder.file("later.txt"));
        put(file.path(), "new");
        fs::create_directory(folder.file("later.txt"));
        folder.textFile("later.txt/inside.txt", "kept");
        // The folder here appears only after the temporary file was made, so it is the rename in
        // commit that fails, since it cannot replace a non-empty folder.
        EXPECT_THROW(file.commit(), std::system_error);
    }
    EXPECT_EQ(folderContents(folder.path()).count("later.txt/inside.txt"), 1u);
    // The two extra entries are the later.txt folder and its inside.txt. The failed replacement's
    // temporary file was removed when it went out of scope.
    EXPECT_EQ(folderContents(folder.path()).size(), before.size() + 2);
}

TEST(FileReplacement, AReplacedFileKeepsItsPermissionsFromTheStartAndANewFileGetsTheUsualOnes) {
    struct Case { const char* what; unsigned mode; };
    for (const Case& c : {Case{"private", 0600}, Case{"the group reads", 0640}, Case{"a new file", 0}}) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        const std::string target = folder.file("report.txt");
        if (c.mode != 0) {
            folder.textFile("report.txt", "old");
            ::chmod(target.c_str(), c.mode);
        }
        // An existing target keeps its mode, while a new file gets what open with 0666 and the
        // current umask gives, for example 0644.
        const unsigned expected = c.mode != 0 ? c.mode : usualMode();
        FileReplacement file(target);
        // The temporary file already has the final mode before any byte is written, so no wider
        // mode is ever in effect during the write.
        EXPECT_EQ(modeOf(file.path()), expected) << "no one else reads the new version while it is written";
        put(file.path(), "new");
        file.commit();
        EXPECT_EQ(modeOf(target), expected);
        EXPECT_EQ(bytesOf(target), "new");
    }
}

// A link the user made stays a link: the file it names, at the end of the chain, is the one
// replaced, and its own folder takes the temporary file and the sync.
TEST(FileReplacement, ALinkIsWrittenThroughToTheFileItNames) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;   // link in "mine/", what it says
        bool namedFileExists;
    };
    const Case cases[] = {
        {"to another folder", {{"report.txt", "@/theirs/real.txt"}}, true},
        {"a relative chain", {{"report.txt", "step.txt"}, {"step.txt", "../theirs/real.txt"}}, true},
        {"to a file not made yet", {{"report.txt", "../theirs/real.txt"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        fs::create_directory(folder.file("mine"));
        fs::create_directory(folder.file("theirs"));
        // The mode 0640 differs from the usual one, so the check at the end shows the named file's
        // mode was carried over.
        if (c.namedFileExists) {
            folder.textFile("theirs/real.txt", "old");
            ::chmod(folder.file("theirs/real.txt").c_str(), 0640);
        }
        // "@" stands for the test's folder, for a link that names a whole path.
        const auto text = [&](const std::string& says) {
            // The "@" text becomes an absolute path inside this test's folder.
            return says.starts_with("@") ? folder.path() + says.substr(1) : says;
        };
        for (const auto& [link, says] : c.links)
            fs::create_symlink(text(says), folder.file("mine/" + link));
        const testsupport::FolderSyncs syncs;
        {
            FileReplacement file(folder.file("mine/report.txt"));
            // In the relative chain, mine/report.txt leads to step.txt, which leads to
            // ../theirs/real.txt. The temporary file sits beside that last file, not beside the
            // first link.
            EXPECT_EQ(fs::path(file.path()).parent_path(), folder.file("theirs"));
            put(file.path(), "new");
            file.commit();
        }
        for (const auto& [link, says] : c.links)
            EXPECT_EQ(linkTo(folder.file("mine/" + link)), text(says)) << link;
        // The count is cast because std::distance returns the iterator's difference type. Equality
        // means no temporary file was left in mine.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.file("mine")), fs::directory_iterator()),
                  static_cast<long>(c.links.size()))
            << "nothing but the links";
        EXPECT_EQ(folderContents(folder.file("theirs")), (FolderContents{{"real.txt", "new"}}));
        // A link to a file not yet made gives that file the usual mode.
        EXPECT_EQ(modeOf(folder.file("theirs/real.txt")), c.namedFileExists ? 0640u : usualMode());
        ASSERT_EQ(syncs.seen().size(), 1u);
        EXPECT_EQ(syncs.seen()[0].folder, folder.file("theirs"));
    }
}

TEST(FileReplacement, ALinkThatLeadsNowhereToWriteIsRefusedAndLeftAsItWas) {
    struct Case { const char* what; const char* says; std::errc error; };
    // In the first case a.txt and b.txt name each other, giving a loop. In the second, a.txt names
    // a file in a folder that does not exist.
    for (const Case& c : {Case{"a loop", "b.txt", std::errc::too_many_symbolic_link_levels},
                          Case{"into a missing folder", "missing/real.txt", std::errc::no_such_file_or_directory}}) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        fs::create_symlink(c.says, folder.file("a.txt"));
        fs::create_symlink("a.txt", folder.file("b.txt"));
        try {
            FileReplacement file(folder.file("a.txt"));
            ADD_FAILURE() << "written through";
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code(), c.error);
        }
        EXPECT_EQ(linkTo(folder.file("a.txt")), c.says);
        // Only the two links remain, so the refused constructor left no temporary file.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
    }
}

// A write stopped half-way: a child process that makes its temporary file and a companion,
// writes part of them, and is killed. Returns the temporary file's path.
std::string writeKilledHalfWay(const std::string& target) {
    // The pipe carries the temporary path from the child to the parent. A failed pipe gives an
    // empty path, which the caller's exists check then rejects.
    int ready[2];
    if (::pipe(ready) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        // Runs in the child. The parent is meant to kill it with SIGKILL, so no destructor runs,
        // and the temporary file and its companion stay behind as a real stopped write.
        FileReplacement file(target, ".tmp", {"-journal"});
        put(file.path(), "half");
        put(file.path() + "-journal", "its journal");
        const std::string path = file.path() + "\n";
        (void)!::write(ready[1], path.data(), path.size());
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    std::string path;
    char c = 0;
    // The read blocks until the child has written, so the kill below comes only after both files
    // exist. End of file also stops the loop.
    while (::read(ready[0], &c, 1) == 1 && c != '\n')
        path += c;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return path;
}

TEST(FileReplacement, WhatStoppedWritesLeftGoesWithTheNextWriteButNotWhatARunningWriteOrTheUserHas) {
    const testsupport::ConfigHome settings;
    testsupport::TempFolder folder;
    const std::string target = folder.textFile("report.txt", "old");
    // Two stopped writes of the same target leave two temporary files, each with a journal.
    for (int i = 0; i < 2; ++i) {
        const std::string left = writeKilledHalfWay(target);
        ASSERT_TRUE(fs::exists(left)) << "a stopped write leaves its temporary file behind";
        ASSERT_TRUE(fs::exists(left + "-journal"));
    }
    // Named as the program names its temporary files, but no write of the program made it.
    folder.textFile(".report.txt.Xq7b2LmP.tmp", "the user's own");
    FileReplacement running(target);
    put(running.path(), "still being written");

    // The next write of the target is what clears the stopped writes.
    platform::system::writeTextFile(target, "new");

    // Only the stopped writes' files are gone. The user's look-alike and the live replacement's
    // temporary file stay.
    EXPECT_EQ(folderContents(folder.path()),
              (FolderContents{{"report.txt", "new"},
                              {".report.txt.Xq7b2LmP.tmp", "the user's own"},
                              {fs::path(running.path()).filename().string(), "still being written"}}));
    running.discard();
    for (const auto& [name, bytes] : folderContents(settings.path()))
        EXPECT_TRUE(name.ends_with("/")) << "a record left in the settings folder: " << name;
}

// The writers of this layer that replace a file: each leaves a user's file named like the
// temporary file of old beside the target alone, whether the write succeeds or fails.
struct Writer {
    const char* what;
    const char* target;
    // A user's file whose name looks like an older temporary file of the target.
    const char* usersFile;
    std::function<void(const std::string&)> write;
    // The bytes the target must hold once the write is done.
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
        // The helper is given the listing from before the write and the recorded syncs, and checks
        // both the folder and the sync.
        EXPECT_TRUE(testsupport::onlyTargetReplacedThenSynced(folder.path(), before, w.target, syncs));
    }
}

TEST(FileWriters, AReplacedFileKeepsItsPermissionsAndALinkIsWrittenThrough) {
    for (const Writer& w : kWriters) {
        for (const unsigned mode : {0600u, 0640u}) {
            SCOPED_TRACE(std::string(w.what) + " " + std::to_string(mode));
            testsupport::TempFolder folder;
            const std::string named = folder.textFile("named.txt", "old");
            ::chmod(named.c_str(), mode);
            // The target is a link to named.txt, so the write has to replace named.txt and leave
            // the link's text unchanged.
            fs::create_symlink("named.txt", folder.file(w.target));
            w.write(folder.file(w.target));
            EXPECT_EQ(linkTo(folder.file(w.target)), "named.txt");
            EXPECT_EQ(bytesOf(named), w.written);
            EXPECT_EQ(modeOf(named), mode);
        }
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
        // The failure surfaces as a runtime_error; system_error derives from it, so either kind of
        // failure passes.
        EXPECT_THROW(w.write(folder.file(w.target)), std::runtime_error);
        EXPECT_EQ(folderContents(folder.path()), before);
    }
}

}  // namespace
