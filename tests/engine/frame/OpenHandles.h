#pragma once
#include <filesystem>
#include <string>

namespace frametest {

// How many file descriptors of this process are open on the file: a database
// connection holds one while it is open.
inline int openHandlesTo(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target = fs::canonical(path);
    int count = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", ec)) {
        std::error_code linkError;
        const fs::path linked = fs::read_symlink(entry.path(), linkError);
        if (!linkError && linked == target)
            ++count;
    }
    return count;
}

}  // namespace frametest
