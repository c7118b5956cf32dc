#include "engine/models/RegressionStatistics.h"

#include <cmath>

#include "engine/models/CMatrix.h"
#include "engine/models/ModelArithmetic.h"

namespace engine::models {

namespace {

constexpr double kExactFit = -1e-12;

// An SSres between −1e-12 and 0 is the rounding of an exact fit; one at −1e-12 or
// below means the solution cannot be trusted.
std::optional<double> settledResidual(double SSres) {
    if (SSres > kExactFit && SSres < 0)
        return 0.0;
    if (SSres < 0)
        return std::nullopt;
    return SSres;
}

double tProbability(const FitSettings& s, double t, double df) {
    return s.probability->Zelmar_CalcProb("T", t, df, 0);
}

// b / SE and its two-tailed probability; t is 0 when SE is 0 (an exact fit), and neither
// exists when SE could not be formed.
void setTest(std::optional<double>& t, std::optional<double>& prob, double b, std::optional<double> se,
             double dfres, const FitSettings& s) {
    if (!se)
        return;
    t = *se > 0 ? b / *se : 0.0;
    prob = tProbability(s, *t, dfres);
}

struct FitSums {
    double W = 0;
    int k = 0;
    double dfres = 0;
    double SStot = 0;
    double SSres = 0;
};

// The goodness-of-fit summary and the analysis of variance of the regression. The simple
// regression forms 1 − SSres/SStot and the adjusted R² in the decimal and writes a
// multiple R of 0; the others use doubles and leave it Null.
void summarise(RegressionCells& cells, const FitSums& f, const FitSettings& s, bool simpleForm) {
    cells.stdError = rootOf(f.SSres / f.dfres);
    const double share = f.SSres / f.SStot;
    const double R2 = simpleForm ? decimalDifference(1.0, share) : 1.0 - share;
    cells.rSquare = R2;
    if (simpleForm ? R2 >= 0 : R2 > 0)
        cells.multipleR = std::sqrt(R2);
    if (f.W > f.k + 1) {
        const double penalty = (1.0 - R2) * f.k / (f.W - f.k - 1);
        cells.adjRSquare = simpleForm ? decimalDifference(R2, penalty) : R2 - penalty;
    }
    cells.regressionDF = f.k;
    cells.residualDF = f.dfres;
    cells.totalDF = f.dfres + f.k;
    cells.regressionSS = f.SStot - f.SSres;
    cells.residualSS = f.SSres;
    cells.totalSS = f.SStot;
    cells.residualMS = f.SSres / f.dfres;
    cells.regressionMS = (f.SStot - f.SSres) / f.k;
    if (f.SSres > 0) {
        cells.fValue = *cells.regressionMS / (f.SSres / f.dfres);
        cells.prob = s.probability->Zelmar_CalcProb("F", *cells.fValue, f.k, f.dfres);
    }
}

// The cells of a solved fit up to its coefficients: the residual settled, the summary,
// and the intercept b0 with its diagonal element of the inverse. None when the residual
// sum of squares is clearly negative.
std::optional<RegressionCells> summarisedFit(FitSums& f, double SSres, double SStot, double b0,
                                             double interceptInverse, const FitSettings& s, bool simpleForm) {
    const std::optional<double> settled = settledResidual(SSres);
    if (!settled)
        return std::nullopt;
    f.SSres = *settled;
    f.SStot = SStot;
    RegressionCells cells;
    summarise(cells, f, s, simpleForm);
    if (s.intercept) {
        cells.intercept = b0;
        // Without the sign test of the coefficients: a negative value is a rounding residue
        // of a nearly singular system, and its root is left Null.
        cells.seIntercept = rootOf(interceptInverse * f.SSres / f.dfres);
        setTest(cells.tIntercept, cells.probIntercept, b0, cells.seIntercept, f.dfres, s);
    }
    return cells;
}

// Coefficient b with its standard error, t-value, probability, and the standardized
// coefficient b·√ratio when the ratio of the spreads is above 0.
CoefficientCells coefficientCells(double b, std::optional<double> se, double ratio, double dfres,
                                  const FitSettings& s) {
    CoefficientCells c;
    c.b = b;
    c.se = se;
    setTest(c.t, c.prob, b, se, dfres, s);
    if (ratio > 0)
        c.beta = b * std::sqrt(ratio);
    return c;
}

// The normal matrix of T with its lower triangle mirrored, and the identity beside it.
void mirrored(const Matrix& T, int size, Matrix& A) {
    for (int r = 1; r <= size; ++r)
        for (int c = 1; c <= size + 1; ++c)
            A(r, c) = c >= r ? T(r, c) : T(c, r);
}

}  // namespace

bool RegressionCells::usable() const {
    for (const CoefficientCells& c : coefficients)
        if (!c.b || !std::isfinite(*c.b))
            return false;
    return true;
}

std::optional<RegressionCells> FitMultiple(Matrix S, double sumWY2, int k, const FitSettings& s) {
    const int one = k + 1;
    const int y = k + 2;
    FitSums f{S(one, one), k};
    const double W = f.W;
    f.dfres = s.intercept ? W - k - 1 : W - k;
    if (!(f.dfres > 0))
        return std::nullopt;
    const double Syy = decimalDifference(sumWY2, S(one, y) * S(one, y) / W);
    if (!(Syy > 0))
        return std::nullopt;
    for (int j = 1; j <= k; ++j)
        if (!(decimalDifference(S(j, j), S(j, one) * S(j, one) / W) > 0))
            return std::nullopt;

    for (int i = 2; i <= one; ++i)
        for (int j = 1; j < i; ++j)
            S(i, j) = S(j, i);
    const Matrix S0 = S;
    Matrix C = Matrix::identity(one, y);
    if (!CMatrix().Zelmar_GaussJordan_b(s.intercept ? one : k, y, S, C, *s.plenora))
        return std::nullopt;

    double SSres = s.intercept ? Syy : sumWY2;
    for (int j = 1; j <= k; ++j) {
        const double b = S(j, y);
        if (s.intercept)
            SSres = inDecimal([&] {
                return toDecimal(SSres) -
                       toDecimal(b) * (toDecimal(S0(j, y)) - toDecimal(S0(j, one) * S0(one, y) / W));
            });
        else
            SSres = decimalDifference(SSres, b * S0(j, y));
    }
    std::optional<RegressionCells> cells =
        summarisedFit(f, SSres, s.intercept ? Syy : sumWY2, S(one, y), C(one, one), s, false);
    for (int j = 1; cells && j <= k; ++j) {
        const double spread = C(j, j) * f.SSres;
        const double ratio =
            s.intercept ? inDecimal([&] {
                return (toDecimal(S0(j, j)) - toDecimal(S0(j, one) * S0(j, one) / W)) / toDecimal(Syy);
            })
                        : S0(j, j) / sumWY2;
        cells->coefficients.push_back(
            coefficientCells(S(j, y), spread >= 0 ? std::sqrt(spread / f.dfres) : 0.0, ratio, f.dfres, s));
    }
    return cells;
}

std::optional<RegressionCells> FitPolynomial(const Matrix& T, double Q, int k, const FitSettings& s) {
    const int one = k + 1;
    const int y = k + 2;
    FitSums f{T(one, one), k};
    const double W = f.W;
    f.dfres = s.intercept ? W - k - 1 : W - k;
    if (!(f.dfres > 0))
        return std::nullopt;
    if (!(decimalDifference(T(1, 1), T(1, one) * T(1, one) / W) > 0))
        return std::nullopt;
    const double Syy = decimalDifference(Q, T(one, y) * T(one, y) / W);
    if (!(Syy > 0))
        return std::nullopt;

    Matrix A(one, y);
    mirrored(T, one, A);
    Matrix B = Matrix::identity(one, y);
    if (!CMatrix().Zelmar_GaussJordan_b(s.intercept ? one : k, y, A, B, *s.plenora))
        return std::nullopt;
    for (int j = 1; j <= k; ++j)
        if (!(B(j, j) > 0))
            return std::nullopt;

    double SSres = s.intercept ? Syy : Q;
    for (int j = 1; j <= k; ++j) {
        const double b = A(j, y);
        const double term = s.intercept ? b * (T(j, y) - T(j, one) * T(one, y) / W) : b * T(j, y);
        SSres = decimalDifference(SSres, term);
    }
    std::optional<RegressionCells> cells =
        summarisedFit(f, SSres, s.intercept ? Syy : Q, A(one, y), B(one, one), s, false);
    for (int j = 1; cells && j <= k; ++j) {
        const double ratio = s.intercept ? (T(j, j) - T(j, one) * T(j, one) / W) / Syy : T(j, j) / Q;
        cells->coefficients.push_back(
            coefficientCells(A(j, y), std::sqrt(B(j, j) * f.SSres / f.dfres), ratio, f.dfres, s));
    }
    return cells;
}

std::optional<RegressionCells> FitSimple(const Matrix& T, double Q, const FitSettings& s) {
    const double Sxx = T(1, 1), Sx = T(1, 2), Sxy = T(1, 3), W = T(2, 2), Sy = T(2, 3);
    FitSums f{W, 1};
    f.dfres = s.intercept ? W - 2 : W - 1;
    if (!(f.dfres > 0))
        return std::nullopt;
    const double SSy = decimalDifference(Q, Sy * Sy / W);
    if (!(SSy > 0))
        return std::nullopt;
    const double SSx = decimalDifference(Sxx, Sx * Sx / W);
    if (!(SSx > 0))
        return std::nullopt;

    Matrix A(2, 3);
    mirrored(T, 2, A);
    Matrix C = Matrix::identity(2, 3);
    if (!CMatrix().Zelmar_GaussJordan_b(s.intercept ? 2 : 1, 3, A, C, *s.plenora))
        return std::nullopt;
    const double b = A(1, 3);
    const double SSres = s.intercept ? decimalDifference(SSy, b * (Sxy - Sx * Sy / W)) : decimalDifference(Q, b * Sxy);
    std::optional<RegressionCells> cells = summarisedFit(f, SSres, s.intercept ? SSy : Q, A(2, 3), C(2, 2), s, true);
    if (cells)
        cells->coefficients.push_back(
            coefficientCells(b, rootOf(C(1, 1) * f.SSres / f.dfres), s.intercept ? SSx / SSy : Sxx / Q, f.dfres, s));
    return cells;
}

}  // namespace engine::models
