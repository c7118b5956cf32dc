/*
 * Snapshots a folder tree as a sorted map from relative path to bytes. FolderSyncs takes such a
 * snapshot each time the platform's sync listener reports a folder. The checker compares the
 * snapshots before and after with the recorded syncs to judge a replacement.
 */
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
            // operator[] inserts an empty value, so a folder is recorded with no bytes.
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

// The snapshot is taken inside the listener call, so it shows the folder as it stood when the sync
// was reported.
FolderSyncs::FolderSyncs()
    : listener_([this](const std::string& folder) { seen_.push_back({folder, folderContents(folder)}); }) {}

::testing::AssertionResult onlyTargetReplacedThenSynced(const std::string& folder, const FolderContents& before,
                                                        const std::string& target, const FolderSyncs& syncs) {
    const FolderContents after = folderContents(folder);
    std::string amiss;
    // Every entry except the target must still be there with the same bytes; any name new to the
    // folder is reported as added.
    for (const auto& [name, bytes] : before)
        if (name != target && (!after.contains(name) || after.at(name) != bytes))
            amiss += " " + name + (after.contains(name) ? " changed;" : " gone;");
    for (const auto& [name, bytes] : after)
        if (!before.contains(name))
            amiss += " " + name + " added;";
    // The target must exist and, if it existed before, its bytes must differ.
    if (!after.contains(target))
        amiss += " " + target + " missing;";
    else if (before.contains(target) && after.at(target) == before.at(target))
        amiss += " " + target + " unchanged;";
    // Exactly one sync is accepted, of this folder spelled the same way, and its snapshot must
    // equal the final contents.
    if (syncs.seen().size() != 1)
        amiss += " " + std::to_string(syncs.seen().size()) + " folder syncs;";
    else if (syncs.seen()[0].folder != folder)
        amiss += " " + syncs.seen()[0].folder + " synced;";
    else if (syncs.seen()[0].contents != after)
        amiss += " synced before the folder held its new contents;";
    if (amiss.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "in " << folder << ":" << amiss;
}

}  // namespace testsupport
