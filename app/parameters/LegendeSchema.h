#pragma once
#include <string>
#include <vector>

// The texts beside the source-area drawings: the legend of each of the three drawings
// and the strip that explains the nine symbols heading the source-size grid.

inline constexpr int kDisegniSchema = 3;

// Legend of drawing 1 to 3: one line per symbol, "symbol<TAB>=   description" and CR LF,
// the last line included.
std::string LegendaSchema(int disegno, bool italiano);

struct VoceLegenda {
    const char* simbolo;      // the same in both languages
    const char* etichetta;    // LabelLegenda1 to LabelLegenda9
    int riga;                 // 0 to 4, top to bottom
    bool destra;              // right column
    const char* italiano;
    const char* inglese;
};

// The nine entries of the symbol strip, in the order of their labels.
const std::vector<VoceLegenda>& VociLegenda();
