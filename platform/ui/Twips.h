#pragma once

namespace platform::ui {

// Windows, grid columns and drawings are measured in twips, 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels.
constexpr int Twip(int twips) { return twips / kTwipsPerPixel; }

}  // namespace platform::ui
