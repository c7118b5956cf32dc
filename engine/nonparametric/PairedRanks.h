#pragma once
// The rank statistics of one X field against the Y field over a group's valid pairs: the
// Wilcoxon signed-rank sums and the rank correlations of Spearman and Kendall. Every pair
// stands for as many observations as the integer part of its weight (TieRanks.h).
#include <optional>
#include <vector>

namespace engine::nonparametric {

struct PairedValue {
    double x = 0;
    double y = 0;
    double w = 1;
    double difference = 0;  // x - y in the decimal, so differences equal in decimal are equal
};

struct WilcoxonSums {
    double negativeCount = 0;
    double positiveCount = 0;
    double negativeRanks = 0;
    double positiveRanks = 0;
};

// The pairs that differ, ranked by the size of their difference; each adds its rank to
// the sum of its sign.
WilcoxonSums WilcoxonRanks(const std::vector<PairedValue>& pairs);

// Z of the smaller rank sum, without tie or continuity correction; none when no pair differs.
std::optional<double> WilcoxonZ(const WilcoxonSums& sums);

struct RankCorrelations {
    double tiedGroupsX = 0;
    double tiedGroupsY = 0;
    double spearman = 0;
    double spearmanT = 0;
    double spearmanTies = 0;
    double spearmanTTies = 0;
    double kendallScore = 0;
    // Each is none where its denominator vanishes; the Z values also for N <= 2.
    std::optional<double> tau, tauZ, tauTies, tauZTies;
};

// Spearman's rank correlation with its t value, plain and corrected for ties, and with
// `kendall` Kendall's score, tau and Z, plain and corrected for ties.
RankCorrelations CalcSpearmanTau(const std::vector<PairedValue>& pairs, bool kendall);

}  // namespace engine::nonparametric
