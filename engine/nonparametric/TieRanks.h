#pragma once
// Ranking with ties for the rank tests held in memory. Each entry stands for as many
// observations as the integer part of its weight; an entry that stands for none (a
// weight below 1) takes no rank, so a block made only of such entries has no mean rank
// and the ranks of the other blocks do not count it.
#include <cstddef>
#include <vector>

#include "engine/frame/RankWithTies.h"

namespace engine::nonparametric {

// The observations an entry of weight w stands for in the rank tests: its integer part.
double Frequency(double w);

struct RankedEntries {
    std::vector<double> rank;     // the mean rank of each entry's block; 0 for an entry of frequency 0
    TieSums sums;                 // over the blocks of more than one observation
    double tiedEntries = 0;       // entries in those blocks
};

// `values` ascending, `weights` beside them. Equal values (as doubles) form a block of t
// observations, which takes the ranks after the blocks before it and gives each entry
// their mean; a block with t > 1 counts as tied. With `kendall` the sums Kendall's tau
// needs are formed too.
RankedEntries RankTies(const std::vector<double>& values, const std::vector<double>& weights, bool kendall);

// The same for values in any order; the ranks come back in the order of the values.
RankedEntries RankUnsorted(const std::vector<double>& values, const std::vector<double>& weights, bool kendall);

}  // namespace engine::nonparametric
