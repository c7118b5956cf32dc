#pragma once

namespace platform::ui {

// The Parts measure windows, grid columns and drawings in twips, 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels.
constexpr int Twip(int twips) { return twips / kTwipsPerPixel; }

}  // namespace platform::ui
