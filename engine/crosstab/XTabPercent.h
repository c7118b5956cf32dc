#pragma once
// The percentage and expected rows of a crosstab and its Pearson chi-square. For one
// written row: v(c) the cells, S the row's summary, T(c) the column totals and G the
// whole group's statistic; the group's own rows use T(c) as cells and G as summary.
// Percentages are fractions of 1. The expected cell of a row is T(c) · S / G; the
// chi-square sums (v - E)² / E over the cells that have a value, v - E formed in the
// 28-digit decimal, and its probability is the upper chi-square tail of the engine.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::crosstab {

using Cells = std::vector<std::optional<double>>;

struct XTabRow {
    std::string dataType;
    Cells cells;
    std::optional<double> summary;
};

// The rows that option letters 1 to 5 ("% Row", "% Col", "% Total", "% Expected",
// "Expected"; "Y" in any case selects one) ask for, each "DataType" after `prefix`.
std::vector<XTabRow> PercentRows(const std::string& options, const std::string& prefix, const Cells& v,
                                 std::optional<double> S, const Cells& T, std::optional<double> G);

// What the chi-square of one group and data field gathers row by row.
class ChiSquare {
public:
    explicit ChiSquare(std::optional<double> G);

    // One written row; nothing unless G and S are above 0.
    void addRow(const Cells& v, double S, const Cells& T);

    struct Result {
        std::int16_t columns = 0;
        std::int16_t rows = 0;
        std::int16_t df = 0;
        // The rest only with more than one row and column, and no observed value where
        // a cell is expected to hold nothing.
        std::optional<double> minExpected, maxExpected, chiSquare, prob, phi, contingency, cramersV;
    };
    Result result(const Cells& T) const;

private:
    std::optional<double> G_;
    std::int16_t rows_ = 0;
    double sum_ = 0;
    bool canCompute_ = true;
    double minExpected_;
    double maxExpected_ = 0;
};

}  // namespace engine::crosstab
