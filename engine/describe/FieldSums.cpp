/*
 * Folds one weighted value into a group's running sums; the first value seeds min and max.
 */
#include "engine/describe/FieldSums.h"

#include <cmath>

namespace engine::describe {

void FieldSums::add(double x, double w) {
    if (validCount == 0) {
        min = x;
        max = x;
    }
    ++validCount;
    n += w;
    // The negated test also lets a NaN value replace the minimum.
    if (!(x >= min))
        min = x;
    if (x > max)
        max = x;
    const double square = x * x;
    s1 += x * w;
    s2 += square * w;
    s3 += square * x * w;
    s4 += square * square * w;
    if (x > 0.0) {
        positiveWeight += w;
        logSum += std::log(x) * w;
        reciprocalSum += w / x;
    }
}

}  // namespace engine::describe
