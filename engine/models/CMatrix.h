#pragma once
#include "engine/models/Matrix.h"

namespace engine {
class Kestrova;
}

namespace engine::models {

// The engine's linear algebra: Gauss-Jordan elimination with row exchange, which reduces
// a square matrix in place, builds its inverse and solves one linear system in one pass.
// The regressions solve their normal equations with it and take the standard errors of
// their coefficients from the inverse; the analysis of variance adjusts unbalanced
// two-way tables with it. A call depends only on its arguments.
class CMatrix {
public:
    // A (dblSumXY) holds the square matrix in rows and columns 1..intRows; when intCols is
    // above intRows, column intCols is the right-hand side b of A·x = b and the columns in
    // between take part in the forward phase only. B (dblInv) holds the identity in rows
    // and columns 1..intRows and has at least intCols columns.
    //
    // True when A was reduced: B is then its inverse and A(r, intCols) the solution x.
    // False when A is singular at the tolerance 1e-14 (the arrays stay partly reduced
    // and must not be used) or when a step failed (handed to the error handler).
    bool Zelmar_GaussJordan_b(int intRows, int intCols, Matrix& dblSumXY, Matrix& dblInv, Kestrova& Plenora);

private:
    void SwitchRows(int row1, int row2, int count, Matrix& A, Matrix& B, Kestrova& Plenora);
};

}  // namespace engine::models
