/*
 * Checks Probability and ProbInverse, which give a tail probability or a critical value for the
 * types Z, T, C and F, together with a message. It also checks the CZValue routines beneath them.
 * Every refused input gives value 0 and a syntax-error message, while accepted input leaves the
 * message empty. The log-factorial tests show the order the code needs: Zelmar_FactorialInit must
 * fill the cache before LogFactorial reads small arguments from it.
 */
#include "engine/frame/prob/Probability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/frame/prob/ProbZValue.h"

namespace {

using engine::prob::ProbInverse;
using engine::prob::Probability;

// Expected values and their tolerances (one unit of the last digit given) are the worked
// values of the probability functions' description.
struct Case {
    const char* type;
    double value;
    double df1;
    double df2;
    double expected;
    double tolerance;
};

TEST(Probability, TailProbabilitiesOfTheFourDistributions) {
    // Z, T and F are two-tailed and C is one-tailed. Zero degrees of freedom give 0, a negative F
    // gives the same tail as its positive, and Probability reads only the first letter in either
    // case, so t and Tee act as T. An empty type gives 0 with no message.
    for (const Case& c : {Case{"Z", 1.96, 0, 0, 0.0499958, 1e-7}, Case{"Z", 0.0, 0, 0, 1.0, 0.0},
                          Case{"Z", 7.0, 0, 0, 0.0, 0.0},
                          Case{"Z", -1.0, 0, 0, 1.0, 0.0},  // a negative value has a central area of 0
                          Case{"T", 2.228, 10, 0, 0.05001, 1e-5}, Case{"T", 0.0, 10, 0, 1.0, 1e-15},
                          Case{"T", 2.228, 0, 0, 0.0, 0.0}, Case{"C", 3.841, 1, 0, 0.05, 1e-4},
                          Case{"C", 18.307, 10, 0, 0.05, 1e-4}, Case{"C", 0.0, 4, 0, 1.0, 1e-15},
                          Case{"C", -2.0, 4, 0, 1.0, 1e-15}, Case{"F", 4.96, 1, 10, 0.0501, 1e-4},
                          Case{"F", -4.96, 1, 10, 0.0501, 1e-4}, Case{"t", 2.228, 10, 0, 0.05001, 1e-5},
                          Case{"Tee", 2.228, 10, 0, 0.05001, 1e-5}, Case{"", 2.228, 10, 0, 0.0, 0.0}}) {
        const auto answer = Probability(c.type, c.value, c.df1, c.df2);
        EXPECT_NEAR(answer.value, c.expected, c.tolerance) << c.type << " " << c.value;
        EXPECT_EQ(answer.message, "") << c.type;
    }
}

TEST(Probability, UnknownTypeIsASyntaxErrorAndZero) {
    const auto answer = Probability("Q", 1.96, 0, 0);
    EXPECT_EQ(answer.value, 0.0);
    // The message quotes the type whole, as given, even though only its first letter is judged.
    EXPECT_EQ(answer.message, "Probability Calculation Syntax Error\r\n\r\nProbability type: Q not expected");
    EXPECT_EQ(Probability("Quick", 1.0, 0, 0).message,
              "Probability Calculation Syntax Error\r\n\r\nProbability type: Quick not expected");
}

TEST(ProbInverse, CriticalValuesOfTheFourDistributions) {
    // Zero degrees of freedom for T or C give 0 with an empty message rather than a refusal.
    for (const Case& c : {Case{"Z", 0.05, 0, 0, 1.959964, 1e-6}, Case{"T", 0.05, 10, 0, 2.228139, 1e-6},
                          Case{"T", 0.05, 1, 0, 12.7062, 1e-4},  // far beyond the starting point 3
                          Case{"C", 0.05, 1, 0, 3.841459, 1e-6}, Case{"C", 0.05, 10, 0, 18.307038, 1e-6},
                          Case{"F", 0.05, 1, 10, 4.964603, 1e-6}, Case{"F", 0.05, 5, 20, 2.710890, 1e-6},
                          Case{"t", 0.05, 10, 0, 2.228139, 1e-6},
                          Case{"T", 0.05, 0, 0, 0.0, 0.0}, Case{"C", 0.05, 0, 0, 0.0, 0.0}}) {
        const auto answer = ProbInverse(c.type, c.value, c.df1, c.df2);
        EXPECT_NEAR(answer.value, c.expected, c.tolerance) << c.type << " " << c.df1 << " " << c.df2;
        EXPECT_EQ(answer.message, "") << c.type;
    }
}

TEST(ProbInverse, RefusesAnUnknownTypeAndProbabilitiesOutsideZeroAndOne) {
    const std::string head = "Inverse Probability Calculation Syntax Error\r\n\r\n";
    const auto unknown = ProbInverse("Q", 0.05, 1, 0);
    EXPECT_EQ(unknown.value, 0.0);
    EXPECT_EQ(unknown.message, head + "Probability type: Q not expected.");
    // The ends 0 and 1 are refused along with values beyond them, and the message is compared word
    // for word.
    for (double p : {0.0, 1.0, -0.5, 1.5}) {
        const auto answer = ProbInverse("T", p, 10, 0);
        EXPECT_EQ(answer.value, 0.0) << p;
        EXPECT_EQ(answer.message, head + "Probability value must greater than 0 and less than 1.") << p;
    }
}

// Unlike Probability, Zelmar_CalcProb needs the whole type, so Tee and T-test give 0. A lower-case
// z is accepted but gives the central area 1 - tail.
TEST(CZValue, CalcProbComparesTheWholeType) {
    const engine::CZValue z;
    EXPECT_EQ(z.Zelmar_CalcProb("Tee", 2.228, 10, 0), 0.0);
    EXPECT_EQ(z.Zelmar_CalcProb("T-test", 2.228, 10, 0), 0.0);
    EXPECT_NEAR(z.Zelmar_CalcProb("z", 1.96, 0, 0), 1.0 - 0.0499958, 1e-7);  // the central area
}

TEST(CZValue, KolmogorovSmirnovTail) {
    const engine::CZValue z;
    // The tail is exactly 1 at 0.2 and exactly 0 at 3.2, with values like 0.049486 at 1.36 in
    // between.
    for (const Case& c : {Case{"", 0.2, 0, 0, 1.0, 0.0}, Case{"", 0.5, 0, 0, 0.963945, 1e-6},
                          Case{"", 1.0, 0, 0, 0.270000, 1e-6}, Case{"", 1.36, 0, 0, 0.049486, 1e-6},
                          Case{"", 3.2, 0, 0, 0.0, 0.0}})
        EXPECT_NEAR(z.Zelmar_CalcKSProb(c.value), c.expected, c.tolerance) << c.value;
}

TEST(CZValue, BinomialAndPoissonThroughTheLogFactorials) {
    engine::CZValue z;
    z.Zelmar_FactorialInit();
    EXPECT_NEAR(z.Zelmar_Binomial(5, 2), 10.0, 1e-9);
    // C(40,20) is about 1.378e11, so the tolerance of 100 allows a relative error near 1e-9.
    EXPECT_NEAR(z.Zelmar_Binomial(40, 20), 1.378465288e11, 1.0e2);  // factorials beyond the cache
    // Zelmar_Poisson takes the mean and its log: mean 2 and y 3 give e^-2 * 8 / 6 ≈ 0.180447.
    EXPECT_NEAR(z.Zelmar_Poisson(2.0, std::log(2.0), 3), 0.180447, 1e-6);
    EXPECT_NEAR(z.LogFactorial(10), std::log(3628800.0), 1e-12);
    // A negative argument gives 0 rather than failing.
    EXPECT_EQ(z.LogFactorial(-1), 0.0);
}

TEST(CZValue, LogFactorialsNeedTheirCache) {
    engine::CZValue z;
    // Without Zelmar_FactorialInit, a small argument throws out_of_range when it reads the empty
    // cache.
    EXPECT_THROW(z.LogFactorial(5), std::out_of_range);
    EXPECT_NO_THROW(z.LogFactorial(40));  // beyond the cache: from GammaLn
}

TEST(CZValue, FindValueFailsWithoutABracket) {
    const engine::CZValue z;
    // A first degrees of freedom of 0, or an unknown type, finds no bracket, so the search returns
    // an empty optional.
    EXPECT_FALSE(z.Zelmar_FindValue("F", 0.05, 0, 10, true).has_value());
    EXPECT_FALSE(z.Zelmar_FindValue("Q", 0.05, 1, 1, true).has_value());
}

}  // namespace
