#pragma once
// What a bar chart shows, whatever draws it: titles, the value-axis label and its upper
// bound, one series of labelled bars each in its own colour, and whether the chart shows at
// all (when it does not, the window's no-data panel shows in its place). The chart windows
// fill one; the Qt Charts view and the printed chart draw the same one.
#include <string>
#include <vector>

struct ChartBar {
    std::string label;
    double value = 0;
    int colour = 0;   // colour number: red + 256 x green + 65536 x blue
};

struct ChartSpec {
    std::string title;
    std::string subtitle;
    std::string axisLabel;
    double upperBound = 0;        // as handed over: 0 when there is nothing to show
    std::vector<ChartBar> bars;
    bool shown = false;           // rows were found: the chart shows, not the no-data panel
};

// The colour number of red, green and blue (each 0 to 255).
constexpr int ColourNumber(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
constexpr int RedOf(int colour) { return colour & 0xFF; }
constexpr int GreenOf(int colour) { return (colour >> 8) & 0xFF; }
constexpr int BlueOf(int colour) { return (colour >> 16) & 0xFF; }

// The top of the value axis as drawn: the upper bound when it is above 0, otherwise 1, so
// that an axis of bars that are all 0 still has a height.
double AxisMaximum(const ChartSpec& spec);
