#pragma once
#include <optional>
#include <string>

#include "app/risk/ContestoCalcolo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

// The ParametriSito columns of the groundwater attenuation that the context does not hold,
// exactly as read. Lengths in m, K in m/day, Ie in m/year, densities in g/cm3.
struct SitoFalda {
    Lettura DispLon, DispTra, DispVer;   // αx, αy, αz
    Lettura DistPuntoConf;               // X, source to point of compliance
    Lettura SpessAcqConProd;             // free-product thickness
    Lettura FocSat, DenSecAcq;           // of the aquifer
    Lettura CondIdr, GradIdr, PorEff, InfEff, SpessAcq;
};

SitoFalda LeggiSitoFalda(const platform::db::Recordset& sito);

// The zone's first ParametriSito row; nothing when the zone has none.
std::optional<SitoFalda> SitoFaldaDellaZona(platform::db::Database& db, const std::string& codiceZona);
