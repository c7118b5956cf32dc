/*
 * Turns a scenario's option fields into the arguments the analysis entries take: Boolean options
 * become "Y"/"N" letters joined in a fixed order, radio texts are matched by sameName or cut to
 * their first character, and single values are repeated once per X field. DescribeArguments fills
 * the scalar options, then describeFrequency adds the interval part through frequencyKind,
 * LowerInclusive and DefaultIntervals. FrequencyArgumentsOf repeats that interval logic for the
 * frequency analysis alone.
 */
#include "engine/dispatch/AdapterOptions.h"

#include "engine/frame/CPlenoraScenario.h"
#include "engine/frame/ColumnReaders.h"
#include "engine/dispatch/DispatchRoles.h"
#include "platform/db/Names.h"

namespace engine {

namespace {

using platform::db::sameName;
using platform::db::Value;

// Null counts as 0 instead of reaching readNumber, so a blank deviation or sign value does not
// stop the run.
double numberOrZero(const Value& v) { return v.isNull() ? 0.0 : readNumber(v); }

// Neither flag gives "-", which makes describeFrequency leave every frequency option untouched.
std::string frequencyKind(const CPlenoraScenario& s) {
    if (s.FreqN && s.FreqP)
        return "B";
    if (s.FreqN)
        return "N";
    return s.FreqP ? "P" : "-";
}

// The intervals of the descriptive statistics: kind, "C", display, bound, user start.
void describeFrequency(const CPlenoraScenario& s, describe::DescribeOptions& options) {
    const std::string kind = frequencyKind(s);
    if (kind == "-")
        return;
    // Example: FreqN alone, display "Count", lower-inclusive and default intervals give "N" + "C"
    // + "N" + "Y" + "N" = "NCNYN".
    options.strFreqOptions = kind + "C" + (sameName(s.FreqDispRadio, "Count") ? "N" : "Y") +
                             YesNoFlag(LowerInclusive(s)) + YesNoFlag(!DefaultIntervals(s));
    options.intFreqIntervals = s.InterV;
    if (!DefaultIntervals(s)) {
        options.dblFreqFirst = readNumber(s.FreqInit);
        options.dblFreqWidth = readNumber(s.FreqWidth);
    }
}

}  // namespace

std::string YesNoFlag(bool flag) { return flag ? "Y" : "N"; }

std::string CheckOneCompareField(const FieldRoles& roles) {
    if (roles.compareCount == 0)
        return "At least one Compare field must be assigned";
    if (roles.compareCount > 1)
        return "Only one Compare field may be assigned";
    return {};
}

std::string FirstLetter(const std::string& text) { return text.substr(0, 1); }

// Any other radio text, empty included, means user intervals; LowerInclusive likewise treats every
// text but "Lower" as upper-inclusive.
bool DefaultIntervals(const CPlenoraScenario& scenario) { return sameName(scenario.FreqGroupRadio, "Default"); }

bool LowerInclusive(const CPlenoraScenario& scenario) { return sameName(scenario.FreqIncRadio, "Lower"); }

describe::DescribeOptions DescribeArguments(const CPlenoraScenario& s, const FieldRoles& roles) {
    describe::DescribeOptions options;
    options.fWeightField = roles.hasW;
    options.intRange_b = s.Range;
    options.Var_a = s.VarStd ? s.VarNRadio : "";
    options.intSum_b = s.Sum;
    options.intCalcMeans_b = s.Mean;
    options.intCalcSkew_b = s.Skew;
    options.intCalcMode_b = s.Mode;
    // Switched-off options become "-" ("" for Var_a); switched-on ones carry the radio's first
    // letter, or for Var_a its whole text.
    options.strPcntiles = s.Percentile ? FirstLetter(s.PercentileRadio) : "-";
    options.strConInt = s.CI ? FirstLetter(s.CITypeRadio) : "-";
    options.int95_b = s.CI95;
    options.intCIUser = s.CIUser.isNull() ? std::int16_t{0} : readSmallInteger(s.CIUser);
    // Clamping a negative X count to 0 keeps the unsigned cast from wrapping; with three X fields
    // each array holds three copies of its one value.
    const auto fields = static_cast<std::size_t>(std::max<std::int16_t>(roles.xCount, 0));
    options.dblPopDev.assign(fields, numberOrZero(s.CIStdDev));
    options.tTest_b = s.TTestMean;
    options.dblPopMean.assign(fields, s.TTestValue);
    describeFrequency(s, options);
    return options;
}

FrequencyArguments FrequencyArgumentsOf(const CPlenoraScenario& s) {
    FrequencyArguments arguments;
    // Example: FreqSum off, upper-inclusive and user intervals give "-" + "N" + "Y" = "-NY".
    arguments.strFreqOptions =
        std::string(s.FreqSum ? "S" : "-") + YesNoFlag(LowerInclusive(s)) + YesNoFlag(!DefaultIntervals(s));
    arguments.intFreqIntervals = s.InterV;
    if (!DefaultIntervals(s)) {
        arguments.dblFreqFirst = readNumber(s.FreqInit);
        arguments.dblFreqWidth = readNumber(s.FreqWidth);
    }
    return arguments;
}

std::string GroupCalcType(const CPlenoraScenario& s) { return sameName(s.CalcType, "TWO SAMPLE T-TEST") ? "T" : "A"; }

std::string CompareOptions(const CPlenoraScenario& s) {
    // The fifth letter is always "N"; all four flags set give "YYYYN".
    return YesNoFlag(s.CountXY) + YesNoFlag(s.MeanXY) + YesNoFlag(s.CorrXY) + YesNoFlag(s.TTest) + "N";
}

std::string MatrixOptions(const CPlenoraScenario& s) {
    std::string letters;
    for (bool flag : {s.MCnt, s.MMis, s.MMean, s.MDev, s.MCov, s.MCor, s.MR2, s.MT, s.MProb})
        letters += YesNoFlag(flag);
    return letters;
}

std::string CrosstabOptions(const CPlenoraScenario& s) {
    std::string letters;
    for (bool flag : {s.XRowPCnt, s.XColPcnt, s.XTotPcnt, s.XExpectPcnt, s.XExpect, s.XChi})
        letters += YesNoFlag(flag);
    return letters;
}

std::int16_t PairedYPosition(const FieldRoles& roles) {
    // Example: one group, no compare and two X fields give 1 + 0 + 2 + 1 = 4.
    return static_cast<std::int16_t>(roles.groupCount + roles.compareCount + roles.xCount + 1);
}

SignFitArguments SignFitArgumentsOf(const std::string& mode, const CPlenoraScenario& s) {
    SignFitArguments arguments;
    arguments.fFit = sameName(mode, "Fit");
    // Fit mode sets only the three fit tests, sign mode only the sign fields; the other side keeps
    // its false and 0 defaults.
    if (arguments.fFit) {
        arguments.intFitTests = {s.FitUniform, s.FitNormal, s.FitPoisson};
        return arguments;
    }
    arguments.fMean = s.SignMean;
    arguments.fMedian = s.SignMedian;
    arguments.fCustom = s.SignCustom;
    arguments.dblCustom = numberOrZero(s.SignValue);
    return arguments;
}

}  // namespace engine
