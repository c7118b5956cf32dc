#pragma once
#include <optional>
#include <string>

#include "app/risk/AttenuazioneSito.h"
#include "app/risk/ContestoCalcolo.h"
#include "app/store/ModelloProgetto.h"

// The groundwater pathway: how far a source, as measured, is from meeting the groundwater
// limit at the point of compliance (leaching and dilution after ASTM E1739, then Domenico).

// "SUP" surface soil, "PROF" deep soil, "ELU" leaching-test eluate, "FAL" groundwater,
// "PROD" free product.
enum class TipoSorgente { Superficiale, Profonda, Eluato, Falda, Prodotto };

// The catalogue values the attenuation reads.
struct ChimicaFalda {
    double Organico;   // 0: inorganic, KocKol holds Kd
    double Sol;        // mg/l; 0 means no solubility limit
    double Dair;
    double FaldaMax;   // groundwater limit, mg/l
    double KocKol;     // l/kg
    double H;          // dimensionless
};
ChimicaFalda ChimicaDi(const DatiContaminante& voce);

struct SorgenteFalda {
    TipoSorgente tipo;
    double concentrazione;     // mg/kg for soil, mg/l for eluate and groundwater; "PROD" uses Sol
    double profonditaEluato;   // m, "ELU" only
    const std::string& scenario;   // "I" industrial, anything else residential
};

// The depth (m) of an eluate source: that of the deep-soil sample when it has one, else that
// of the surface sample; an empty depth counts 0.
double ProfonditaEluato(const Lettura& profSorgSuoloSup, const Lettura& profSorgSuoloProf);

// The ratio as its scientific text shows it, to three significant digits: the admissible
// concentrations and the stored indices use that value, never the full one.
// Raises CalcoloNonRiuscito for a value the text cannot carry.
double RapportoArrotondato(double rapporto);

// The ratio of the concentration at the point of compliance to FaldaMax (1: the limit just
// met); 0 when FaldaMax is 0; nothing for an eluate without a positive concentration.
// Site values and source sizes come from the context of the current zone and row.
// Raises CalcoloNonRiuscito when a site value makes the formulas fail.
std::optional<double> AttenuazioneFalda(const ContestoCalcolo& c, const SitoFalda& sito, const ChimicaFalda& chimica,
                                        const SorgenteFalda& sorgente);
