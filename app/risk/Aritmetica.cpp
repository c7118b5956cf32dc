/*
 * Wraps the checked helpers of platform/numbers so that each operation either returns a plain
 * double or throws CalcoloNonRiuscito. An empty optional from a helper is the only way a failure
 * is signalled.
 */
#include "app/risk/Aritmetica.h"

#include <optional>

#include "platform/numbers/Checked.h"

namespace numbers = platform::numbers;

namespace {

// Unwraps a helper's result; the operation name becomes the exception's message.
double Risultato(const std::optional<double>& v, const char* operazione) {
    if (!v)
        throw CalcoloNonRiuscito(operazione);
    return *v;
}

}  // namespace

double Dividi(double dividendo, double divisore) {
    return Risultato(numbers::checkedDivide(dividendo, divisore), "divisione");
}

double Potenza(double base, double esponente) {
    return Risultato(numbers::checkedPow(base, esponente), "potenza");
}

double Logaritmo(double x) { return Risultato(numbers::checkedLog(x), "logaritmo"); }

double Esponenziale(double x) { return Risultato(numbers::checkedExp(x), "esponenziale"); }

double Finito(double x) { return Risultato(numbers::checkedResult(x), "overflow"); }
