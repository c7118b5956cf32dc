#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// The one type that can hold the values of the fields at positions start + 1 ..
// start + count (from 1): their common type, or Text when they differ, with the
// largest Text size among them (at least 25 when the types are mixed and it is below 20).
void CommonFieldType(std::int16_t start, std::int16_t count, const std::vector<std::int32_t>& types,
                     const std::vector<std::int32_t>& sizes, std::int32_t& resultType, std::int32_t& resultSize);

}  // namespace engine
