#pragma once
#include <cstdint>

namespace engine::models {

// The weighted sums of the values added to one cell of the analysis of variance (a data
// field's total or one value of one compare field).
struct GroupSums {
    std::int32_t count = 0;  // values added
    double weight = 0.0;     // Σ w
    double minimum = 0.0;    // set by the first value added
    double maximum = 0.0;
    double sum = 0.0;           // Σ w·x
    double sumOfSquares = 0.0;  // Σ w·x²

    void add(double x, double w) {
        if (count == 0 || x < minimum)
            minimum = x;
        if (count == 0 || x > maximum)
            maximum = x;
        ++count;
        weight += w;
        sum += x * w;
        sumOfSquares += x * x * w;
    }
};

}  // namespace engine::models
