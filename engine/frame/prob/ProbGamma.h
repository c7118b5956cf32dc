#pragma once

namespace engine::prob {

// The classic incomplete-gamma routines with the engine's own tolerances and iteration
// limits. They fail (ArithmeticFailure) where a step cannot be carried out; not
// converging within 1000 iterations is not a failure.

// ln Γ(x) by the Lanczos approximation; below 1 through the reflection formula.
double GammaLn(double x);
// Upper regularised incomplete gamma Q(a, x).
double GammaQ(double a, double x);
// Lower regularised P(a, x) by its series.
double GammaSeries(double a, double x);
// Q(a, x) by its continued fraction.
double GammaCF(double a, double x);

}  // namespace engine::prob
