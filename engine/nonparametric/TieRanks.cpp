#include "engine/nonparametric/TieRanks.h"

#include <cmath>

namespace engine::nonparametric {

namespace {

void countTiedBlock(TieSums& sums, bool kendall, double t) {
    sums.tiedGroups += 1;
    sums.tiedObservations += t;
    sums.sumT3MinusT += t * t * t - t;
    if (!kendall)
        return;
    const double u = t * t - t;
    sums.sumTT1 += u;
    sums.sumTT1T2 += (t - 2) * u;
    sums.sumTT1Times2T5 += (2 * t + 5) * u;
}

}  // namespace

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
            const double meanRank = before + 1 + (t - 1) / 2;
            for (std::size_t i = first; i < end; ++i)
                if (Frequency(weights[i]) > 0)
                    ranked.rank[i] = meanRank;
            if (t > 1) {
                countTiedBlock(ranked.sums, kendall, t);
                ranked.tiedEntries += static_cast<double>(entries);
            }
            before += t;
        }
        first = end;
    }
    return ranked;
}

}  // namespace engine::nonparametric
