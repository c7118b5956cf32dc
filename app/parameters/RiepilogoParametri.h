#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"

// The parameter summary: the catalogue of the language as its two tables, and the
// corrections of solubility and partition coefficient written back to it.

inline constexpr int kVistaChimicoFisici = 3;
inline constexpr int kVistaTossicologici = 4;

inline constexpr int kColonneChimicoFisici = 10;
inline constexpr int kColonneTossicologici = 5;
inline constexpr int kColonnaKoc = 3;          // "Koc/Kd"
inline constexpr int kColonnaSol = 5;          // "Sol (mg/l)"
inline constexpr int kColonnaKdModificabile = 9;

// One catalogue record as a row of the table: its cells, its ID and the full stored
// values behind the two cells that can be corrected, which the cells show rounded.
struct RigaRiepilogo {
    long id = 0;
    std::vector<std::string> celle;
    std::optional<double> koc;
    std::optional<double> sol;
    bool kdModificabile = false;
};

// The catalogue table of the language (ElencoContaminanti or ElencoContaminantiUK) in
// ascending `ordinamento`, as the view's rows.
std::vector<RigaRiepilogo> RigheRiepilogo(platform::db::Database& db, bool italiano, int vista, char separatore);

// The name of the catalogue table of the language.
const char* TabellaCatalogo(bool italiano);

// Writes the given values to the record of `id` of both catalogue tables, so the
// correction holds whichever language the next run chooses; a value not given is left
// as stored. False, and nothing written, when the table of the language has no such record.
bool CorreggiCatalogo(platform::db::Database& db, bool italiano, long id, std::optional<double> sol,
                      std::optional<double> koc);
