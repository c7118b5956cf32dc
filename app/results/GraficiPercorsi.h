#pragma once
// The pathway charts of one zone and one contaminant: the contaminant lists of the zone and
// the chart of each kind as a ChartSpec, read from the result tables the risk engine and the
// groundwater index wrote. Reads only. A bar's value is the stored value through the
// scientific format (three significant digits); an empty value reads 0. The upper bound is
// 1.1 times the largest value read (0 when no row was found; the groundwater chart takes 10
// for a largest value of 0). A zone code the zone list does not hold finds no row: its
// chart is the no-data panel.
#include <optional>
#include <string>
#include <vector>

#include "app/results/ChartSpec.h"
#include "app/store/ModelloProgetto.h"
#include "platform/db/Database.h"

// The sample-type option of the human-receptor and hydrocarbon charts: SelSS, SelSP, SelF.
enum class MezzoGrafico { SuoloSuperficiale, SuoloProfondo, Falda };

// The receptor suffix of the columns charted: "RES" or "BAM" (carcinogenic or not) for a
// zone whose SelDest is "R" or "V", "LAV" for any other.
std::string SuffissoRecettore(const std::string& selDest, int flagCanc);

// The descriptions of one list, in the list's alphabetical order (letter case aside), each
// non-empty description once; descriptions that differ in letter case are both kept.
std::vector<std::string> ListaFalda(platform::db::Database& db, const std::string& codZona);
struct ListeUomo {
    std::vector<std::string> cancerogeni;      // ContCancUomo
    std::vector<std::string> nonCancerogeni;   // ContNonCancUomo
};
ListeUomo ListaUomo(platform::db::Database& db, const std::string& codZona);
std::vector<std::string> ListaIdrocarburi(platform::db::Database& db, const std::string& codZona);

// The three charts; nothing (the window changes nothing) when codZona is empty.
std::optional<ChartSpec> VedoGraficoUomo(platform::db::Database& db, const ModelloProgetto& m,
                                         const std::string& codZona, const std::string& descContaminante,
                                         int flagCanc, MezzoGrafico mezzo, bool italiano);
std::optional<ChartSpec> VedoGraficoIdrocarburi(platform::db::Database& db, const ModelloProgetto& m,
                                                const std::string& codZona, const std::string& descContaminante,
                                                MezzoGrafico mezzo, bool italiano);
std::optional<ChartSpec> VedoGraficoFalda(platform::db::Database& db, const ModelloProgetto& m,
                                          const std::string& codZona, const std::string& descContaminante,
                                          bool italiano);
