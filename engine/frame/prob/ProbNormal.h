#pragma once

namespace engine::prob {

// The area of the standard normal density between -z and z, by its power series; 0 for
// z = 0 and 1 above 6.3. Fails (ArithmeticFailure) for z < 0, whose logarithm it takes.
double NormalCentralArea(double z);

}  // namespace engine::prob
