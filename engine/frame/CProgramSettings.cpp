/*
 * Builds a settings key path from its parts and reads one entry from the INI store.
 */
#include "engine/frame/CProgramSettings.h"

#include "platform/system/Folders.h"
#include "platform/system/IniFile.h"

namespace engine {

std::string CProgramSettings::defaultStorePath() { return platform::system::configFolder() + "/settings.ini"; }

std::string CProgramSettings::keyPath() const {
    std::string path = MainBranch + "\\" + RegBase + "\\" + Program + "\\" + Section;
    // Only one trailing "\" goes. With RegBase "Base" and Program and Section empty,
    // "SOFTWARE\Base\\\" becomes "SOFTWARE\Base\\".
    if (path.back() == '\\')
        path.pop_back();
    return path;
}

std::string CProgramSettings::ReadEntry(const std::string& entry, const std::string& defaultValue) const {
    try {
        // The section name is RootKey, a "\", then the key path.
        const auto value = platform::system::IniFile(storePath).value(RootKey + "\\" + keyPath(), entry);
        return value && !value->empty() ? *value : defaultValue;
    } catch (...) {
        return defaultValue;
    }
}

}  // namespace engine
