/*
 * Derives the factors shared by the volatilisation and intrusion formulas from the context,
 * reading each empty field as 0.
 */
#include "app/risk/FattoriComuni.h"

#include "app/risk/Aritmetica.h"
#include "app/risk/FattoriTrasporto.h"

double TempoMedio(const ContestoCalcolo& c, const std::string& scenario) {
    return scenario == "I" ? Zero(c.TAUI) : Zero(c.TAUR);
}

double RipartizioneSuolo(const ContestoCalcolo& c, double organico, double H, double KocKol) {
    // Only an organico of exactly 0 takes foc 1. Any other value, 1 or not, uses FocNonSat.
    const double foc = organico == 0 ? 1.0 : Zero(c.FocNonSat);
    const double Kd = KocKol * foc;
    return Zero(c.AcquaNelNonSat) + Kd * Zero(c.DenSec) + H * Zero(c.AriaNelNonSat);
}

Edificio EdificioDi(const ContestoCalcolo& c, int classeEdificio) {
    // The stored rate is divided by 3600 to give the per-second ER that the formulas use.
    if (classeEdificio == kEdificioResidenziale)
        return {Zero(c.TassoRicAriaRes) / 3600, Zero(c.AltEdRes)};
    return {Zero(c.TassoRicAriaInd) / 3600, Zero(c.AltEdInd)};
}

double FlussoGasSuolo(const ContestoCalcolo& c) {
    const double Xcrack = Zero(c.PerSup);
    const double rapporto = Dividi(2 * Zero(c.ProSup) * Xcrack, Zero(c.AreaSup) * Zero(c.FrazFratt));
    // The logarithm of the crack geometry ratio sits in the denominator.
    return Dividi(6.28 * Zero(c.DiffPress) * Zero(c.PerSuo) * Xcrack, Zero(c.Visc) * Logaritmo(rapporto));
}
