#pragma once
#include <optional>
#include <span>

#include "engine/frame/WeightedValue.h"

namespace engine {

// The value with the largest summed weight and that sum. When two values share the
// largest sum the mode is not unique: the count stands, the value is empty.
struct Mode {
    double count = 0.0;
    std::optional<double> value;
};
Mode modeOf(std::span<const WeightedValue> values);

}  // namespace engine
