#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/risk/Percorsi.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

// Readers of the rows the risk computation works from.

ParametriEsposizione LeggiParametriEsposizione(const platform::db::Recordset& esposizione);
SitoPercorsi LeggiSitoPercorsi(const platform::db::Recordset& sito);

// The zone's pathway switches in the order of Percorsi(): on when the flag's text starts
// with the number 1. A flag the row lacks counts as off.
std::array<bool, kNumeroPercorsi> LeggiPercorsiAttivi(const platform::db::Recordset& zona);

// "I" (industrial scenario) when SelDest is exactly "I" or "C", otherwise "R".
std::string ScenarioZona(const platform::db::Recordset& zona);

// The whole catalogue of the run's language by ID (the first row of an ID counts).
using Catalogo = std::unordered_map<std::int64_t, Sostanza>;
Catalogo LeggiCatalogo(platform::db::Database& db, bool italiano);

// One ContaminantiElaborati row as the computation reads it.
struct RigaElaborata {
    std::int64_t IDContaminante = 0;
    std::optional<std::string> TipoCampione;   // empty when the column cannot be read
    std::int64_t NumeroStatistica = 0;
    std::optional<double> concentrazione;      // empty: no valid representative value
    Lettura ProfSorgSuoloSup, ProfSorgSuoloProf, SoggFal;
    std::string Descrizione;
};
RigaElaborata LeggiRigaElaborata(const platform::db::Recordset& elaborati);
