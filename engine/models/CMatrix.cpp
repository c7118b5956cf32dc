// Gauss-Jordan reduction with k the pivot row and column at once. Every update of the
// form element − product is a decimal difference (ModelArithmetic.h), so eliminations
// that cancel exactly in 15 significant digits leave exactly 0; the products themselves
// and the scaling of the pivot row are plain doubles. The one tolerance, 1e-14, is both
// the pivot threshold and the limit below which a freshly eliminated element becomes 0.
#include "engine/models/CMatrix.h"

#include <cmath>
#include <utility>

#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/models/ModelArithmetic.h"

namespace engine::models {
namespace {

constexpr double kTolerance = 1e-14;

double withoutResidue(double value) { return std::fabs(value) < kTolerance ? 0.0 : value; }

// The first row below k whose element in column k passes the tolerance, or 0.
int pivotRowBelow(const Matrix& A, int k, int n) {
    for (int j = k + 1; j <= n; ++j)
        if (std::fabs(A(j, k)) > kTolerance)
            return j;
    return 0;
}

void scalePivotRow(Matrix& A, Matrix& B, int k, int n, int columns) {
    const double f = 1.0 / A(k, k);
    for (int c = k; c <= columns; ++c)
        A(k, c) = A(k, c) * f;
    for (int c = 1; c <= n; ++c)
        B(k, c) = B(k, c) * f;
}

void eliminateBelow(Matrix& A, Matrix& B, int k, int n, int columns) {
    for (int r = k + 1; r <= n; ++r) {
        const double m = A(r, k);
        for (int c = k; c <= columns; ++c)
            A(r, c) = withoutResidue(decimalDifference(A(r, c), m * A(k, c)));
        for (int c = 1; c <= n; ++c)
            B(r, c) = withoutResidue(decimalDifference(B(r, c), m * B(k, c)));
    }
}

void substituteBack(Matrix& A, Matrix& B, int n, int columns) {
    for (int k = n; k >= 1; --k) {
        for (int r = 1; r <= k - 1; ++r) {
            for (int c = 1; c <= n; ++c)
                B(r, c) = decimalDifference(B(r, c), A(r, k) * B(k, c));
            A(r, columns) = decimalDifference(A(r, columns), A(r, k) * A(k, columns));
            A(r, k) = 0.0;
        }
    }
}

}  // namespace

bool CMatrix::Zelmar_GaussJordan_b(int intRows, int intCols, Matrix& dblSumXY, Matrix& dblInv, Kestrova& Plenora) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_GaussJordan_b", false, [&] {
        Matrix& A = dblSumXY;
        Matrix& B = dblInv;
        const int n = intRows;
        for (int k = 1; k <= n; ++k) {
            if (std::fabs(A(k, k)) < kTolerance) {
                const int j = pivotRowBelow(A, k, n);
                if (j == 0)
                    return false;
                SwitchRows(k, j, intCols, A, B, Plenora);
            }
            scalePivotRow(A, B, k, n, intCols);
            eliminateBelow(A, B, k, n, intCols);
        }
        substituteBack(A, B, n, intCols);
        return true;
    });
}

void CMatrix::SwitchRows(int row1, int row2, int count, Matrix& A, Matrix& B, Kestrova& Plenora) {
    guardedRoutine(Plenora.errorHandler(), "SwitchRows", 0, [&] {
        for (int i = 1; i <= count; ++i) {
            std::swap(A(row1, i), A(row2, i));
            std::swap(B(row1, i), B(row2, i));
        }
        return 0;
    });
}

}  // namespace engine::models
