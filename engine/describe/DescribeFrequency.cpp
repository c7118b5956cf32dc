/*
 * Turns the five frequency letters into a DescribeFrequency, then names and fills its columns.
 * from reads the letters once. columns and values walk the same order: for each kind asked for
 * (counts, then fractions) they give an optional below-range cell, one cell per interval and an
 * optional beyond-range cell. values reads the tally's cells by index: cell 0 lies below the
 * intervals, cells 1 to k are the intervals and cell k+1 lies beyond. The two lists therefore line
 * up column for column.
 */
#include "engine/describe/DescribeFrequency.h"

#include <cctype>
#include <cmath>

#include "platform/numbers/Format.h"

namespace engine::describe {
namespace {

// A position past the end of the text counts as unset, so a short option string such as "N" leaves
// the later switches off. The comparison ignores case.
bool letterIs(std::string_view letters, std::size_t position, char wanted) {
    return letters.size() > position &&
           std::toupper(static_cast<unsigned char>(letters[position])) == static_cast<unsigned char>(wanted);
}

// Labels round the bounds to a few decimals beyond the width's first digit.
double labelScale(double width) {
    if (width >= 1.0)
        return 1.0;
    // Example: width 0.05 gives log10 = -1.30, floor -2 and scale 10^(3+2) = 10^5, so labels keep
    // five decimals. A width of 1 or more gives the scale 1, so labels become whole numbers.
    return std::pow(10.0, 3.0 - std::floor(std::log10(width)));
}

}  // namespace

std::optional<DescribeFrequency> DescribeFrequency::from(std::string_view strFreqOptions, int intFreqIntervals,
                                                         double dblFreqFirst, double dblFreqWidth) {
    DescribeFrequency frequency;
    // "B" turns on both counts and fractions. Any other first letter, "-" included, makes from
    // return nothing, so the plan has no frequency columns and no tally.
    frequency.counts_ = letterIs(strFreqOptions, 0, 'N') || letterIs(strFreqOptions, 0, 'B');
    frequency.fractions_ = letterIs(strFreqOptions, 0, 'P') || letterIs(strFreqOptions, 0, 'B');
    if (!frequency.counts_ && !frequency.fractions_)
        return std::nullopt;
    frequency.perWeight_ = letterIs(strFreqOptions, 1, 'C');
    frequency.cumulative_ = letterIs(strFreqOptions, 2, 'Y');
    frequency.layout_ = {intFreqIntervals, dblFreqFirst, dblFreqWidth, letterIs(strFreqOptions, 3, 'Y')};
    frequency.outOfRange_ = letterIs(strFreqOptions, 4, 'Y');
    return frequency;
}

std::string DescribeFrequency::label(double bound, char sep) const {
    const double f = labelScale(layout_.width);
    // Adding 0.1 before the floor keeps a bound that the double sum left just under its value from
    // losing a digit. With f = 10^5, a bound stored as 0.29999999 gives floor(30000.099) / 10^5 =
    // 0.3.
    return platform::numbers::general(std::floor(bound * f + 0.1) / f, sep);
}

std::vector<std::string> DescribeFrequency::columns(char sep) const {
    const std::string a = layout_.lowerInclusive ? "<=" : "<";
    const std::string b = layout_.lowerInclusive ? "<" : "<=";
    const double first = layout_.first;
    // last is the upper bound of the final interval. The beyond-range column is named from it and
    // from first, both unrounded, unlike the interval labels.
    const double last = first + layout_.intervals * layout_.width;
    std::vector<std::string> names;
    const auto appendKind = [&](const std::string& kind) {
        if (outOfRange_)
            names.push_back(kind + b + platform::numbers::general(first, sep));
        for (int i = 1; i <= layout_.intervals; ++i)
            names.push_back(label(first + (i - 1) * layout_.width, sep) + a + kind + b +
                            label(first + i * layout_.width, sep));
        if (outOfRange_)
            names.push_back(platform::numbers::general(last, sep) + a + kind);
    };
    if (counts_)
        appendKind("N");
    if (fractions_)
        appendKind("%");
    return names;
}

std::vector<double> DescribeFrequency::values(const FrequencyTally& tally, double n) const {
    // With "C", each value adds its weight; otherwise each adds value times weight. The copy is
    // changed in place below.
    std::vector<double> cells = perWeight_ ? tally.weights() : tally.weightedValues();
    const std::size_t k = static_cast<std::size_t>(layout_.intervals);
    if (cumulative_) {
        // The running sum starts from the below-range cell when that cell is shown, so the first
        // interval already includes it. The beyond-range cell then ends at the total. Example:
        // cells 2, 3, 4, 1 with k = 2 become 2, 5, 9, 10.
        double running = outOfRange_ ? cells[0] : 0.0;
        for (std::size_t i = 1; i <= k; ++i)
            cells[i] = running += cells[i];
        if (outOfRange_)
            cells[k + 1] += running;
    }
    const std::size_t from = outOfRange_ ? 0 : 1;
    const std::size_t to = outOfRange_ ? k + 1 : k;
    std::vector<double> result;
    if (counts_)
        result.insert(result.end(), cells.begin() + from, cells.begin() + to + 1);
    if (fractions_)
        for (std::size_t i = from; i <= to; ++i)
            result.push_back(cells[i] / n);
    return result;
}

}  // namespace engine::describe
