/*
 * Tests IniFile: reading sections and keys from a file, changing and removing keys, and saving.
 * The IniFolder fixture gives each test its own folder, named by process id and test name, and
 * removes it at teardown. A refused save is run in a child process under limits, and the test
 * checks that the error carries the system's cause and the file's path and that nothing on disk
 * changed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <system_error>

#include "platform/system/IniFile.h"
#include "support/Child.h"
#include "support/FolderContents.h"

namespace {

using platform::system::IniFile;

struct IniFolder : ::testing::Test {
    // The process id and the test's name keep parallel runs and separate tests from sharing one
    // folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("ini-test-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string file(const char* name) const { return (folder / name).string(); }
};

TEST_F(IniFolder, AMissingFileReadsEmptyAndSaveCreatesItsFolder) {
    // The file does not exist yet, so lookups give nullopt until a key is set.
    IniFile ini(file("sub/settings.ini"));
    EXPECT_EQ(ini.value("CLSID", "x"), std::nullopt);
    ini.setValue("CLSID", "{A}", "/lib/one.so");
    ini.save();
    // The reread uses other letter case for both the section and the key, and still finds the
    // value.
    EXPECT_EQ(IniFile(file("sub/settings.ini")).value("clsid", "{a}"), "/lib/one.so");
}

TEST_F(IniFolder, ReadsEveryLineEndAndSkipsComments) {
    std::filesystem::create_directories(folder);
    // The file mixes CRLF, a lone CR and LF line ends. The leading line starting with ";" is a
    // comment.
    std::ofstream(file("mixed.ini"), std::ios::binary) << "; note\r\n[A]\r\nk1 = v1\rk2=v2\n[B]\nk1=other\n";
    const IniFile ini(file("mixed.ini"));
    EXPECT_EQ(ini.value("A", "k1"), "v1");
    EXPECT_EQ(ini.value("A", "k2"), "v2");
    EXPECT_EQ(ini.value("B", "K1"), "other");
}

TEST_F(IniFolder, ReplacesAndRemovesKeysKeepingTheOthers) {
    IniFile ini(file("s.ini"));
    ini.setValue("S", "a", "1");
    ini.setValue("S", "b", "2");
    // Keys match without regard to case, so this overwrites "a" instead of adding a third key.
    ini.setValue("S", "A", "3");
    EXPECT_TRUE(ini.remove("S", "B"));
    // remove returns true only when a key was actually removed. A second removal, or a missing
    // section, gives false.
    EXPECT_FALSE(ini.remove("S", "b"));
    EXPECT_FALSE(ini.remove("Other", "a"));
    ini.save();
    const IniFile again(file("s.ini"));
    EXPECT_EQ(again.value("S", "a"), "3");
    EXPECT_EQ(again.value("S", "b"), std::nullopt);
    // Exactly one entry is left after saving, so the save leaves no temporary file beside the
    // settings file.
    EXPECT_EQ(testsupport::folderContents(folder.string()).size(), 1u) << "nothing left beside it";
}

// A save refused says why, by the system's code, and names the file; the old file stays as it was.
// A full disk is a file-size limit in a child; the refused folder is met by an ordinary user.
TEST_F(IniFolder, ASaveRefusedNamesTheFileAndTheSystemsCause) {
    std::filesystem::create_directories(folder / "locked");
    std::filesystem::create_directories(folder / "sub");
    ::chmod(folder.c_str(), 0755);
    std::filesystem::create_symlink("loop2.ini", folder / "loop.ini");
    std::filesystem::create_symlink("loop.ini", folder / "loop2.ini");
    std::filesystem::create_symlink("sub", folder / "folder.ini");
    // The locked folder is made read-only with 0555 so no new file can be created in it. The mode
    // is restored at the end so that TearDown can remove the folder.
    std::ofstream(file("locked/s.ini"), std::ios::binary) << "[Old]\nk=v\n";
    ::chmod((folder / "locked").c_str(), 0555);
    struct Caso {
        const char* nome;
        std::string file;
        testsupport::ChildLimits limiti;
        std::errc causa;
    };
    // The value saved is longer than the 10-byte file-size limit, so the first case fails while
    // writing.
    const Caso casi[] = {
        {"full disk", file("locked/s.ini"), {.fileSizeBytes = 10}, std::errc::file_too_large},
        {"no permission", file("locked/s.ini"), {.fileSizeBytes = {}, .ordinaryUser = true}, std::errc::permission_denied},
        {"link loop", file("loop.ini"), {}, std::errc::too_many_symbolic_link_levels},
        {"link to a folder", file("folder.ini"), {}, std::errc::is_a_directory},
    };
    // The names alone, for a folder holding a loop of links.
    const auto names = [&] {
        // recursive_directory_iterator does not follow links by default, so the loop of links is
        // listed rather than walked.
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            found.insert(entry.path().string());
        return found;
    };
    const std::set<std::string> namesBefore = names();
    const testsupport::FolderContents before = testsupport::folderContents((folder / "locked").string());
    for (const Caso& c : casi) {
        const std::string seen = testsupport::inChild(c.limiti, [&] {
            try {
                IniFile ini(c.file);
                ini.setValue("CLSID", "{A}", "/lib/a-path-longer-than-the-limit.so");
                ini.save();
                return std::string("saved");
            } catch (const std::system_error& e) {
                const bool named = std::string(e.what()).find(c.file) != std::string::npos;
                // Comparing the code's default_error_condition with the expected errc ignores
                // which error category the code came from.
                return std::string(e.code().default_error_condition() == c.causa ? "the cause" : "another cause") +
                       (named ? ", named" : ", unnamed") + ": " + e.what();
            } catch (const std::exception& e) {
                return std::string("no cause: ") + e.what();
            }
        });
        EXPECT_TRUE(seen.starts_with("the cause, named: ")) << c.nome << ": " << seen;
        EXPECT_EQ(testsupport::folderContents((folder / "locked").string()), before) << c.nome;
        // Neither the locked file's bytes nor any name in the test folder may change after a
        // refused save.
        EXPECT_EQ(names(), namesBefore) << c.nome;
    }
    ::chmod((folder / "locked").c_str(), 0755);
}

}  // namespace
