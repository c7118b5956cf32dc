#pragma once
// How the scenario adapters turn a scenario's options into the arguments of its
// analysis: flags into letters, radio texts into their first letter, one value into
// an array with one element per data field. Texts compare without regard to case.
#include <array>
#include <cstdint>
#include <string>

#include "engine/describe/DescribeOptions.h"

namespace engine {

class CPlenoraScenario;
struct FieldRoles;

// "Y" for a set flag, else "N".
std::string YesNoFlag(bool flag);

// "" when the scenario has exactly one compare field, else the message that ends the
// run: the two-sample and k-sample tests split by it, the crosstab takes it as columns.
std::string CheckOneCompareField(const FieldRoles& roles);

// The first character of a text; "" for an empty one.
std::string FirstLetter(const std::string& text);

// The frequency intervals start at a computed default rather than at FreqInit.
bool DefaultIntervals(const CPlenoraScenario& scenario);
// A value on an interval's bound belongs to the interval above it.
bool LowerInclusive(const CPlenoraScenario& scenario);

// Every argument of the descriptive statistics. With default intervals the start and
// width are left 0 for the caller to compute. Fails (run-time error 94) when a user
// start or width is Null.
describe::DescribeOptions DescribeArguments(const CPlenoraScenario& scenario, const FieldRoles& roles);

struct FrequencyArguments {
    std::string strFreqOptions;
    std::int16_t intFreqIntervals = 0;
    double dblFreqFirst = 0;
    double dblFreqWidth = 0;
};

// The frequency distribution's letters and intervals, as DescribeArguments leaves them.
FrequencyArguments FrequencyArgumentsOf(const CPlenoraScenario& scenario);

// "A" analysis of variance or "T" two-sample t-test.
std::string GroupCalcType(const CPlenoraScenario& scenario);
std::string CompareOptions(const CPlenoraScenario& scenario);
std::string MatrixOptions(const CPlenoraScenario& scenario);
std::string CrosstabOptions(const CPlenoraScenario& scenario);

struct SignFitArguments {
    bool fFit = false;
    std::array<bool, 3> intFitTests{};
    bool fMean = false;
    bool fMedian = false;
    bool fCustom = false;
    double dblCustom = 0;
};

// Where the paired tests find the Y field in the list: after the group, compare and X
// fields, whichever of them the scenario has.
std::int16_t PairedYPosition(const FieldRoles& roles);

// Mode "Fit" the goodness-of-fit tests, any other the sign tests.
SignFitArguments SignFitArgumentsOf(const std::string& mode, const CPlenoraScenario& scenario);

}  // namespace engine
