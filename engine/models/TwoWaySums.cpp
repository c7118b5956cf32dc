// The reduced normal equations of the additive two-way model: the field with more levels
// is eliminated and the system is solved for the effects of the other, whose last level
// is the reference. With s = levels − 1 of the solved field:
//   D(w, v) = [w = v]·n(·w) − Σe n(e,w)·n(e,v)/n(e·),   o(w) = T(·w) − Σe T(e·)·n(e,w)/n(e·),
//   R = Σe T(e·)²/n(e·) + oᵀ D⁻¹ o,
// e running over the levels of the eliminated field; every − is a decimal difference.
#include "engine/models/TwoWaySums.h"

#include <algorithm>
#include <cmath>

#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/models/CMatrix.h"
#include "engine/models/ModelArithmetic.h"

namespace engine::models {

namespace {

// Numbers the pairs (k, m), 1 ≤ k < m ≤ compareFields, row by row: each earlier first field k′
// contributes compareFields − k′ pairs, then the pair is m − k − 1 places into row k. With 3
// compare fields, (1,2) → 0, (1,3) → 1 and (2,3) → 2, so the indexes run from 0 to
// C(compareFields, 2) − 1, the block count the constructor allocates.
int pairIndex(int k, int m, int compareFields) {
    int index = 0;
    for (int first = 1; first < k; ++first)
        index += compareFields - first;
    return index + (m - k - 1);
}

// The table seen with the eliminated field's levels as e and the solved field's as l,
// both limited to the levels whose weight total is above 0.
class ReducedTable {
public:
    // Only rows and columns of positive total weight are kept. The side with more kept levels is
    // eliminated, and rows are eliminated on a tie, so the system solved later has the order of
    // the smaller side minus one.
    ReducedTable(const Matrix& n, const Matrix& T, int r, int c) : n_(n), T_(T) {
        std::vector<int> rows;
        std::vector<int> columns;
        for (int i = 1; i <= r; ++i)
            if (rowWeight(i, c) > 0)
                rows.push_back(i);
        for (int l = 1; l <= c; ++l)
            if (columnWeight(l, r) > 0)
                columns.push_back(l);
        // True means rows are the eliminated levels e and columns the solved levels l; at() swaps
        // the matrix indexes when it is false.
        solveColumns_ = rows.size() >= columns.size();
        eliminated_ = solveColumns_ ? rows : columns;
        solved_ = solveColumns_ ? columns : rows;
    }

    int eliminatedLevels() const { return static_cast<int>(eliminated_.size()); }
    int solvedLevels() const { return static_cast<int>(solved_.size()); }
    // Cell weight and sum of eliminated level e and solved level l (both from 0).
    double n(int e, int l) const { return at(n_, e, l); }
    double T(int e, int l) const { return at(T_, e, l); }
    // These are n(e·) and T(e·), summed over the kept solved levels. nSolved and TSolved are n(·l)
    // and T(·l), summed over the kept eliminated levels.
    double nEliminated(int e) const { return total(n_, e, true); }
    double TEliminated(int e) const { return total(T_, e, true); }
    double nSolved(int l) const { return total(n_, l, false); }
    double TSolved(int l) const { return total(T_, l, false); }

private:
    double rowWeight(int i, int c) const {
        double s = 0;
        for (int l = 1; l <= c; ++l)
            s += n_(i, l);
        return s;
    }
    double columnWeight(int l, int r) const {
        double s = 0;
        for (int i = 1; i <= r; ++i)
            s += n_(i, l);
        return s;
    }
    // Turns the 0-based positions e and l into the 1-based level numbers kept by the constructor,
    // then reads m in its original row and column orientation.
    double at(const Matrix& m, int e, int l) const {
        const int level = eliminated_[static_cast<std::size_t>(e)];
        const int other = solved_[static_cast<std::size_t>(l)];
        return solveColumns_ ? m(level, other) : m(other, level);
    }
    double total(const Matrix& m, int index, bool eliminatedField) const {
        double s = 0;
        const int count = eliminatedField ? solvedLevels() : eliminatedLevels();
        for (int other = 0; other < count; ++other)
            s += eliminatedField ? at(m, index, other) : at(m, other, index);
        return s;
    }

    const Matrix& n_;
    const Matrix& T_;
    bool solveColumns_ = true;
    std::vector<int> eliminated_;
    std::vector<int> solved_;
};

}  // namespace

// One map per pair of compare fields and data field, laid out by pairIndex and then by j.
TwoWaySums::TwoWaySums(int compareFields, int dataFields)
    : compareFields_(compareFields), dataFields_(dataFields),
      cells_(static_cast<std::size_t>(std::max(0, compareFields * (compareFields - 1) / 2 * dataFields))) {}

// Empties every map but keeps one per pair and data field, so the same object can gather the next
// group.
void TwoWaySums::clear() {
    for (Cells& cells : cells_)
        cells.clear();
}

// The pair's block times dataFields, plus j − 1; .at throws when (k, m, j) falls outside the
// layout.
TwoWaySums::Cells& TwoWaySums::cellsOf(int k, int m, int j) {
    return cells_.at(static_cast<std::size_t>(pairIndex(k, m, compareFields_) * dataFields_ + j - 1));
}

const TwoWaySums::Cells& TwoWaySums::cellsOf(int k, int m, int j) const {
    return cells_.at(static_cast<std::size_t>(pairIndex(k, m, compareFields_) * dataFields_ + j - 1));
}

// operator[] creates a cell the first time its index pair is seen, even when w is 0. Such a cell
// then counts among the cells for DF while adding nothing to Q.
void TwoWaySums::add(int j, const std::vector<int>& valueIndexes, double x, double w) {
    for (int k = 1; k < compareFields_; ++k) {
        for (int m = k + 1; m <= compareFields_; ++m) {
            Cell& cell = cellsOf(k, m, j)[{valueIndexes.at(static_cast<std::size_t>(k - 1)),
                                           valueIndexes.at(static_cast<std::size_t>(m - 1))}];
            cell.count += w;
            cell.sum += x * w;
        }
    }
}

InteractionSums TwoWaySums::CalcTwoWayAnova(int k, int m, int j, const std::vector<int>& a,
                                            const std::vector<int>& intGroups, Kestrova& Plenora) const {
    return guardedRoutine(Plenora.errorHandler(), "CalcTwoWayAnova", InteractionSums(), [&] {
        InteractionSums result;
        const Cells& cells = cellsOf(k, m, j);
        if (cells.empty())
            return result;
        const int ak = a.at(static_cast<std::size_t>(k - 1));
        const int am = a.at(static_cast<std::size_t>(m - 1));
        // With every cell of an a(k) × a(m) table occupied this is (a(k) − 1)(a(m) − 1); for a 3 ×
        // 4 table, 12 − 3 − 4 + 1 = 6.
        result.DF = static_cast<int>(cells.size()) - ak - am + 1;
        const int rows = intGroups.at(static_cast<std::size_t>(k - 1));
        const int columns = intGroups.at(static_cast<std::size_t>(m - 1));
        Matrix n(rows, columns);
        Matrix T(rows, columns);
        for (const auto& [index, cell] : cells) {
            // Cells with a value index of 0 stay out of n and T, whose indexes start at 1, but Q
            // below still takes them. The count > 0 test keeps weightless cells from dividing by
            // zero.
            if (index.first > 0 && index.second > 0) {
                n(index.first, index.second) += cell.count;
                T(index.first, index.second) += cell.sum;
            }
            if (cell.count > 0)
                result.Q += cell.sum * cell.sum / cell.count;
        }
        result.R = CalcTwoWayAdjust(rows, columns, n, T, Plenora);
        return result;
    });
}

double CalcTwoWayAdjust(int r, int c, const Matrix& n, const Matrix& T, Kestrova& Plenora) {
    return guardedRoutine(Plenora.errorHandler(), "CalcTwoWayAdjust", 0.0, [&] {
        const ReducedTable table(n, T, r, c);
        const int levels = table.eliminatedLevels();
        const int s = table.solvedLevels() - 1;
        double E = 0.0;
        // Summing n(e,l) over every l gives n(e·), so E comes to Σe T(e·)²/n(e·), the first term
        // of R.
        for (int e = 0; e < levels; ++e)
            for (int l = 0; l <= s; ++l) {
                const double mean = table.TEliminated(e) / table.nEliminated(e);
                E += mean * mean * table.n(e, l);
            }
        // With one solved level or none there are no effects to solve for, and R is the row-mean
        // part alone.
        if (s <= 0)
            return E;
        Matrix D(s, s);
        std::vector<double> o(static_cast<std::size_t>(s) + 1);
        // w and v run from 1 to s and stand for solved levels 0 to s − 1. The last solved level is
        // the reference and has no row or column in D; o is indexed from 1 to match.
        for (int w = 1; w <= s; ++w) {
            for (int v = 1; v <= s; ++v) {
                double d = w == v ? table.nSolved(w - 1) : 0.0;
                for (int e = 0; e < levels; ++e)
                    d = decimalDifference(d, table.n(e, w - 1) * table.n(e, v - 1) / table.nEliminated(e));
                D(w, v) = d;
            }
            double ow = table.TSolved(w - 1);
            for (int e = 0; e < levels; ++e)
                ow = decimalDifference(ow, table.TEliminated(e) * table.n(e, w - 1) / table.nEliminated(e));
            o[static_cast<std::size_t>(w)] = ow;
        }
        // The reduction gets D and the identity in B; when it succeeds B is read as D⁻¹ and F = oᵀ
        // B o. When it reports failure F stays 0 and R is E alone.
        Matrix B = Matrix::identity(s, s);
        double F = 0.0;
        if (CMatrix().Zelmar_GaussJordan_b(s, s, D, B, Plenora)) {
            for (int v = 1; v <= s; ++v) {
                double inner = 0.0;
                for (int w = 1; w <= s; ++w)
                    inner += o[static_cast<std::size_t>(w)] * B(w, v);
                F += o[static_cast<std::size_t>(v)] * inner;
            }
        }
        // For a 2 × 2 table of unit weights with T = (1 2; 3 4): E = 9/2 + 49/2 = 29, D(1,1) = 2 −
        // ½ − ½ = 1, o(1) = 4 − 3/2 − 7/2 = −1 and F = 1. R is then 30, which equals Σ T² because
        // these sums fit the additive model exactly.
        return E + F;
    });
}

}  // namespace engine::models
