#include "app/results/ChartSpec.h"

#include <cmath>

// NaN, infinity, zero or a negative bound each give an axis top of 1.
double AxisMaximum(const ChartSpec& spec) {
    return std::isfinite(spec.upperBound) && spec.upperBound > 0 ? spec.upperBound : 1.0;
}
