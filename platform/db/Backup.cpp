#include <sqlite3.h>

#include <filesystem>

#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace platform::db {
namespace {

namespace fs = std::filesystem;

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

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
    sqlite3_close_v2(dest);
    if (rc != SQLITE_OK)
        throw Error(rc, "copy to \"" + target + "\" failed: " + message);
}

}  // namespace

void Database::backupTo(const std::string& path) {
    refuseIfTransactionLost();
    if (sameFile(path_, path))
        throw Error(SQLITE_MISUSE, "\"" + path + "\" is the open database itself");
    const std::string partial = path + ".partial";
    std::error_code ec;
    fs::remove(partial, ec);
    try {
        copyPages(handle_, partial);
    } catch (const Error&) {
        fs::remove(partial, ec);
        throw;
    }
    fs::rename(partial, path, ec);
    if (ec) {
        fs::remove(partial, ec);
        throw Error(SQLITE_CANTOPEN, "cannot replace \"" + path + "\": " + ec.message());
    }
}

}  // namespace platform::db
