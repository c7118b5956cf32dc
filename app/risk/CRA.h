#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/risk/AttenuazioneFalda.h"
#include "app/risk/ContestoCalcolo.h"
#include "app/risk/Percorsi.h"
#include "app/risk/SommeRischio.h"

// The admissible residual concentrations of one ContaminantiElaborati row: the concentration
// at which the row's summed risk would reach the zone's acceptable risk and its hazard index
// 1, for residents and for workers, and the one that would just meet the groundwater limit
// at the point of compliance; soil values are capped at saturation, groundwater values at
// the solubility.

// The nine value columns of CRA and CRAIdrocarburi, in the order of the table; SatCampo1 to
// SatCampo9 pair with them in the same order.
enum ColonnaCRA { SSRes, SPRes, FaldaRes, SSInd, SPInd, FaldaInd, FaldaSuolo, FaldaFalda, FaldaEluato };
inline constexpr int kColonneCRA = 9;

// A column and its SatCampo. 0 where the column does not apply or its value is 0; empty
// when the value cannot be computed (stored empty, never as a 0 that would look like an
// answer), or, with `senzaTossicita`, when the medium has no hazard index because no pathway
// of it has a tolerable daily intake, and no risk sets a target instead: nothing to warn
// about. `saturazione` holds the value computed above its cap, 0 when not capped.
struct ValoreCRA {
    std::optional<double> valore = 0.0;
    double saturazione = 0;
    bool senzaTossicita = false;
};
using ValoriCRA = std::array<ValoreCRA, kColonneCRA>;

// The groundwater ratio of a source kind (AttenuazioneFalda). Nothing when the contaminant
// has no groundwater limit; raises CalcoloNonRiuscito when the ratio cannot be computed.
using RapportoFalda = std::function<std::optional<double>(TipoSorgente)>;

struct IngressiCRA {
    const std::string& tipoCampione;   // "S", "P", "F", "E" or "2"
    double concentrazione;             // representative, mg/kg or mg/l
    Lettura rischioAccettabile;        // LimiteAccCanc of the zone
    const SommeRiga& somme;
    const ContestoCalcolo& contesto;   // FocNonSat, DenSec and the porosities of the saturation
    const Sostanza& sostanza;          // Sol, H, KocKol, Organico
    bool dilFalda;                     // the zone's DilFalda is not "0"
    bool migFaseFalda;                 // the zone's MigFaseFalda is not "0"
    const RapportoFalda& rapporto;
};

ValoriCRA CalcolaValoriCRA(const IngressiCRA& in);

// Stands for "no saturation limit": a substance without a solubility (Sol 0 or empty).
inline constexpr double kSenzaSaturazione = 999999999;

// The soil saturation concentration (mg/kg) after ASTM E1739, kSenzaSaturazione without a
// solubility. Raises CalcoloNonRiuscito on a zero DenSec.
double ConcentrazioneSaturazione(const ContestoCalcolo& c, const Sostanza& s);
