#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/Value.h"

namespace platform::db {
class Recordset;
}

namespace engine {

// The read kinds of the scenario tables. Each raises EngineError (94 for a Null that
// must be converted, 13 for a value that does not convert, 6 out of range).
std::string readText(const platform::db::Value& v);          // Null gives ""
std::string readRequiredText(const platform::db::Value& v);  // Null fails
bool readFlag(const platform::db::Value& v);
std::int16_t readSmallInteger(const platform::db::Value& v);  // halves to the even neighbour
double readNumber(const platform::db::Value& v);

// A column of the current row by its bare name. A name the row holds twice (a column
// present in both joined tables) is as unreachable as a missing one: error 3265.
const platform::db::Value& columnByName(const platform::db::Recordset& rows, std::string_view name);

}  // namespace engine
