#pragma once
#include <string>

namespace engine {

// Named values under a key path assembled from parts, read from the user's settings store
// (settings.ini in the settings folder: one [section] per root and key path, such as
// [HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion]). The engine only reads;
// entries are put there by an installer or by hand, and nothing changes the machine's own settings.
struct CProgramSettings {
    std::string RootKey = "HKEY_LOCAL_MACHINE";
    std::string MainBranch = "SOFTWARE";
    std::string RegBase;
    std::string Program;
    std::string Section = "Settings";
    std::string storePath = defaultStorePath();

    static std::string defaultStorePath();

    // MainBranch\RegBase\Program\Section, without a trailing "\" when Section is empty.
    std::string keyPath() const;
    // The entry's text; the default when it is absent or empty, or the store cannot be read.
    std::string ReadEntry(const std::string& entry, const std::string& defaultValue) const;
};

}  // namespace engine
