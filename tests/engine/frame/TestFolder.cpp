/*
 * TestFolder makes a unique folder with mkdtemp and removes it, with all its contents, on
 * destruction. ConfigHome owns one of these folders and points XDG_CONFIG_HOME at it; on
 * destruction it restores the earlier value, or unsets the variable if there was none.
 */
#include "TestFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace frametest {

TestFolder::TestFolder() {
    const auto pattern = (std::filesystem::temp_directory_path() / "kestrova-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, null-terminated copy of the
    // pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create a test folder");
    path_ = name.data();
}

TestFolder::~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ConfigHome::ConfigHome() {
    const char* current = std::getenv("XDG_CONFIG_HOME");
    hadPrevious_ = current != nullptr;
    previous_ = current ? current : "";
    setenv("XDG_CONFIG_HOME", folder_.path().c_str(), 1);
}

ConfigHome::~ConfigHome() {
    if (hadPrevious_)
        setenv("XDG_CONFIG_HOME", previous_.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

std::string ConfigHome::registryPath() const { return folder_.path() + "/corvanel/components.ini"; }

}  // namespace frametest
