#pragma once
// The two-way tables the analysis of variance needs with two or more compare fields: for
// every pair of compare fields (k, m), k < m, and every data field, the weight total and
// the weighted sum of each occupied cell of one group, and from them the cell sum Q, the
// additive sum R (the main-effects model fitted by least squares to cells of unequal
// size) and the degrees of freedom of the interaction.
//
// The cells are gathered in memory while the group is read, one entry per occupied cell,
// and visited in ascending order of the two value indexes. A value index of 0 (a value
// that matches no listed value) makes a cell of its own: it counts in Q and among the
// cells, but not in the table that R is formed from.
#include <map>
#include <utility>
#include <vector>

#include "engine/models/Matrix.h"

namespace engine {
class Kestrova;
}

namespace engine::models {

struct InteractionSums {
    int DF = 0;      // cells − a(k) − a(m) + 1
    double R = 0.0;  // additive sum
    double Q = 0.0;  // Σ T²/n over the occupied cells
};

class TwoWaySums {
public:
    TwoWaySums(int compareFields, int dataFields);
    void clear();
    // One value x with weight w of data field j (from 1) whose compare values have the
    // value indexes `valueIndexes` (element c - 1 for compare field c).
    void add(int j, const std::vector<int>& valueIndexes, double x, double w);

    // The sums of pair (k, m) for data field j. a(c) (element c - 1) is the number of
    // values of compare field c with data, intGroups(c) the length of its value list.
    InteractionSums CalcTwoWayAnova(int k, int m, int j, const std::vector<int>& a,
                                    const std::vector<int>& intGroups, Kestrova& Plenora) const;

private:
    struct Cell {
        double count = 0.0;
        double sum = 0.0;
    };
    using Cells = std::map<std::pair<int, int>, Cell>;
    Cells& cellsOf(int k, int m, int j);
    const Cells& cellsOf(int k, int m, int j) const;

    int compareFields_;
    int dataFields_;
    std::vector<Cells> cells_;  // by pair, then data field
};

// The additive sum of an r × c table of cell weights n and weighted sums T: the sum of
// the squared fitted values of the least-squares fit of constant, row and column effects.
double CalcTwoWayAdjust(int r, int c, const Matrix& n, const Matrix& T, Kestrova& Plenora);

}  // namespace engine::models
