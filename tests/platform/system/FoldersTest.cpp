/*
 * Tests how the system layer picks its folders: the temporary folder from TMPDIR, the settings
 * folder from XDG_CONFIG_HOME or HOME, and the program's own folder and file path. ScopedEnv
 * changes one environment variable for a scope and restores it afterwards. uniqueTempFile is
 * checked to create a distinct file each call, and to throw when its folder cannot hold files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/system/Folders.h"
#include "platform/system/TempFiles.h"

namespace {

namespace sys = platform::system;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // getenv's pointer may be invalidated by a later setenv, so the old value is copied into
        // old_.
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        old_ = old ? old : "";
        // A null value unsets the variable, while an empty string sets it to empty.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // Restores exactly the earlier state, including removing a variable that did not exist before.
    ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::string old_;
    bool had_;
};

TEST(TempFiles, TheFolderComesFromTmpdirElseTmp) {
    {
        ScopedEnv env("TMPDIR", "/var/tmp/");
        // The trailing slash is dropped from the folder.
        EXPECT_EQ(sys::tempFolder(), "/var/tmp");
    }
    // An unset TMPDIR and an empty one both fall back to /tmp.
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        ScopedEnv env("TMPDIR", unset);
        EXPECT_EQ(sys::tempFolder(), "/tmp");
    }
}

TEST(TempFiles, UniqueNamesAreReservedAndNeverRepeat) {
    const std::string a = sys::uniqueTempFile("qzr", ".TMP");
    const std::string b = sys::uniqueTempFile("qzr", ".TMP");
    EXPECT_NE(a, b);
    for (const std::string& name : {a, b}) {
        const std::filesystem::path p(name);
        EXPECT_EQ(p.parent_path().string(), sys::tempFolder());
        EXPECT_EQ(p.filename().string().substr(0, 3), "qzr");
        EXPECT_EQ(p.extension(), ".TMP");
        // The file already exists after the call, so the name is reserved, and the test removes it
        // itself.
        EXPECT_TRUE(std::filesystem::exists(p));
        std::filesystem::remove(p);
    }
}

TEST(TempFiles, AFolderThatCannotHoldFilesIsAnError) {
    ScopedEnv env("TMPDIR", "/nonexistent/folder");
    EXPECT_THROW(sys::uniqueTempFile("qzr", ".TMP"), std::runtime_error);
}

TEST(Folders, SettingsLiveUnderXdgConfigHomeElseHomeConfig) {
    {
        ScopedEnv env("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(sys::configFolder(), "/cfg/corvanel");
    }
    // XDG_CONFIG_HOME is unset so that HOME decides. Both guards restore their variables in
    // reverse order at the end of the test.
    ScopedEnv noXdg("XDG_CONFIG_HOME", nullptr);
    ScopedEnv home("HOME", "/home/analyst");
    EXPECT_EQ(sys::configFolder(), "/home/analyst/.config/corvanel");
}

TEST(Folders, TheProgramFolderHoldsThisTest) {
    const std::filesystem::path folder = sys::programFolder();
    EXPECT_TRUE(std::filesystem::exists(folder / "test_platform_system"));
    // The address given is a function in this executable, so its module path is the running
    // program, compared in canonical form.
    EXPECT_EQ(sys::modulePathOf(reinterpret_cast<const void*>(&sys::programFolder)),
              std::filesystem::canonical("/proc/self/exe").string());
}

}  // namespace
