#pragma once
#include <string>

namespace engine {

// The refusal of an analysis this engine does not hold yet: a failed run, never a
// silent success.
inline std::string AnalysisNotAvailable(const std::string& analysis) {
    return "The " + analysis + " analysis is not available in this engine.";
}

}  // namespace engine
