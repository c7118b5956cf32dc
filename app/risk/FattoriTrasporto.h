#pragma once
#include <string>

#include "app/risk/ContestoCalcolo.h"

// Fate-and-transport factors after ASTM E1739 and Johnson and Ettinger. The soil and
// groundwater routines return the air concentration (mg/m3) their source gives, the
// free-product ones that of saturated vapour. Site values, source sizes and depths come
// from the context; a formula that cannot be evaluated raises CalcoloNonRiuscito.

enum class MezzoDiffusione { NonSaturo = 1, Fratture = 2, FrangiaCapillare = 3 };
enum class SorgenteSuolo { Superficiale = 1, Profonda = 2 };

// Building class 1 is a residential building, any other an industrial one.
inline constexpr int kEdificioResidenziale = 1;
inline constexpr int kEdificioIndustriale = 2;

double CoeffDiffEff(const ContestoCalcolo& c, MezzoDiffusione mezzo, double Dair, double Dwat, double H);
double CoeffDiffEffCapillare(const ContestoCalcolo& c, double Lgw, double hcap, double Dair, double Dwat, double H);

// `organico` is the catalogue's Organico flag; empty when the catalogue holds none.
double FattoreVolatSuolo(const ContestoCalcolo& c, const Lettura& organico, SorgenteSuolo sorgente, double Css,
                         double Csp, double Dair, double Dwat, double H, double KocKol, const std::string& scenario);
double FattoreVolatFalda(const ContestoCalcolo& c, double Cgw, double Lgw, double hcap, double Dair, double Dwat,
                         double H);
double FattoreVolatProdotto(const ContestoCalcolo& c, double Lpl, double VP, double MW, double Dair, double Dwat,
                            double H);

double FattoreIntrusioneSuolo(const ContestoCalcolo& c, const Lettura& organico, int classeEdificio,
                              SorgenteSuolo sorgente, double Css, double Csp, double Dair, double Dwat, double H,
                              double KocKol, const std::string& scenario);
double FattoreIntrusioneFalda(const ContestoCalcolo& c, int classeEdificio, double Cgw, double Lgw, double hcap,
                              double Dair, double Dwat, double H);
double FattoreIntrusioneProdotto(const ContestoCalcolo& c, int classeEdificio, double Lpl, double VP, double MW,
                                 double Dair, double Dwat, double H);

// Abramowitz and Stegun 7.1.26; at 0 it gives about 1E-9, not 0.
double FunzioneErrore(double x);
