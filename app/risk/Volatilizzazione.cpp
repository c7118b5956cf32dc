/*
 * Computes volatilization factors from soil, groundwater and free product, each from the context's
 * site parameters and the substance's diffusion and partition properties. FattoreVolatSuolo first
 * derives the effective diffusion coefficient and the averaging time. It then picks the surface or
 * deep formula by the source kind and scales the result by the matching concentration. The
 * groundwater and product factors compute their own diffusion terms directly, and every factor
 * passes through Finito before it is returned.
 */
#include "app/risk/Aritmetica.h"
#include "app/risk/FattoriComuni.h"
#include "app/risk/FattoriTrasporto.h"

namespace {

// Surface soil: the infinite-source term against the mass balance of a fixed 80 cm layer.
double VolatSuperficiale(const ContestoCalcolo& c, double Dv, double Ksw, double H, double tau) {
    const double rho = Zero(c.DenSec);
    const double Wvs = Zero(c.LunSorSS);
    const double aria = Zero(c.VelVen) * Zero(c.AltZonaMisc);
    const double vf1 = Dividi(2 * rho * Wvs * 1000, aria) *
                       Potenza(Dividi(Dv * H, (3.14 * tau * kSecondiAnno) * Ksw), 0.5);
    const double vf2 = Dividi(Wvs * 80 * rho * 1000, aria * tau * kSecondiAnno);
    // Both terms divide by the same wind-mixing product, aria; Minore chooses between the
    // infinite-source form and the fixed-layer mass-balance form.
    return Minore(vf1, vf2);
}

// Deep soil: diffusion from the source depth, against the mass balance of the source.
double VolatProfonda(const ContestoCalcolo& c, double Dv, double Ksw, double H, double tau) {
    const double rho = Zero(c.DenSec);
    // The source depth is multiplied by 100 before it meets the diffusion coefficient and the
    // source length in the dilution term.
    const double Ls = Zero(c.ProfSorgSuoloProf) * 100;
    const double Uair = Zero(c.VelVen);
    const double delta = Zero(c.AltZonaMisc);
    const double vf1 = Dividi(Dividi(rho, Ksw) * (H * 1000), 1 + Dividi(Uair * Ls * delta, Dv * Zero(c.LunSorSP)));
    const double vf2 = Dividi(rho * Zero(c.LunSorSPWind) * Zero(c.SpeSorSP) * 1000, Uair * delta * tau * kSecondiAnno);
    return Minore(vf1, vf2);
}

}  // namespace

double FattoreVolatSuolo(const ContestoCalcolo& c, const Lettura& organico, SorgenteSuolo sorgente, double Css,
                         double Csp, double Dair, double Dwat, double H, double KocKol, const std::string& scenario) {
    const double Dv = CoeffDiffEff(c, MezzoDiffusione::NonSaturo, Dair, Dwat, H);
    const double tau = TempoMedio(c, scenario);
    // A zero effective diffusion coefficient means there is no vapour path, so the factor is 0 and
    // the partition coefficient is never computed.
    if (Dv == 0)
        return 0;
    // An empty flag reads 0 here: the substance is taken as inorganic.
    const double Ksw = RipartizioneSuolo(c, Zero(organico), H, KocKol);
    if (sorgente == SorgenteSuolo::Superficiale)
        return Finito(Css * VolatSuperficiale(c, Dv, Ksw, H, tau));
    return Finito(Csp * VolatProfonda(c, Dv, Ksw, H, tau));
}

double FattoreVolatFalda(const ContestoCalcolo& c, double Cgw, double Lgw, double hcap, double Dair, double Dwat,
                         double H) {
    const double Dws = CoeffDiffEffCapillare(c, Lgw, hcap, Dair, Dwat, H);
    // The guard tests the raw air and water diffusivities, not Dws, so a missing diffusivity gives
    // 0 whatever Dws came to.
    if (!(Dair > 0 && Dwat > 0))
        return 0;
    const double diluizione = Dividi(Zero(c.VelVen) * Zero(c.AltZonaMisc) * Lgw, Zero(c.LarSorFalda) * Dws);
    return Finito(Dividi(Cgw * H * 1000, 1 + diluizione));
}

// LarZona enters as stored, though the editor labels it in metres.
double FattoreVolatProdotto(const ContestoCalcolo& c, double Lpl, double VP, double MW, double Dair, double Dwat,
                            double H) {
    if (!(Dair > 0))
        return 0;
    const double Dv = CoeffDiffEff(c, MezzoDiffusione::NonSaturo, Dair, Dwat, H);
    // The vapour concentration comes from vapour pressure times molar weight over
    // kGasPerTemperatura; the 1E9 below scales only the final product.
    const double vapore = VP * MW / kGasPerTemperatura;
    return Finito(vapore * Dividi(Dv * Zero(c.LarZona), Zero(c.VelVen) * Zero(c.AltZonaMisc) * Lpl) * 1E9);
}
