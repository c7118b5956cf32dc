/*
 * Computes indoor air concentrations from vapour intrusion of soil, groundwater and free-product
 * sources. Each routine builds the diffusion coefficients and takes the building's air exchange
 * rate and height. It then chooses a diffusion-only or an advective denominator, depending on
 * whether the soil-gas flow Qs is zero. Soil sources are also capped by a mass-balance limit, and
 * the smaller value is kept. Groundwater and free product have no such cap.
 */
#include "app/risk/Aritmetica.h"
#include "app/risk/FattoriComuni.h"
#include "app/risk/FattoriTrasporto.h"

namespace {

struct SorgenteIntrusione {
    double Ls;   // diffusion path to the foundation, cm
    double d;    // source thickness of the mass-balance limit, cm
    double C;
};

// A surface source takes a fixed 20 cm path and 80 cm thickness. A deep source takes its depth
// times 100 as the path in cm, and its thickness from SpeSorSP.
SorgenteIntrusione SorgenteDi(const ContestoCalcolo& c, SorgenteSuolo sorgente, double Css, double Csp) {
    if (sorgente == SorgenteSuolo::Superficiale)
        return {20, 80, Css};
    return {Zero(c.ProfSorgSuoloProf) * 100, Zero(c.SpeSorSP), Csp};
}

// Diffusion-only denominator term through the cracks: (D / L) / ((Dcrack / Lcrack) η).
double TermineFratture(const ContestoCalcolo& c, double D, double L, double Dcrack) {
    // An empty foundation thickness or crack fraction reads 0.
    return Dividi(Dividi(D, L), Dividi(Dcrack, Zero(c.SpessFondPar)) * Zero(c.FrazFratt));
}

double EsponenteAvvettivo(const ContestoCalcolo& c, double Qs, double Dcrack) {
    return Dividi(Qs * Zero(c.SpessFondPar), Zero(c.AreaSup) * Dcrack * Zero(c.FrazFratt));
}

// The flag is read through its text: an empty one is no number and the factor fails.
double OrganicoRichiesto(const Lettura& organico) {
    // Called only after the diffusivity check, so a substance with a non-positive Dair or Dwat
    // returns 0 even when Organico is empty.
    if (!organico)
        throw CalcoloNonRiuscito("Organico vuoto");
    return *organico;
}

}  // namespace

double FattoreIntrusioneSuolo(const ContestoCalcolo& c, const Lettura& organico, int classeEdificio,
                              SorgenteSuolo sorgente, double Css, double Csp, double Dair, double Dwat, double H,
                              double KocKol, const std::string& scenario) {
    const double tau = TempoMedio(c, scenario);
    const SorgenteIntrusione s = SorgenteDi(c, sorgente, Css, Csp);
    // Both coefficients are computed before the check and are themselves 0 for non-positive
    // diffusivities.
    const double Dv = CoeffDiffEff(c, MezzoDiffusione::NonSaturo, Dair, Dwat, H);
    const double Dcrack = CoeffDiffEff(c, MezzoDiffusione::Fratture, Dair, Dwat, H);
    if (!(Dair > 0) || !(Dwat > 0))
        return 0;
    const double Ksw = RipartizioneSuolo(c, OrganicoRichiesto(organico), H, KocKol);
    const Edificio e = EdificioDi(c, classeEdificio);
    const double rho = Zero(c.DenSec);
    // Qs comes before the choice of model, so a zero slab area or crack fraction fails either way.
    const double Qs = FlussoGasSuolo(c);
    const double A = Dividi(Dividi(Dv, s.Ls), e.ER * e.Lb);
    double VF;
    // Only an exact zero flow selects the diffusion-only model.
    if (Qs == 0) {
        VF = Dividi(Dividi(H * rho, Ksw) * A * 1000 * s.C, 1 + A + TermineFratture(c, Dv, s.Ls, Dcrack));
    } else {
        const double ex = Esponenziale(EsponenteAvvettivo(c, Qs, Dcrack));
        // The back-diffusion term scales with ex - 1, so it vanishes as the advective exponent
        // tends to 0.
        const double ritorno = Dividi(Dv * Zero(c.AreaSup), Qs * s.Ls) * (ex - 1);
        VF = Dividi(Dividi(H * ex * rho, Ksw) * A * 1000 * s.C, ex + A + ritorno);
    }
    // Example: C 10, ρ 1.7 and d 80 give 1.36E6. With an hourly exchange rate of 0.5 (ER ≈
    // 1.389E-4 per second), Lb 200 and τ 25, the divisor is about 2.19E7, so VFmb ≈ 0.062.
    const double VFmb = Dividi(s.C * rho * s.d * 1000, e.ER * e.Lb * tau * kSecondiAnno);
    // On a tie Minore keeps VF.
    return Finito(Minore(VF, VFmb));
}

// Groundwater has no mass-balance limit.
double FattoreIntrusioneFalda(const ContestoCalcolo& c, int classeEdificio, double Cgw, double Lgw, double hcap,
                              double Dair, double Dwat, double H) {
    const double Dcrack = CoeffDiffEff(c, MezzoDiffusione::Fratture, Dair, Dwat, H);
    const double Dws = CoeffDiffEffCapillare(c, Lgw, hcap, Dair, Dwat, H);
    const double Qs = FlussoGasSuolo(c);
    if (!(Dair > 0) || !(Dwat > 0))
        return 0;
    const Edificio e = EdificioDi(c, classeEdificio);
    const double A = Dividi(Dividi(Dws, Lgw), e.ER * e.Lb);
    // Unlike soil, Ksw and the soil density do not enter: the groundwater concentration reaches
    // air through H alone.
    if (Qs == 0)
        return Finito(Dividi(H * A * 1000 * Cgw, 1 + A + TermineFratture(c, Dws, Lgw, Dcrack)));
    const double ex = Esponenziale(EsponenteAvvettivo(c, Qs, Dcrack));
    const double ritorno = Dividi(Dws * Zero(c.AreaSup) * (ex - 1), Qs * Lgw);
    return Finito(Dividi(H * ex * A * 1000 * Cgw, ex + A + ritorno));
}

// Diffusion only, and no mass-balance limit.
double FattoreIntrusioneProdotto(const ContestoCalcolo& c, int classeEdificio, double Lpl, double VP, double MW,
                                 double Dair, double Dwat, double H) {
    // Only Dair is checked. With Dair positive, both coefficients are evaluated even when Dwat is
    // not positive.
    if (!(Dair > 0))
        return 0;
    const double Dv = CoeffDiffEff(c, MezzoDiffusione::NonSaturo, Dair, Dwat, H);
    const double Dcrack = CoeffDiffEff(c, MezzoDiffusione::Fratture, Dair, Dwat, H);
    const Edificio e = EdificioDi(c, classeEdificio);
    const double A = Dividi(Dividi(Dv, Lpl), e.ER * e.Lb);
    // Saturated vapour concentration from vapour pressure and molecular weight over the gas
    // constant times temperature. It is then scaled by 1E9 below.
    const double vapore = VP * MW / kGasPerTemperatura;
    return Finito(Dividi(vapore * 1E9 * A, 1 + A + TermineFratture(c, Dv, Lpl, Dcrack)));
}
