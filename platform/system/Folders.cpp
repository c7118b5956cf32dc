/*
 * Finds the settings folder, the running program's folder and the file holding a code address,
 * from the environment, /proc and dladdr, falling back to "." or the unresolved name on failure.
 */
#include "platform/system/Folders.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

namespace platform::system {

std::string configFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME counts as unset.
    if (xdg && *xdg)
        return std::string(xdg) + "/corvanel";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.config/corvanel";
}

std::string programFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return ".";
    return exe.parent_path().string();
}

std::string modulePathOf(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr)
        return {};
    std::error_code ec;
    // Resolves links and relative parts; the name dladdr gave is returned when that fails.
    const auto full = std::filesystem::canonical(info.dli_fname, ec);
    return ec ? std::string(info.dli_fname) : full.string();
}

}  // namespace platform::system
