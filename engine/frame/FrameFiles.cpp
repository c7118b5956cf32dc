/*
 * Small file and table checks plus temporary names, each turning any failure into false or an
 * empty string instead of an exception.
 */
#include "engine/frame/FrameFiles.h"

#include <filesystem>

#include "platform/db/Database.h"
#include "platform/system/TempFiles.h"

namespace engine {

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool TableExists(const std::string& tableName, platform::db::Database& db) {
    try {
        return db.hasTable(tableName);
    } catch (...) {
        return false;
    }
}

std::string TempFileName(const std::string& prefix) {
    try {
        // Only the first three characters of the prefix are used; a shorter prefix is used whole.
        return platform::system::uniqueTempFile(prefix.substr(0, 3), ".TMP");
    } catch (...) {
        return {};
    }
}

}  // namespace engine
