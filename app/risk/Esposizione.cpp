/*
 * Turns concentrations and transport factors into daily intakes. Ingestion and dermal contact use
 * the concentration directly. Every inhalation pathway first gets an air concentration, either
 * from the particulate emission factor or from a volatilisation or intrusion factor in
 * FattoriTrasporto. It then passes that concentration through Inalazione, which applies the
 * inhalation rate, frequency and time fraction, and divides by 365 × BW. The free-product routines
 * return 0 before computing any factor when Dair is not positive.
 */
#include "app/risk/Esposizione.h"

#include "app/risk/Aritmetica.h"
#include "app/risk/FattoriTrasporto.h"

namespace {

// Inhaled air concentration turned into a daily intake.
double Inalazione(double Cair, double IR, double EF, double FT, double BW) {
    // Example: Cair 0.01, IR 20, EF 350, FT 1, BW 70 give 70 / 25550 ≈ 0.00274.
    return Finito(Dividi(Cair * IR * EF * FT, BW * 365));
}

// mg/m3 of air per mg/kg of soil, from an emission rate of 6.9E-14 g/cm2-s.
double FattoreEmissionePolveri(const ContestoCalcolo& c, double ParSuoloPol) {
    // Uses the surface-soil source width, the wind speed and the mixing-zone height. Each empty
    // context field reads 0, so an empty wind speed or mixing height leaves a zero divisor.
    return Dividi(ParSuoloPol * Zero(c.LarSorSS) * 1000, Zero(c.VelVen) * Zero(c.AltZonaMisc)) * 6.9E-14;
}

}  // namespace

double EsposizioneIngestioneSuolo(double C, double EF, double IR, double BW) {
    // Example: C 100, EF 350, IR 100, BW 70 give 3.5E6 × 1E-6 = 3.5, and 3.5 / 25550 ≈ 1.37E-4.
    return Finito(Dividi(C * EF * IR * 1E-6, BW * 365));
}

double EsposizioneContattoDermico(double C, double SA, double FS, double AF, double ABS, double EF, double BW) {
    // Same shape as ingestion, with skin surface, skin fraction, adherence and absorption in place
    // of the ingestion rate.
    return Finito(Dividi(C * SA * FS * AF * ABS * 1E-6 * EF, BW * 365));
}

double EsposizionePolveriAperto(const ContestoCalcolo& c, double C, double IR, double EF, double ParSuoloPol,
                                double FT, double BW) {
    const double PEF = FattoreEmissionePolveri(c, ParSuoloPol);
    // The intake per unit concentration is computed first and then scaled by C, so a C of 0 still
    // needs a valid PEF.
    return Finito(Dividi(PEF * IR * EF * FT, BW * 365) * C);
}

double EsposizionePolveriIndoor(const ContestoCalcolo& c, double C, double Fi, double IR, double EF,
                                double ParSuoloPol, double FT, double BW) {
    const double PEF = FattoreEmissionePolveri(c, ParSuoloPol);
    // Indoor dust is the outdoor formula further scaled by the indoor fraction Fi.
    return Finito(Dividi(PEF * IR * EF * FT, BW * 365) * C * Fi);
}

double EsposizioneVapApeSuoloSup(const ContestoCalcolo& c, const Lettura& organico, double IR, double EF, double FT,
                                 double BW, double Css, double Csp, double Dair, double Dwat, double H, double KocKol,
                                 const std::string& scenario) {
    // The scenario only reaches the factor, which uses it for the averaging time.
    const double Cair = FattoreVolatSuolo(c, organico, SorgenteSuolo::Superficiale, Css, Csp, Dair, Dwat, H, KocKol,
                                          scenario);
    return Inalazione(Cair, IR, EF, FT, BW);
}

double EsposizioneVapApeSuoloProf(const ContestoCalcolo& c, const Lettura& organico, double IR, double EF, double FT,
                                  double BW, double Css, double Csp, double Dair, double Dwat, double H, double KocKol,
                                  const std::string& scenario) {
    // Identical to the surface routine except for the source, which decides which of Css and Csp
    // is used.
    const double Cair = FattoreVolatSuolo(c, organico, SorgenteSuolo::Profonda, Css, Csp, Dair, Dwat, H, KocKol,
                                          scenario);
    return Inalazione(Cair, IR, EF, FT, BW);
}

double EsposizioneVapIndSuoloSup(const ContestoCalcolo& c, const Lettura& organico, int classeEdificio, double IR,
                                 double EF, double FT, double BW, double Css, double Csp, double Dair, double Dwat,
                                 double H, double KocKol, const std::string& scenario) {
    // classeEdificio selects the residential or the industrial air exchange rate and height inside
    // the intrusion factor.
    const double Cair = FattoreIntrusioneSuolo(c, organico, classeEdificio, SorgenteSuolo::Superficiale, Css, Csp,
                                               Dair, Dwat, H, KocKol, scenario);
    return Inalazione(Cair, IR, EF, FT, BW);
}

double EsposizioneVapIndSuoloProf(const ContestoCalcolo& c, const Lettura& organico, int classeEdificio, double IR,
                                  double EF, double FT, double BW, double Css, double Csp, double Dair, double Dwat,
                                  double H, double KocKol, const std::string& scenario) {
    const double Cair = FattoreIntrusioneSuolo(c, organico, classeEdificio, SorgenteSuolo::Profonda, Css, Csp, Dair,
                                               Dwat, H, KocKol, scenario);
    return Inalazione(Cair, IR, EF, FT, BW);
}

double EsposizioneVapApeFalda(const ContestoCalcolo& c, double IR, double EF, double FT, double BW, double C,
                              double SoggFal, double SpessFrangiaCap, double Dair, double Dwat, double H) {
    // SoggFal and SpessFrangiaCap become the path to groundwater and the capillary fringe height
    // of the factor.
    const double Cair = FattoreVolatFalda(c, C, SoggFal, SpessFrangiaCap, Dair, Dwat, H);
    return Inalazione(Cair, IR, EF, FT, BW);
}

double EsposizioneVapIndFalda(const ContestoCalcolo& c, int classeEdificio, double IR, double EF, double FT, double BW,
                              double C, double SoggFal, double SpessFrangiaCap, double Dair, double Dwat, double H) {
    const double Cair = FattoreIntrusioneFalda(c, classeEdificio, C, SoggFal, SpessFrangiaCap, Dair, Dwat, H);
    return Inalazione(Cair, IR, EF, FT, BW);
}

double EsposizioneVapApeProdotto(const ContestoCalcolo& c, double IR, double EF, double FT, double BW,
                                 double ProfProd, double VaPr, double HW, double Dair, double Dwat, double H) {
    // The negated test also returns 0 for a NaN Dair. Dwat is not checked.
    if (!(Dair > 0))
        return 0;
    return Inalazione(FattoreVolatProdotto(c, ProfProd, VaPr, HW, Dair, Dwat, H), IR, EF, FT, BW);
}

double EsposizioneVapIndProdotto(const ContestoCalcolo& c, int classeEdificio, double IR, double EF, double FT,
                                 double BW, double ProfProd, double VaPr, double HW, double Dair, double Dwat,
                                 double H) {
    if (!(Dair > 0))
        return 0;
    return Inalazione(FattoreIntrusioneProdotto(c, classeEdificio, ProfProd, VaPr, HW, Dair, Dwat, H), IR, EF, FT,
                      BW);
}
