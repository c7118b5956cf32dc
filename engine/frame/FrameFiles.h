#pragma once
#include <string>

namespace platform::db {
class Database;
}

namespace engine {

// True when the path names an existing regular file; false on any failure.
bool FileExists(const std::string& path);

// True when the database holds a table of that name (case ignored); false on any failure.
bool TableExists(const std::string& tableName, platform::db::Database& db);

// A new name for a temporary file in the user's temporary folder, starting with the
// first three characters of the prefix and ending ".TMP". Each call gives a name no
// other run holds (the file is reserved, empty); "" when none can be made.
std::string TempFileName(const std::string& prefix);

}  // namespace engine
