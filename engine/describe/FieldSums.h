#pragma once
#include <cstdint>

namespace engine::describe {

// The running sums of one data field over the used values of a group.
struct FieldSums {
    std::int32_t validCount = 0;  // values used
    double n = 0.0;               // their total weight
    double min = 0.0;             // set by the first value of the group
    double max = 0.0;
    double s1 = 0.0;  // sum of w x
    double s2 = 0.0;  // sum of w x^2
    double s3 = 0.0;  // sum of w x^3
    double s4 = 0.0;  // sum of w x^4
    // Over the values above 0 only, for the geometric and harmonic means.
    double positiveWeight = 0.0;
    double logSum = 0.0;         // sum of w ln x
    double reciprocalSum = 0.0;  // sum of w / x

    void add(double x, double w);
};

}  // namespace engine::describe
