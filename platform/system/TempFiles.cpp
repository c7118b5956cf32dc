/*
 * Finds the temporary folder from the environment and reserves unique names in it by letting
 * mkstemps create each file. The returned path names an empty file that is left on disk.
 */
#include "platform/system/TempFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace platform::system {

std::string tempFolder() {
    const char* folder = std::getenv("TMPDIR");
    std::string path = (folder && *folder) ? folder : "/tmp";
    // Trailing slashes go so the "/" added later is not doubled; "/" alone is kept.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string uniqueTempFile(const std::string& prefix, const std::string& suffix) {
    const std::string pattern = tempFolder() + "/" + prefix + "XXXXXX" + suffix;
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemps replaces the six X before the suffix and creates the file exclusively, which
    // reserves the name. The descriptor is closed at once.
    const int fd = mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        throw std::runtime_error("Cannot create a temporary file in " + tempFolder() + ": " + std::strerror(errno));
    ::close(fd);
    return std::string(name.data());
}

}  // namespace platform::system
