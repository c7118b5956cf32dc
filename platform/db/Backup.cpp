#include <sqlite3.h>

#include <filesystem>
#include <iterator>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/db/BackupFault.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/system/FileReplacement.h"

namespace platform::db {
namespace {

namespace fs = std::filesystem;

std::mutex faultMutex;
std::error_code commitFault;

// Syncs and renames the copy over the target; a failure keeps the system's cause.
void replaceTarget(system::FileReplacement& copy, const std::string& path) {
    std::error_code fault;
    {
        const std::lock_guard lock(faultMutex);
        fault = commitFault;
    }
    try {
        if (fault)
            throw std::system_error(fault, "sync and rename");
        copy.commit();
    } catch (const std::system_error& e) {
        throw Error(SQLITE_IOERR, "cannot replace \"" + path + "\": " + e.code().message(), {}, e.code().value());
    }
}

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

// The files SQLite keeps beside a database while it writes to it.
constexpr const char* kSidecars[] = {"-journal", "-wal", "-shm"};

// Copies every page of `source` into a fresh file at `target`.
void copyPages(sqlite3* source, const std::string& target) {
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(dest, 5000);
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", source, "main");
        if (!backup) {
            rc = sqlite3_errcode(dest);
        } else {
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE)
                rc = finished;
        }
    }
    const std::string message = dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc);
    const int systemErrno = dest ? sqlite3_system_errno(dest) : 0;
    sqlite3_close_v2(dest);
    if (rc != SQLITE_OK)
        throw Error(rc, "copy to \"" + target + "\" failed: " + message, {}, systemErrno);
}

// An exclusive hold on an existing database file, kept while it is replaced: a file another
// program is using (a lock held, a live journal or WAL) is refused before anything changes.
// Taking the hold also settles what the last writer left: SQLite rolls a hot journal back
// into the old file, as any opening of it would, and a WAL is copied back into it; the old
// file then stands alone, whatever happens to the files beside it. A file that is not a
// database is no one's to lock.
class Hold {
public:
    explicit Hold(const std::string& path) {
        std::error_code ec;
        if (!fs::exists(path, ec))
            return;
        if (sqlite3_open_v2(path.c_str(), &handle_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return;
        sqlite3_busy_timeout(handle_, 200);
        // In exclusive locking mode even a WAL database is locked against readers.
        sqlite3_exec(handle_, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
        const int rc = sqlite3_exec(handle_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
            const std::string message = sqlite3_errmsg(handle_);
            sqlite3_close_v2(handle_);
            handle_ = nullptr;
            throw Error(SQLITE_BUSY, "\"" + path + "\" is in use by another program: " + message, path);
        }
        // In exclusive locking mode the lock outlives the transaction.
        sqlite3_exec(handle_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(handle_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { sqlite3_close_v2(handle_); }

private:
    sqlite3* handle_ = nullptr;
};

}  // namespace

void Database::backupTo(const std::string& path) {
    refuseIfTransactionLost();
    if (sameFile(path_, path))
        throw Error(SQLITE_MISUSE, "\"" + path + "\" is the open database itself");
    // The copy is made under a name of its own, journal names included, before the target is
    // touched: if it fails, only the copy goes, and the target and anything beside it stay
    // as they were.
    std::optional<system::FileReplacement> copy;
    try {
        copy.emplace(path, ".tmp", std::vector<std::string>(std::begin(kSidecars), std::end(kSidecars)));
    } catch (const std::system_error& e) {
        throw Error(SQLITE_CANTOPEN, "cannot write beside \"" + path + "\": " + e.code().message(), {},
                    e.code().value());
    }
    try {
        copyPages(handle_, copy->path());
    } catch (const Error& e) {
        // The copy is a fresh file of ours: a lock it waited for is another program's on this one.
        const int primary = e.number() & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            throw Error(e.number(), e.what(), path_, e.systemErrno());
        throw;
    }
    // Through a link, the file replaced is the one it names, and its journals lie beside it.
    const std::string& replaced = copy->target();
    Hold hold(replaced);
    // SQLite applies a journal or WAL by its name alone: one the old file left would be
    // rolled into the new one at its next opening. They go before the copy takes the
    // name, and for good, so a stop or a power cut in between leaves the old file, settled
    // above, whole, and none of them beside the new one.
    std::error_code ec;
    for (const char* suffix : kSidecars)
        fs::remove(replaced + suffix, ec);
    system::syncFolder(system::folderOf(replaced));
    replaceTarget(*copy, path);
}

BackupCommitFault::BackupCommitFault(std::error_code cause) {
    const std::lock_guard lock(faultMutex);
    previous_ = std::exchange(commitFault, cause);
}

BackupCommitFault::~BackupCommitFault() {
    const std::lock_guard lock(faultMutex);
    commitFault = previous_;
}

}  // namespace platform::db
