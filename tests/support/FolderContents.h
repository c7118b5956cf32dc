#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/system/FileReplacement.h"

namespace testsupport {

// What a folder holds, everything under it: each file's path inside it with its bytes; a
// folder's path ends with "/" and has no bytes.
using FolderContents = std::map<std::string, std::string>;
FolderContents folderContents(const std::string& folder);

// Every folder synced while it lives, with what the folder held at that moment: what a
// power cut then would have left of it.
class FolderSyncs {
public:
    struct Sync {
        std::string folder;
        FolderContents contents;
    };
    FolderSyncs();
    const std::vector<Sync>& seen() const { return seen_; }

private:
    std::vector<Sync> seen_;
    platform::system::FolderSyncListener listener_;
};

// Success when, of all `before` held, `folder` now differs only in `target`, and `syncs` saw
// the folder synced once, holding by then what it holds now; otherwise what is amiss.
::testing::AssertionResult onlyTargetReplacedThenSynced(const std::string& folder, const FolderContents& before,
                                                        const std::string& target, const FolderSyncs& syncs);

}  // namespace testsupport
