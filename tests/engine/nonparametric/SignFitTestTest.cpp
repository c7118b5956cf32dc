// The one-sample sign test and the Kolmogorov-Smirnov goodness-of-fit tests. Expected
// values from the worked examples, hand derivation beside each case, or Boost's
// distributions applied in the test to the values the weights stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <cmath>
#include <random>

#include "NonParametricFixture.h"
#include "engine/frame/prob/ProbZValue.h"
#include "engine/nonparametric/Probabilities.h"
#include "engine/nonparametric/SignFitTest.h"

namespace {

using nonparametrictest::FieldType;
using nonparametrictest::Row;
using nonparametrictest::Value;

struct Sign {
    bool mean = false, median = false, custom = false;
    double value = 0;
};

struct SignFitTestTest : nonparametrictest::NonParametricFixture {
    // Zone, X, X2, W.
    void data(const std::vector<std::vector<Value>>& rows) {
        makeTable("Data",
                  {{"Zone", FieldType::Text}, {"X", FieldType::Double}, {"X2", FieldType::Double},
                   {"W", FieldType::Double}},
                  rows);
    }
    void values(const std::vector<double>& xs, const char* zone = "Z") {
        std::vector<std::vector<Value>> rows;
        for (double x : xs)
            rows.push_back({zone, x, nullptr, 1.0});
        data(rows);
    }
    engine::FieldList fields(bool weighted, bool two = false) {
        engine::FieldList f{"Zone", "X"};
        if (two)
            f.push_back("X2");
        if (weighted)
            f.push_back("W");
        return f;
    }
    std::string sign(Sign s, bool weighted = false, bool two = false) {
        return engine::nonparametric::CNonParamSign().Zelmar_SignFitTest("Out", "Data", fields(weighted, two), 1,
                                                                         two ? 2 : 1, weighted, false, {}, s.mean,
                                                                         s.median, s.custom, s.value, plenora());
    }
    std::string fit(std::array<bool, 3> tests, bool weighted = false) {
        return engine::nonparametric::CNonParamSign().Zelmar_SignFitTest(
            "Out", "Data", fields(weighted), 1, 1, weighted, true, tests, false, false, false, 0, plenora());
    }
    Row rowOf(const std::string& type) {
        for (const Row& r : read("Out"))
            if (r.text("TestType") == type)
                return r;
        ADD_FAILURE() << "no row " << type;
        return {};
    }
};

// 1, 2, 3, 4: mean and median 2.5; 2 below, 2 above: P(K <= 2 | 4) = 11/16 each way.
TEST_F(SignFitTestTest, SignTestOfTheWorkedExample) {
    values({4, 2, 3, 1});
    Sign s;
    s.mean = s.median = s.custom = true;
    s.value = 2;
    ASSERT_EQ(sign(s), "");
    EXPECT_EQ(columnsOf("Out"), (std::vector<std::string>{"Zone", "DataField", "Count", "Missing", "TestType",
                                                          "TestValue", "Count<Test", "Count=Test", "Count>Test",
                                                          "Prob<=Test", "Prob>=Test"}));
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].text("TestType"), "Mean");
    EXPECT_EQ(out[1].text("TestType"), "Median");
    EXPECT_EQ(out[2].text("TestType"), "Custom");
    for (const Row& r : {out[0], out[1]}) {
        EXPECT_EQ(r.number("TestValue"), 2.5);
        EXPECT_EQ(r.number("Count<Test"), 2);
        EXPECT_EQ(r.number("Count=Test"), 0);
        EXPECT_EQ(r.number("Count>Test"), 2);
        EXPECT_NEAR(r.number("Prob<=Test"), 0.6875, 1e-12);
        EXPECT_NEAR(r.number("Prob>=Test"), 0.6875, 1e-12);
    }
    // Against 2: 1 below, 1 equal (left out), 2 above: P(K <= 1 | 3) = 0.5, P(K <= 2 | 3) = 7/8.
    EXPECT_EQ(out[2].number("Count=Test"), 1);
    EXPECT_NEAR(out[2].number("Prob<=Test"), 0.5, 1e-12);
    EXPECT_NEAR(out[2].number("Prob>=Test"), 0.875, 1e-12);
}

// Up to 25 untied values the sum is exact, from 26 on the normal approximation:
// all above the value 0 gives P(K <= 0) = 0.5^25 and P(K <= 25) = 1, then
// Phi((k - 13 + 0.5) / (0.5 sqrt 26)) for k = 0 and 26.
TEST_F(SignFitTestTest, ExactUpTo25UntiedValues) {
    struct Case { int count; double below; double above; double tolerance; };
    const auto phi = [](double k) { return boost::math::cdf(boost::math::normal(), (k - 13 + 0.5) / (0.5 * std::sqrt(26.0))); };
    // The engine's normal areas are good to about 1e-9 far out in the tail.
    for (const Case& c : {Case{25, std::pow(0.5, 25), 1, 1e-12}, Case{26, phi(0), phi(26), 1e-9}}) {
        db->execute("DROP TABLE IF EXISTS Data");
        std::vector<double> xs;
        for (int i = 1; i <= c.count; ++i)
            xs.push_back(i);
        values(xs);
        Sign s;
        s.custom = true;
        ASSERT_EQ(sign(s), "");
        const Row r = read("Out").at(0);
        EXPECT_NEAR(r.number("Prob<=Test"), c.below, c.tolerance) << c.count;
        EXPECT_NEAR(r.number("Prob>=Test"), c.above, c.tolerance) << c.count;
    }
}

// All values on the test value: m = 0, both probabilities 1. One valid value is not a
// group to test; two are.
TEST_F(SignFitTestTest, NoUntiedValuesAndTooSmallGroups) {
    data({{"A", 3.0, nullptr, 1.0}, {"A", 3.0, nullptr, 1.0}, {"B", 1.0, nullptr, 1.0}});
    Sign s;
    s.custom = true;
    s.value = 3;
    ASSERT_EQ(sign(s), "");
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].text("Zone"), "A");
    EXPECT_EQ(out[0].number("Count=Test"), 2);
    EXPECT_EQ(out[0].number("Prob<=Test"), 1);
    EXPECT_EQ(out[0].number("Prob>=Test"), 1);
}

// Weights add exactly and round once: four records of weight 0.5 against 2.5 count 1 below
// and 1 above (not 0 and 0). A weighted median is the first value whose running weight
// reaches half, never a mean of two. Null, coded and unweighted records are missing.
TEST_F(SignFitTestTest, WeightsAndMissingValues) {
    data({{"A", 1.0, nullptr, 0.5}, {"A", 2.0, nullptr, 0.5}, {"A", 3.0, nullptr, 0.5}, {"A", 4.0, nullptr, 0.5},
          {"B", 1.0, nullptr, 1.0}, {"B", 2.0, nullptr, 1.0}, {"B", 3.0, nullptr, 2.0}, {"B", nullptr, nullptr, 1.0},
          {"B", -9.0, nullptr, 1.0}, {"B", 5.0, nullptr, 0.0}});
    run().MissingMode = "Equal";
    run().MissingEqualValue = -9;
    Sign s;
    s.median = s.custom = true;
    s.value = 2.5;
    ASSERT_EQ(sign(s, true), "");
    EXPECT_EQ(columnsOf("Out")[3], "Observations");
    const Row a = read("Out").at(1);  // zone A, custom
    EXPECT_EQ(a.text("TestType"), "Custom");
    EXPECT_EQ(a.number("Count"), 2);
    EXPECT_EQ(a.number("Count<Test"), 1);
    EXPECT_EQ(a.number("Count>Test"), 1);
    const Row b = read("Out").at(2);  // zone B, median
    EXPECT_EQ(b.text("TestType"), "Median");
    EXPECT_EQ(b.number("TestValue"), 2);
    EXPECT_EQ(b.number("Count"), 4);
    EXPECT_EQ(b.number("Observations"), 3);
    EXPECT_EQ(b.number("Missing"), 3);
}

TEST_F(SignFitTestTest, FieldByField) {
    data({{"A", 1.0, 5.0, 1.0}, {"A", 2.0, 6.0, 1.0}, {"B", 3.0, 7.0, 1.0}, {"B", 4.0, 8.0, 1.0}});
    Sign s;
    s.mean = true;
    ASSERT_EQ(sign(s, false, true), "");
    std::vector<std::string> rows;
    for (const Row& r : read("Out"))
        rows.push_back(r.text("DataField") + r.text("Zone") + "=" + r.text("TestValue"));
    EXPECT_EQ(rows, (std::vector<std::string>{"XA=1.5", "XB=3.5", "X2A=5.5", "X2B=7.5"}));
}

TEST_F(SignFitTestTest, AnEmptyInputIsRefusedBeforeAnyTable) {
    data({});
    EXPECT_EQ(sign({}), "No records found in Data");
    EXPECT_FALSE(db->hasTable("Out"));
}

// Random groups of whole weights against Boost's binomial distribution over the values the
// weights stand for, exact up to 25 and by the normal approximation beyond.
TEST_F(SignFitTestTest, RandomSignTestsAgreeWithTheBinomialDistribution) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> value(0, 9), weight(1, 2), size(3, 30);
    std::vector<std::vector<Value>> rows;
    std::vector<std::pair<double, double>> expected;  // below and above 4.5 per zone
    for (int zone = 0; zone < 12; ++zone) {
        double below = 0, above = 0;
        const int records = size(random);
        for (int i = 0; i < records; ++i) {
            const double x = value(random);
            const int w = weight(random);
            rows.push_back({std::string(1, static_cast<char>('A' + zone)), x, nullptr, static_cast<double>(w)});
            (x < 4.5 ? below : above) += w;
        }
        expected.push_back({below, above});
    }
    data(rows);
    Sign s;
    s.custom = true;
    s.value = 4.5;
    ASSERT_EQ(sign(s, true), "");
    const auto out = read("Out");
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t z = 0; z < out.size(); ++z) {
        const auto [below, above] = expected[z];
        const double m = below + above;
        const double p = m <= 25 ? boost::math::cdf(boost::math::binomial(m, 0.5), below)
                                 : boost::math::cdf(boost::math::normal(), (below - m / 2 + 0.5) / (0.5 * std::sqrt(m)));
        EXPECT_EQ(out[z].number("Count<Test"), below);
        EXPECT_NEAR(out[z].number("Prob<=Test"), p, 1e-7) << m;
    }
}

// 1, 2, 3, 4 against the uniform distribution on [1, 4]: fitted 0, 1/3, 2/3, 1, empirical
// 0.25, 0.5, 0.75, 1. P+ = 0.25 (at 1), just below 4: 0.75 - 1 = -0.25; D = 0.25,
// Z = 0.5, Prob = 1 - (2.506628 / 0.5) Q1 = 0.963945.
TEST_F(SignFitTestTest, UniformFitOfTheWorkedExample) {
    values({1, 2, 3, 4});
    ASSERT_EQ(fit({true, false, false}), "");
    EXPECT_EQ(columnsOf("Out"), (std::vector<std::string>{"Zone", "DataField", "Count", "Mean", "StdDeviation",
                                                          "Minimum", "Maximum", "Range", "TestType", "Max_Absolute",
                                                          "Max_Positive", "Max_Negative", "K-S_Z", "Prob"}));
    const Row r = rowOf("Uniform");
    EXPECT_EQ(r.number("Count"), 4);
    EXPECT_EQ(r.number("Mean"), 2.5);
    EXPECT_NEAR(r.number("StdDeviation"), std::sqrt(5.0 / 3), 1e-12);
    EXPECT_EQ(r.number("Range"), 3);
    EXPECT_NEAR(r.number("Max_Positive"), 0.25, 1e-12);
    EXPECT_NEAR(r.number("Max_Negative"), -0.25, 1e-12);
    EXPECT_NEAR(r.number("Max_Absolute"), 0.25, 1e-12);
    EXPECT_NEAR(r.number("K-S_Z"), 0.5, 1e-12);
    EXPECT_NEAR(r.number("Prob"), 0.963945, 1e-6);
}

// One value throughout: the uniform row has D, Z 0 and Prob 1; the normal row and the
// Poisson row (no spread) leave their five test columns Null, the descriptive ones written.
TEST_F(SignFitTestTest, ValuesWithoutSpread) {
    values({3, 3, 3});
    ASSERT_EQ(fit({true, true, true}), "");
    const Row uniform = rowOf("Uniform");
    EXPECT_EQ(uniform.number("Max_Absolute"), 0);
    EXPECT_EQ(uniform.number("K-S_Z"), 0);
    EXPECT_EQ(uniform.number("Prob"), 1);
    for (const char* type : {"Normal", "Poisson"}) {
        const Row r = rowOf(type);
        EXPECT_EQ(r.number("StdDeviation"), 0) << type;
        EXPECT_EQ(r.number("Range"), 0) << type;
        for (const char* column : {"Max_Absolute", "Max_Positive", "Max_Negative", "K-S_Z", "Prob"})
            EXPECT_TRUE(r.isNull(column)) << type << " " << column;
    }
}

// A fraction, a negative value or a mean of 0 makes the Poisson test inapplicable to that
// group alone.
TEST_F(SignFitTestTest, PoissonNeedsWholeValuesOfAtLeastZero) {
    data({{"A", 1.0, nullptr, 1.0}, {"A", 2.5, nullptr, 1.0}, {"B", -1.0, nullptr, 1.0}, {"B", 2.0, nullptr, 1.0},
          {"C", 0.0, nullptr, 1.0}, {"C", 0.0, nullptr, 1.0}, {"D", 1.0, nullptr, 1.0}, {"D", 3.0, nullptr, 1.0}});
    ASSERT_EQ(fit({false, false, true}), "");
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(out[i].isNull("Prob")) << out[i].text("Zone");
    EXPECT_FALSE(out[3].isNull("Prob"));
}

TEST(FitProbability, RangesClosedAtTheirTop) {
    const engine::CZValue z;
    EXPECT_EQ(engine::nonparametric::FitProbability(z, 0.27), 1);
    EXPECT_EQ(engine::nonparametric::FitProbability(z, std::nextafter(3.1, 4.0)), 0);
    const double x = std::exp(-1.233701);
    EXPECT_NEAR(engine::nonparametric::FitProbability(z, 1), 1 - 2.506628 * (x + std::pow(x, 9) + std::pow(x, 25)),
                1e-12);
    const double y = std::exp(-2 * 3.1 * 3.1);
    EXPECT_NEAR(engine::nonparametric::FitProbability(z, 3.1), 2 * (y - std::pow(y, 4)), 1e-15);
}

// The largest distances, taken at and just below every value, between the empirical
// distribution of the observations the weights stand for and the normal and Poisson
// distributions fitted by Boost.
template <typename Distribution>
std::pair<double, double> extremes(std::vector<double> xs, const Distribution& d) {
    std::sort(xs.begin(), xs.end());
    double positive = 0, negative = 0, below = 0;
    const double n = static_cast<double>(xs.size());
    for (std::size_t i = 0; i < xs.size();) {
        std::size_t j = i;
        while (j < xs.size() && xs[j] == xs[i])
            ++j;
        const double F = boost::math::cdf(d, xs[i]);
        const double at = j / n;
        for (double e : {below - F, at - F}) {
            if (e > 0)
                positive = std::max(positive, e);
            else
                negative = std::min(negative, e);
        }
        below = at;
        i = j;
    }
    return {positive, negative};
}

TEST_F(SignFitTestTest, RandomFitsAgreeWithBoostsDistributions) {
    std::mt19937 random(23);
    std::normal_distribution<double> normal(10, 3);
    std::poisson_distribution<int> poisson(3.5);
    std::uniform_int_distribution<int> weight(1, 3);
    std::vector<std::vector<Value>> rows;
    std::vector<double> normals, counts;
    for (int i = 0; i < 150; ++i) {
        const double x = std::round(normal(random) * 100) / 100;
        const int w = weight(random);
        rows.push_back({"N", x, nullptr, static_cast<double>(w)});
        normals.insert(normals.end(), w, x);
        const double k = poisson(random);
        rows.push_back({"P", k, nullptr, static_cast<double>(w)});
        counts.insert(counts.end(), w, k);
    }
    data(rows);
    ASSERT_EQ(fit({false, true, true}, true), "");
    const auto sd = [](const std::vector<double>& xs, double& mean) {
        mean = 0;
        for (double x : xs)
            mean += x / xs.size();
        double ss = 0;
        for (double x : xs)
            ss += (x - mean) * (x - mean);
        return std::sqrt(ss / (xs.size() - 1));
    };
    double m = 0;
    const double s = sd(normals, m);
    const auto [np, nn] = extremes(normals, boost::math::normal(m, s));
    const auto out = read("Out");
    ASSERT_EQ(out.size(), 4u);
    const Row& normalRow = out[0];
    EXPECT_EQ(normalRow.text("TestType"), "Normal");
    EXPECT_NEAR(normalRow.number("StdDeviation"), s, 1e-9);
    EXPECT_NEAR(normalRow.number("Max_Positive"), np, 1e-7);
    EXPECT_NEAR(normalRow.number("Max_Negative"), nn, 1e-7);
    EXPECT_NEAR(normalRow.number("K-S_Z"), std::sqrt(normals.size()) * std::max(np, -nn), 1e-6);

    double lambda = 0;
    sd(counts, lambda);
    // The Poisson distribution is compared at each value only, not just below it.
    std::vector<double> sorted = counts;
    std::sort(sorted.begin(), sorted.end());
    double positive = 0, negative = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (i + 1 == sorted.size() || sorted[i + 1] != sorted[i]) {
            const double e = (i + 1) / double(sorted.size()) - boost::math::cdf(boost::math::poisson(lambda), sorted[i]);
            if (e > 0)
                positive = std::max(positive, e);
            else
                negative = std::min(negative, e);
        }
    const Row& poissonRow = out[3];
    EXPECT_EQ(poissonRow.text("TestType"), "Poisson");
    EXPECT_NEAR(poissonRow.number("Max_Absolute"), std::max(positive, -negative), 1e-9);
}

}  // namespace
