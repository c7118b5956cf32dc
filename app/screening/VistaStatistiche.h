#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/store/ModelloProgetto.h"
#include "platform/db/Database.h"

// The rows of the statistics window's grid: a zone's rows of ContaminantiElaborati grouped by
// sample type in the order S, P, F, E, 2, each with its table ID. Statistics in "0.0000", an
// empty stored statistic as an empty cell, the sample count as stored. Reads only.

inline constexpr int kColonneStatistiche = 8;
inline constexpr const char* kOrdineTipiCampione[] = {"S", "P", "F", "E", "2"};

struct RigaStatistiche {
    long long id = 0;
    std::array<std::string, kColonneStatistiche> celle{};
};

std::vector<RigaStatistiche> RigheStatistiche(platform::db::Database& db, const ModelloProgetto& m,
                                              const std::string& codiceZona, bool italiano, char separatore);
