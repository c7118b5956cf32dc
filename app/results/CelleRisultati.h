#pragma once
// The rows a result view puts in its grid, as plain data: each cell's text and the marks the
// view gives it (red text, bold, the grey shading of a chosen value). The window copies them
// into its FlexGrid; tests read them without a window. Also the zone heading every result
// grid opens a zone with.
#include <string>
#include <vector>

#include "app/store/ModelloProgetto.h"

struct CellaRisultato {
    std::string testo;
    bool rosso = false;
    bool grassetto = false;
    bool ombreggiata = false;   // light grey background (192, 192, 192)
};

using RigaRisultato = std::vector<CellaRisultato>;

// A row of `colonne` cells with `testo` in column 0.
RigaRisultato RigaConTesto(int colonne, const std::string& testo = {});

// The land-use name of a SelDest code ("R" "Residenziale" / "Residential", "V", "I", "C"),
// codes compared exactly; empty for any other code.
std::string NomeDestinazione(const std::string& selDest, bool italiano);

// The zone's description, " - " and its land-use name, in capitals.
std::string IntestazioneZona(const DatiZona& zona, bool italiano);

// The text in capitals: ASCII letters and the accented letters of Latin-1, in UTF-8.
std::string Maiuscole(const std::string& testo);
