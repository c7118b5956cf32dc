// Scenario options as the adapters pass them to their analyses.
#include <gtest/gtest.h>

#include "engine/dispatch/AdapterOptions.h"
#include "engine/frame/CPlenoraScenario.h"
#include "engine/dispatch/DispatchRoles.h"
#include "engine/frame/EngineError.h"

namespace {

using platform::db::Value;

// xCount 3 sets how many per-field entries DescribeArguments is expected to return. The interval
// count, start and width are what Custom grouping should pass through.
struct AdapterOptions : ::testing::Test {
    engine::CPlenoraScenario s;
    engine::FieldRoles roles;

    void SetUp() override {
        roles.xCount = 3;
        s.InterV = 8;
        s.FreqInit = 2.5;
        s.FreqWidth = 0.5;
    }
};

// Custom grouping alone passes nothing: with no frequency flag set by the test, the options are
// "-" and the interval, start and width are all zero.
TEST_F(AdapterOptions, DescribeWithoutFrequenciesPassesNoIntervals) {
    s.FreqGroupRadio = "Custom";
    const auto o = engine::DescribeArguments(s, roles);
    EXPECT_EQ(o.strFreqOptions, "-");
    EXPECT_EQ(o.intFreqIntervals, 0);
    EXPECT_EQ(o.dblFreqFirst, 0);
    EXPECT_EQ(o.dblFreqWidth, 0);
}

TEST_F(AdapterOptions, DescribeFrequencyLetters) {
    struct Case { bool n, p; const char* display; const char* bound; const char* grouping; const char* letters;
                  double first, width; };
    // The first letter is B for both flags and P or N for one. The third is Y only for an upper
    // bound. The last two are YN for default and NY for custom grouping, which alone passes start
    // 2.5 and width 0.5. Radio texts match regardless of case.
    for (const Case& c : {Case{false, true, "Count", "lower", "Default", "PCNYN", 0, 0},
                          Case{true, true, "Percent", "Upper", "Custom", "BCYNY", 2.5, 0.5},
                          Case{true, false, "count", "LOWER", "default", "NCNYN", 0, 0}}) {
        s.FreqN = c.n;
        s.FreqP = c.p;
        s.FreqDispRadio = c.display;
        s.FreqIncRadio = c.bound;
        s.FreqGroupRadio = c.grouping;
        const auto o = engine::DescribeArguments(s, roles);
        EXPECT_EQ(o.strFreqOptions, c.letters);
        EXPECT_EQ(o.intFreqIntervals, 8);
        EXPECT_EQ(o.dblFreqFirst, c.first) << c.letters;
        EXPECT_EQ(o.dblFreqWidth, c.width) << c.letters;
    }
}

// With VarStd, Percentile and CI off the choices are empty or "-". Once on, the variance text is
// passed whole, while percentiles and interval type keep only their first letter.
TEST_F(AdapterOptions, DescribeStatisticChoices) {
    s.VarNRadio = "N-1";
    s.PercentileRadio = "Deciles";
    s.CITypeRadio = "t-dist";
    auto o = engine::DescribeArguments(s, roles);
    EXPECT_EQ(o.Var_a, "");
    EXPECT_EQ(o.strPcntiles, "-");
    EXPECT_EQ(o.strConInt, "-");
    s.VarStd = s.Percentile = s.CI = true;
    o = engine::DescribeArguments(s, roles);
    EXPECT_EQ(o.Var_a, "N-1");
    EXPECT_EQ(o.strPcntiles, "D");
    EXPECT_EQ(o.strConInt, "t");
}

// Each of the three X fields gets the same mean 4.5 and deviation. A Null deviation or user level
// becomes 0. The level rounds half to even: 90.5 gives 90, 91.5 gives 92.
TEST_F(AdapterOptions, DescribeGivesEveryDataFieldTheOneValueOfTheScenario) {
    s.TTestValue = 4.5;
    s.CIStdDev = Value();
    s.CIUser = Value();
    auto o = engine::DescribeArguments(s, roles);
    EXPECT_EQ(o.dblPopDev, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(o.dblPopMean, (std::vector<double>{4.5, 4.5, 4.5}));
    EXPECT_EQ(o.intCIUser, 0);
    s.CIStdDev = 1.25;
    struct Case { double user; std::int16_t band; };
    for (const Case& c : {Case{90.5, 90}, Case{91.5, 92}, Case{99.0, 99}}) {
        s.CIUser = c.user;
        o = engine::DescribeArguments(s, roles);
        EXPECT_EQ(o.intCIUser, c.band) << c.user << " rounds half to even";
    }
    EXPECT_EQ(o.dblPopDev, (std::vector<double>{1.25, 1.25, 1.25}));
}

// A Null start under Custom grouping with a frequency flag makes both builders throw EngineError
// instead of passing 0.
TEST_F(AdapterOptions, AUserStartThatIsNullFailsTheAdapter) {
    s.FreqP = true;
    s.FreqGroupRadio = "Custom";
    s.FreqInit = Value();
    EXPECT_THROW(engine::DescribeArguments(s, roles), engine::EngineError);
    EXPECT_THROW(engine::FrequencyArgumentsOf(s), engine::EngineError);
}

TEST_F(AdapterOptions, FrequencyLetters) {
    struct Case { bool sum; const char* bound; const char* grouping; const char* letters; double first; };
    // The first letter is S with FreqSum and "-" without; the start 2.5 is passed only with Custom
    // grouping.
    for (const Case& c : {Case{false, "Lower", "Default", "-YN", 0}, Case{true, "Upper", "Custom", "SNY", 2.5}}) {
        s.FreqSum = c.sum;
        s.FreqIncRadio = c.bound;
        s.FreqGroupRadio = c.grouping;
        const auto a = engine::FrequencyArgumentsOf(s);
        EXPECT_EQ(a.strFreqOptions, c.letters);
        EXPECT_EQ(a.intFreqIntervals, 8);
        EXPECT_EQ(a.dblFreqFirst, c.first);
    }
}

// With all flags off every letter is N. Four compare flags give YYYYN. MCor and MProb set the
// sixth and ninth matrix letters, and XRowPCnt and XChi the first and sixth crosstab letters.
TEST_F(AdapterOptions, OptionLettersOfTheComparisons) {
    EXPECT_EQ(engine::CompareOptions(s), "NNNNN");
    s.CountXY = s.MeanXY = s.CorrXY = s.TTest = true;
    EXPECT_EQ(engine::CompareOptions(s), "YYYYN");
    s.MCor = s.MProb = true;
    EXPECT_EQ(engine::MatrixOptions(s), "NNNNNYNNY");
    s.XRowPCnt = s.XChi = true;
    EXPECT_EQ(engine::CrosstabOptions(s), "YNNNNY");
}

// Only the full name, in any case, selects T. A prefix such as Two Sample, like any other name,
// gives A.
TEST_F(AdapterOptions, GroupScenariosChooseTheTTestOnlyByName) {
    struct Case { const char* name; const char* kind; };
    for (const Case& c : {Case{"Two Sample T-Test", "T"}, Case{"TWO SAMPLE T-TEST", "T"}, Case{"ANOVA", "A"},
                          Case{"Two Sample", "A"}}) {
        s.CalcType = c.name;
        EXPECT_EQ(engine::GroupCalcType(s), c.kind) << c.name;
    }
}

// Mode names match regardless of case. Fit mode uses the fit tests, FitNormal being the second of
// three, and ignores the sign settings. Sign mode does the reverse, and a Null SignValue gives 0.
TEST_F(AdapterOptions, SignAndFitModes) {
    s.FitNormal = s.SignMedian = true;
    s.SignValue = 3.5;
    auto a = engine::SignFitArgumentsOf("fit", s);
    EXPECT_TRUE(a.fFit);
    EXPECT_EQ(a.intFitTests, (std::array<bool, 3>{false, true, false}));
    EXPECT_FALSE(a.fMedian);
    EXPECT_EQ(a.dblCustom, 0);
    a = engine::SignFitArgumentsOf("Sign", s);
    EXPECT_FALSE(a.fFit);
    EXPECT_EQ(a.intFitTests, (std::array<bool, 3>{}));
    EXPECT_TRUE(a.fMedian);
    EXPECT_EQ(a.dblCustom, 3.5);
    s.SignValue = Value();
    EXPECT_EQ(engine::SignFitArgumentsOf("Sign", s).dblCustom, 0);
}

// The expected positions are one more than the group, compare and X counts together: 1 + 1 + 2 + 1
// = 5, or 4 without the compare field.
TEST_F(AdapterOptions, ThePairedYFieldFollowsTheCompareFieldsToo) {
    roles.groupCount = 1;
    roles.compareCount = 1;
    roles.xCount = 2;
    EXPECT_EQ(engine::PairedYPosition(roles), 5);
    roles.compareCount = 0;
    EXPECT_EQ(engine::PairedYPosition(roles), 4);
}

// An empty text has no first letter and yields an empty string.
TEST(AdapterLetters, YesNoAndFirstLetter) {
    EXPECT_EQ(engine::YesNoFlag(true), "Y");
    EXPECT_EQ(engine::YesNoFlag(false), "N");
    EXPECT_EQ(engine::FirstLetter("Percentiles"), "P");
    EXPECT_EQ(engine::FirstLetter(""), "");
}

}  // namespace
