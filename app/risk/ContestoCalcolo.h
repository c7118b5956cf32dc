#pragma once
#include <optional>
#include <string>

#include "platform/db/Recordset.h"

// A numeric column as read: empty (NULL, or no number at all) or a number.
using Lettura = std::optional<double>;

// How the transport and exposure formulas read a context field or an argument: empty is 0.
inline double Zero(const Lettura& v) { return v.value_or(0.0); }

// Sizes of the source areas of one contaminant in one zone (cm), as ParametriContaminanti
// holds them. LunSorSS runs along the wind and LunSorSSWind along the groundwater flow,
// the other way round from the deep-soil pair: the names are the table's.
struct DimensioniSorgente {
    Lettura LarSorSS, LunSorSS, LunSorSSWind;
    Lettura LarSorSP, LunSorSP, SpeSorSP, LunSorSPWind;
    Lettura LarSorFalda, SpeSorFalda;
};

// The site values of a zone that the transport formulas read, as ParametriSito holds them.
struct SitoContesto {
    Lettura AriaNelNonSat, AcquaNelNonSat, AriaInFratture, AcquaInFratture;
    Lettura AriaInFrangiaCap, AcquaInFrangiaCap, DenSec, FocNonSat;
    Lettura VelVen, AltZonaMisc, LarZona;
    Lettura TassoRicAriaRes, AltEdRes, SpessFondPar, FrazFratt, TassoRicAriaInd, AltEdInd;
    Lettura DiffPress, PerSuo, ProSup, PerSup, AreaSup;
    Lettura TAUR, TAUI, Visc, SggFal;
};

// What the fate-and-transport, exposure and attenuation formulas read of the current zone
// and row. Fields hold their columns exactly as read; the readers decide what empty gives.
struct ContestoCalcolo : SitoContesto, DimensioniSorgente {
    std::string SAM = "N";
    Lettura ProfSorgSuoloSup, ProfSorgSuoloProf;
};

// Reads a column of the current row; a column the row lacks reads empty.
Lettura LeggiNumero(const platform::db::Recordset& rs, const char* colonna);
Lettura NumeroDa(const platform::db::Value& v);

// Zone part: SAM is "S" only when the column equals "S" exactly.
void CaricaZonaContesto(ContestoCalcolo& c, const std::string& samZona, const platform::db::Recordset& sito);
DimensioniSorgente LeggiDimensioniSorgente(const platform::db::Recordset& rs);
