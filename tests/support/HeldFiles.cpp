/*
 * Walks /proc/self/fd and collects the link target of each descriptor ending in " (deleted)", the
 * mark Linux gives a file unlinked while still open. An unreadable directory or link is skipped.
 */
#include "support/HeldFiles.h"

#include <filesystem>

namespace testsupport {

std::string deletedFilesHeld() {
    std::string held;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code unread;
        const std::string target = std::filesystem::read_symlink(it->path(), unread).string();
        if (!unread && target.ends_with(" (deleted)"))
            held += target + "\n";
    }
    return held;
}

}  // namespace testsupport
