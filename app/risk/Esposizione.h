#pragma once
#include <string>

#include "app/risk/ContestoCalcolo.h"

// Daily intake of one receptor by one pathway, averaged over a year of exposure
// (mg/kg of body weight/day): each divides by 365 days × the body weight BW. The exposure
// duration and the averaging time are the caller's. C is the representative concentration
// (mg/kg for soil, mg/l for groundwater). A formula that cannot be evaluated raises
// CalcoloNonRiuscito.

double EsposizioneIngestioneSuolo(double C, double EF, double IR, double BW);
double EsposizioneContattoDermico(double C, double SA, double FS, double AF, double ABS, double EF, double BW);

// Dust: the particulate emission factor of the surface-soil source times the inhaled air.
double EsposizionePolveriAperto(const ContestoCalcolo& c, double C, double IR, double EF, double ParSuoloPol,
                                double FT, double BW);
double EsposizionePolveriIndoor(const ContestoCalcolo& c, double C, double Fi, double IR, double EF,
                                double ParSuoloPol, double FT, double BW);

// Vapours: the air concentration of the transport factor times the inhaled air.
double EsposizioneVapApeSuoloSup(const ContestoCalcolo& c, const Lettura& organico, double IR, double EF, double FT,
                                 double BW, double Css, double Csp, double Dair, double Dwat, double H, double KocKol,
                                 const std::string& scenario);
double EsposizioneVapApeSuoloProf(const ContestoCalcolo& c, const Lettura& organico, double IR, double EF, double FT,
                                  double BW, double Css, double Csp, double Dair, double Dwat, double H, double KocKol,
                                  const std::string& scenario);
double EsposizioneVapIndSuoloSup(const ContestoCalcolo& c, const Lettura& organico, int classeEdificio, double IR,
                                 double EF, double FT, double BW, double Css, double Csp, double Dair, double Dwat,
                                 double H, double KocKol, const std::string& scenario);
double EsposizioneVapIndSuoloProf(const ContestoCalcolo& c, const Lettura& organico, int classeEdificio, double IR,
                                  double EF, double FT, double BW, double Css, double Csp, double Dair, double Dwat,
                                  double H, double KocKol, const std::string& scenario);
double EsposizioneVapApeFalda(const ContestoCalcolo& c, double IR, double EF, double FT, double BW, double C,
                              double SoggFal, double SpessFrangiaCap, double Dair, double Dwat, double H);
double EsposizioneVapIndFalda(const ContestoCalcolo& c, int classeEdificio, double IR, double EF, double FT, double BW,
                              double C, double SoggFal, double SpessFrangiaCap, double Dair, double Dwat, double H);

// Free product: 0 without computing anything when Dair is not positive.
double EsposizioneVapApeProdotto(const ContestoCalcolo& c, double IR, double EF, double FT, double BW,
                                 double ProfProd, double VaPr, double HW, double Dair, double Dwat, double H);
double EsposizioneVapIndProdotto(const ContestoCalcolo& c, int classeEdificio, double IR, double EF, double FT,
                                 double BW, double ProfProd, double VaPr, double HW, double Dair, double Dwat,
                                 double H);
