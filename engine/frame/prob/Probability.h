#pragma once
#include <string>
#include <string_view>

namespace engine::prob {

// What the published methods Probability and ProbInverse answer. A non-empty `message` is
// the text the engine shows through its critical message box (whatever ShowErrors says);
// Probability sounds one beep of its own before showing it.
struct ProbabilityAnswer {
    double value = 0.0;
    std::string message;
};

// The tail probability of a statistic; only the first letter of the type counts.
// For "Z" the two-tailed probability P(|Z| > v).
ProbabilityAnswer Probability(std::string_view strProbType, double dblTestValue, double dblDegreesOfFreedom1,
                              double dblDegreesOfFreedom2);

// The statistic whose tail probability is dblProbability (for "Z" the two-tailed
// critical value). 0 when it cannot be found.
ProbabilityAnswer ProbInverse(std::string_view strProbType, double dblProbability, double dblDegreesOfFreedom1,
                              double dblDegreesOfFreedom2);

}  // namespace engine::prob
