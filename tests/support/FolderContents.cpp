#include "support/FolderContents.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace testsupport {

FolderContents folderContents(const std::string& folder) {
    namespace fs = std::filesystem;
    FolderContents contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_directory()) {
            contents[name + "/"];
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        contents[name] = bytes.str();
    }
    return contents;
}

FolderSyncs::FolderSyncs()
    : listener_([this](const std::string& folder) { seen_.push_back({folder, folderContents(folder)}); }) {}

}  // namespace testsupport
