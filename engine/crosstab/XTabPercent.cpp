/*
 * Computes the percentage and expected rows for one crosstab row and gathers a group's Pearson
 * chi-square. PercentRows walks the letter table in option order, and each selected letter adds
 * one row built from v, S, T and G by that letter's cell and summary functions. ChiSquare is built
 * with G, fed each written row through addRow, then read once by result with the column totals. A
 * missing or zero divisor gives an empty value rather than an error.
 */
#include "engine/crosstab/XTabPercent.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/crosstab/XTabCell.h"
#include "engine/frame/prob/ProbZValue.h"

namespace engine::crosstab {

namespace {

using Value = std::optional<double>;

// letter is a 0-based index into options, and a short option string leaves the later letters
// unselected. For example, "YNY" selects % Row and % Total.
bool selected(const std::string& options, std::size_t letter) {
    return letter < options.size() && std::toupper(static_cast<unsigned char>(options[letter])) == 'Y';
}

bool nonZero(Value x) { return x && *x != 0; }
bool positive(Value x) { return x && *x > 0; }

Value quotient(Value a, Value b) {
    if (!a || !nonZero(b))
        return std::nullopt;
    return *a / *b;
}

// S / G, the row's share of the group, where G is above 0.
Value share(Value S, Value G) { return positive(G) ? quotient(S, G) : std::nullopt; }

struct Letter {
    const char* dataType;
    Value (*cell)(Value v, Value S, Value T, Value G);
    Value (*summary)(Value S, Value G);
};

// The expected cell T · S / G.
Value expected(Value S, Value T, Value G) {
    if (!T || !S || !nonZero(G))
        return std::nullopt;
    return *T * *S / *G;
}

// Entry i is chosen by options[i], so this order fixes the option letters. The "% Row" summary is
// always 1; the "Expected" summary is S itself.
const Letter kLetters[] = {
    {"% Row", [](Value v, Value S, Value, Value) { return quotient(v, S); },
     [](Value, Value) -> Value { return 1.0; }},
    {"% Col", [](Value v, Value, Value T, Value) { return quotient(v, T); }, share},
    {"% Total", [](Value v, Value, Value, Value G) { return quotient(v, G); }, share},
    {"% Expected", [](Value, Value S, Value T, Value G) { return quotient(expected(S, T, G), G); }, share},
    {"Expected", [](Value, Value S, Value T, Value G) { return expected(S, T, G); },
     [](Value S, Value) { return S; }},
};

}  // namespace

std::vector<XTabRow> PercentRows(const std::string& options, const std::string& prefix, const Cells& v, Value S,
                                 const Cells& T, Value G) {
    std::vector<XTabRow> rows;
    for (std::size_t i = 0; i < std::size(kLetters); ++i) {
        if (!selected(options, i))
            continue;
        XTabRow& row = rows.emplace_back();
        row.dataType = prefix + kLetters[i].dataType;
        for (std::size_t c = 0; c < v.size(); ++c)
            row.cells.push_back(kLetters[i].cell(v[c], S, T[c], G));
        row.summary = kLetters[i].summary(S, G);
    }
    return rows;
}

// The minimum is seeded at G + 1 (1 when G is empty) rather than 0, so std::min can lower it to
// the expected values actually seen.
ChiSquare::ChiSquare(Value G) : G_(G), minExpected_(G.value_or(0) + 1) {}

void ChiSquare::addRow(const Cells& v, double S, const Cells& T) {
    // A row with S not above 0, or a group without a positive G, adds neither to the row count nor
    // to the sum.
    if (!positive(G_) || !(S > 0))
        return;
    ++rows_;
    for (std::size_t c = 0; c < T.size(); ++c) {
        if (!T[c])
            continue;
        const double expected = *T[c] * S / *G_;
        // An empty observed cell adds nothing to the sum but still moves the expected extremes. A
        // nonzero observed value against an expected 0 (for example, 3 where T[c] is 0) makes the
        // statistic undefined.
        if (v[c] && expected != 0) {
            const double difference = DecimalDifference(*v[c], expected);
            sum_ += difference * difference / expected;
        } else if (v[c] && *v[c] != 0) {
            canCompute_ = false;
        }
        minExpected_ = std::min(minExpected_, expected);
        maxExpected_ = std::max(maxExpected_, expected);
    }
}

ChiSquare::Result ChiSquare::result(const Cells& T) const {
    Result r;
    r.rows = rows_;
    // Only positive column totals count as columns. df = (rows−1)(columns−1), so 3 rows and 4
    // columns give 6, and df is written even when the measures stay empty.
    r.columns = static_cast<std::int16_t>(std::count_if(T.begin(), T.end(), positive));
    r.df = static_cast<std::int16_t>((r.rows - 1) * (r.columns - 1));
    if (r.rows <= 1 || r.columns <= 1 || !canCompute_)
        return r;
    // Dereferencing is sound here: rows above 1 means addRow passed its positive(G_) check.
    const double G = *G_;
    const double q = std::min(r.rows, r.columns);
    r.minExpected = minExpected_;
    r.maxExpected = maxExpected_;
    r.chiSquare = sum_;
    r.prob = CZValue().Zelmar_CalcProb("C", sum_, r.df, 0);
    r.phi = std::sqrt(sum_ / G);
    r.contingency = std::sqrt(sum_ / (sum_ + G));
    // q is the smaller of rows and columns and is at least 2 here. For example, a chi-square of 8
    // with G 100 on a 3×4 table gives sqrt(8/200) = 0.2.
    r.cramersV = std::sqrt(sum_ / (G * (q - 1)));
    return r;
}

}  // namespace engine::crosstab
