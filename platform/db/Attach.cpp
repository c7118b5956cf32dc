/*
 * Attach refuses any path that is not an existing regular file, so no new file is created; the
 * path is bound as a parameter and the alias is quoted.
 */
#include <filesystem>

#include "platform/db/Database.h"

namespace platform::db {

void Database::attach(const std::string& path, const std::string& alias) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw Error(kErrNotDatabase, "\"" + path + "\" does not exist and cannot be attached");
    execute("ATTACH DATABASE ? AS " + quote(alias), {path});
}

void Database::detach(const std::string& alias) { execute("DETACH DATABASE " + quote(alias)); }

}  // namespace platform::db
