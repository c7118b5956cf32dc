/*
 * Reads a zone's groundwater site values from its ParametriSito row into a SitoFalda. A table
 * pairs each column name with its member, and LeggiSitoFalda fills every listed member through
 * LeggiNumero.
 */
#include "app/risk/AttenuazioneSito.h"

#include <utility>

namespace {

using CampoFalda = Lettura SitoFalda::*;

constexpr std::pair<const char*, CampoFalda> kCampiFalda[] = {
    {"DispLon", &SitoFalda::DispLon},     {"DispTra", &SitoFalda::DispTra},
    {"DispVer", &SitoFalda::DispVer},     {"DistPuntoConf", &SitoFalda::DistPuntoConf},
    {"SpessAcqConProd", &SitoFalda::SpessAcqConProd}, {"FocSat", &SitoFalda::FocSat},
    {"DenSecAcq", &SitoFalda::DenSecAcq}, {"CondIdr", &SitoFalda::CondIdr},
    {"GradIdr", &SitoFalda::GradIdr},     {"PorEff", &SitoFalda::PorEff},
    {"InfEff", &SitoFalda::InfEff},       {"SpessAcq", &SitoFalda::SpessAcq},
};

}  // namespace

SitoFalda LeggiSitoFalda(const platform::db::Recordset& sito) {
    SitoFalda s;
    for (const auto& [colonna, campo] : kCampiFalda)
        s.*campo = LeggiNumero(sito, colonna);
    return s;
}

// Ordering by rowid makes the row with the lowest rowid win when a zone has several. A zone with
// no row gives nothing, rather than a SitoFalda of unread values.
std::optional<SitoFalda> SitoFaldaDellaZona(platform::db::Database& db, const std::string& codiceZona) {
    platform::db::Recordset rs =
        db.query("SELECT * FROM ParametriSito WHERE CodiceCatastaleZona = ? ORDER BY rowid", {codiceZona});
    if (rs.recordCount() == 0)
        return std::nullopt;
    rs.moveFirst();
    return LeggiSitoFalda(rs);
}
