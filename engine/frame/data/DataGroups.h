#pragma once
#include <cstdint>
#include <vector>

#include "platform/db/Value.h"

namespace engine {

class Kestrova;

// The group-break test of the row loop. True when the current key differs from the
// previous one. Before the first row (`rowsRead` 0) it copies the current key into the
// previous one and answers False; the caller copies it at each break. Two Nulls are
// equal; texts compare by character codes when BinaryCompare is set, else without
// regard to case, the way the data query ordered them.
bool Zelmar_SameRecords_b(Kestrova& Plenora, std::int16_t count, std::int32_t rowsRead,
                          std::vector<platform::db::Value>& previous, const std::vector<platform::db::Value>& current);

// Whether two values are equal: a Null equals only a Null; texts compare without
// regard to case when `forceText`, else as BinaryCompare says.
bool Zelmar_SameValue(Kestrova& Plenora, const platform::db::Value& a, const platform::db::Value& b, bool forceText);

}  // namespace engine
