#pragma once
// The least-squares fits of the three regressions and the statistics they share.
//
// Every fit works on weighted cross products of its variables: the regressors, then the
// constant 1 (the intercept) at position k + 1, then Y at k + 2, S(i, j) = Σ w·vi·vj,
// accumulated in the upper triangle only. W = S(k+1, k+1) stands in for the number of
// observations, so the residual degrees of freedom W − k − 1 (W − k through the origin)
// may be fractional. A fit is computed only when the residual degrees of freedom are
// above 0, Y varies and every tested regressor varies, the normal equations are regular
// at the tolerance of the Gauss-Jordan reduction, and the residual sum of squares is not
// clearly negative (a value above −1e-12 counts as 0, an exact fit); otherwise the row
// keeps its key and count columns only.
//
// The three fits differ where noted in their comments; each follows its own arithmetic
// (which differences are decimal, which quotients double) so that its figures come out
// the same way in every run.
#include <optional>
#include <vector>

#include "engine/frame/prob/ProbZValue.h"
#include "engine/models/Matrix.h"

namespace engine {
class Kestrova;
}

namespace engine::models {

struct CoefficientCells {
    std::optional<double> b, se, beta, t, prob;
};

// The statistic cells of one output row of a regression; a cell without a value is Null.
struct RegressionCells {
    std::optional<double> intercept, seIntercept, tIntercept, probIntercept;
    std::vector<CoefficientCells> coefficients;
    std::optional<double> multipleR, rSquare, adjRSquare, stdError;
    std::optional<double> regressionDF, residualDF, totalDF, regressionSS, residualSS, totalSS, regressionMS,
        residualMS, fValue, prob;

    // The intercept (0 through the origin) and every coefficient, when all are numbers:
    // what the residuals are estimated from.
    bool usable() const;
};

struct FitSettings {
    bool intercept = true;
    Kestrova* plenora = nullptr;
    const CZValue* probability = nullptr;
};

// Several regressors at once (the multiple regression). S holds rows 1..k+1 and columns
// 1..k+2; sumWY2 is Σ w·y².
std::optional<RegressionCells> FitMultiple(Matrix S, double sumWY2, int k, const FitSettings& settings);

// The powers X¹..X^k of one field (the polynomial regression): T as S above for the
// variables X¹..X^k, 1, Y; Q = Σ w·y². Only the plain X is tested for spread, and every
// diagonal element of the inverse must be positive.
std::optional<RegressionCells> FitPolynomial(const Matrix& T, double Q, int k, const FitSettings& settings);

// One field (the simple regression): T of order 1 (Σ w·x², Σ w·x, Σ w·x·y; W, Σ w·y) and
// Q = Σ w·y².
std::optional<RegressionCells> FitSimple(const Matrix& T, double Q, const FitSettings& settings);

}  // namespace engine::models
