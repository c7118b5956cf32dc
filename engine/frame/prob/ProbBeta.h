#pragma once

namespace engine::prob {

// The regularised incomplete beta function I_x(a, b) and its continued fraction.
// Fail (ArithmeticFailure) where a step cannot be carried out.
double BetaI(double a, double b, double x);
double BetaCF(double a, double b, double x);

}  // namespace engine::prob
