/*
 * Picks one field type for a run of fields described by parallel type and size vectors.
 */
#include "engine/frame/CommonFieldType.h"

#include <optional>

#include "engine/frame/OutputColumns.h"

namespace engine {

void CommonFieldType(std::int16_t start, std::int16_t count, const std::vector<std::int32_t>& types,
                     const std::vector<std::int32_t>& sizes, std::int32_t& resultType, std::int32_t& resultSize) {
    resultSize = 0;
    std::optional<std::int32_t> common;
    bool mixed = false;
    try {
        // Positions count from 1, so start 2 and count 3 read indices 2, 3 and 4; an index past
        // either vector ends the call with resultType untouched.
        for (int p = start + 1; p <= start + count; ++p) {
            const auto i = static_cast<std::size_t>(p - 1);
            if (!common)
                common = types.at(i);
            else if (types.at(i) != *common)
                mixed = true;
            if (types.at(i) == kDaoText && sizes.at(i) > resultSize)
                resultSize = sizes.at(i);
        }
    } catch (...) {
        return;
    }
    // Count 0 leaves no common type, so it too yields Text; mixed types whose largest Text size is
    // 10 give 25, while a largest size of 30 stays 30.
    if (mixed || !common) {
        resultType = kDaoText;
        if (resultSize < 20)
            resultSize = 25;
        return;
    }
    resultType = *common;
}

}  // namespace engine
