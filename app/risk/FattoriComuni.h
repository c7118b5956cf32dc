#pragma once
#include <string>

#include "app/risk/ContestoCalcolo.h"

// Pieces the volatilisation and intrusion formulas share.

inline constexpr double kSecondiAnno = 31536000;   // 365 x 86400
inline constexpr double kGasPerTemperatura = 18271773;   // 62361 mmHg cm3/(mol K) x 293 K

// Averaging time of the vapour flux (years): TAUI for the industrial scenario only.
double TempoMedio(const ContestoCalcolo& c, const std::string& scenario);

// Ksw = θws + Kd ρs + H θas, with Kd = KocKol × foc; an inorganic substance (Organico 0)
// takes foc 1, so KocKol is Kd itself.
double RipartizioneSuolo(const ContestoCalcolo& c, double organico, double H, double KocKol);

// Air exchange rate (1/s) and height (cm) of the building class.
struct Edificio {
    double ER;
    double Lb;
};
Edificio EdificioDi(const ContestoCalcolo& c, int classeEdificio);

// Soil-gas flow through the foundation cracks (Johnson and Ettinger); 0 means diffusion only.
double FlussoGasSuolo(const ContestoCalcolo& c);

// The smaller of two factors, the first when they are equal.
inline double Minore(double primo, double secondo) { return secondo < primo ? secondo : primo; }
