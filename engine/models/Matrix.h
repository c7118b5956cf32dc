#pragma once
// A matrix of doubles addressed (row, column) from 1, as the models' formulas number
// their equations; row 0 and column 0 exist but are never used. Its size is set when it
// is made, so the number of regressors has no fixed limit. An index beyond the size is
// the caller's failure (std::out_of_range), never a write past the end.
#include <cstddef>
#include <vector>

namespace engine::models {

class Matrix {
public:
    Matrix() = default;
    Matrix(int rows, int columns)
        : rows_(rows), columns_(columns),
          cells_(static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(columns + 1), 0.0) {}

    // The identity in rows and columns 1..order, zeros everywhere else.
    static Matrix identity(int order, int columns) {
        Matrix m(order, columns);
        for (int i = 1; i <= order; ++i)
            m(i, i) = 1.0;
        return m;
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    double& operator()(int row, int column) { return cells_.at(index(row, column)); }
    double operator()(int row, int column) const { return cells_.at(index(row, column)); }

private:
    std::size_t index(int row, int column) const {
        if (row < 0 || column < 0 || row > rows_ || column > columns_)
            return cells_.size();
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_ + 1) +
               static_cast<std::size_t>(column);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<double> cells_;
};

}  // namespace engine::models
