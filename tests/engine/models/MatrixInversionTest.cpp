// Gauss-Jordan reduction: the worked cases, the tolerance at its edges, the failures, and
// random systems checked against their definition (A·B = I, A·x = b).
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "ModelsFixture.h"
#include "engine/frame/EngineError.h"
#include "engine/models/CMatrix.h"

namespace {

using engine::models::CMatrix;
using engine::models::Matrix;

Matrix matrixOf(std::initializer_list<std::initializer_list<double>> rows) {
    const int n = static_cast<int>(rows.size());
    const int columns = static_cast<int>(rows.begin()->size());
    Matrix m(n, columns);
    int r = 1;
    for (const auto& row : rows) {
        int c = 1;
        for (double v : row)
            m(r, c++) = v;
        ++r;
    }
    return m;
}

struct MatrixInversion : modelstest::ModelsFixture {
    CMatrix matrix;
    bool reduce(Matrix& A, Matrix& B, int n, int columns) {
        return matrix.Zelmar_GaussJordan_b(n, columns, A, B, plenora());
    }
};

TEST_F(MatrixInversion, OrderOneInvertsTheElement) {
    Matrix A = matrixOf({{4}});
    Matrix B = Matrix::identity(1, 1);
    ASSERT_TRUE(reduce(A, B, 1, 1));
    EXPECT_EQ(B(1, 1), 0.25);
    EXPECT_EQ(A(1, 1), 1.0);
}

// Rows (0, 2) and (3, 1) with right-hand side (1, 2): the zero pivot exchanges the rows.
TEST_F(MatrixInversion, AZeroPivotExchangesRowsAndTheSystemIsSolved) {
    Matrix A = matrixOf({{0, 2, 1}, {3, 1, 2}});
    Matrix B = Matrix::identity(2, 3);
    ASSERT_TRUE(reduce(A, B, 2, 3));
    EXPECT_NEAR(A(1, 3), 0.5, 1e-15);
    EXPECT_NEAR(A(2, 3), 0.5, 1e-15);
    EXPECT_NEAR(B(1, 1), -1.0 / 6, 1e-15);
    EXPECT_NEAR(B(1, 2), 1.0 / 3, 1e-15);
    EXPECT_NEAR(B(2, 1), 0.5, 1e-15);
    EXPECT_EQ(B(2, 2), 0.0);
    EXPECT_EQ(A(1, 2), 0.0) << "upper elements are exactly 0";
}

TEST_F(MatrixInversion, TheIdentityStaysAsItIs) {
    Matrix A = Matrix::identity(3, 3);
    Matrix B = Matrix::identity(3, 3);
    ASSERT_TRUE(reduce(A, B, 3, 3));
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(A(r, c), r == c ? 1.0 : 0.0);
            EXPECT_EQ(B(r, c), r == c ? 1.0 : 0.0);
        }
}

TEST_F(MatrixInversion, SingularMatricesAreReportedWithoutAnError) {
    struct Case { const char* what; Matrix A; bool regular; };
    const Case cases[] = {
        {"second column vanishes", matrixOf({{1, 2}, {2, 4}}), false},
        {"pivot exactly at the tolerance", matrixOf({{1e-14, 1}, {1e-14, 2}}), true},
        {"pivot below, candidate exactly at the tolerance", matrixOf({{1e-15, 1}, {1e-14, 2}}), false},
        {"pivot below, candidate above the tolerance", matrixOf({{1e-15, 1}, {2e-14, 2}}), true},
    };
    for (const Case& c : cases) {
        Matrix A = c.A;
        Matrix B = Matrix::identity(2, 2);
        EXPECT_EQ(reduce(A, B, 2, 2), c.regular) << c.what;
    }
    EXPECT_EQ(errorNumber(), 0);
}

// A pivot of exactly 1e-14 is used where it stands: no exchange, so B's first row is
// the scaled first row of the identity.
TEST_F(MatrixInversion, APivotExactlyAtTheToleranceStaysInPlace) {
    Matrix A = matrixOf({{1e-14, 0}, {1, 1}});
    Matrix B = Matrix::identity(2, 2);
    ASSERT_TRUE(reduce(A, B, 2, 2));
    EXPECT_NEAR(B(1, 1), 1e14, 1);
    EXPECT_EQ(B(1, 2), 0.0);
}

// Rows (1, 0 | 0) and (1, 1 | 1e-15): eliminating row 2 leaves 1e-15 on the right-hand
// side, below the tolerance, so it is stored as exactly 0 and so is the solution.
TEST_F(MatrixInversion, EliminationResiduesBelowTheToleranceBecomeZero) {
    Matrix A = matrixOf({{1, 0, 0}, {1, 1, 1e-15}});
    Matrix B = Matrix::identity(2, 3);
    ASSERT_TRUE(reduce(A, B, 2, 3));
    EXPECT_EQ(A(2, 3), 0.0);
    EXPECT_EQ(A(1, 3), 0.0);
}

TEST_F(MatrixInversion, AProductBeyondTheDecimalRangeFailsThroughTheHandler) {
    Matrix A = matrixOf({{1, 1e29}, {1, 1}});
    Matrix B = Matrix::identity(2, 2);
    EXPECT_FALSE(reduce(A, B, 2, 2));
    EXPECT_EQ(errorNumber(), engine::kErrOverflow);
    EXPECT_NE(kestrova->errorHandler().ErrorProcedure().find("Zelmar_GaussJordan_b"), std::string::npos);
}

long double dot(const Matrix& a, int row, const Matrix& b, int column, int n) {
    long double s = 0;
    for (int i = 1; i <= n; ++i)
        s += static_cast<long double>(a(row, i)) * b(i, column);
    return s;
}

// Independent check: for random regular systems of order 2 to 7 the returned B times
// the original A is the identity and the returned x satisfies A·x = b.
TEST_F(MatrixInversion, RandomSystemsMeetTheirDefinition) {
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> value(-10.0, 10.0);
    for (int trial = 0; trial < 40; ++trial) {
        const int n = 2 + trial % 6;
        Matrix original(n, n + 1);
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n + 1; ++c)
                original(r, c) = value(random);
        Matrix A = original;
        Matrix B = Matrix::identity(n, n + 1);
        ASSERT_TRUE(reduce(A, B, n, n + 1)) << trial;
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= n; ++c)
                EXPECT_NEAR(static_cast<double>(dot(original, r, B, c, n)), r == c ? 1.0 : 0.0, 1e-9)
                    << trial << " " << r << "," << c;
            long double lhs = 0;
            for (int i = 1; i <= n; ++i)
                lhs += static_cast<long double>(original(r, i)) * A(i, n + 1);
            EXPECT_NEAR(static_cast<double>(lhs), original(r, n + 1), 1e-9) << trial << " row " << r;
        }
    }
}

}  // namespace
