#pragma once
#include <string_view>

namespace platform::db {

// Table and field names match without regard to (ASCII) letter case, as SQLite matches them.
bool sameName(std::string_view a, std::string_view b);

}  // namespace platform::db
