// The Mann-Whitney, two-sample Kolmogorov-Smirnov and Kruskal-Wallis tests. Expected values
// by hand derivation beside each case, or by an independent count in the test over the
// observations the weights stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <map>
#include <random>

#include "NonParametricFixture.h"
#include "engine/nonparametric/SampleRankTests.h"

namespace {

using nonparametrictest::FieldType;
using nonparametrictest::Row;
using nonparametrictest::Value;

// Fixture for the rank tests. The Data table holds Zone (group), S (compare values), X (data), X2
// and W (weight). X2 is never in the field list, so it only fills a column.
struct SampleRankTestsTest : nonparametrictest::NonParametricFixture {
    // Zone, S (the compare field), X, X2, W.
    void data(const std::vector<std::vector<Value>>& rows) {
        makeTable("Data",
                  {{"Zone", FieldType::Text}, {"S", FieldType::Text}, {"X", FieldType::Double},
                   {"X2", FieldType::Double}, {"W", FieldType::Double}},
                  rows);
    }
    // Every value lands in the single zone "Z" with weight 1 and a Null X2, so each test sees one
    // group split only by S.
    void samples(const std::vector<std::pair<Value, double>>& values) {
        std::vector<std::vector<Value>> rows;
        for (const auto& [s, x] : values)
            rows.push_back({"Z", s, x, nullptr, 1.0});
        data(rows);
    }
    // Field order is Zone, S, X, then W only when weighted. The helpers pass this order with the
    // counts 2 and 1.
    engine::FieldList list(bool weighted) {
        engine::FieldList fields{"Zone", "S", "X"};
        if (weighted)
            fields.push_back("W");
        return fields;
    }
    // twoSample and kSample make the same call. They differ only in the detail table name and the
    // three flags before plenora(). The tests show this flag set writes the Mann-Whitney and
    // Kolmogorov-Smirnov columns and no detail table.
    std::string twoSample(bool weighted = false) {
        return engine::nonparametric::CNonParamMannKruskalKS().Zelmar_MannKSKruskal(
            "Out", "", "Data", list(weighted), 2, 1, weighted, true, true, false, plenora());
    }
    std::string kSample(bool weighted = false, const std::string& detail = "Detail") {
        return engine::nonparametric::CNonParamMannKruskalKS().Zelmar_MannKSKruskal(
            "Out", detail, "Data", list(weighted), 2, 1, weighted, false, false, true, plenora());
    }
};

// Gives 1 - c/z * (y + y^9 + y^25) with y = exp(-k / z^2), the same series FitProbability is
// checked against. z must be nonzero. At z = 0.5 sqrt(12/7), about 0.655, it is the expected
// KS_Prob.
double ksTail(double z) {
    const double y = std::exp(-1.233701 / (z * z));
    return 1 - 2.506628 / z * (y + std::pow(y, 9) + std::pow(y, 25));
}

// a: 1, 3, 5 and b: 2, 4, 6, 7. R1 = 9, R2 = 19; U1 = 12 + 6 - 9 = 9 > 6, so U = 3, U' = 9,
// W = R1 (the smaller sample). N = 7, T = 28, sigma = sqrt(12 / 42 * 28) = sqrt(8),
// Z = -3 / sqrt(8). The distributions differ most after 5: 1 - 2/4 = 0.5;
// Z = 0.5 sqrt(12 / 7).
TEST_F(SampleRankTestsTest, MannWhitneyAndKolmogorovSmirnovOfTwoSamples) {
    // All seven values differ, so each rank is its position in the sorted order and there are no
    // ties.
    samples({{"a", 1}, {"b", 2}, {"a", 3}, {"b", 4}, {"a", 5}, {"b", 6}, {"b", 7}});
    // An empty string is the analysis' success result. Any other string is an error message.
    ASSERT_EQ(twoSample(), "");
    EXPECT_EQ(columnsOf("Out"),
              (std::vector<std::string>{"Zone", "DataField", "S-1", "S-2", "Count", "Cases-1", "Cases-2", "SumRank-1",
                                        "SumRank-2", "MeanRank-1", "MeanRank-2", "Ties", "TiedGroups", "SumTies",
                                        "MW_U", "MW_U_Prime", "MW_W", "MW_Z", "MW_Prob", "MW_Z_(ties)",
                                        "MW_Prob_(ties)", "KS_MaxAbsoluteDiff", "KS_MaxPosDiff", "KS_MaxNegDiff",
                                        "KS_Z", "KS_Prob"}));
    // Two compare values give exactly one pair, so Out has one row.
    const Row r = read("Out").at(0);
    EXPECT_EQ(r.text("S-1"), "a");
    EXPECT_EQ(r.text("S-2"), "b");
    EXPECT_EQ(r.number("Count"), 7);
    EXPECT_EQ(r.number("SumRank-1"), 9);
    EXPECT_EQ(r.number("SumRank-2"), 19);
    EXPECT_EQ(r.number("MeanRank-1"), 3);
    EXPECT_EQ(r.number("MeanRank-2"), 4.75);
    EXPECT_EQ(r.number("MW_U"), 3);
    EXPECT_EQ(r.number("MW_U_Prime"), 9);
    // MW_W is R1 = 9 because sample a (3 cases) is smaller than b (4 cases).
    EXPECT_EQ(r.number("MW_W"), 9);
    EXPECT_EQ(r.number("Ties"), 0);
    EXPECT_EQ(r.number("SumTies"), 0);
    const double z = -3 / std::sqrt(8.0);
    EXPECT_NEAR(r.number("MW_Z"), z, 1e-12);
    // The probability is two-sided: Z is negative, so 2 * Phi(Z) is the doubled lower tail.
    EXPECT_NEAR(r.number("MW_Prob"), 2 * boost::math::cdf(boost::math::normal(), z), 1e-7);
    // With no ties the tie-corrected Z equals the plain Z.
    EXPECT_NEAR(r.number("MW_Z_(ties)"), z, 1e-12);
    EXPECT_EQ(r.number("KS_MaxAbsoluteDiff"), 0.5);
    // F_a - F_b is never negative here: after 1 it is 1/3 - 0, after 2 it is 1/3 - 1/4, after 3 it
    // is 2/3 - 1/4. So the largest negative difference stays 0.
    EXPECT_EQ(r.number("KS_MaxPosDiff"), 0.5);
    EXPECT_EQ(r.number("KS_MaxNegDiff"), 0);
    // KS_Z = D * sqrt(n1 n2 / (n1 + n2)) = 0.5 * sqrt(3 * 4 / 7).
    EXPECT_NEAR(r.number("KS_Z"), 0.5 * std::sqrt(12.0 / 7), 1e-12);
    EXPECT_NEAR(r.number("KS_Prob"), ksTail(0.5 * std::sqrt(12.0 / 7)), 1e-9);
}

// Three compare values give the pairs (a, b), (a, c), (b, c); one value gives no pair.
TEST_F(SampleRankTestsTest, EveryPairOfCompareValues) {
    // c is given first, but pairs come out in sorted compare order, not input order.
    samples({{"c", 1}, {"a", 2}, {"b", 3}, {"a", 4}});
    ASSERT_EQ(twoSample(), "");
    std::vector<std::string> pairs;
    for (const Row& r : read("Out"))
        pairs.push_back(r.text("S-1") + r.text("S-2"));
    EXPECT_EQ(pairs, (std::vector<std::string>{"ab", "ac", "bc"}));

    // With only a left, no pair exists. The run still succeeds and writes an empty Out table.
    db->execute("DELETE FROM Data WHERE S <> 'a'");
    ASSERT_EQ(twoSample(), "");
    EXPECT_TRUE(read("Out").empty());
}

// All values of a pair tied: N = 3, T = (27 - 3) / 12 = 2 equals the tie sum, so no
// tie-corrected Z. A sample without a valid value (c) leaves its pairs out; Null is a
// compare value of its own, the first.
TEST_F(SampleRankTestsTest, TiesMissingSamplesAndNullCompareValues) {
    // c's only record has a Null X (its X2 of 1 is not analysed), so c has no valid value. The
    // Null compare value still has a valid X of 5.
    data({{"Z", "a", 5.0, nullptr, 1.0}, {"Z", "a", 5.0, nullptr, 1.0}, {"Z", "b", 5.0, nullptr, 1.0},
          {"Z", nullptr, 5.0, nullptr, 1.0}, {"Z", "c", nullptr, 1.0, 1.0}});
    ASSERT_EQ(twoSample(), "");
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 3u);  // (Null, a), (Null, b), (a, b)
    EXPECT_TRUE(out[0].isNull("S-1"));
    EXPECT_EQ(out[0].text("S-2"), "a");
    // out[1] is (Null, b). The Null sample has its single record.
    EXPECT_EQ(out[1].number("Cases-1"), 1);
    // In (Null, a) all three values are 5 and share rank 2. R1 = 2, so U1 = 1 * 2 + 1 - 2 = 1 =
    // U'. Here SumTies is (t^3 - t) / 12 = 2.
    EXPECT_EQ(out[0].number("Ties"), 3);
    EXPECT_EQ(out[0].number("TiedGroups"), 1);
    EXPECT_EQ(out[0].number("SumTies"), 2);
    EXPECT_EQ(out[0].number("MW_U"), 1);
    // The tie-corrected variance T - SumTies is 0, so Z and its probability are Null rather than a
    // division by zero.
    EXPECT_TRUE(out[0].isNull("MW_Z_(ties)"));
    EXPECT_TRUE(out[0].isNull("MW_Prob_(ties)"));
    // Identical distributions give D = 0 and a probability of exactly 1.
    EXPECT_EQ(out[0].number("KS_MaxAbsoluteDiff"), 0);
    EXPECT_EQ(out[0].number("KS_Prob"), 1);
}

// The Kolmogorov-Smirnov fractions take the weights whole: a at 1 (0.5) and 3 (1.5), b at 2
// (1): after 1, 0.25 - 0; after 2, 0.25 - 1 = -0.75; D = 0.75, Z = 0.75 sqrt(2 / 3).
TEST_F(SampleRankTestsTest, KolmogorovSmirnovFractionsUseTheWeightsAsTheyAre) {
    // a's weights sum to 2 and b's to 1. After 1, a's fraction is 0.5 / 2 = 0.25. After 2, b's
    // fraction jumps to 1.
    data({{"Z", "a", 1.0, nullptr, 0.5}, {"Z", "b", 2.0, nullptr, 1.0}, {"Z", "a", 3.0, nullptr, 1.5}});
    ASSERT_EQ(twoSample(true), "");
    const Row r = read("Out").at(0);
    EXPECT_EQ(r.number("Cases-1"), 2);
    EXPECT_EQ(r.number("Cases-2"), 1);
    EXPECT_EQ(r.number("KS_MaxPosDiff"), 0.25);
    EXPECT_EQ(r.number("KS_MaxNegDiff"), -0.75);
    EXPECT_EQ(r.number("KS_MaxAbsoluteDiff"), 0.75);
    // n1 n2 / (n1 + n2) = 2 * 1 / 3 with the weight sums as sizes.
    EXPECT_NEAR(r.number("KS_Z"), 0.75 * std::sqrt(2.0 / 3), 1e-12);
}

// a: 1, 2; b: 3, 4; c: 5, 6. R = 3, 7, 11; S = (9 + 49 + 121) / 2 = 89.5;
// H = 12 * 89.5 / 42 - 21 = 32/7, P = exp(-16/7) on 2 DF; no ties, so H_(ties) = H.
TEST_F(SampleRankTestsTest, KruskalWallisWithItsDetailRows) {
    // The input order is shuffled, but ranks follow values: a gets ranks 1 and 2, b gets 3 and 4,
    // c gets 5 and 6.
    samples({{"a", 1}, {"b", 3}, {"c", 5}, {"a", 2}, {"c", 6}, {"b", 4}});
    ASSERT_EQ(kSample(), "");
    EXPECT_EQ(columnsOf("Out"), (std::vector<std::string>{"Zone", "DataField", "Count", "Missing", "Groups", "Ties",
                                                          "TiedGroups", "SumTies", "H", "Prob", "H_(ties)",
                                                          "Prob_(ties)"}));
    // The unweighted detail table has no Observations column (compare the weighted case below).
    EXPECT_EQ(columnsOf("Detail"),
              (std::vector<std::string>{"Zone", "S", "DataField", "Count", "SumRanks", "MeanRank"}));
    const Row r = read("Out").at(0);
    EXPECT_EQ(r.number("Count"), 6);
    EXPECT_EQ(r.number("Groups"), 3);
    EXPECT_NEAR(r.number("H"), 32.0 / 7, 1e-12);
    // For a chi-square with 2 DF the upper tail is exp(-H/2), so P = exp(-16/7).
    EXPECT_NEAR(r.number("Prob"), std::exp(-16.0 / 7), 1e-7);
    EXPECT_NEAR(r.number("H_(ties)"), 32.0 / 7, 1e-12);
    std::vector<std::string> detail;
    for (const Row& d : read("Detail"))
        detail.push_back(d.text("S") + " " + d.text("Count") + " " + d.text("SumRanks") + " " + d.text("MeanRank"));
    // Detail rows follow compare order. Numbers read as text print without trailing zeros, as in
    // "1.5".
    EXPECT_EQ(detail, (std::vector<std::string>{"a 2 3 1.5", "b 2 7 3.5", "c 2 11 5.5"}));
}

// Ties: a 1, 2, 2; b 2, 3: ranks 1, 3, 3 | 3, 5; tie sum 24 over N^3 - N = 120.
// One compare value is no comparison: H and the tie-corrected H stay Null. All values tied
// leave the tie-corrected H Null too.
TEST_F(SampleRankTestsTest, KruskalWallisTiesAndDegenerateGroups) {
    // The sorted values are 1, 2, 2, 2, 3. The three 2s share the mean rank (2+3+4)/3 = 3, so R_a
    // = 7 and R_b = 8.
    samples({{"a", 1}, {"a", 2}, {"a", 2}, {"b", 2}, {"b", 3}});
    ASSERT_EQ(kSample(), "");
    Row r = read("Out").at(0);
    EXPECT_EQ(r.number("Ties"), 3);
    EXPECT_EQ(r.number("TiedGroups"), 1);
    // Unlike the Mann-Whitney SumTies, which is divided by 12, this is t^3 - t = 27 - 3 = 24.
    EXPECT_EQ(r.number("SumTies"), 24);
    // 12 / (N(N+1)) = 12/30, the sum of R^2/n is 49/3 + 64/2, and 3(N+1) = 18 is subtracted.
    const double H = 12.0 / 30 * (49.0 / 3 + 64.0 / 2) - 18;
    EXPECT_NEAR(r.number("H"), H, 1e-12);
    EXPECT_NEAR(r.number("H_(ties)"), H / (1 - 24.0 / 120), 1e-12);

    // With only a left there is one group and no comparison.
    db->execute("DELETE FROM Data WHERE S = 'b'");
    ASSERT_EQ(kSample(), "");
    r = read("Out").at(0);
    EXPECT_EQ(r.number("Groups"), 1);
    for (const char* column : {"H", "Prob", "H_(ties)", "Prob_(ties)"})
        EXPECT_TRUE(r.isNull(column)) << column;

    // Data is dropped so that samples() can build it anew.
    db->execute("DROP TABLE Data");
    // Both values get rank 1.5, so the sum of R^2/n is 4.5 and H = 2 * 4.5 - 9 = 0. The correction
    // 1 - 6/6 is 0, so H_(ties) is Null.
    samples({{"a", 4}, {"b", 4}});
    ASSERT_EQ(kSample(), "");
    r = read("Out").at(0);
    EXPECT_NEAR(r.number("H"), 0, 1e-12);
    EXPECT_TRUE(r.isNull("H_(ties)"));
}

// Count sums the whole weights; Observations counts valid records; Missing the rest.
TEST_F(SampleRankTestsTest, KruskalWallisWeightedCounts) {
    // The valid records are a 1 (weight 2), b 3 (weight 1) and a 2 (weight 0). The b record has a
    // Null X.
    data({{"Z", "a", 1.0, nullptr, 2.0}, {"Z", "b", 3.0, nullptr, 1.0}, {"Z", "b", nullptr, nullptr, 1.0},
          {"Z", "a", 2.0, nullptr, 0.0}});
    ASSERT_EQ(kSample(true), "");
    // A weighted run adds Observations after Count.
    EXPECT_EQ(columnsOf("Detail"), (std::vector<std::string>{"Zone", "S", "DataField", "Count", "Observations",
                                                             "SumRanks", "MeanRank"}));
    const Row r = read("Out").at(0);
    // Count sums the weights 2 + 1 + 0 = 3. The weight-0 record counts in neither Observations nor
    // Count but among the 2 Missing, with the Null X.
    EXPECT_EQ(r.number("Count"), 3);
    EXPECT_EQ(r.number("Observations"), 2);
    EXPECT_EQ(r.number("Missing"), 2);
    const auto detail = read("Detail");
    ASSERT_EQ(detail.size(), 2u);
    EXPECT_EQ(detail[0].number("Count"), 2);
    EXPECT_EQ(detail[0].number("Observations"), 1);
    EXPECT_EQ(detail[0].number("SumRanks"), 3);  // ranks 1 and 2
}

// An empty Data table fails both variants with the same message before any output table is made.
TEST_F(SampleRankTestsTest, AnEmptyInputIsAProblemWithTheInputTable) {
    data({});
    EXPECT_EQ(twoSample(), "Problem with input table");
    EXPECT_EQ(kSample(), "Problem with input table");
    EXPECT_FALSE(db->hasTable("Out"));
}

// Whole random weights: U, D and H against counts over the observations they stand for.
TEST_F(SampleRankTestsTest, RandomDataAgreeWithAnIndependentCount) {
    // A fixed seed keeps the random data, and so the expected values, the same on every run.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> value(0, 40), weight(1, 3), sample(0, 2);
    std::vector<std::vector<Value>> rows;
    std::map<int, std::vector<double>> observations;
    for (int i = 0; i < 300; ++i) {
        const int s = sample(random);
        // Adding 3 * s shifts each sample, so the groups differ and H and D are not near zero.
        const double x = value(random) + 3 * s;
        const int w = weight(random);
        rows.push_back({"Z", std::string(1, static_cast<char>('a' + s)), x, nullptr, static_cast<double>(w)});
        // Each record is expanded into w copies, the observations its weight stands for.
        for (int c = 0; c < w; ++c)
            observations[s].push_back(x);
    }
    data(rows);

    // The first row is the pair (a, b) because compare values come out sorted.
    ASSERT_EQ(twoSample(true), "");
    const Row ab = read("Out").at(0);
    const std::vector<double>& a = observations[0];
    const std::vector<double>& b = observations[1];
    // Counting a < b pairs, with ties as half, gives U for one sample. min(less, nn - less) then
    // picks U over U'.
    double less = 0;
    for (double x : a)
        for (double y : b)
            less += x < y ? 1.0 : x == y ? 0.5 : 0.0;
    const double nn = static_cast<double>(a.size() * b.size());
    EXPECT_NEAR(ab.number("MW_U"), std::min(less, nn - less), 1e-9);
    double D = 0;
    std::vector<double> both = a;
    both.insert(both.end(), b.begin(), b.end());
    // The largest gap between step functions is reached at an observed value, so testing every
    // pooled value finds D.
    for (double t : both) {
        const double fa = std::count_if(a.begin(), a.end(), [&](double x) { return x <= t; }) / double(a.size());
        const double fb = std::count_if(b.begin(), b.end(), [&](double x) { return x <= t; }) / double(b.size());
        D = std::max(D, std::fabs(fa - fb));
    }
    EXPECT_NEAR(ab.number("KS_MaxAbsoluteDiff"), D, 1e-12);

    ASSERT_EQ(kSample(true), "");
    std::vector<double> all;
    for (const auto& [s, xs] : observations)
        all.insert(all.end(), xs.begin(), xs.end());
    const double N = static_cast<double>(all.size());
    double S = 0;
    for (const auto& [s, xs] : observations) {
        // Midrank = values below + (copies + 1) / 2. With 2 below and 3 copies the ranks are 3, 4
        // and 5, and the mean rank is 2 + 4/2 = 4.
        double R = 0;
        for (double x : xs)
            R += std::count_if(all.begin(), all.end(), [&](double y) { return y < x; }) +
                 (std::count(all.begin(), all.end(), x) + 1) / 2.0;
        S += R * R / static_cast<double>(xs.size());
    }
    std::map<double, double> counts;
    for (double x : all)
        counts[x] += 1;
    double tieSum = 0;
    for (const auto& [x, t] : counts)
        tieSum += t * t * t - t;
    const double H = 12 / (N * (N + 1)) * S - 3 * (N + 1);
    // tieSum / (N^3 - N) is the share of ties. The denominator is 0 only if all values are equal.
    const double corrected = H / (1 - tieSum / (N * N * N - N));
    const Row k = read("Out").at(0);
    EXPECT_NEAR(k.number("H"), H, 1e-9);
    EXPECT_NEAR(k.number("H_(ties)"), corrected, 1e-9);
    // Three groups give 2 degrees of freedom. The complement is the upper-tail probability.
    EXPECT_NEAR(k.number("Prob_(ties)"),
                boost::math::cdf(boost::math::complement(boost::math::chi_squared(2), corrected)), 1e-7);
}

}  // namespace
