#pragma once
// The rows of the admissible residual concentration views (CRA, and CRAIdrocarburi for the
// hydrocarbon fractions): per selected zone a heading between two empty rows, then one row per
// record of its table with the columns of the zone's scenario (residential for SelDest R and V,
// industrial otherwise), the groundwater-protection columns for every zone, zero and empty
// values as empty cells. Reads the table; writes nothing.
//
// A value the computation capped at saturation is red and keeps the uncapped value for a click
// on it. Only a value the row shows can be red, and never the leaching-test column, whose
// saturation field the computation fills with the value itself.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

struct ProgramState;
struct ModelloProgetto;

inline constexpr int kColonneCRA = 10;

struct OpzioniVistaCRA {
    bool idrocarburi = false;   // CRAIdrocarburi: its table, rows without the sample type
    bool italiano = true;
    char separatore = '.';
};

struct RigaVistaCRA {
    enum class Tipo { Vuota, Zona, Contaminante };
    Tipo tipo = Tipo::Vuota;
    std::vector<std::string> celle = std::vector<std::string>(kColonneCRA);
    std::vector<bool> rosse = std::vector<bool>(kColonneCRA);
};

struct VistaCRA {
    std::vector<RigaVistaCRA> righe;                         // below the head row
    std::map<std::pair<int, int>, double> saturazione;  // (grid row, column) of a red cell: its uncapped value
    bool zonaSelezionata = false;                       // a selected zone was walked, rows or not
};

// The heads of columns 0 to 9 in the language of the run.
std::vector<std::string> TesteCRA(bool italiano);

VistaCRA CalcolaVistaCRA(platform::db::Database& db, const ProgramState& stato, const ModelloProgetto& m,
                         const OpzioniVistaCRA& opzioni);
