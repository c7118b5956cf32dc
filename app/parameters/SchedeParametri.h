#pragma once
#include <array>
#include <span>
#include <string>

// The rows of the parameter grids of the site-characteristics window: label in both
// languages (blanks kept as the grids show them), symbol and the stored field.

// One row of a grid with one value column (soil and aquifer, environmental).
struct RigaScheda {
    const char* italiano;
    const char* inglese;
    const char* simbolo;
    const char* campo;        // field of ParametriSito
};

// One row of the exposure grid: three receptors share a field stem, or one field
// serves all three.
struct RigaEsposizione {
    const char* italiano;
    const char* inglese;
    const char* simbolo;
    const char* campo;        // the stem, or the single field
    bool unico;               // one field for adults, children and workers
};

inline constexpr int kRecettori = 3;      // adults, children, workers

std::span<const RigaEsposizione> RigheEsposizione();   // 12 rows of GrigliaParametri
std::span<const RigaScheda> RigheInsat();                // 4 rows of GrigliaInsat
std::span<const RigaScheda> RigheSat();                  // 19 rows of GrigliaSat
std::span<const RigaScheda> RigheEdi();                  // 19 rows of GrigliaEdi

// The three fields of an exposure row: stem + "Adulti", "Bambini", "Lavoratori", or the
// single field three times.
std::array<std::string, kRecettori> CampiEsposizione(const RigaEsposizione& riga);

// The source sizes of ParametriContaminanti in the order of the columns 1 to 9 of G1,
// with the symbols heading them.
inline constexpr int kDimensioniSorgente = 9;
struct DimensioneSorgente {
    const char* simbolo;
    const char* campo;
};
std::span<const DimensioneSorgente> DimensioniSorgente();
