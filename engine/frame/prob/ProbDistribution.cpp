/*
 * Maps a one-character type to a Distribution. The cast to unsigned char keeps toupper defined for
 * any byte, and longer text such as "TT" maps to nothing.
 */
#include "engine/frame/prob/ProbDistribution.h"

#include <cctype>

namespace engine::prob {

std::optional<Distribution> distributionNamed(std::string_view text) {
    if (text.size() != 1)
        return std::nullopt;
    switch (std::toupper(static_cast<unsigned char>(text.front()))) {
    case 'Z':
        return Distribution::Z;
    case 'T':
        return Distribution::T;
    case 'C':
        return Distribution::C;
    case 'F':
        return Distribution::F;
    default:
        return std::nullopt;
    }
}

}  // namespace engine::prob
