/*
 * Backs the published Probability and ProbInverse. Each reduces the type to its first letter,
 * checks it, and hands it to a fresh CZValue. For Z, the central area becomes the two-tailed
 * probability and back. Input errors come back as a message with a value of 0, not as an
 * exception.
 */
#include "engine/frame/prob/Probability.h"

#include <cctype>

#include "engine/frame/prob/ProbZValue.h"

namespace engine::prob {
namespace {

constexpr std::string_view kTypeLetters = "ZTCF";

// The first character in upper case; empty for an empty type.
std::string letterOf(std::string_view type) {
    if (type.empty())
        return {};
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(type.front()))));
}

// An empty letter counts as known, as a search for an empty text within "ZTCF" finds it.
bool knownLetter(const std::string& letter) {
    return letter.empty() || kTypeLetters.find(letter) != std::string_view::npos;
}

}  // namespace

ProbabilityAnswer Probability(std::string_view strProbType, double dblTestValue, double dblDegreesOfFreedom1,
                              double dblDegreesOfFreedom2) {
    const std::string letter = letterOf(strProbType);
    // So "t-test" is accepted as T, while "x" gets the syntax message. An empty type passes and
    // yields 0, since Zelmar_CalcProb knows no empty type.
    if (!knownLetter(letter))
        return {0.0, "Probability Calculation Syntax Error\r\n\r\nProbability type: " + std::string(strProbType) +
                         " not expected"};
    const double p = CZValue().Zelmar_CalcProb(letter, dblTestValue, dblDegreesOfFreedom1, dblDegreesOfFreedom2);
    // For Z, 1 minus the central area gives P(|Z| > v); v = 1 gives about 0.317.
    return {letter == "Z" ? 1.0 - p : p, {}};
}

ProbabilityAnswer ProbInverse(std::string_view strProbType, double dblProbability, double dblDegreesOfFreedom1,
                              double dblDegreesOfFreedom2) {
    const std::string letter = letterOf(strProbType);
    std::string message;
    // The type is checked before the probability, so at most one message is given.
    if (!knownLetter(letter))
        message = "Probability type: " + std::string(strProbType) + " not expected.";
    else if (dblProbability <= 0.0 || dblProbability >= 1.0)
        message = "Probability value must greater than 0 and less than 1.";
    if (!message.empty())
        return {0.0, "Inverse Probability Calculation Syntax Error\r\n\r\n" + message};
    // For Z the search wants the central area: 0.05 becomes 0.95, found near 1.96.
    const double q = letter == "Z" ? 1.0 - dblProbability : dblProbability;
    const auto value = CZValue().Zelmar_FindValue(letter, q, dblDegreesOfFreedom1, dblDegreesOfFreedom2, true);
    // A failed search gives 0 without a message.
    return {value.value_or(0.0), {}};
}

}  // namespace engine::prob
