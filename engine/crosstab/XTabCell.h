#pragma once
// The statistics a crosstab tabulates and the cell that accumulates one of them.
// A cell adds up what the data give it (records, count or weight total N, sums of
// values and squares, extremes, first and last value, and for the distinct-value
// statistics the values themselves); cells merge in reading order (row values
// ascending, columns left to right) into row, column and group totals. The variance
// family subtracts its two large products in the 28-digit decimal, so values that
// are all equal give exactly 0.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/frame/WeightedValue.h"

namespace engine::crosstab {

// One statistic by its code letter.
struct XTabStatistic {
    char code;             // upper case
    const char* name;      // as "DataType" shows it after "Data: "
    const char* aggregate;  // the grouping query's aggregate; nullptr: every record is read
    bool squares;          // needs the sum of squares (variance family)
};

// The statistic of a code compared without regard to case; nullptr for a code that is
// not one letter of the table.
const XTabStatistic* FindStatistic(std::string_view code);

bool CountsRecords(const XTabStatistic& statistic);    // code C: the value is the count itself
bool ExpectedAllowed(const XTabStatistic& statistic);  // C and S: expected rows and chi-square
bool KeepsValues(const XTabStatistic& statistic);      // U and O: distinct values and mode

struct XTabCell {
    std::int32_t Records = 0;
    double N = 0;
    double SumX = 0;
    double SumX2 = 0;
    double High = 0;
    double Low = 0;
    std::optional<double> first;
    std::optional<double> last;
    std::vector<WeightedValue> values;

    // One value reaching the cell, with what it adds to N and to the sum of squares;
    // `weight` is kept with the value only when `keepValue`.
    void add(double x, double nIncrement, double squareIncrement, double weight, bool keepValue);
    // Takes in a cell that comes after this one in reading order.
    void merge(const XTabCell& later);
};

// a - b with both taken at 15 significant digits and subtracted in the 28-digit
// decimal; values beyond its range subtract as doubles.
double DecimalDifference(double a, double b);

// The statistic of a cell; none when N is not above 0 (not above 1 for the variance
// family) or when it cannot be formed (a coefficient of variation over a sum of 0, a
// mode shared by two values).
std::optional<double> CalcValue(const XTabStatistic& statistic, const XTabCell& cell);

}  // namespace engine::crosstab
