#pragma once
#include <string>

namespace engine {

// The standard deviation of n observations from their sum and sum of squares:
// population form for the mode exactly "N", sample form otherwise. variance receives
// the variance; both are 0 when it cannot be formed.
double StdDevFromSums(const std::string& varianceMode, double n, double sumOfSquares, double sum, double& variance);

}  // namespace engine
