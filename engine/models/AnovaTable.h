#pragma once
// The rows of the analysis-of-variance table of one data field in one group, from the
// field's weighted sums, the one-way sums of its compare fields and, with two or more
// compare fields, the two-way sums of every pair.
//
// With N the weight total, S1 = Σ w·x and S2 = Σ w·x²: CT = S1²/N, SST = S2 ⊖ CT,
// SS(c) = Σ T²/n over the values of compare field c ⊖ CT. The residual is SST less every
// one-way sum; with two compare fields whose cells have spread it is the within-cell sum
// S2 ⊖ Q, with three or more it also loses the two-way interactions. The main effect of
// a field is the main-effects sum less the one-way sums of the other fields. Degrees of
// freedom are weight totals, so they may be fractional.
#include <functional>
#include <string>
#include <vector>

#include "engine/models/TwoWaySums.h"

namespace engine::models {

struct AnovaField {
    double N = 0.0;   // weight total
    double S1 = 0.0;  // Σ w·x
    double S2 = 0.0;  // Σ w·x²
    std::vector<std::string> compareNames;
    std::vector<int> a;           // values of each compare field with data
    std::vector<double> cellSum;  // Σ T²/n over the values of each compare field
    // The two-way sums of pair (k, m), compare fields counted from 1; asked with C ≥ 2.
    std::function<InteractionSums(int k, int m)> pair;
};

struct AnovaRow {
    std::string source;  // "Source_of_Variation"
    double df = 0.0;
    double ss = 0.0;
    bool testedByF = true;  // "Residual" and "Total" carry no F
};

struct AnovaTableRows {
    std::vector<AnovaRow> rows;
    double dfE = 0.0;  // residual degrees of freedom
    double mse = 0.0;  // residual mean square, 0 when it cannot be formed
};

// Nothing is written for a field unless N > 0 and 0 < Σ a(c) ≤ N.
bool AnovaHasRows(const AnovaField& field);
AnovaTableRows AnovaRows(const AnovaField& field);

}  // namespace engine::models
