#pragma once
#include <optional>
#include <string>

namespace engine::describe {

// The smallest and largest valid value over all data fields of a frequency scenario.
struct DataRange {
    double minimum = 0.0;
    double maximum = 0.0;
};

// The default start and width of the intervals (DescFreqInit_Vexo), or the error text.
struct FrequencyDefaults {
    std::string error;
    double start = 0.0;
    double width = 0.0;
};

// A margin of a tenth of the range (a hundredth when the range is at most 1) widens the
// range; its width is split into `intervals`. A width below 1 keeps two significant digits
// rounded up when `roundSmallWidths` (the frequency analysis), else it becomes 1 (the
// descriptive statistics). All values equal give the width 1.
FrequencyDefaults DescFreqInit(std::optional<DataRange> range, int intervals, bool lowerInclusive,
                               bool roundSmallWidths);

}  // namespace engine::describe
