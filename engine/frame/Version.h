#pragma once

namespace engine {

// The version compiled into the engine, reported in its error report.
inline constexpr int kVersionMajor = 5;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

}  // namespace engine
