/*
 * Fills the calculation context from database rows. Two tables pair each column name with a
 * pointer to the member it feeds, and one loop per table reads every listed column through
 * LeggiNumero. NumeroDa turns one stored value into a reading: NULL gives empty, a non-text value
 * is taken as a double, and a text is parsed as a number. CaricaZonaContesto sets only SAM and the
 * site fields. The source sizes come back separately from LeggiDimensioniSorgente, and the source
 * depths are set elsewhere.
 */
#include "app/risk/ContestoCalcolo.h"

#include <utility>

#include "platform/numbers/Parse.h"

namespace {

using CampoSito = Lettura SitoContesto::*;
using CampoSorgente = Lettura DimensioniSorgente::*;

// Adding a field to SitoContesto also needs an entry here, or the field stays empty. Pointers to
// SitoContesto members apply to a ContestoCalcolo because ContestoCalcolo derives from
// SitoContesto.
constexpr std::pair<const char*, CampoSito> kCampiSito[] = {
    {"AriaNelNonSat", &SitoContesto::AriaNelNonSat},     {"AcquaNelNonSat", &SitoContesto::AcquaNelNonSat},
    {"AriaInFratture", &SitoContesto::AriaInFratture},   {"AcquaInFratture", &SitoContesto::AcquaInFratture},
    {"AriaInFrangiaCap", &SitoContesto::AriaInFrangiaCap}, {"AcquaInFrangiaCap", &SitoContesto::AcquaInFrangiaCap},
    {"DenSec", &SitoContesto::DenSec},                   {"FocNonSat", &SitoContesto::FocNonSat},
    {"VelVen", &SitoContesto::VelVen},                   {"AltZonaMisc", &SitoContesto::AltZonaMisc},
    {"LarZona", &SitoContesto::LarZona},                 {"TassoRicAriaRes", &SitoContesto::TassoRicAriaRes},
    {"AltEdRes", &SitoContesto::AltEdRes},               {"SpessFondPar", &SitoContesto::SpessFondPar},
    {"FrazFratt", &SitoContesto::FrazFratt},             {"TassoRicAriaInd", &SitoContesto::TassoRicAriaInd},
    {"AltEdInd", &SitoContesto::AltEdInd},               {"DiffPress", &SitoContesto::DiffPress},
    {"PerSuo", &SitoContesto::PerSuo},                   {"ProSup", &SitoContesto::ProSup},
    {"PerSup", &SitoContesto::PerSup},                   {"AreaSup", &SitoContesto::AreaSup},
    {"TAUR", &SitoContesto::TAUR},                       {"TAUI", &SitoContesto::TAUI},
    {"Visc", &SitoContesto::Visc},                       {"SggFal", &SitoContesto::SggFal},
};

// Same scheme for the source sizes: a field missing from this list is never read.
constexpr std::pair<const char*, CampoSorgente> kCampiSorgente[] = {
    {"LarSorSS", &DimensioniSorgente::LarSorSS},       {"LunSorSS", &DimensioniSorgente::LunSorSS},
    {"LunSorSSWind", &DimensioniSorgente::LunSorSSWind}, {"LarSorSP", &DimensioniSorgente::LarSorSP},
    {"LunSorSP", &DimensioniSorgente::LunSorSP},       {"SpeSorSP", &DimensioniSorgente::SpeSorSP},
    {"LunSorSPWind", &DimensioniSorgente::LunSorSPWind}, {"LarSorFalda", &DimensioniSorgente::LarSorFalda},
    {"SpeSorFalda", &DimensioniSorgente::SpeSorFalda},
};

}  // namespace

Lettura NumeroDa(const platform::db::Value& v) {
    if (v.isNull())
        return std::nullopt;
    if (!v.isText())
        return v.toDouble();
    // A text is parsed with '.' as the decimal separator, so "1.5" reads 1.5.
    return platform::numbers::parseNumber(v.toText(), '.');
}

Lettura LeggiNumero(const platform::db::Recordset& rs, const char* colonna) {
    const int i = rs.fieldIndex(colonna);
    // A negative index means the recordset has no such column, which reads empty rather than
    // failing.
    return i < 0 ? std::nullopt : NumeroDa(rs[i]);
}

void CaricaZonaContesto(ContestoCalcolo& c, const std::string& samZona, const platform::db::Recordset& sito) {
    // Any value other than exactly "S" gives 'N', so "s" or "S " also give 'N'.
    c.SAM.assign(1, samZona == "S" ? 'S' : 'N');
    for (const auto& [colonna, campo] : kCampiSito)
        c.*campo = LeggiNumero(sito, colonna);
}

DimensioniSorgente LeggiDimensioniSorgente(const platform::db::Recordset& rs) {
    DimensioniSorgente d;
    for (const auto& [colonna, campo] : kCampiSorgente)
        d.*campo = LeggiNumero(rs, colonna);
    return d;
}
