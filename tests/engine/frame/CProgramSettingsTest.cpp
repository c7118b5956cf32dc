/*
 * Tests how CProgramSettings joins RegBase, Program and Section into a key path, then reads an
 * entry from an INI-style store whose section header is RootKey followed by that path. An entry is
 * found only under the header of the current root key. The default store sits beside the registry
 * file of the configuration home.
 */
#include <gtest/gtest.h>

#include "engine/frame/CProgramSettings.h"
#include "support/ConfigHome.h"
#include "support/TempFolder.h"

namespace {

using engine::CProgramSettings;

// Gives settings whose key path is SOFTWARE\Microsoft\Windows\CurrentVersion, reading from the
// given store file.
CProgramSettings commonFilesKey(const std::string& store) {
    CProgramSettings settings;
    settings.RegBase = "Microsoft";
    settings.Program = "Windows";
    settings.Section = "CurrentVersion";
    settings.storePath = store;
    return settings;
}

TEST(CProgramSettings, TheKeyPathJoinsItsPartsWithoutATrailingBackslash) {
    CProgramSettings settings;
    // With everything left empty, each empty part still leaves its separator, so the path shows
    // three backslashes before the default section "Settings".
    EXPECT_EQ(settings.keyPath(), "SOFTWARE\\\\\\Settings");
    settings = commonFilesKey("unused");
    EXPECT_EQ(settings.keyPath(), "SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
    // An empty section drops both the part and the separator before it.
    settings.Section = "";
    EXPECT_EQ(settings.keyPath(), "SOFTWARE\\Microsoft\\Windows");
}

TEST(CProgramSettings, ReadEntryGivesTheStoredTextElseTheDefault) {
    testsupport::TempFolder folder;
    const std::string store = folder.textFile(
        "settings.ini",
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n"
        "CommonFilesDir=/opt/common\nEmpty=\nCount=5\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\nOnlyForTheUser=yes\n");
    const CProgramSettings settings = commonFilesKey(store);
    struct Case { const char* entry; const char* expected; };
    // Entry names match without regard to case. An empty value counts as absent and gives the
    // default. An entry stored only under the HKEY_CURRENT_USER header is not seen under the
    // default root.
    for (const Case& c : {Case{"commonfilesdir", "/opt/common"}, Case{"Count", "5"}, Case{"Empty", "none"},
                          Case{"Absent", "none"}, Case{"OnlyForTheUser", "none"}})
        EXPECT_EQ(settings.ReadEntry(c.entry, "none"), c.expected) << c.entry;
    CProgramSettings user = settings;
    // Changing RootKey switches which section header is searched.
    user.RootKey = "HKEY_CURRENT_USER";
    EXPECT_EQ(user.ReadEntry("OnlyForTheUser", ""), "yes");
    // A store file that does not exist gives the default instead of failing.
    EXPECT_EQ(commonFilesKey(folder.file("missing.ini")).ReadEntry("CommonFilesDir", "none"), "none");
}

TEST(CProgramSettings, TheStoreLiesInTheSettingsFolder) {
    testsupport::ConfigHome home;
    const std::string registry = home.registryPath();
    // The folder is the registry path up to its last slash.
    const std::string folder = registry.substr(0, registry.rfind('/'));
    EXPECT_EQ(CProgramSettings::defaultStorePath(), folder + "/settings.ini");
}

}  // namespace
