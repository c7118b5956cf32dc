/*
 * Holds the table of crosstab statistics and the per-cell accumulator that turns values into one
 * statistic. XTabCell::add takes one value at a time, and merge folds a later cell into an earlier
 * one. CalcValue derives the chosen statistic from the accumulated Low, High, first, last, N,
 * SumX, SumX2 and kept values. Merging in reading order keeps first and last correct.
 */
#include "engine/crosstab/XTabCell.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/frame/Mode.h"
#include "engine/frame/prob/ProbArithmetic.h"
#include "engine/frame/StdDevFromSums.h"

namespace engine::crosstab {

namespace {

// Grouped codes name the aggregate their data query applies; the others read every record.
constexpr XTabStatistic kStatistics[] = {
    {'C', "Count", "Count", false},     {'U', "UniqueCount", nullptr, false}, {'S', "Sum", "Sum", false},
    {'A', "Average", "Sum", false},     {'M', "Min", nullptr, false},         {'X', "Max", nullptr, false},
    {'R', "Range", nullptr, false},     {'O', "Mode", nullptr, false},        {'V', "Var", "Sum", true},
    {'F', "CoefVar", "Sum", true},      {'D', "StDev", "Sum", true},          {'E', "StError", "Sum", true},
    {'1', "First", "First", false},     {'L', "Last", "Last", false},
};

// Weights are ignored: values 2, 5, 2 give 2 distinct values whatever their weights.
double distinctCount(std::vector<WeightedValue> values) {
    std::vector<double> sorted;
    sorted.reserve(values.size());
    for (const WeightedValue& v : values)
        sorted.push_back(v.value);
    std::sort(sorted.begin(), sorted.end());
    return static_cast<double>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
}

std::optional<double> varianceFamily(char code, const XTabCell& cell) {
    double variance = 0;
    // The "N-1" divisor makes this the sample variance.
    const double deviation = StdDevFromSums("N-1", cell.N, cell.SumX2, cell.SumX, variance);
    // Rounding can leave a hair below 0 where the values are all but equal.
    variance = std::max(variance, 0.0);
    switch (code) {
    case 'V':
        return variance;
    case 'D':
        return deviation;
    case 'E':
        // The standard error: the variance over N, under a square root.
        return std::sqrt(variance / cell.N);
    default:  // 'F': over the mean; equal values give 0 even when they sum to 0
        if (variance == 0)
            return 0.0;
        if (cell.SumX == 0)
            return std::nullopt;
        // deviation * N / SumX is the deviation over the mean. A SumX of 0 has no mean to divide
        // by, so it yields no value.
        return deviation * cell.N / cell.SumX;
    }
}

}  // namespace

double DecimalDifference(double a, double b) {
    try {
        // When the decimal difference fails, the plain floating-point difference is returned
        // instead.
        return prob::decimalDifference(a, b);
    } catch (const prob::ArithmeticFailure&) {
        return a - b;
    }
}

const XTabStatistic* FindStatistic(std::string_view code) {
    // Only a single letter matches, in either case: "c" finds Count, while "" and "CS" find
    // nothing.
    if (code.size() != 1)
        return nullptr;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(code[0])));
    for (const XTabStatistic& statistic : kStatistics)
        if (statistic.code == letter)
            return &statistic;
    return nullptr;
}

bool CountsRecords(const XTabStatistic& statistic) { return statistic.code == 'C'; }

bool ExpectedAllowed(const XTabStatistic& statistic) { return statistic.code == 'C' || statistic.code == 'S'; }

bool KeepsValues(const XTabStatistic& statistic) { return statistic.code == 'U' || statistic.code == 'O'; }

void XTabCell::add(double x, double nIncrement, double squareIncrement, double weight, bool keepValue) {
    // The first value sets Low, High and first. Later values only widen the range, while last
    // follows every value.
    if (Records > 0) {
        Low = std::min(Low, x);
        High = std::max(High, x);
    } else {
        Low = High = x;
        first = x;
    }
    last = x;
    ++Records;
    // N grows by the increment given, not by one, so it can be a weight total or a grouped count.
    N += nIncrement;
    SumX += x;
    SumX2 += squareIncrement;
    if (keepValue)
        values.push_back({x, weight});
}

void XTabCell::merge(const XTabCell& later) {
    // An empty later cell is skipped, so its unset Low and High never enter the range.
    if (later.Records == 0)
        return;
    if (Records > 0) {
        Low = std::min(Low, later.Low);
        High = std::max(High, later.High);
    } else {
        Low = later.Low;
        High = later.High;
    }
    // first stays with the earlier cell, and last moves to the later one.
    if (!first)
        first = later.first;
    if (later.last)
        last = later.last;
    Records += later.Records;
    N += later.N;
    SumX += later.SumX;
    SumX2 += later.SumX2;
    values.insert(values.end(), later.values.begin(), later.values.end());
}

std::optional<double> CalcValue(const XTabStatistic& statistic, const XTabCell& cell) {
    // There is no statistic without a positive N, and the variance family needs N above 1 for its
    // N-1 divisor. A NaN N fails both tests.
    if (!(cell.N > 0) || (statistic.squares && !(cell.N > 1)))
        return std::nullopt;
    switch (statistic.code) {
    case 'C':
    case 'S':
        // For C the grouped count arrives as the value, so the sum of those values is the count.
        return cell.SumX;
    case 'A':
        return cell.SumX / cell.N;
    case 'M':
        return cell.Low;
    case 'X':
        return cell.High;
    case 'R':
        return DecimalDifference(cell.High, cell.Low);
    case 'U':
        return distinctCount(cell.values);
    case 'O':
        return modeOf(cell.values).value;
    case '1':
        return cell.first;
    case 'L':
        return cell.last;
    default:
        return varianceFamily(statistic.code, cell);
    }
}

}  // namespace engine::crosstab
