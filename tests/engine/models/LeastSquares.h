#pragma once
// An independent weighted least-squares fit for the tests: the normal equations built
// directly from the design rows and inverted in long double by Gauss-Jordan elimination
// with partial pivoting; the residual sum of squares summed from the residuals themselves.
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace modelstest {

struct LeastSquaresFit {
    std::vector<long double> b;                      // one per design column
    std::vector<std::vector<long double>> inverse;   // (X'WX)^-1
    long double fitted = 0;                          // Σ w·ŷ²
    long double residual = 0;                        // Σ w·(y − ŷ)²
};

inline LeastSquaresFit weightedLeastSquares(const std::vector<std::vector<double>>& X, const std::vector<double>& y,
                                            const std::vector<double>& w) {
    const std::size_t p = X.front().size();
    std::vector<std::vector<long double>> A(p, std::vector<long double>(2 * p));
    std::vector<long double> Xty(p);
    for (std::size_t r = 0; r < X.size(); ++r)
        for (std::size_t u = 0; u < p; ++u) {
            Xty[u] += static_cast<long double>(w[r]) * X[r][u] * y[r];
            for (std::size_t v = 0; v < p; ++v)
                A[u][v] += static_cast<long double>(w[r]) * X[r][u] * X[r][v];
        }
    for (std::size_t u = 0; u < p; ++u)
        A[u][p + u] = 1;
    for (std::size_t k = 0; k < p; ++k) {
        std::size_t pivot = k;
        for (std::size_t r = k + 1; r < p; ++r)
            if (std::fabs(A[r][k]) > std::fabs(A[pivot][k]))
                pivot = r;
        std::swap(A[k], A[pivot]);
        const long double scale = A[k][k];
        for (long double& v : A[k])
            v /= scale;
        for (std::size_t r = 0; r < p; ++r) {
            if (r == k)
                continue;
            const long double f = A[r][k];
            for (std::size_t c = 0; c < 2 * p; ++c)
                A[r][c] -= f * A[k][c];
        }
    }
    LeastSquaresFit fit;
    fit.inverse.assign(p, std::vector<long double>(p));
    fit.b.assign(p, 0);
    for (std::size_t u = 0; u < p; ++u)
        for (std::size_t v = 0; v < p; ++v) {
            fit.inverse[u][v] = A[u][p + v];
            fit.b[u] += A[u][p + v] * Xty[v];
        }
    for (std::size_t r = 0; r < X.size(); ++r) {
        long double estimate = 0;
        for (std::size_t u = 0; u < p; ++u)
            estimate += fit.b[u] * X[r][u];
        fit.fitted += w[r] * estimate * estimate;
        fit.residual += w[r] * (y[r] - estimate) * (y[r] - estimate);
    }
    return fit;
}

}  // namespace modelstest
