#include "platform/db/Database.h"

namespace platform::db {

// Double quotes with embedded quotes doubled: any name, even "Sant'Anna" or one
// with a quote of its own, stays a single identifier.
std::string quote(const std::string& identifier) {
    std::string quoted;
    quoted.reserve(identifier.size() + 2);
    quoted += '"';
    for (char c : identifier) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace platform::db
