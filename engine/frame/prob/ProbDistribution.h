#pragma once
#include <optional>
#include <string_view>

namespace engine::prob {

enum class Distribution { Z, T, C, F };

// "Z", "T", "C" or "F" as the whole text, without regard to case.
std::optional<Distribution> distributionNamed(std::string_view text);

}  // namespace engine::prob
