// Formulas: the Wilcoxon signed-rank test and the rank correlations as the engine's
// paired-field tests have always formed them (normal approximations without continuity
// correction; Spearman's t = rs * sqrt((N - 2) / (1 - rs^2)); Kendall's variance with the
// tie terms of Kendall and Gibbons). Ranks are whole or half numbers, so the rank
// differences below are exact in double.
#include "engine/nonparametric/PairedRanks.h"

#include <cmath>

#include "engine/frame/prob/ProbArithmetic.h"
#include "engine/nonparametric/TieRanks.h"

namespace engine::nonparametric {

namespace {

// The ranks of one variable of the pairs, with rank[i] belonging to pairs[i], and the tie sums the
// ranking returned for it.
struct Ranked {
    std::vector<double> rank;  // by pair
    TieSums sums;
};

// Ranks the key of each pair with the pair's weight, keeping input order. The flag goes on to
// RankUnsorted, and kendall() reads sumTT1, sumTT1T2 and sumTT1Times2T5 from the sums, so
// CalcSpearmanTau passes withKendall.
template <typename Key>
Ranked rankBy(const std::vector<PairedValue>& pairs, Key key, bool kendall) {
    std::vector<double> values, weights;
    for (const PairedValue& p : pairs) {
        values.push_back(key(p));
        weights.push_back(p.w);
    }
    RankedEntries ranked = RankUnsorted(values, weights, kendall);
    return {std::move(ranked.rank), ranked.sums};
}

// r * sqrt((N - 2) / (1 - r^2)), or `otherwise` where it is not formed.
double studentT(double r, double N, double otherwise) {
    // 1 - r^2 is taken in the decimal. |r| = 1 would divide by zero, N <= 2 leaves nothing to
    // divide, and rest <= 0 guards rounding. Example: r = 0.5 and N = 3 give rest 0.75 and t = 0.5
    // * sqrt(1 / 0.75) = 0.577.
    const double rest = prob::decimalDifference(1, r * r);
    if (std::fabs(r) == 1 || N <= 2 || rest <= 0)
        return otherwise;
    return r * std::sqrt((N - 2) / rest);
}

std::optional<double> quotient(double numerator, double denominator) {
    if (denominator == 0 || !std::isfinite(denominator))
        return std::nullopt;
    return numerator / denominator;
}

std::optional<double> root(double value) {
    // Written as !(value > 0), so NaN gives none as well as zero and negatives, and callers never
    // divide by a zero root.
    if (!(value > 0))
        return std::nullopt;
    return std::sqrt(value);
}

void kendall(const std::vector<PairedValue>& pairs, const Ranked& x, const Ranked& y, double N, RankCorrelations& r) {
    double S = 0;
    // S adds, over every earlier pair h of each pair j, the product of their frequencies, signed
    // by whether both ranks move the same way. A tie in either variable makes p zero. Two
    // concordant pairs of frequencies 2 and 3 add 6.
    for (std::size_t j = 1; j < pairs.size(); ++j) {
        const double fj = Frequency(pairs[j].w);
        if (fj == 0)
            continue;
        for (std::size_t h = 0; h < j; ++h) {
            const double p = (x.rank[j] - x.rank[h]) * (y.rank[j] - y.rank[h]);
            const double weight = fj * Frequency(pairs[h].w);
            S += p > 0 ? weight : p < 0 ? -weight : 0;
        }
    }
    r.kendallScore = S;
    // Q = N(N - 1) is twice the number of observation pairs, so tau = S / (N(N - 1) / 2). With N =
    // 4 all concordant, S = 6, Q = 12 and tau = 1.
    const double Q = N * (N - 1);
    r.tau = quotient(2 * S, Q);
    // A variable tied throughout makes its root none, and tauTies stays unset.
    const auto tiesX = root(Q - x.sums.sumTT1);
    const auto tiesY = root(Q - y.sums.sumTT1);
    if (tiesX && tiesY)
        r.tauTies = quotient(2 * S, *tiesX * *tiesY);
    // P divides by N - 2, so both Z values stay none here.
    if (N <= 2)
        return;
    const double P = x.sums.sumTT1T2 * y.sums.sumTT1T2 / (9 * Q * (N - 2));
    if (const auto s = root(Q * (2 * N + 5) / 18 + P))
        r.tauZ = S / *s;
    // Q(2N + 5) less both variables' sumTT1Times2T5, taken in the decimal, then over 18 with P and
    // the product of the sumTT1 terms over 2Q added.
    const double bracket = prob::decimalSum({Q * (2 * N + 5), -x.sums.sumTT1Times2T5, -y.sums.sumTT1Times2T5});
    if (const auto s = root(bracket / 18 + P + x.sums.sumTT1 * y.sums.sumTT1 / (2 * Q)))
        r.tauZTies = S / *s;
}

}  // namespace

// Zero differences are dropped before ranking, so they take no rank. Differences 2, -1 and 3 of
// weight 1 rank 2, 1 and 3, which gives positive sum 5 over 2 cases and negative sum 1 over 1
// case.
WilcoxonSums WilcoxonRanks(const std::vector<PairedValue>& pairs) {
    std::vector<PairedValue> differing;
    for (const PairedValue& p : pairs)
        if (p.difference != 0)
            differing.push_back(p);
    const Ranked ranked = rankBy(differing, [](const PairedValue& p) { return std::fabs(p.difference); }, false);
    WilcoxonSums sums;
    for (std::size_t i = 0; i < differing.size(); ++i) {
        const double f = Frequency(differing[i].w);
        if (differing[i].difference > 0) {
            sums.positiveCount += f;
            sums.positiveRanks += f * ranked.rank[i];
        } else {
            sums.negativeCount += f;
            sums.negativeRanks += f * ranked.rank[i];
        }
    }
    return sums;
}

std::optional<double> WilcoxonZ(const WilcoxonSums& sums) {
    const double N = sums.negativeCount + sums.positiveCount;
    if (N <= 0)
        return std::nullopt;
    // T is the smaller rank sum. With the sums above, N = 3 and T = 1 give mean 3, sd 1.871 and Z
    // = -1.069.
    const double T = sums.negativeRanks >= sums.positiveRanks ? sums.positiveRanks : sums.negativeRanks;
    return prob::decimalDifference(T, N * (N + 1) / 4) / std::sqrt(N * (N + 1) * (2 * N + 1) / 24);
}

RankCorrelations CalcSpearmanTau(const std::vector<PairedValue>& pairs, bool withKendall) {
    const Ranked x = rankBy(pairs, [](const PairedValue& p) { return p.x; }, withKendall);
    const Ranked y = rankBy(pairs, [](const PairedValue& p) { return p.y; }, withKendall);
    RankCorrelations r;
    r.tiedGroupsX = x.sums.tiedGroups;
    r.tiedGroupsY = y.sums.tiedGroups;
    double N = 0;
    double D = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const double f = Frequency(pairs[i].w);
        const double d = x.rank[i] - y.rank[i];
        N += f;
        D += f * d * d;
    }
    // N(N^2 - 1) is zero at N = 1. Ranks x 1, 2, 3 against y 1, 3, 2 give D = 2 and rs = 1 - 12/24
    // = 0.5.
    if (N > 1) {
        r.spearman = prob::decimalDifference(1, 6 * D / (N * (N * N - 1)));
        r.spearmanT = studentT(r.spearman, N, 0);
        r.spearmanTies = r.spearman;
        r.spearmanTTies = r.spearmanT;
        if (x.sums.tiedObservations + y.sums.tiedObservations > 0) {
            // Tx = (N^3 - N - sum(t^3 - t)) / 12 is zero when every x ties, and both tie forms
            // then keep their plain values.
            const double Tx = prob::decimalSum({N * N * N, -N, -x.sums.sumT3MinusT}) / 12;
            const double Ty = prob::decimalSum({N * N * N, -N, -y.sums.sumT3MinusT}) / 12;
            if (Tx * Ty != 0) {
                r.spearmanTies = prob::decimalSum({Tx, Ty, -D}) / (2 * std::sqrt(Tx * Ty));
                r.spearmanTTies = studentT(r.spearmanTies, N, r.spearmanT);
            }
        }
    }
    if (withKendall)
        kendall(pairs, x, y, N, r);
    return r;
}

}  // namespace engine::nonparametric
