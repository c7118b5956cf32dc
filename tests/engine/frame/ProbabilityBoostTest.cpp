#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include "engine/frame/prob/Probability.h"

// The engine's probability functions against Boost.Math, an independent implementation,
// over a grid of arguments. Tails below 1e-4 are left out: there the engine's methods
// (a power series for the normal, tolerances of 3e-7 and 1e-10) are not meant to keep
// their relative precision.
namespace {

namespace bm = boost::math;

struct Worst {
    double relative = 0.0;
    std::string where;

    void take(double engine, double reference, const std::string& label) {
        const double difference = std::abs(engine - reference) / std::abs(reference);
        if (difference > relative) {
            relative = difference;
            where = label;
        }
    }
};

constexpr double kSmallestTail = 1e-4;

std::vector<double> grid(double from, double to, double step) {
    std::vector<double> values;
    for (double v = from; v <= to + 1e-12; v += step)
        values.push_back(v);
    return values;
}

std::string label(const char* type, double a, double b, double c) {
    return std::string(type) + " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
}

// Runs every (statistic, df1, df2) and keeps the worst relative difference of the tails.
Worst compareTails(const char* type, const std::vector<double>& values, const std::vector<std::pair<double, double>>& dfs,
                   const std::function<double(double, double, double)>& reference) {
    Worst worst;
    for (const auto& [df1, df2] : dfs)
        for (double v : values) {
            const double expected = reference(v, df1, df2);
            if (expected < kSmallestTail)
                continue;
            worst.take(engine::prob::Probability(type, v, df1, df2).value, expected, label(type, v, df1, df2));
        }
    return worst;
}

Worst compareInverses(const char* type, const std::vector<std::pair<double, double>>& dfs,
                      const std::function<double(double, double, double)>& reference) {
    Worst worst;
    for (const auto& [df1, df2] : dfs)
        for (double p : {0.001, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 0.75, 0.9, 0.99}) {
            if (std::string(type) == "F" && df2 == 1.0 && p < 0.01)
                continue;  // beyond the step limit of the start's raising (see below)
            worst.take(engine::prob::ProbInverse(type, p, df1, df2).value, reference(p, df1, df2),
                       label(type, p, df1, df2));
        }
    return worst;
}

const std::vector<std::pair<double, double>> kOneDf = {{1, 0}, {2, 0}, {3, 0}, {5, 0}, {10, 0}, {30, 0}, {100, 0}};
const std::vector<std::pair<double, double>> kTwoDf = {{1, 1}, {1, 10}, {2, 5}, {5, 20}, {10, 12}, {30, 60}, {3, 100}};

TEST(ProbabilityAgainstBoost, TailsOverAGrid) {
    std::vector<Worst> results = {
        compareTails("Z", grid(0.05, 6.0, 0.05), {{0, 0}},
                     [](double v, double, double) { return 2.0 * bm::cdf(bm::complement(bm::normal(), v)); }),
        compareTails("T", grid(0.05, 20.0, 0.05), kOneDf,
                     [](double v, double df, double) {
                         return 2.0 * bm::cdf(bm::complement(bm::students_t(df), v));
                     }),
        compareTails("C", grid(0.1, 150.0, 0.1), kOneDf,
                     [](double v, double df, double) { return bm::cdf(bm::complement(bm::chi_squared(df), v)); }),
        compareTails("F", grid(0.05, 50.0, 0.05), kTwoDf, [](double v, double df1, double df2) {
            return bm::cdf(bm::complement(bm::fisher_f(df1, df2), v));
        })};
    for (const Worst& w : results) {
        std::printf("worst relative difference of the tails: %.3g at %s\n", w.relative, w.where.c_str());
        EXPECT_LT(w.relative, 1e-6) << w.where;
    }
}

TEST(ProbabilityAgainstBoost, InversesOverAGrid) {
    std::vector<Worst> results = {
        compareInverses("Z", {{0, 0}},
                        [](double p, double, double) { return bm::quantile(bm::complement(bm::normal(), p / 2.0)); }),
        compareInverses("T", kOneDf,
                        [](double p, double df, double) {
                            return bm::quantile(bm::complement(bm::students_t(df), p / 2.0));
                        }),
        compareInverses("C", kOneDf,
                        [](double p, double df, double) {
                            return bm::quantile(bm::complement(bm::chi_squared(df), p));
                        }),
        compareInverses("F", kTwoDf, [](double p, double df1, double df2) {
            return bm::quantile(bm::complement(bm::fisher_f(df1, df2), p));
        })};
    for (const Worst& w : results) {
        std::printf("worst relative difference of the inverses: %.3g at %s\n", w.relative, w.where.c_str());
        EXPECT_LT(w.relative, 1e-6) << w.where;
    }
}

// The start of an "F" search is raised by 1 until its tail falls below the probability;
// F(1, 1) at 0.001 lies near 405284, beyond the search's step limit, so it gives the
// failure value 0 rather than a wait of that many evaluations.
TEST(ProbabilityAgainstBoost, FarTailOfFBeyondTheStepLimitGivesZero) {
    EXPECT_GT(bm::quantile(bm::complement(bm::fisher_f(1, 1), 0.001)), 400000.0);
    EXPECT_EQ(engine::prob::ProbInverse("F", 0.001, 1, 1).value, 0.0);
}

}  // namespace
