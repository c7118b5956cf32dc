#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine::describe {

// The options of Zelmar_Describe (its arguments 6 to 23), as the scenario adapter passes
// them. Texts are compared without regard to case.
struct DescribeOptions {
    bool fWeightField = false;
    bool intRange_b = false;             // minimum, maximum, range
    std::string Var_a;                   // "" none, "N-1" sample, any other text population
    bool intSum_b = false;               // sums
    bool intCalcMeans_b = false;         // geometric and harmonic means, RMS
    bool intCalcSkew_b = false;          // skewness and kurtosis
    bool intCalcMode_b = false;          // mode and its count
    std::string strPcntiles = "-";       // "M", "Q", "5", "D", "P"; anything else none
    std::string strConInt = "-";         // band type "t" or "N"; anything else none
    bool int95_b = false;                // a 95 % band
    std::int16_t intCIUser = 0;          // a further band at this level in percent, when > 0
    std::vector<double> dblPopDev;       // per data field: known standard deviation ("N" bands)
    bool tTest_b = false;                // one-sample t-test of the mean
    std::vector<double> dblPopMean;      // per data field: hypothesised mean
    std::string strFreqOptions = "-";    // five frequency letters, or "-"
    std::int16_t intFreqIntervals = 0;
    double dblFreqFirst = 0.0;
    double dblFreqWidth = 0.0;
};

}  // namespace engine::describe
