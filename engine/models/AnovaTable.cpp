/*
 * Builds the analysis-of-variance rows for one data field from its weighted totals, its one-way
 * sums and, when there are two or more compare fields, the two-way sums that interactionsOf
 * fetches pair by pair through the field's pair callback. Callers check AnovaHasRows first.
 * AnovaRows then derives the residual, main-effect and interaction sums, doing every subtraction
 * through decimalDifference.
 */
#include "engine/models/AnovaTable.h"

#include "engine/models/ModelArithmetic.h"

namespace engine::models {

namespace {

std::string bracketed(const std::string& name) { return "[" + name + "]"; }

// IntSS + (Q ⊖ R), the addition also in the decimal.
double addedInteraction(double total, const InteractionSums& sums) {
    return inDecimal([&] { return toDecimal(total) + (toDecimal(sums.Q) - toDecimal(sums.R)); });
}

// Holds every pair's sums under a label, with the interaction sum of squares and degrees of
// freedom totalled over the pairs that have spread.
struct Interactions {
    std::vector<std::pair<std::string, InteractionSums>> pairs;  // in order (1,2), (1,3) … (C−1,C)
    double ss = 0.0;
    double df = 0.0;
};

Interactions interactionsOf(const AnovaField& field) {
    Interactions result;
    const int C = static_cast<int>(field.a.size());
    for (int k = 1; k < C; ++k) {
        for (int m = k + 1; m <= C; ++m) {
            InteractionSums sums = field.pair(k, m);
            // The test is exact equality of Q and S2. Such a pair keeps its entry, and AnovaRows
            // writes no row for it because its DF is 0.
            if (sums.Q != field.S2) {
                result.ss = addedInteraction(result.ss, sums);
            } else {
                // No spread within any cell of the pair: it adds nothing.
                sums.DF = 0;
                sums.Q = 0.0;
            }
            result.df += sums.DF;
            result.pairs.emplace_back(bracketed(field.compareNames[static_cast<std::size_t>(k - 1)]) + " & " +
                                          bracketed(field.compareNames[static_cast<std::size_t>(m - 1)]),
                                      sums);
        }
    }
    return result;
}

}  // namespace

// L counts the values with data over all compare fields. For example, N = 10 with a = {3, 2} gives
// L = 5 and rows, while L = 0 gives none.
bool AnovaHasRows(const AnovaField& field) {
    double L = 0.0;
    for (int a : field.a)
        L += a;
    return field.N > 0 && L > 0 && L <= field.N;
}

AnovaTableRows AnovaRows(const AnovaField& field) {
    const int C = static_cast<int>(field.a.size());
    const double CT = field.S1 * field.S1 / field.N;
    const double SST = decimalDifference(field.S2, CT);
    std::vector<double> SS(static_cast<std::size_t>(C));
    double SSE = SST;
    double mainDF = 0.0;
    for (std::size_t c = 0; c < SS.size(); ++c) {
        SS[c] = decimalDifference(field.cellSum[c], CT);
        SSE = decimalDifference(SSE, SS[c]);
        mainDF += field.a[c] - 1;
    }
    AnovaTableRows table;
    // With N = 10 and a = {3, 2}, mainDF = 2 + 1 = 3 and dfE starts at 6, before the interactions
    // take their share.
    table.dfE = field.N - 1 - mainDF;

    Interactions interactions;
    double SSmain = 0.0;
    if (C >= 2) {
        interactions = interactionsOf(field);
        // C ≥ 2 guarantees at least one pair, so front() is pair (1, 2). Its Q was zeroed if that
        // pair had no spread.
        const double Q12 = interactions.pairs.front().second.Q;
        if (C == 2 && Q12 > 0)
            SSE = decimalDifference(field.S2, Q12);
        if (C > 2)
            SSE = decimalDifference(SSE, interactions.ss);
        SSmain = decimalDifference(decimalDifference(SST, SSE), interactions.ss);
        table.dfE = decimalDifference(table.dfE, interactions.df);
    }
    // A negative SSE becomes 0 with a zero mean square, and a zero mse keeps the writer from
    // forming any F.
    if (SSE < 0) {
        SSE = 0.0;
        table.mse = 0.0;
    } else {
        table.mse = table.dfE > 0 ? SSE / table.dfE : 0.0;
    }

    std::vector<AnovaRow>& rows = table.rows;
    if (C >= 2)
        rows.push_back({"Main Effects", mainDF, SSmain});
    for (int c = 0; c < C; ++c) {
        double ss = SS[static_cast<std::size_t>(c)];
        // With two or more fields, a field's row is SSmain less the other fields' one-way sums.
        // SSmain = 12 with SS = {8, 5} gives 7 and 4. A lone field keeps its own one-way sum.
        if (C >= 2) {
            ss = SSmain;
            for (int k = 0; k < C; ++k)
                if (k != c)
                    ss = decimalDifference(ss, SS[static_cast<std::size_t>(k)]);
        }
        rows.push_back({"Main: " + bracketed(field.compareNames[static_cast<std::size_t>(c)]),
                        static_cast<double>(field.a[static_cast<std::size_t>(c)] - 1), ss});
    }
    if (C >= 3)
        rows.push_back({"Interactions", interactions.df, interactions.df > 0 ? interactions.ss : 0.0});
    for (const auto& [label, sums] : interactions.pairs)
        if (sums.DF >= 1)
            rows.push_back({label, static_cast<double>(sums.DF), decimalDifference(sums.Q, sums.R)});
    if (C >= 2)
        rows.push_back({"Explained", field.N - 1 - table.dfE, decimalDifference(SST, SSE)});
    rows.push_back({"Residual", table.dfE, SSE, false});
    rows.push_back({"Total", field.N - 1, SST, false});
    return table;
}

}  // namespace engine::models
