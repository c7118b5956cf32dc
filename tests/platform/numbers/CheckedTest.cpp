/*
 * Tests the checked arithmetic helpers, each returning an empty optional where the plain double
 * operation would give infinity or NaN. The failures covered are divisions by zero or ones that
 * overflow, logs of zero, negatives or infinity, and powers with no real or finite result. They
 * also cover exp overflow and checkedResult applied to an already computed double. Finite results,
 * underflow to zero included, come back as values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/numbers/Checked.h"

namespace numbers = platform::numbers;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

TEST(Checked, ComputableCasesGiveTheValue) {
    struct Case { const char* name; std::optional<double> actual; double expected; };
    // Zero results are kept: 0 / 5 and exp(-1000), which underflows, both give 0, and 0 ^ 0 is 1.
    // 1e301 passes checkedResult because it is still finite.
    const Case cases[] = {
        {"6 / 4", numbers::checkedDivide(6.0, 4.0), 1.5},
        {"0 / 5", numbers::checkedDivide(0.0, 5.0), 0.0},
        {"ln e", numbers::checkedLog(std::exp(1.0)), 1.0},
        {"2 ^ 10", numbers::checkedPow(2.0, 10.0), 1024.0},
        {"(-2) ^ 3", numbers::checkedPow(-2.0, 3.0), -8.0},
        {"0 ^ 0", numbers::checkedPow(0.0, 0.0), 1.0},
        {"9 ^ 0.5", numbers::checkedPow(9.0, 0.5), 3.0},
        {"exp 0", numbers::checkedExp(0.0), 1.0},
        {"exp -1000", numbers::checkedExp(-1000.0), 0.0},  // underflow is a plain 0
        {"1e300 * 10", numbers::checkedResult(1e300 * 10.0), 1e301},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.actual.has_value()) << c.name;
        EXPECT_DOUBLE_EQ(*c.actual, c.expected) << c.name;
    }
}

TEST(Checked, FailuresGiveNothingInsteadOfInfOrNaN) {
    struct Case { const char* name; std::optional<double> actual; };
    // 1 / -0 fails like 1 / 0, though it would give -inf. A negative base with the exponent 1.0 /
    // 3.0, which is not an integer, has no real result. exp 710 and 10 ^ 400 exceed the largest
    // double, about 1.8e308.
    const Case cases[] = {
        {"1 / 0", numbers::checkedDivide(1.0, 0.0)},
        {"0 / 0", numbers::checkedDivide(0.0, 0.0)},
        {"1 / -0", numbers::checkedDivide(1.0, -0.0)},
        {"1e308 / 1e-10", numbers::checkedDivide(1e308, 1e-10)},
        {"NaN / 2", numbers::checkedDivide(kNaN, 2.0)},
        {"ln 0", numbers::checkedLog(0.0)},
        {"ln -1", numbers::checkedLog(-1.0)},
        {"ln inf", numbers::checkedLog(kInf)},
        {"(-8) ^ (1/3)", numbers::checkedPow(-8.0, 1.0 / 3.0)},
        {"(-2) ^ 0.5", numbers::checkedPow(-2.0, 0.5)},
        {"0 ^ -1", numbers::checkedPow(0.0, -1.0)},
        {"10 ^ 400", numbers::checkedPow(10.0, 400.0)},
        {"exp 710", numbers::checkedExp(710.0)},
        {"1e308 * 10", numbers::checkedResult(1e308 * 10.0)},
        {"NaN", numbers::checkedResult(kNaN)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.actual.has_value()) << c.name;
}
