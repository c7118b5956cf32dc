#pragma once

// The two choices of the admissible residual concentrations; each returns one of its
// arguments unchanged, the second when they tie.

// a when a > b, otherwise b.
inline double Maggiore(double a, double b) { return a > b ? a : b; }

// The smaller of the two that are not 0; 0 when both are.
inline double MinimoDiversoDaZero(double a, double b) {
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    return a < b ? a : b;
}
