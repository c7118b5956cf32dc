/*
 * Constant tables of the parameter grids' rows: the exposure grid, the unsaturated, saturated and
 * building sheets, and the nine source-size fields. The accessors return spans over static arrays,
 * so the rows live for the whole run and are never copied. Each row pairs an Italian and an
 * English label with a symbol and a stored field name. CampiEsposizione expands an exposure row
 * into one field per receptor. ParametriZona builds its source-size queries from
 * DimensioniSorgente, so the order here sets the column order there.
 */
#include "app/parameters/SchedeParametri.h"

namespace {

// The last value marks the rows stored once for all receptors, here AT, SL and Fi. Every other row
// has one field per receptor, named with a suffix. The labels keep their leading and trailing
// spaces as written.
constexpr RigaEsposizione kEsposizione[] = {
    {" Peso corporeo (kg)", " Body weight (kg)", "BW", "PesoCorporeo", false},
    {" Ingestione di suolo (mg/kgiorno) ", " Soil ingestion rate (mg/kday) ", "IR", "TassoIngestioneSuolo", false},
    {" Inalazione indoor (m3/giorno)", " Indoor inhalation rate (m3/day)", "Bi", "TassoInalazioneIndoor", false},
    {" Inalazione all'aperto (m3/giorno) ", " Outdoor inhalation rate (m3/day) ", "Bo", "TassoInalazioneAperto", false},
    {" Superficie della pelle (cm2) ", " Skin surface area (cm2) ", "SA", "SuperficiePelle", false},
    {" Frazione di pelle esposta (adim.) ", " Fraction of skin exposed (adim.) ", "Fs", "FrazionePelle", false},
    {" Lunghezza della vita (giorni) ", " Lifetime (days) ", "AT", "LunghezzaVita", true},
    {" Frequenza esposizione (giorni/anno) ", " Exposure frquency (days/year) ", "EF", "FrequenzaEsposizione", false},
    {" Durata esposizione (anni) ", " Exposure duration (years) ", "ED", "DurataEsposizione", false},
    {" Frazione di tempo speso in sito (adim.) ", " Fraction of time spent on site (adim.) ", "ET",
     "FrazioneTempoInSito", false},
    {" Caricamento di suolo sulla pelle (mg/cm2-giorno) ", " Soil loading on skin (mg/cm2-day) ", "SL",
     "CaricoSuoloSuPelle", true},
    {" Frazione di polvere indoor (adim.) ", " Fraction of outdoor dust indoors (adim.) ", "Fi",
     "FrazionePolvereIndoor", true},
};

// Each row: Italian label, English label, symbol, and the field that holds the value.
constexpr RigaScheda kInsat[] = {
    {" Densità secca (g/cm3)", " Bulk density (g/cm3)", "Rs", "DenSec"},
    {" Foc della zona non satura (adim.) ", " Fraction of organic carbon (vadose zone)(adim.) ", "Foc", "FocNonSat"},
    {" Contenuto d'aria nel non saturo (adim.)  ", " Air-filled porosity (unsaturated soil) (adim.)  ", "Tas",
     "AriaNelNonSat"},
    {" Contenuto d'acqua nel non saturo (adim.)  ", " Water-filled porosity (unsaturated soil) (adim.)  ", "Tws",
     "AcquaNelNonSat"},
};

// LarZona and LunZona have an empty symbol, so any symbol column shows nothing for those two rows.
constexpr RigaScheda kSat[] = {
    {" Soggiacenza della falda (cm)  ", " Depth to groundwater (cm)  ", "Lgw", "SggFal"},
    {" Spessore della frangia capillare (cm)  ", " Thickness of capillary fringe (cm)  ", "Hcap", "SpessFrangiaCap"},
    {" Contenuto d'aria in frangia capillare (adim.)  ", " Air-filled porosity (capillary fringe) (adim.)  ", "Tacap",
     "AriaInFrangiaCap"},
    {" Contenuto d'acqua in frangia capillare (adim.)  ", " Water-filled porosity (capillary fringe) (adim.)  ",
     "Twcap", "AcquaInFrangiaCap"},
    {" Conducibilità idraulica (m/giorno) ", " Hydraulic conductivity (m/day) ", "K", "CondIdr"},
    {" Gradiente idraulico (adim.)  ", " Hydraulic gradient (adim.)  ", "i", "GradIdr"},
    {" Porosità efficace (adim.)  ", " Effective porosity (adim.)  ", "Ts", "PorEff"},
    {" Infiltrazione efficace (m/anno) ", " Infiltration rate (m/year) ", "I", "InfEff"},
    {" Densità secca dell'acquifero (g/cm3)  ", " Bulk density saturated zone (g/cm3)  ", "Rs(sat)", "DenSecAcq"},
    {" Foc nella zona satura (adim.)  ", " Foc saturated zone (adim.)  ", "Foc(sat)", "FocSat"},
    {" Dispersività longitudinale (m) ", " Longitudinal dispersivity (m) ", "Ax", "DispLon"},
    {" Dispersività trasversale (m) ", " Trasverse dispersivity (m) ", "Ay", "DispTra"},
    {" Dispersività verticale (m) ", " Vertical dispersivity  (m) ", "Az", "DispVer"},
    {" Profondità del prodotto (cm)  ", " Depth to product (cm)  ", "Lpl", "ProfProd"},
    {" Spessore del prodotto libero (m)  ", " Free product thickness (m)  ", "Sd", "SpessAcqConProd"},
    {" Larghezza zona con Prodotto (m)", " Product zone width (m)", "", "LarZona"},
    {" Lunghezza zona con Prodotto (m)", " Product zone lenght (m)", "", "LunZona"},
    {" Distanza dal punto di conformità (m)  ", " Distance to compliance point (m)  ", "X", "DistPuntoConf"},
    {" Spessore dell'acquifero (m)", " Aquifer thickness (m)", "da", "SpessAcq"},
};

// Two rows share the symbol RE, for residential and industrial air exchange; only their fields
// tell them apart, so a symbol does not identify a row.
constexpr RigaScheda kEdi[] = {
    {" Altezza degli edifici residenziali (cm)  ", " Residential buildings height (cm)  ", "Lb(res)", "AltEdRes"},
    {" Altezza degli edifici industriali (cm)  ", " Industrial buildings height (cm)  ", "Lb(ind)", "AltEdInd"},
    {" Spessore di fondazioni/pareti degli edifici (cm)  ", " Buildings foundation or wall thickness (cm)  ", "LCrack",
     "SpessFondPar"},
    {" Frazione areale di fratture (adim.)  ", " Aeral fraction of cracks (adim.)  ", "N", "FrazFratt"},
    {" Contenuto d'aria nelle fratture (adim.)  ", " Air content foundation or wall cracks (adim.)  ", "Tacrack",
     "AriaInFratture"},
    {" Contenuto di acqua nelle fratture (adim.)  ", " Water content foundation or wall cracks (adim.)  ", "TWcrack",
     "AcquaInFratture"},
    {" Tasso di ricambio di aria Res (1/h)  ", " Air excange rate residential (1/h)  ", "RE", "TassoRicAriaRes"},
    {" Tasso di ricambio di aria Ind (1/h)  ", " Air excange rate industrial (1/h)  ", "RE", "TassoRicAriaInd"},
    {" Velocità del vento (cm/s)  ", " Wind speed (cm/s)  ", "Uair", "VelVen"},
    {" Altezza della zona di miscelazione in aria(cm)  ", " Mixing zone height in air (cm)  ", "Dair", "AltZonaMisc"},
    {" Particelle di suolo nella polvere (adim.)", " Soil particles in dust (adim.)", "g", "ParSuoloPol"},
    {" Differenza di pressione suolo/edifici (gr/cm-s2)", " Pressure difference soil/buildings (gr/cm-s2)", "dp",
     "DiffPress"},
    {" Permeabilità del suolo (cm2)", " Soil permeability (cm2)", "Kv", "PerSuo"},
    {" Profondità della soletta di fondazione (cm)", " Foundation base depth (cm)", "ZCrack", "ProSup"},
    {" Perimetro della soletta di fondazione (cm)", " Foundation base perimeter (cm)", "XCrack", "PerSup"},
    {" Area della soletta di fondazione (cm2)", " Foundation base area (cm2)", "Ab", "AreaSup"},
    {" Tempo medio emissione flusso di vapori Res (anni)", " Averaging time for surface emission flux Res (year)",
     "tau-r", "TAUR"},
    {" Tempo medio emissione flusso di vapori Ind (anni)", " Averaging time for surface emission flux Ind (year)",
     "tau-i", "TAUI"},
    {" Viscosità dell'aria (g/cm-s)", " Air viscosity (g/cm-s)", "muair", "Visc"},
};

// Each entry is a symbol and its field in ParametriContaminanti. The order matches LabelLegenda1
// to 9 in VociLegenda and the indexes of RigaSorgente.valori.
constexpr DimensioneSorgente kDimensioni[] = {
    {"Wss", "LarSorSS"}, {"Wvs", "LunSorSS"}, {"Lss", "LunSorSSWind"},
    {"Wsp", "LarSorSP"}, {"Lsp", "LunSorSP"}, {"Sdsp", "SpeSorSP"}, {"Wvp", "LunSorSPWind"},
    {"Sw-w", "LarSorFalda"}, {"Sd-w", "SpeSorFalda"},
};
// The count is tied to kDimensioniSorgente, which sizes RigaSorgente.valori and the loops that
// read and save the sizes.
static_assert(std::size(kDimensioni) == kDimensioniSorgente);

}  // namespace

// Each span views a static array and stays valid for the whole run.
std::span<const RigaEsposizione> RigheEsposizione() { return kEsposizione; }
std::span<const RigaScheda> RigheInsat() { return kInsat; }
std::span<const RigaScheda> RigheSat() { return kSat; }
std::span<const RigaScheda> RigheEdi() { return kEdi; }
std::span<const DimensioneSorgente> DimensioniSorgente() { return kDimensioni; }

// Example: PesoCorporeo gives PesoCorporeoAdulti, PesoCorporeoBambini and PesoCorporeoLavoratori.
// LunghezzaVita, stored once, gives the same name three times; passing all three to
// SalvaParametriZona stores only the later text.
std::array<std::string, kRecettori> CampiEsposizione(const RigaEsposizione& riga) {
    if (riga.unico)
        return {riga.campo, riga.campo, riga.campo};
    const std::string stem = riga.campo;
    return {stem + "Adulti", stem + "Bambini", stem + "Lavoratori"};
}
