#pragma once
// The rows a result view puts in its grid, as plain data: each cell's text and the marks the
// view gives it (red text, bold, the grey shading of a chosen value). The window copies them
// into its FlexGrid; tests read them without a window.
#include <string>
#include <vector>

struct CellaRisultato {
    std::string testo;
    bool rosso = false;
    bool grassetto = false;
    bool ombreggiata = false;   // light grey background (192, 192, 192)
};

using RigaRisultato = std::vector<CellaRisultato>;

// A row of `colonne` cells with `testo` in column 0.
RigaRisultato RigaConTesto(int colonne, const std::string& testo = {});
