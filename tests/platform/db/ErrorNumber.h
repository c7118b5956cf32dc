#pragma once
#include <functional>

#include "platform/db/Error.h"

namespace dbtest {

// The number of the database error an action raises, 0 if it raises none.
inline int errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::db::Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace dbtest
