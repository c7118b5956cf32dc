#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/system/IniFile.h"
#include "support/FolderContents.h"

namespace {

using platform::system::IniFile;

struct IniFolder : ::testing::Test {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("ini-test-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string file(const char* name) const { return (folder / name).string(); }
};

TEST_F(IniFolder, AMissingFileReadsEmptyAndSaveCreatesItsFolder) {
    IniFile ini(file("sub/settings.ini"));
    EXPECT_EQ(ini.value("CLSID", "x"), std::nullopt);
    ini.setValue("CLSID", "{A}", "/lib/one.so");
    ini.save();
    EXPECT_EQ(IniFile(file("sub/settings.ini")).value("clsid", "{a}"), "/lib/one.so");
}

TEST_F(IniFolder, ReadsEveryLineEndAndSkipsComments) {
    std::filesystem::create_directories(folder);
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
    ini.setValue("S", "A", "3");
    EXPECT_TRUE(ini.remove("S", "B"));
    EXPECT_FALSE(ini.remove("S", "b"));
    EXPECT_FALSE(ini.remove("Other", "a"));
    ini.save();
    const IniFile again(file("s.ini"));
    EXPECT_EQ(again.value("S", "a"), "3");
    EXPECT_EQ(again.value("S", "b"), std::nullopt);
    EXPECT_EQ(testsupport::folderContents(folder.string()).size(), 1u) << "nothing left beside it";
}

}  // namespace
