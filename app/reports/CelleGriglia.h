#pragma once
// A window's grid as a report reads it at the click: its texts by row and column, row 0
// being the head row where the grid has one.
#include <string>
#include <vector>

#include "app/reports/SchemaStampa.h"

using CelleGriglia = std::vector<std::vector<std::string>>;

// The grid's column count, as its head row holds them.
std::size_t ColonneDi(const CelleGriglia& griglia);

// The text of a cell; outside the grid, nothing.
const std::string& Cella(const CelleGriglia& griglia, std::size_t riga, std::size_t colonna);

// Columns 0 to `colonne` - 1 of the rows from `primaRiga` to the last, one RigaStampa each.
std::vector<RigaStampa> RigheDa(const CelleGriglia& griglia, std::size_t primaRiga, std::size_t colonne);

// The grid's row 0 as the head row and the rows below it as the body, in `colonne` columns.
TabellaStampa TabellaDaCelle(const CelleGriglia& griglia, std::vector<int> x, std::size_t colonne, float dimensione);

// The first header line of every report but the parameter summary.
struct TestataReport {
    std::string casellaProgetto;   // the caption of the main window's project box
    std::string lingua;            // `Lingua`: Italian when "IT" in capitals
    std::string codiceArea;        // `CodiceArea`, the site's code
};
