#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <boost/math/distributions/students_t.hpp>

#include "engine/describe/DescribePlan.h"

// The descriptive statistics against a plain reference written here from their
// definitions (two-pass moments, the sorted-position percentile, the t quantile of
// Boost.Math), over random groups with ties, as the program's scenarios ask for them.
namespace {

using namespace engine::describe;

struct Reference {
    double mean = 0.0, sd = 0.0, skewness = 0.0, kurtosis = 0.0, percentile90 = 0.0, upper95 = 0.0;
};

// Groups of two values or more.
Reference reference(std::vector<double> x) {
    const double n = static_cast<double>(x.size());
    Reference r;
    for (double v : x)
        r.mean += v;
    r.mean /= n;
    double m2 = 0.0;
    for (double v : x)
        m2 += (v - r.mean) * (v - r.mean);
    r.sd = std::sqrt(m2 / (n - 1.0));
    double z3 = 0.0, z4 = 0.0;
    for (double v : x) {
        const double z = (v - r.mean) / r.sd;
        z3 += z * z * z;
        z4 += z * z * z * z;
    }
    r.skewness = n / ((n - 1.0) * (n - 2.0)) * z3;
    r.kurtosis = n * (n + 1.0) / ((n - 1.0) * (n - 2.0) * (n - 3.0)) * z4 -
                 3.0 * (n - 1.0) * (n - 1.0) / ((n - 2.0) * (n - 3.0));
    std::sort(x.begin(), x.end());
    const double position = (n - 1.0) * 0.9;  // 0-based
    const auto below = static_cast<std::size_t>(std::floor(position));
    const double fraction = position - static_cast<double>(below);
    r.percentile90 = fraction == 0.0 ? x[below] : x[below] + fraction * (x[below + 1] - x[below]);
    const double t = boost::math::quantile(boost::math::complement(boost::math::students_t(n - 1.0), 0.025));
    r.upper95 = r.mean + t * r.sd / std::sqrt(n);
    return r;
}

double relative(double a, double b) { return std::abs(a - b) / std::max(std::abs(b), 1e-300); }

TEST(DescribeCrossCheck, RandomGroupsMatchThePlainReference) {
    DescribeOptions o;
    o.Var_a = "N-1";
    o.intCalcSkew_b = true;
    o.strPcntiles = "D";
    o.strConInt = "t";
    o.int95_b = true;
    const DescribePlan plan(o, '.');
    const auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(plan.columns().begin(), plan.columns().end(), name) -
                                        plan.columns().begin());
    };
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> size(1, 200);
    std::map<std::string, double> worst;
    for (int group = 0; group < 1000; ++group) {
        // Values with two decimals from 0 over a range of their own, so that ties are common.
        // Data far from 0 compared with its spread is left out: the shape statistics come
        // from raw power sums whose terms enter the decimal with 15 digits, so they lose
        // digits as the mean grows against the deviation (about 1e-7 relative at a
        // coefficient of variation of 1.5 %).
        std::uniform_int_distribution<int> hundredths(0, std::uniform_int_distribution<int>(5, 5000)(random));
        std::vector<double> values(static_cast<std::size_t>(size(random)));
        for (double& v : values)
            v = hundredths(random) / 100.0;
        DescribeAccumulator field = plan.newAccumulator();
        for (double v : values)
            field.add(v, 1.0);
        const auto row = plan.row(field, 0);
        const Reference ref = values.size() > 1 ? reference(values) : Reference{values[0]};
        const auto check = [&](const char* name, double expected, bool defined) {
            const auto& cell = row[column(name)];
            ASSERT_EQ(cell.has_value(), defined) << name << " in group " << group;
            if (!defined)
                return;
            worst[name] = std::max(worst[name], relative(*cell, expected));
            EXPECT_LT(relative(*cell, expected), 1e-9) << name << " in group " << group << " of " << values.size() << ": " << *cell << " vs " << expected;
        };
        const bool spread = *std::max_element(values.begin(), values.end()) !=
                            *std::min_element(values.begin(), values.end());
        const double n = static_cast<double>(values.size());
        check("Mean", ref.mean, true);
        check("StdDeviation", ref.sd, n > 1);
        check("Skewness", ref.skewness, n > 2 && spread);
        check("Kurtosis", ref.kurtosis, n > 3 && spread);
        check("90_Percentile", ref.percentile90, n > 1);
        check("95%_Upper", ref.upper95, n > 1);
    }
    for (const auto& [name, difference] : worst)
        std::printf("worst relative difference of %s: %.3g\n", name.c_str(), difference);
}

}  // namespace
