#pragma once
// The seam through which tests reach the last step of a copy (backupTo): the sync of the copy
// and its rename over the target, which fail on a full disk or a failing device, and which no
// test can make fail otherwise. While one lives, that step fails with `cause`, the target left
// as it was and the copy removed.
#include <system_error>

namespace platform::db {

class BackupCommitFault {
public:
    explicit BackupCommitFault(std::error_code cause);
    ~BackupCommitFault();
    BackupCommitFault(const BackupCommitFault&) = delete;
    BackupCommitFault& operator=(const BackupCommitFault&) = delete;

private:
    std::error_code previous_;
};

}  // namespace platform::db
