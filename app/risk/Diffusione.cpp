/*
 * Computes effective diffusion coefficients and an error function for the transport formulas.
 * PorositaDi picks the air and water porosities of the chosen medium. CoeffDiffEff combines them
 * with the substance's air and water diffusivities and its Henry constant. CoeffDiffEffCapillare
 * puts the capillary fringe and the unsaturated zone in series over the path to groundwater.
 */
#include <cmath>

#include "app/risk/Aritmetica.h"
#include "app/risk/FattoriTrasporto.h"

namespace {

struct Porosita {
    Lettura aria;
    Lettura acqua;
};

Porosita PorositaDi(const ContestoCalcolo& c, MezzoDiffusione mezzo) {
    switch (mezzo) {
    case MezzoDiffusione::Fratture: return {c.AriaInFratture, c.AcquaInFratture};
    case MezzoDiffusione::FrangiaCapillare: return {c.AriaInFrangiaCap, c.AcquaInFrangiaCap};
    case MezzoDiffusione::NonSaturo: break;
    }
    return {c.AriaNelNonSat, c.AcquaNelNonSat};
}

}  // namespace

// Millington and Quirk; the denominators take the unsaturated zone's total porosity
// whatever the medium, as the original model does.
double CoeffDiffEff(const ContestoCalcolo& c, MezzoDiffusione mezzo, double Dair, double Dwat, double H) {
    // The negated test also returns 0 for NaN diffusivities, before any context value is read.
    if (!(Dair > 0 && Dwat > 0))
        return 0;
    const Porosita p = PorositaDi(c, mezzo);
    const double totale = Zero(c.AriaNelNonSat) + Zero(c.AcquaNelNonSat);
    const double totale2 = totale * totale;
    return Finito(Dividi(Dair * Potenza(Zero(p.aria), 3.33), totale2) +
                  Dividi(Dwat * Potenza(Zero(p.acqua), 3.33), H * totale2));
}

double CoeffDiffEffCapillare(const ContestoCalcolo& c, double Lgw, double hcap, double Dair, double Dwat, double H) {
    const double Dcap = CoeffDiffEff(c, MezzoDiffusione::FrangiaCapillare, Dair, Dwat, H);
    const double Dv = CoeffDiffEff(c, MezzoDiffusione::NonSaturo, Dair, Dwat, H);
    // Dcap and Dv are already 0 here when a diffusivity is not positive, so returning 0 keeps them
    // out of the divisions below.
    if (!(Dair > 0 && Dwat > 0))
        return 0;
    // Resistances add in series: with Lgw 300, hcap 100, Dcap 0.01 and Dv 0.05, 100/0.01 +
    // 200/0.05 = 14000, giving 300/14000 ≈ 0.0214.
    return Dividi(Lgw, Dividi(hcap, Dcap) + Dividi(Lgw - hcap, Dv));
}

double FunzioneErrore(double x) {
    const double t = 1 / (1 + std::fabs(0.3275911 * x));
    const double polinomio =
        t * (0.254829592 + t * (-0.284496736 + t * (1.421413741 + t * (-1.453152027 + t * 1.061405429))));
    const double y = 1 - polinomio * std::exp(-x * x);
    // The polynomial holds for |x|, and the sign is applied afterwards, so erf(-x) = -erf(x).
    return x < 0 ? -y : y;
}
