/*
 * Inverts Zelmar_CalcProb. InverseSearch brackets the statistic between 0 and a start that depends
 * on the distribution, then narrows the bracket by false position with the Illinois halving until
 * the offset from dblProb is within the tolerance. Probabilities, offsets and the step's ratio go
 * through the checked helpers, so a failing step ends the search through ArithmeticFailure, which
 * Zelmar_FindValue turns into nothing.
 */
#include <cmath>

#include "engine/frame/prob/ProbArithmetic.h"
#include "engine/frame/prob/ProbDistribution.h"
#include "engine/frame/prob/ProbZValue.h"

namespace engine {
namespace {

constexpr double kAccurateTolerance = 2e-15;
constexpr double kTolerance = 1e-12;
// The accurate search settles for the plain tolerance after this many steps.
constexpr int kAccurateSteps = 1000;
// Neither the raising of the start nor the search runs longer than this.
constexpr int kStepLimit = 10000;

class InverseSearch {
public:
    // The accurate search starts at 2e-15 and may relax later; the plain one keeps 1e-12
    // throughout.
    InverseSearch(const CZValue& z, std::string_view type, double prob, double df1, double df2, bool accurate)
        : z_(z), type_(type), prob_(prob), df1_(df1), df2_(df2), accurate_(accurate),
          eps_(accurate ? kAccurateTolerance : kTolerance) {}

    std::optional<double> run() {
        double lo = 0.0;
        const std::optional<double> startHi = upperStart();
        if (!startHi)
            return std::nullopt;
        double hi = *startHi;
        double fLo = offset(lo);
        double fHi = offset(hi);
        double fPrev = 0.0;
        double xPrev = 0.0;
        while (steps_ < kStepLimit) {
            // Outside [lo, hi] while fLo and fHi share a sign: then it is a secant search.
            const double x = prob::decimalDifferenceRatio(prob::finite(lo * fHi), prob::finite(hi * fLo), fHi, fLo);
            const double fX = offset(x);
            // The search has converged when the offset itself is small, or when it barely differs
            // from the hi side's offset.
            if (std::abs(fX) <= eps_ || std::abs(prob::decimalDifference(fX, fHi)) <= eps_)
                return x;
            // An xPrev of 0 marks the first pass, so no earlier point is compared then.
            if (xPrev != 0.0 && std::abs(prob::decimalDifference(xPrev, x)) <= eps_)
                return x;
            // The sign of fX times fLo tells which end x replaces; an exact 0 means x is a root.
            const double s = fX * fLo;
            if (s == 0.0)
                return x;
            if (s < 0.0) {
                hi = x;
                fHi = fX;
                // When the new point has the same sign as the last one, the same end has moved
                // twice, so the kept end's value is halved (Illinois) to pull the next guess
                // towards it. fPrev starts at 0, so the first pass never halves.
                if (fPrev * fX > 0.0)
                    fLo /= 2.0;
            } else {
                lo = x;
                fLo = fX;
                if (fPrev * fX > 0.0)
                    fHi /= 2.0;
            }
            fPrev = fX;
            xPrev = x;
            countStep();
        }
        return std::nullopt;
    }

private:
    double probability(double v) const { return z_.Zelmar_CalcProb(type_, v, df1_, df2_); }
    double offset(double v) const { return prob::decimalDifference(probability(v), prob_); }

    void countStep() {
        ++steps_;
        // Once steps_ reaches 1000, the accurate tolerance gives way to 1e-12 so the search can
        // still finish.
        if (accurate_ && steps_ + 1 > kAccurateSteps)
            eps_ = kTolerance;
    }

    // For "C" and "F" the start is raised by 1 until its tail is no longer above dblProb.
    std::optional<double> upperStart() const {
        const auto distribution = prob::distributionNamed(type_);
        // For an unknown type, a start of 0 leaves no bracket.
        if (!distribution)
            return 0.0;
        switch (*distribution) {
        case prob::Distribution::T:
            return 3.0;
        case prob::Distribution::Z:
            return 4.0;
        case prob::Distribution::C:
            return raised(df1_);
        case prob::Distribution::F:
            if (df1_ > 0.0 && df2_ > 0.0)
                return raised(df1_ / df2_);
            return 0.0;
        }
        return 0.0;
    }

    std::optional<double> raised(double hi) const {
        // Example: for C with DF1 = 1 and dblProb 0.05, the tails at 1, 2 and 3 are about 0.32,
        // 0.16 and 0.08, and at 4 about 0.046, so the start is 4. After 10000 raises it gives up.
        for (int raises = 0; probability(hi) > prob_; hi += 1.0)
            if (++raises >= kStepLimit)
                return std::nullopt;
        return hi;
    }

    const CZValue& z_;
    std::string_view type_;
    double prob_, df1_, df2_;
    bool accurate_;
    double eps_;
    int steps_ = 0;
};

}  // namespace

std::optional<double> CZValue::Zelmar_FindValue(std::string_view strProbType, double dblProb, double DF1, double DF2,
                                                bool fAccurate) const {
    try {
        return InverseSearch(*this, strProbType, dblProb, DF1, DF2, fAccurate).run();
    } catch (const prob::ArithmeticFailure&) {
        return std::nullopt;
    }
}

}  // namespace engine
