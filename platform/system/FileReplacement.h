#pragma once
// A new version of a file, written beside it and put in its place only once complete.
// The file being written has a name of its own: hidden, with a random part, and created
// exclusively, so it is never a file of the user's, whatever lies beside the target. Only
// it is removed when the write stops; the rename is made to survive a power cut.
// What the user set on the file stays: its permissions, and a link to it, which is written
// through to the file it names. A write stopped by a kill or a power cut is recorded in the
// settings folder, so that a later write, or the next start, removes what it left.
#include <functional>
#include <string>
#include <vector>

namespace platform::system {

class FileReplacement {
public:
    // Creates the temporary file, empty, in the target's folder (a rename cannot cross file
    // systems), with the permissions of the file it replaces. A target that is a link is
    // followed, link by link, to the file it names: that file's folder takes the temporary
    // file, and that file is replaced, made if it is not there yet. `suffix`, a dot and letters
    // or digits, ends its name (a PDF writer wants ".pdf"); the name with any of `companions`
    // appended must be free as well, for a writer that keeps files beside the one it writes (a
    // database's "-journal", "-wal" and "-shm", the only companions a stopped write's clean-up
    // removes). Throws std::system_error when it cannot: EISDIR for a target that is a folder,
    // ELOOP for links that lead back to themselves.
    explicit FileReplacement(std::string target, const std::string& suffix = ".tmp",
                             std::vector<std::string> companions = {});
    // Removes the temporary file and its companions unless committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Where the new version is written.
    const std::string& path() const { return path_; }
    // The file replaced: the one the target names, at the end of its links.
    const std::string& target() const { return target_; }

    // Syncs the written file, renames it over the target and syncs the folder. Throws
    // std::system_error, with the target unchanged, when the file cannot be synced or renamed.
    void commit();
    // Removes the temporary file and its companions now.
    void discard();

private:
    std::string target_;
    std::string path_;
    std::vector<std::string> companions_;
    std::string record_;   // what says, until the end, that this write is under way
    int recordHold_ = -1;
    bool done_ = false;
};

// Removes the temporary files, with their companions, of writes stopped half-way, as their
// records name them; a record a running write holds, in this program or another, is passed
// over, and a file no record names is left alone. Only what the program made is touched: the
// records folder when it is a folder of the user's, not a link; entries named as records, and
// regular files, opened without waiting; and of each record only a temporary file named as a
// writer names it, beside the record's target. Cheap when nothing was left: every write runs
// it before it starts, and the program at its start.
void removeStoppedWrites();

// The folder a path lies in ("." for a bare name).
std::string folderOf(const std::string& path);

// Makes the entries of a folder (a rename, a removal) durable. A file system that cannot sync
// a folder leaves them to its own timing.
void syncFolder(const std::string& folder);

// While one lives, every folder synced is told to its callback, once the system has synced
// it: the seam through which tests see a sync a power cut would otherwise be needed to show.
class FolderSyncListener {
public:
    explicit FolderSyncListener(std::function<void(const std::string& folder)> synced);
    ~FolderSyncListener();
    FolderSyncListener(const FolderSyncListener&) = delete;
    FolderSyncListener& operator=(const FolderSyncListener&) = delete;

private:
    std::function<void(const std::string&)> previous_;
};

// While one lives, no write's record can be locked, as on a file system without locks (ENOLCK):
// the seam through which tests see such a system. Writes then go on without records.
class FailingRecordLocks {
public:
    FailingRecordLocks();
    ~FailingRecordLocks();
    FailingRecordLocks(const FailingRecordLocks&) = delete;
    FailingRecordLocks& operator=(const FailingRecordLocks&) = delete;
};

}  // namespace platform::system
