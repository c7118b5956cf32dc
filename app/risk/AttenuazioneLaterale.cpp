#include "app/risk/AttenuazioneLaterale.h"

#include <cmath>

#include "app/risk/Aritmetica.h"
#include "app/risk/FattoriTrasporto.h"

namespace {

// A half-life of 1E9: practically no decay, but the term keeps its place in the solution.
const double kDecadimento = std::log(2.0) / 1e9;

double Radice(double x) { return Potenza(x, 0.5); }

double Decadimento(const PercorsoFalda& p) {
    const double radice = Radice(1 + Dividi(4 * kDecadimento * p.ax * p.R, p.u));
    return Esponenziale(Dividi((1 - radice) * p.X, 2 * p.ax));
}

// Once the plume has spread over the whole aquifer thickness it spreads no further: past X*
// the vertical term stays at its value there.
double Verticale(const PercorsoFalda& p, double spessore) {
    const double V = FunzioneErrore(Dividi(spessore, 4 * Radice(p.az * p.X)));
    if (p.da <= spessore)
        return 1;
    const double Xstella = Dividi((p.da - spessore) * (p.da - spessore), p.az);
    if (p.X > Xstella)
        return FunzioneErrore(Dividi(spessore, 4 * Radice(Xstella * p.az)));
    return V;
}

}  // namespace

Attenuazione AttenuazioneLaterale(const PercorsoFalda& p, const SezioneSorgente& s) {
    if (p.X == 0)
        return {1, 1};
    const double P = FunzioneErrore(Dividi(s.larghezza, 4 * Radice(p.ay * p.X))) * Decadimento(p);
    return {P, Verticale(p, s.spessore)};
}
