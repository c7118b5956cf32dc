// The clean-up of stopped writes faced with what the program did not make: a records folder
// that is a link or no folder of the user's, files there that are no records, records that
// name what no writer makes, a FIFO, and a file system without locks.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/FileReplacement.h"
#include "platform/system/TextFile.h"
#include "support/ConfigHome.h"
#include "support/FolderContents.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::system::removeStoppedWrites;
using testsupport::FolderContents;
using testsupport::folderContents;

// Named as the program names its records.
constexpr char kRecordName[] = "Q7b2LmPx9aZk3RtY.write";

std::string recordsFolder(const testsupport::ConfigHome& settings) { return settings.path() + "/corvanel/writes"; }

void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A record as a write makes one: its target, the writer's suffix, the temporary file's name and
// its companions, each ended by a NUL.
std::string recordOf(const std::string& target, const std::string& suffix, const std::string& temporary,
                     const std::vector<std::string>& companions = {}) {
    std::string text = target + '\0' + suffix + '\0' + temporary + '\0';
    for (const std::string& companion : companions)
        text += companion + '\0';
    return text;
}

// Clean-up at start, then a write: the two roads that read the records.
void startAndWrite(const testsupport::TempFolder& folder) {
    removeStoppedWrites();
    platform::system::writeTextFile(folder.file("written.txt"), "new");
    ASSERT_EQ(folderContents(folder.path()).at("written.txt"), "new");
}

// A planted record is obeyed only for a temporary file beside its target, named as a writer
// names it, and for the companions a writer keeps; whatever else it names stays, and so does
// the record. A look-alike of the temporary files that no record names stays too.
TEST(StoppedWrites, ARecordIsObeyedOnlyForATemporaryFileOfItsTargetNamedAsAWriterNamesIt) {
    // The record's fields; a leading "~" stands for the folder the user's files are in.
    struct Case {
        const char* what;
        std::string target, suffix, temporary;
        std::vector<std::string> companions;
        bool obeyed;
        const char* pathAlone = nullptr;   // a record of the temporary file's path alone, as once made
    };
    const Case cases[] = {
        {"a record as a write makes it", "~/report.txt", ".tmp", ".report.txt.Xq7b2LmP.tmp", {"-journal", "-wal"},
         true},
        {"a hidden file given as the temporary of a target beside it", "~/bashrc", ".tmp", ".bashrc", {}, false},
        {"a temporary named for another target", "~/other.txt", ".tmp", ".report.txt.Xq7b2LmP.tmp", {}, false},
        {"a temporary in another folder than its target", "~/sub/report.txt", ".tmp",
         "../.report.txt.Xq7b2LmP.tmp", {}, false},
        {"a random part that is not 8 letters or digits", "~/report.txt", ".tmp", ".report.txt.Xq7b2-mP.tmp", {},
         false},
        {"a suffix that leads out of the folder", "~/x", "/../.bashrc", ".x.Xq7b2LmP/../.bashrc", {}, false},
        {"a companion no writer keeps", "~/report.txt", ".tmp", ".report.txt.Xq7b2LmP.tmp", {"-journal", ".bak"},
         false},
        {"a relative target", "report.txt", ".tmp", ".report.txt.Xq7b2LmP.tmp", {}, false},
        {"a hidden file named outright", "", "", "", {}, false, "~/.bashrc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testsupport::ConfigHome settings;
        const testsupport::TempFolder home;
        home.textFile(".bashrc", "the user's shell");
        home.textFile("report.txt", "old");
        home.textFile(".report.txt.Xq7b2LmP.tmp", "a temporary file");
        home.textFile(".report.txt.Xq7b2LmP.tmp-journal", "its journal");
        home.textFile(".report.txt.Xq7b2LmP.tmp.bak", "the user's own");
        home.textFile(".report.txt.A1b2C3d4.tmp", "the user's look-alike");
        fs::create_directories(home.file("sub"));
        fs::create_directories(home.file(".x.Xq7b2LmP"));
        fs::create_directories(recordsFolder(settings));
        const auto inHome = [&](const std::string& field) {
            return field.starts_with("~/") ? home.path() + field.substr(1) : field;
        };
        put(recordsFolder(settings) + "/" + kRecordName,
            c.pathAlone ? "0" + std::string(1, '\0') + inHome(c.pathAlone) + '\0'
                        : recordOf(inHome(c.target), c.suffix, c.temporary, c.companions));
        const FolderContents records = folderContents(recordsFolder(settings));
        FolderContents expected = folderContents(home.path());
        if (c.obeyed) {
            expected.erase(".report.txt.Xq7b2LmP.tmp");
            expected.erase(".report.txt.Xq7b2LmP.tmp-journal");
        }

        ASSERT_NO_FATAL_FAILURE(startAndWrite(home));

        expected["written.txt"] = "new";
        EXPECT_EQ(folderContents(home.path()), expected);
        const bool recordKept = fs::exists(recordsFolder(settings));
        EXPECT_EQ(recordKept, !c.obeyed);
        if (recordKept && !c.obeyed) {
            EXPECT_EQ(folderContents(recordsFolder(settings)), records);
        }
    }
}

// The records folder is used only when it is a folder of the user's and no link: otherwise
// nothing in it, or where it leads, is read or removed, and writes go on without records.
TEST(StoppedWrites, ARecordsFolderThatIsALinkOrNoFolderOfTheUsersIsNeitherReadNorWritten) {
    struct Case {
        const char* what;
        bool needsRoot;
        std::function<void(const std::string& writes, const std::string& elsewhere)> plant;
    };
    const Case cases[] = {
        {"a link to another folder", false,
         [](const std::string& writes, const std::string& elsewhere) {
             fs::create_directory_symlink(elsewhere, writes);
         }},
        {"a file", false, [](const std::string& writes, const std::string&) { put(writes, "the user's file"); }},
        {"a folder of another user's", true,
         [](const std::string& writes, const std::string& elsewhere) {
             fs::rename(elsewhere, writes);
             ASSERT_EQ(::chown(writes.c_str(), 65534, 65534), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only root can give a folder to another user.
        if (c.needsRoot && ::geteuid() != 0)
            continue;
        const testsupport::ConfigHome settings;
        const testsupport::TempFolder home;
        const testsupport::TempFolder elsewhere;
        home.textFile(".report.txt.Xq7b2LmP.tmp", "a temporary file");
        elsewhere.textFile("notes.txt", "the user's notes");
        elsewhere.textFile(kRecordName, "not a record");
        elsewhere.textFile("EmptyEmptyEmpty1.write", "");
        put(elsewhere.file("A1b2C3d4E5f6G7h8.write"),
            recordOf(home.file("report.txt"), ".tmp", ".report.txt.Xq7b2LmP.tmp"));
        const FolderContents planted = folderContents(elsewhere.path());
        fs::create_directories(settings.path() + "/corvanel");
        const std::string writes = recordsFolder(settings);
        ASSERT_NO_FATAL_FAILURE(c.plant(writes, elsewhere.path()));
        const FolderContents settingsBefore = folderContents(settings.path());
        const FolderContents homeBefore = folderContents(home.path());

        for (int i = 0; i < 2; ++i)
            ASSERT_NO_FATAL_FAILURE(startAndWrite(home));

        FolderContents homeAfter = folderContents(home.path());
        homeAfter.erase("written.txt");
        EXPECT_EQ(homeAfter, homeBefore);
        EXPECT_EQ(folderContents(settings.path()), settingsBefore);
        // Through the link, or in the other user's folder.
        if (fs::is_directory(writes)) {
            EXPECT_EQ(folderContents(writes), planted);
        }
    }
}

// In the records folder itself, a file that is not named as a record, and one so named that
// reads as none, are left alone.
TEST(StoppedWrites, AFileAmongTheRecordsThatIsNoRecordIsLeftAlone) {
    const testsupport::ConfigHome settings;
    const testsupport::TempFolder home;
    const std::string writes = recordsFolder(settings);
    fs::create_directories(writes + "/Sub0Sub0Sub0Sub0.write");
    put(writes + "/notes.txt", recordOf(home.file("report.txt"), ".tmp", ".report.txt.Xq7b2LmP.tmp"));
    put(writes + "/" + kRecordName, "not a record at all");
    home.textFile(".report.txt.Xq7b2LmP.tmp", "a temporary file");
    const FolderContents before = folderContents(writes);

    ASSERT_NO_FATAL_FAILURE(startAndWrite(home));

    EXPECT_EQ(folderContents(writes), before);
    EXPECT_EQ(folderContents(home.path()).at(".report.txt.Xq7b2LmP.tmp"), "a temporary file");
}

// A FIFO named as a record, its write end held open with bytes in it, would stop the program
// at its start and at every write if opened or read: it is neither, and keeps its bytes.
TEST(StoppedWrites, AFifoAmongTheRecordsIsNeitherOpenedNorRead) {
    const testsupport::ConfigHome settings;
    const testsupport::TempFolder home;
    const std::string writes = recordsFolder(settings);
    fs::create_directories(writes);
    const std::string fifo = writes + "/" + kRecordName;
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int readEnd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(readEnd, 0);
    const int writeEnd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writeEnd, 0);
    ASSERT_EQ(::write(writeEnd, "abc", 3), 3);

    ASSERT_NO_FATAL_FAILURE(startAndWrite(home));

    EXPECT_TRUE(fs::is_fifo(fifo));
    char bytes[8] = {};
    EXPECT_EQ(::read(readEnd, bytes, sizeof bytes), 3);
    EXPECT_EQ(std::string(bytes), "abc");
    ::close(writeEnd);
    ::close(readEnd);
}

// Where no lock can be taken, as on a file system without locks, a write goes on without its
// record and leaves none behind.
TEST(StoppedWrites, WhereNoLockCanBeTakenWritesGoOnAndLeaveNoRecord) {
    const testsupport::ConfigHome settings;
    const testsupport::TempFolder home;
    const platform::system::FailingRecordLocks noLocks;
    for (const char* text : {"one", "two", "three"}) {
        platform::system::writeTextFile(home.file("report.txt"), text);
        EXPECT_EQ(folderContents(home.path()), (FolderContents{{"report.txt", text}}));
    }
    const std::string writes = recordsFolder(settings);
    if (fs::exists(writes)) {
        EXPECT_EQ(folderContents(writes), FolderContents{});
    }
}

}  // namespace
