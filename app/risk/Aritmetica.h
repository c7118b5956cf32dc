#pragma once
#include <stdexcept>

// Raised when a formula of the risk engine cannot give a number: a division by zero, the
// logarithm of a non-positive number, a fractional power of a negative number, an overflow,
// or an input that is missing where the formula needs it. The step that meets it is
// abandoned; its value is "not computable", never 0.
class CalcoloNonRiuscito : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arithmetic of the formulas, through the checked helpers of platform/numbers.
double Dividi(double dividendo, double divisore);
double Potenza(double base, double esponente);
double Logaritmo(double x);
double Esponenziale(double x);

// A result that overflowed on the way (a product beyond the double range) is no number either.
double Finito(double x);
