/*
 * Gives midranks to weighted observations. Frequency turns each weight into a whole count.
 * RankTies needs values sorted ascending: it walks blocks of equal values, gives every entry with
 * a positive count the block's mean rank, and reports tied blocks to AddTiedRun. RankUnsorted
 * sorts the indices, ranks them, and maps the ranks back to input order.
 */
#include "engine/nonparametric/TieRanks.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::nonparametric {

// A weight of 2.7 counts as 2, while 0.4, 0, negatives and NaN count as 0.
double Frequency(double w) { return w > 0 ? std::floor(w) : 0.0; }

RankedEntries RankTies(const std::vector<double>& values, const std::vector<double>& weights, bool kendall) {
    RankedEntries ranked;
    ranked.rank.assign(values.size(), 0.0);
    double before = 0;  // observations ranked in the blocks so far
    for (std::size_t first = 0; first < values.size();) {
        std::size_t end = first;
        double t = 0;
        std::size_t entries = 0;
        for (; end < values.size() && values[end] == values[first]; ++end) {
            const double f = Frequency(weights[end]);
            t += f;
            entries += f > 0 ? 1 : 0;
        }
        if (t > 0) {
            // Example: with 3 observations before and t = 2, the block gets 3 + 1 + 0.5 = 4.5, the
            // mean of ranks 4 and 5. Entries with count 0 keep rank 0.
            const double meanRank = before + 1 + (t - 1) / 2;
            for (std::size_t i = first; i < end; ++i)
                if (Frequency(weights[i]) > 0)
                    ranked.rank[i] = meanRank;
            // A block is a tied run when it holds more than one observation, so a single entry of
            // weight 3 counts as one.
            if (t > 1) {
                AddTiedRun(ranked.sums, kendall, t);
                ranked.tiedEntries += static_cast<double>(entries);
            }
            before += t;
        }
        first = end;
    }
    return ranked;
}

RankedEntries RankUnsorted(const std::vector<double>& values, const std::vector<double>& weights, bool kendall) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps equal values in input order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> sortedValues, sortedWeights;
    for (std::size_t i : order) {
        sortedValues.push_back(values[i]);
        sortedWeights.push_back(weights[i]);
    }
    RankedEntries ranked = RankTies(sortedValues, sortedWeights, kendall);
    std::vector<double> rank(values.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        rank[order[i]] = ranked.rank[i];
    ranked.rank = std::move(rank);
    return ranked;
}

}  // namespace engine::nonparametric
